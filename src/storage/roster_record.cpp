/*
 * Describes the wrestler record once, as a table tying each field to its roster array,
 * new-wrestler value, usable range and out-of-range rule, and runs every record operation from
 * that table. A field's index in kFields is both its place in the file and its slot in
 * RosterEntry::fields, so moving a row changes the file's layout. ReadRecord and WriteRecord move
 * raw integers between file and entry, HoldRecordInRange brings an entry's values into range, and
 * StoreEntry and FetchEntry copy it to and from the roster arrays at one character number.
 */
#include "storage/roster_record.h"

#include <cassert>

#include "state/frame_numbers.h"
#include "state/image_catalogue.h"
#include "state/move_catalogue.h"
#include "state/roster.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "storage/length_string.h"

namespace {
// Highest indices of the content tables that record fields select from.
constexpr int kHeads = no_heads, kBodies = no_bodies, kLegs = no_legs, kThemes = no_themes;
constexpr int kStances = no_stances, kBeltStances = 4, kWeaponKinds = 11;
constexpr int kPunches = no_punches, kKicks = no_kicks, kBigs = no_bigs, kStomps = no_stomps,
              kCrushes = no_crushes, kTaunts = no_taunts;
constexpr int kSpecials = no_specials, kGrapples = no_moves, kHeadHolds = no_subshead, kLegHolds = no_subslegs;

constexpr OutOfRange kClamp = OutOfRange::Clamp, kStart = OutOfRange::Start, kUnset = OutOfRange::ClampOrUnset,
                     kKeep = OutOfRange::Keep;

// A style field at 0 means the style page has never been saved for this character; the
// match and the tables read entry 0 of each table then, which holds 0.
#define STYLE(array, last) {array, 0, 1, last, kUnset}
// Sell and pin frames start unset at 0 like a style, but their usable range begins at the first
// frame number, not at 1.
#define FRAME(array, first, last) {array, 0, first, last, kUnset}

// Rows run in file order; the last three, the match results, are the ones the short form lacks and
// the ones FieldHolds keeps off character numbers at or past kRecordSize.
const RecordField kFields[kRecordFields] = {
    {charHead1, 1, 1, kHeads, kClamp},
    {charBody1, 1, 1, kBodies, kClamp},
    {charLegs1, 1, 1, kLegs, kClamp},
    {charHead2, 1, 1, kHeads, kClamp},
    {charBody2, 1, 1, kBodies, kClamp},
    {charLegs2, 14, 1, kLegs, kClamp},
    {charPop, 50, 0, 100, kClamp},
    {charEnd, 50, 1, 100, kClamp},
    {charStr, 50, 1, 100, kClamp},
    {charSkl, 50, 1, 100, kClamp},
    {charAgl, 50, 1, 100, kClamp},
    {charFriend, 0, 0, kCharLimit, kStart},
    {charEnemy, 0, 0, kCharLimit, kStart},
    {charManager, 0, 0, kCharLimit, kStart},
    {charTheme, 0, 0, kThemes, kStart},
    {charPitch, 8000, 0, 0, kKeep},
    {charHeel, 0, 0, 1, kClamp},
    STYLE(charRunStyle, kStances),
    STYLE(charStandStyle, kStances),
    STYLE(charSpecialRun, kStances),
    STYLE(charSpecialStand, kStances),
    STYLE(charBeltStyle, kBeltStances),
    {charWeapon, 0, 0, kWeaponKinds, kStart},
    STYLE(charPunchStyle, kPunches),
    STYLE(charKickStyle, kKicks),
    STYLE(charBigStyle, kBigs),
    STYLE(charStompStyle, kStomps),
    STYLE(charCrushStyle, kCrushes),
    STYLE(charFlyStyle, kBigs),
    STYLE(charSplashStyle, kCrushes),
    FRAME(charSellFrameA, kFirstSellFrame, kLastSellFrame),
    FRAME(charSellFrameB, kFirstSellFrame, kLastSellFrame),
    FRAME(charPinStyle, kFirstPinFrame, kLastPinFrame),
    STYLE(charTaunt1, kTaunts),
    STYLE(charTaunt2, kTaunts),
    STYLE(charTaunt3, kTaunts),
    STYLE(charTaunt4, kTaunts),
    STYLE(charTaunt5, kTaunts),
    STYLE(charTauntX, kTaunts),
    STYLE(charMovSpec, kSpecials),
    STYLE(charMovA, kGrapples),
    STYLE(charMovAUp, kGrapples),
    STYLE(charMovADown, kGrapples),
    STYLE(charMovALeft, kGrapples),
    STYLE(charMovARight, kGrapples),
    STYLE(charMovB, kGrapples),
    STYLE(charMovBUp, kGrapples),
    STYLE(charMovBDown, kGrapples),
    STYLE(charMovBLeft, kGrapples),
    STYLE(charMovBRight, kGrapples),
    STYLE(charMovC, kGrapples),
    STYLE(charMovCUp, kGrapples),
    STYLE(charMovCDown, kGrapples),
    STYLE(charMovCLeft, kGrapples),
    STYLE(charMovCRight, kGrapples),
    STYLE(charSubAHead, kHeadHolds),
    STYLE(charSubBHead, kHeadHolds),
    STYLE(charSubCHead, kHeadHolds),
    STYLE(charSubALegs, kLegHolds),
    STYLE(charSubBLegs, kLegHolds),
    STYLE(charSubCLegs, kLegHolds),
    {charHead3, 67, 1, kHeads, kClamp},
    {charBody3, 63, 1, kBodies, kClamp},
    {charLegs3, 50, 1, kLegs, kClamp},
    {charWin, 0, 0, 0, kKeep},
    {charLose, 0, 0, 0, kKeep},
    {charDraw, 0, 0, 0, kKeep},
};
#undef STYLE
#undef FRAME

// The match record's arrays stop one short of the others.
bool FieldHolds(int k, int n) { return n >= 0 && (k < kRecordFieldsWithoutResults ? n < kRosterSize : n < kRecordSize); }
}  // namespace

std::span<const RecordField> RecordFields() { return kFields; }

RosterEntry NewWrestlerEntry() {
    RosterEntry entry;
    entry.name = "New Wrestler";
    // Each field takes its row's newValue: 50 in each attribute, 8000 for the pitch, 0 in each
    // style field, which reads as a style page never saved.
    for (int k = 0; k < kRecordFields; ++k) entry.fields[k] = kFields[k].newValue;
    return entry;
}

RecordReadResult ReadRecord(plat::InFile& in, RosterEntry& entry) {
    std::string name;
    // A failed name read returns before entry changes at all, with no fields counted.
    if (!ReadString(in, name)) return {RecordRead::Corrupt, 0};
    entry.name = name;
    int k = 0;
    // Fields the loop does not reach keep whatever entry held before, so a short file leaves the
    // caller's values in place.
    for (; k < kRecordFields; ++k) {
        std::int32_t v = 0;
        if (in.remaining() < 4) break;   // stray bytes short of a whole integer stay unread
        in.readInt(v);
        entry.fields[k] = v;
    }
    // The game writes nothing past the last value: bytes there are a damaged name length's
    // doing, the name read short and its own bytes taken for values.
    if (k == kRecordFields) return {in.remaining() == 0 ? RecordRead::Whole : RecordRead::Overlong, k};
    // Only exactly 64 integers with nothing after them is the short form. A 64-field file with two
    // stray bytes breaks the loop at k = 64 with 2 remaining, and is Truncated.
    if (k == kRecordFieldsWithoutResults && in.remaining() == 0) return {RecordRead::ShortForm, k};
    return {RecordRead::Truncated, k};
}

void WriteRecord(plat::OutFile& out, const RosterEntry& entry) {
    WriteString(out, entry.name);
    // All 67 fields are always written, so a record read in the short form is saved back whole.
    for (const std::int32_t v : entry.fields) out.writeInt(v);
}

void HoldRecordInRange(RosterEntry& entry) {
    for (int k = 0; k < kRecordFields; ++k) {
        const RecordField& f = kFields[k];
        // Each field is held by its own row, so it is checked against the table it selects from
        // and falls back to that field's newValue.
        entry.fields[k] = HoldInRange(entry.fields[k], f.newValue, f.lo, f.hi, f.outside);
    }
}

void StoreEntry(int n, const RosterEntry& entry) {
    // The arrays are indexed directly by n; the assert checks that only in builds without NDEBUG.
    assert(n >= 0 && n < kRosterSize);
    charName[n] = entry.name;
    // Fields whose arrays end before n are skipped, so a store at the highest number drops the
    // match results.
    for (int k = 0; k < kRecordFields; ++k)
        if (FieldHolds(k, n)) kFields[k].array[n] = entry.fields[k];
}

RosterEntry FetchEntry(int n) {
    assert(n >= 0 && n < kRosterSize);
    RosterEntry entry;
    entry.name = charName[n];
    // Fields with no slot at n come back as 0, so such a character fetched and written gets a
    // record of 0 wins, losses and draws.
    for (int k = 0; k < kRecordFields; ++k) entry.fields[k] = FieldHolds(k, n) ? kFields[k].array[n] : 0;
    return entry;
}
