/*
 * Builds the headless game once per test suite and a clean match for each test, then gives the
 * tests helpers that place slots, card wrestlers and run a match up to the bell.
 * SetUpTestSuiteWith configures the headless platform with a key script and fonts, then sets up a
 * temporary home copied from the template data, fills the startup tables and loads settings;
 * TearDownTestSuite shuts it all down. SetUp clears every match array through ClearMatchState,
 * reseeds the random numbers, turns options off and cards two wrestlers and a referee. The
 * list-row helpers build on that by applying a preset, stripping props, carding the men and
 * looping MatchFrame until matchstate leaves 0. KeyScript and SlamScript turn tick offsets into
 * script lines counted from a start tick.
 */
#include "app/startup.h"
#include "combat/blood.h"
#include "combat/ring_zones.h"
#include "frontend/match_presets.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "match/scene_kit.h"
#include "moves/card_interpreter.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/layers.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/screen_numbers.h"
#include "state/anim_numbers.h"
#include "state/career_state.h"
#include "state/explosions.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"

// Font bytes built into the test program and registered below as files.
extern const unsigned char kestrova_font1[];
extern const std::size_t kestrova_font1_size;
extern const unsigned char kestrova_font2[];
extern const std::size_t kestrova_font2_size;

// Lives from suite set-up until TearDownTestSuite resets it.
std::unique_ptr<testing_support::TempFolder> MatchTest::home_;

void ClearMatchState() {
    CreateSlotArrays();
    CreateMatchStateArrays();
    CreateTeamArrays();
    CreateExplosionSlots();
    FillItemTables();
    FillWeaponTables();
    LoadFrameTable();   // talking faces are written into it
    typ_blood::clear();
    typ_gore::clear();
    // Interferer timers are cleared for every slot entry, slot 0 included.
    for (int s = 0; s < kSlotEntries; ++s) pInterfereTim[s] = pInterfereSec[s] = 0;
}

void MatchTest::SetUpTestSuiteWith(const std::string& script) {
    // The script must outlast every test's ticks: a run out of script ends the program.
    plat::headless::Options options;
    // The appended end line falls on the same tick as maxTicks.
    options.script = script + "\n100000000 end\n";
    options.maxTicks = 100000000;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    plat::openDisplay({});
    plat::registerEmbeddedFile("font1.ttf", kestrova_font1, kestrova_font1_size);
    plat::registerEmbeddedFile("font2.ttf", kestrova_font2, kestrova_font2_size);
    font1 = plat::loadFont("font1.ttf", 15, true, false);
    font2 = plat::loadFont("font2.ttf", 25, true, false);
    font3 = plat::loadFont("font1.ttf", 20, true, false);
    plat::setAutoMidHandle(true);
    home_ = std::make_unique<testing_support::TempFolder>();
    appData = testing_support::dataFolder();
    appResource = appData + "template/";
    // The template is copied into the temporary home, so the files the game writes stay out of the
    // test data.
    appSupport = home_->path() + "Kestrova/";
    plat::copyFolder(appResource, appSupport);
    plat::overrideDataFolder(appData);
    // Tables without a fill are skipped, and settings load only after every table is filled.
    for (const StartupTable& table : StartupTables())
        if (table.fill) table.fill();
    Load();
    LoadConfig();
}

void MatchTest::TearDownTestSuite() {
    plat::shutdown();
    home_.reset();
}

void MatchTest::SetUp() {
    ClearMatchState();
    plat::detail::padReset();   // no pad plugged in unless a test plugs one in
    // A fixed seed, so every test starts from the same random numbers.
    plat::seedRandom(7);
    game = 0;
    playslot = 1;
    destiny = 0;
    matchtype = 1;
    rules = 0;
    teams = 0;
    promo = 0;
    optChamps = 0;
    optEntrances = 0;
    optManagers = 0;
    optCage = 0;
    optRailings = 0;
    optItems = 0;
    optItemLoc = 1;
    optWeaps = 0;
    optLength = 0;
    optCrowd = 2;
    no_items = 0;
    no_weaps = 0;
    blasttim = gastim = timelim = 0;
    matchstate = 0;
    matchtim = 0;
    entranceTurn = 0;
    // Slots 1 and 2 are wrestlers and slot 3 is the referee.
    Card(2, 1);
}

void MatchTest::KeyboardAgainstAComputerThatGrabs() {
    // Starts from a full SetUp, then gives slot 1 the keyboard (control 1) on the match screen.
    SetUp();
    pControl[1] = 1;
    screen = kScreenMatch;
    matchtype = 1;
    optDifficulty = 4;
}

std::string KeyScript(long long start, std::initializer_list<KeyAt> keys) {
    std::string script;
    // Start 1 with tick 5 and "down S" gives the line "6 down S".
    for (const KeyAt& k : keys) script += std::to_string(start + k.tick) + " " + k.command + "\n";
    return script;
}

std::string SlamScript(long long start, const SlamKeys& k) {
    // Up goes down before the punch and comes up after it, so the punch is pressed and released
    // while up is held.
    return KeyScript(start, {{k.grabDown, "down S"},
                             {k.grabUp, "up S"},
                             {k.upDown, "down Up"},
                             {k.punchDown, "down A"},
                             {k.punchUp, "up A"},
                             {k.upUp, "up Up"}});
}

int CardLength(int move) {
    const card::MoveCard* c = FindCard(move);
    EXPECT_NE(c, nullptr) << "no card plays move " << move;
    // A card's end.at is taken as its length; with no card the test fails and -1 comes back.
    return c ? c->end.at : -1;
}

namespace {
constexpr float kMiddleApart = 20, kMiddleDepth = 260;
}

void PlaceSlot(int s, float x, float depth) {
    wX[s] = pOldX[s] = x;
    pY[s] = pOldY[s] = depth;
    pZ[s] = static_cast<int>(depth);
    const ArenaArea area = AreaAt(x, depth);
    // Only the Ring area counts as inside, and the area's limits are set from the same lookup.
    pInside[s] = area == ArenaArea::Ring ? 1 : 0;
    SetAreaLimits(s, area);
}

void StandReady(int s, float x, float depth, int dir) {
    PlaceSlot(s, x, depth);
    pDir[s] = dir;
    pAnim[s] = kAnimStanding;
    pAnimTim[s] = 0;
    pReady[s] = 1;
    pDown[s] = 0;
    pNowhere[s] = 0;
    pSatisfied[s] = 0;
    // The point the slot holds is where it was just placed.
    pStayX[s] = wX[s];
    pStayY[s] = pY[s];
    pStayed[s] = pChased[s] = pNoNearer[s] = 0;
    pGetFree[s] = kWayNone;
}

int MatchRowNamed(const std::string& name) {
    for (int r = 0; r < kMatchRows; ++r)
        if (name == kMatchList[r].text) return r;
    // Returns the first row whose text matches, or -1 when none does.
    return -1;
}

void KeepLying(int s, int downTime) {
    pAnim[s] = kAnimLying;
    pReady[s] = 0;
    pDown[s] = 1;
    pDT[s] = downTime;
}

void FaceToFaceInTheMiddle() {
    // The two men stand 40 apart at depth 260, slot 1 facing direction 0 and slot 2 facing
    // direction 1, toward each other.
    wX[1] = -kMiddleApart;
    wX[2] = kMiddleApart;
    pY[1] = pY[2] = kMiddleDepth;
    pDir[1] = 0;
    pDir[2] = 1;
}

void HoldOpponentStill() {
    // Called every tick, this stands slot 2 up, unready, on his mark.
    pAnim[2] = kAnimStanding;
    pReady[2] = 0;
    wX[2] = kMiddleApart;
    pY[2] = kMiddleDepth;
}

void MatchTest::SetUpToTheBell() {
    SetUpMatch();
    while (matchstate == 0) MatchFrame(false);
}

bool MatchTest::ListRowWithoutProps(const std::string& row) {
    const int r = MatchRowNamed(row);
    // A missing row or a rejected preset fails the test, and callers then go no further.
    if (r < 0 || !ApplyMatchPreset(kMatchList[r].preset)) {
        ADD_FAILURE() << "no list row " << row;
        return false;
    }
    // Props are cleared after the preset, since the preset may have turned them on.
    no_items = no_weaps = 0;
    optItems = optWeaps = 0;
    timelim = 0;
    return true;
}

void MatchTest::ListRowToTheBell(const std::string& row, int wrestlers, int referees) {
    if (!ListRowWithoutProps(row)) return;
    Card(wrestlers, referees);
    SetUpToTheBell();
}

void MatchTest::PlayersListRowToTheBell(const std::string& row, int wrestlers, int player) {
    if (!ListRowWithoutProps(row)) return;
    // Tag teams use TagCard's four men and a referee, whatever wrestlers says.
    if (teams == kTagTeams) TagCard();
    else Card(wrestlers, 1);
    optDifficulty = 4;
    pControl[player] = kKeyboardControl;
    SetUpToTheBell();
    // After the bell, every slot is disarmed and its chaos timer zeroed.
    for (int s = 1; s <= no_plays; ++s) {
        Disarm(s);
        pChaosTim[s] = 0;
    }
}

void MatchTest::LeaveTheMatch() {
    matchTickObserver = nullptr;
    // The observer is cleared and go is set before LeaveMatch runs.
    go = -1;
    LeaveMatch();
}

void MatchTest::TagCard() {
    Card(4, 1);
    teams = kTagTeams;
    pTeam[1] = pTeam[2] = 1;
    pTeam[3] = pTeam[4] = 2;
    guy1 = 2;
    guy2 = 4;
    // Each side starts with both its men left.
    guysleft1 = guysleft2 = 2;
}

void MatchTest::Card(int wrestlers, int referees) {
    no_wrestlers = wrestlers;
    no_refs = referees;
    no_plays = wrestlers + referees;
    no_managers = 0;
    for (int s = 1; s <= no_plays; ++s) {
        // Each slot plays its own character, is run by the computer and stands on a team of its
        // own.
        pChar[s] = s;
        pControl[s] = 0;
        pTeam[s] = s;
    }
}
