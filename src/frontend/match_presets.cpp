#include "frontend/match_presets.h"

#include "frontend/match_setup.h"
#include "frontend/menu_kit.h"
#include "shell/game.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/weapons.h"

// clang-format off
const MatchPreset kMatchPresets[kPresets] = {
    // wr ref type rul tm blast gas pin sub ko inj bld champ time items weaps
    {2, 1, 4, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 15, 0, 0},   // 0 one on one
    {3, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 30, 0, 0},   // 1 free for all
    {4, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 30, 0, 0},   // 2 four corners
    {4, 1, 4, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 30, 0, 0},   // 3 two on two
    {2, 1, 1, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 15, 0, 0},   // 4 submission
    {2, 1, 2, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},    // 5 best of three
    {2, 1, 3, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 15, 0, 0},   // 6 iron man
    {2, 1, 4, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 4, 6},    // 7 deathmatch
    {2, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1},    // 8 first blood
    {8, 1, 4, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0},    // 9 battle royal: eight men, the last one in wins
    {2, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 2, 4},    // 10 street fight: falls anywhere, no count-outs
    {4, 1, 1, 1, 2, 0, 0, 1, 1, 0, 0, 0, 0, 30, 0, 0},   // 11 tag team: one legal man a side, the first fall wins
};
// clang-format on

// The street fight gets a preset of its own (10) and shows its picture; the battle royal
// is the eight-man elimination (9), the match the tournament announces as the Battle
// Royal, and shows the last picture.
// "Two on Two" stays a team match with all four wrestlers in the ring at once. A tag
// match is a kind of its own that a player looks for in this list, so it has its own
// row right under it, "Tag Team" (preset 11): two a side, one legal man each, the
// partners on the apron until tagged in, the first fall wins. Its road goes on through
// the team set-up, where the sides and who drives a tagged-in partner are chosen. With
// twelve rows the list sits a few pixels higher, centred on its panel as before.
const MatchRow kMatchList[kMatchRows] = {
    {"One on One", 187, 0, 0, "ONE ON ONE", "Pinfall, submission or knockout"},
    {"Free for All", 206, 1, 1, "FREE FOR ALL", "Three wrestlers, the first fall wins"},
    {"Four Corners", 225, 2, 2, "FOUR CORNERS", "Four wrestlers, the first fall wins"},
    {"Two on Two", 244, 3, 3, "TWO ON TWO", "Two teams: the last team standing"},
    {"Tag Team", 263, 11, 11, "TAG TEAM", "Partners on the apron: tag them in"},
    {"Submission", 282, 4, 4, "SUBMISSION", "Only a tap-out decides it"},
    {"Best of Three", 301, 5, 5, "BEST OF THREE", "Two falls to win"},
    {"Iron Man", 320, 6, 6, "IRON MAN", "The most falls in fifteen minutes"},
    {"Deathmatch", 339, 7, 7, "DEATHMATCH", "Tables, ladders, chairs: anything goes"},
    {"First Blood", 358, 8, 8, "FIRST BLOOD", "The first one to bleed loses"},
    {"Street Fight", 377, 10, 9, "STREET FIGHT", "No rules, no count-outs"},
    {"Battle Royal", 396, 9, 10, "BATTLE ROYAL", "Eight wrestlers: the last one left wins"},
};

namespace {
// The match types that promise their props choose them; the others keep the player's
// choice from the arena set-up.
struct PresetProps {
    int preset, items, weapons;
};
constexpr int kDeathmatch = 7, kAllChairs = 1;
constexpr PresetProps kPresetProps[] = {{kDeathmatch, kTablesAndLadders, kAllChairs}};
}  // namespace

bool ApplyMatchPreset(int number) {
    if (number < 0 || number >= kPresets) return false;
    const MatchPreset& p = kMatchPresets[number];
    no_wrestlers = p.wrestlers;
    no_refs = p.refs;
    matchtype = p.matchtype;
    rules = p.rules;
    teams = p.teams;
    blasttim = p.blasttim;
    gastim = p.gastim;
    pins = p.pins;
    subs = p.subs;
    kos = p.kos;
    injs = p.injs;
    bleeds = p.bleeds;
    optChamps = p.champs;
    timelim = p.timelim;
    no_items = p.items;
    no_weaps = p.weaps;
    for (const PresetProps& props : kPresetProps)
        if (props.preset == number) {
            optItems = props.items;
            optWeaps = props.weapons;
        }
    return true;
}

namespace {
enum class Ends { Wrap, Stop };
struct Bound {
    int* value;
    int lo, hi;
    Ends ends;
};
}  // namespace

void ApplyMatchBounds() {
    GetMatch();
    // Never more wrestlers than the roster holds, nor more than twenty.
    if (no_wrestlers < 2) no_wrestlers = 2;
    if (no_wrestlers > no_chars) no_wrestlers = no_chars;
    if (no_wrestlers > 20) no_wrestlers = 20;
    const Bound bounds[] = {
        {&no_refs, 1, 5, Ends::Stop},    {&matchtype, 0, 9, Ends::Wrap}, {&optCage, 0, 1, Ends::Wrap},
        {&rules, 0, 2, Ends::Wrap},      {&teams, 0, 2, Ends::Wrap},     {&pins, 0, 1, Ends::Wrap},
        {&subs, 0, 1, Ends::Wrap},       {&kos, 0, 1, Ends::Wrap},       {&injs, 0, 1, Ends::Wrap},
        {&bleeds, 0, 1, Ends::Wrap},     {&blasttim, 0, 20, Ends::Stop}, {&optChamps, 0, 4, Ends::Wrap},
        {&gastim, 0, 20, Ends::Stop},    {&timelim, 0, 60, Ends::Stop},  {&promo, 0, no_promos, Ends::Wrap},
    };
    for (const Bound& b : bounds)
        *b.value = b.ends == Ends::Wrap ? WrapValue(*b.value, b.lo, b.hi) : StopValue(*b.value, b.lo, b.hi);
}
