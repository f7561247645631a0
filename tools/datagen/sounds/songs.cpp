// The game's music and the intro's score, written as patterns (see song.h).
#include "sounds/song.h"

namespace sounds {

namespace {

// A bar of four on the floor, a backbeat and straight eighths: most songs start from these.
constexpr const char* kFloor = "x...x...x...x...";
// The kick lands on steps 0, 6 and 8: the first beat, the eighth before the third beat, and the
// third beat.
constexpr const char* kRockKick = "x.....x.x.......";
// The snare lands on steps 4 and 12, the second and fourth beats.
constexpr const char* kBackbeat = "....x.......x...";
constexpr const char* kEighths = "x.x.x.x.x.x.x.x.";
// The open hats land on steps 2, 6, 10 and 14, the eighth after each beat.
constexpr const char* kOffbeatOpen = "..o...o...o...o.";
// The '!' makes the crash sound once, at its section's first step, however many bars the section
// has.
constexpr const char* kCrashOnce = "!x";
// The fill plays eighths from the second beat, then a hit on every step from 10 to 15.
constexpr const char* kFillSnare = "....x.x.x.xxxxxx";
// Struck once and held for two bars: the chord, and the bass on its root.
constexpr const char* kHeldChord = "!x-------------------------------";
// Step 0 is the root of each bar's chord.
constexpr const char* kHeldRoot = "!0-------------------------------";

// The bar of drums that turns a looping song round to its start, under the lead's `lead`.
constexpr Section turnaround(const char* lead) {
    // This bar sits on chord step 6, just before the song's first bar on 0. The hat's once-only
    // pattern fills half the bar and does not repeat. Bass and comp hold for half a bar, then play
    // short or muted eighths.
    return {.bars = 1, .chords = "6", .kick = kRockKick, .snare = kFillSnare, .hat = "!x.x.x.x.",
            .bass = "0-0-0-0-0.0.0.0.", .comp = "x-------m.m.m.m.", .lead = lead};
}

// The last chord of a song that ends, struck under a crash and held for two bars with
// the lead's last note, `lead`.
constexpr Section lastChord(const char* lead) {
    // Two bars on chord step 0. The kick and the crash sound only on the first step, while bass,
    // comp and pad hold from there.
    return {.bars = 2, .chords = "00", .kick = "!x", .cymbal = kCrashOnce, .bass = kHeldRoot, .comp = kHeldChord,
            .pad = kHeldChord, .lead = lead};
}

// At 140 bpm one sixteen-step bar lasts about 1.71 s. Each digit of the chords is one bar, and the
// lead's '|' groups line up with them. The sections run 8 + 7 + 1 = 16 bars, and the turnaround's
// 6 leads back into the opening 0.
Song titleTheme() {
    return {"music/kestrova.ogg", 140, 52, kMinor, LeadKind::Saw, CompKind::Guitar, true,
            {
                {.bars = 8, .chords = "0526 0526", .kick = kRockKick, .snare = kBackbeat, .hat = kEighths,
                 .cymbal = kCrashOnce, .bass = "0-0-0-0-0-0-4-7-", .comp = "x-------m.m.m.m.",
                 .lead = "7---9---B---9-7-|9---7---5---4---|4---6---9---B---|A-----9-8-----6-|"
                         "7---9---B---E---|C---B---9---7---|9-B-9-7-6---4---|6-------8---A---"},
                {.bars = 7, .chords = "3526 352", .kick = kFloor, .snare = kBackbeat, .hat = kOffbeatOpen,
                 .cymbal = kCrashOnce, .bass = "0-0-0-7-0-0-0-7-", .comp = "x-------x-------",
                 .lead = "E---C---A---C---|B---C---E---C---|B---9---B---D---|D---C---A-------|"
                         "E---E---D-C-A---|C---B---9---7---|8---A---D---C---"},
                turnaround("A-------8-------"),
            }};
}

// This song does not loop, so it gets a faded tail. A two-bar opening, with the snare resting for
// a bar and then filling, is followed by 8 verse bars, 4 bars on chords 3454 and the two-bar last
// chord.
Song faceTheme() {
    return {"music/theme01.ogg", 132, 57, kMajor, LeadKind::Saw, CompKind::Guitar, false,
            {
                {.bars = 2, .chords = "00", .kick = "!x...............x..............", .snare = "................x.x.x.x.xxxxxxxx",
                 .cymbal = kCrashOnce, .comp = "!x-----------------------------.", .pad = kHeldChord},
                {.bars = 8, .chords = "0453 0453", .kick = kRockKick, .snare = kBackbeat, .hat = kEighths,
                 .cymbal = kCrashOnce, .bass = "0.0.0.0.0.0.0.0.", .comp = "m.m.m.m.m.m.m.m.",
                 .lead = "4---7---9---7---|8---6---4---1---|5---7---9---C---|A---9---7-----5-|"
                         "7---9---B---E---|D---B---8---B---|C---B---9---7---|A---C---E-------"},
                {.bars = 4, .chords = "3454", .kick = kFloor, .snare = kBackbeat, .hat = kOffbeatOpen,
                 .cymbal = "x...............", .bass = "0-0-0-0-0-0-0-0-", .comp = "x---x---x---x---", .pad = "x---------------",
                 .lead = "A---C---E---C---|B---D---B---8---|C---E---C---9---|B---8---6---4---"},
                lastChord("!E-------------------------------"),
            }};
}

// In Phrygian, scale step 1 lies one semitone above the root (kPhrygian[1] = 1), so the opening
// chords 0 and 1 are a semitone apart. The sections run 2 + 8 + 2 bars.
Song heelTheme() {
    return {"music/theme02.ogg", 96, 52, kPhrygian, LeadKind::Brass, CompKind::Guitar, false,
            {
                {.bars = 2, .chords = "01", .kick = "x...............", .cymbal = kCrashOnce,
                 .bass = "0---------------", .comp = "x---------------", .pad = "x---------------"},
                {.bars = 8, .chords = "0106 0156", .kick = "x.......x.x.....", .snare = "........x.......",
                 .hat = "x...x...x...x...", .cymbal = kCrashOnce, .bass = "0-------0-0-----",
                 .comp = "x-------m.m.m.m.", .pad = "x---------------",
                 .lead = "7-------8---7---|8-------A---8---|7---4---7---9---|6-------A-------|"
                         "B-------A---9---|A-------C---A---|9-------7---5---|6---------------"},
                lastChord("!7-------------------------------"),
            }};
}

// The song loops over 8 + 7 + 1 bars. The turnaround lead "!8-------" holds one note for half a
// bar and leaves the rest of the bar to the drums.
Song matchRock() {
    return {"music/level01.ogg", 128, 57, kMinor, LeadKind::Saw, CompKind::Guitar, true,
            {
                {.bars = 8, .chords = "0056 0056", .kick = kFloor, .snare = kBackbeat, .hat = "..x...x...x...x.",
                 .cymbal = kCrashOnce, .bass = "0-0-0-0-0-0-0-0-", .comp = "m.m.m.m.m.m.m.m.",
                 .lead = "7.7.9.7.B...9.7.|7.7.9.7.A...9...|5.5.7.5.9...7.5.|6.6.8.6.A...8.6.|"
                         "7.7.9.7.B...9.7.|7.7.9.7.A...9...|5.5.7.5.9...7.5.|6.6.8.6.A.B.D..."},
                {.bars = 7, .chords = "3504 356", .kick = kFloor, .snare = kBackbeat, .hat = kEighths,
                 .cymbal = kCrashOnce, .bass = "0-0-0-7-0-0-0-7-", .comp = "x-------x-------",
                 .lead = "A-------C-------|C-------9-------|B-------9-------|B-------8-------|"
                         "A---C---A---7---|9---C---9---7---|8---A---D---A---"},
                turnaround("!8-------"),
            }};
}

// Hand claps ('c') take the backbeat on steps 4 and 12, and open hats fall on 6 and 14. The song's
// own last bar on chord 4 turns it round with a clap fill. The fourth bar of the second section's
// lead is all rests.
Song matchFunk() {
    return {"music/level02.ogg", 118, 55, kDorian, LeadKind::Square, CompKind::Stab, true,
            {
                {.bars = 8, .chords = "0303 0364", .kick = "x.....x...x.x...", .snare = "....c.......c...",
                 .hat = "x.x.x.o.x.x.x.o.", .cymbal = kCrashOnce, .bass = "0.07..0.0..7.43.",
                 .comp = "..x...x...x...x.",
                 .lead = "B.9.B.7...9.B...|A.C.A.7...A.9...|E...D.B...9.B...|C.A.7.......A...|"
                         "B.9.B.7...9.B...|A.C.A.7...A.9...|D.A.8.6...8.A...|B.A.8.6.4......."},
                {.bars = 7, .chords = "2300 234", .kick = "x.....x...x.x...", .snare = "....c.......c...",
                 .hat = "x.x.x.x.x.x.x.x.", .cymbal = kCrashOnce, .bass = "0.0..0.40.0..7..",
                 .comp = "x.....x...x.....", .pad = "x---------------",
                 .lead = "B-------9-------|A-------C-------|B---9---7-------|................|"
                         "D-------B-------|C-------E-------|D---B---8---B---"},
                {.bars = 1, .chords = "4", .kick = "x.....x.x.x.x...", .snare = "....c...c.c.cccc", .hat = "!x.x.x.x.",
                 .bass = "0.0..0.40.0..7..", .comp = "x.....x...x.....", .lead = "8---6---4-------"},
            }};
}

// At 168 bpm, over 8 + 8 + 4 = 20 bars. The closing four bars drop snare, cymbal and lead, leaving
// half-bar kicks, quarter hats and long bass, comp and pad notes.
Song matchPunk() {
    return {"music/level03.ogg", 168, 50, kMinor, LeadKind::Saw, CompKind::Guitar, true,
            {
                {.bars = 8, .chords = "0560 0566", .kick = "x.x...x.x.x...x.", .snare = kBackbeat, .hat = kEighths,
                 .cymbal = kCrashOnce, .bass = "0.0.0.0.0.0.0.0.", .comp = "x.x.x.x.x.x.x.x.",
                 .lead = "B---B-A-9---7---|9---7---5---7---|8---A---D---A---|B---------------|"
                         "B---B-A-9---7---|9---7---5---9---|A---8---6---8---|A-------D-------"},
                {.bars = 8, .chords = "3300 3356", .kick = kEighths, .snare = kBackbeat, .hat = "o.o.o.o.o.o.o.o.",
                 .cymbal = kCrashOnce, .bass = "0.0.0.0.0.0.0.0.", .comp = "x.x.x.x.x.x.x.x.",
                 .lead = "C---C---E---C---|A---------------|B---B---9---B---|7---------------|"
                         "C---E---C---A---|C---A---7---A---|9---C---E---C---|D---A---8---6---"},
                {.bars = 4, .chords = "0066", .kick = "x.......x.......", .hat = "x...x...x...x...",
                 .bass = "0-------0-------", .comp = "x---------------", .pad = "x---------------"},
            }};
}

// The song loops over 8 + 4 bars. The kick falls on steps 0, 3, 6 and 10. The second section
// writes its snare out bar by bar so that only the fourth bar carries the fill.
Song matchGroove() {
    return {"music/level04.ogg", 96, 54, kMinor, LeadKind::Brass, CompKind::Guitar, true,
            {
                {.bars = 8, .chords = "0056 0054", .kick = "x..x..x...x.....", .snare = "........x.......",
                 .hat = kEighths, .cymbal = kCrashOnce, .bass = "0--0--0---7-----", .comp = "m..m..m...x-----",
                 .lead = "7-------9---B---|A-------9-------|9-------7---5---|8-------6-------|"
                         "B-------A---9---|7---------------|5---7---9---C---|B-------8-------"},
                {.bars = 4, .chords = "3354", .kick = "x.......x.......",
                 .snare = "........x.......|........x.......|........x.......|....x...x.x.xxxx",
                 .hat = "x...x...x...x...", .cymbal = kCrashOnce, .bass = "0---------------",
                 .comp = "x---------------", .pad = "x---------------",
                 .lead = "A-------C-------|E-------C-------|C-------9-------|B---8---6---4---"},
            }};
}

// The first section shares titleTheme's chords. The last bar, on chord 4, runs the toms from high
// to middle to low, two steps each before the low ones.
Song titleMatch() {
    return {"music/level05.ogg", 136, 59, kMinor, LeadKind::Brass, CompKind::Guitar, true,
            {
                {.bars = 8, .chords = "0526 0526", .kick = kRockKick, .snare = kBackbeat, .hat = kEighths,
                 .cymbal = kCrashOnce, .bass = "0-0-0-0-0-0-0-0-", .comp = "m.m.m.m.m.m.m.m.", .pad = "x---------------",
                 .lead = "7-------9---B---|C-------B---9---|9-------B---D---|A-------8-------|"
                         "B---D---E-------|E---D---C---B---|B-------9-------|A---8---6---A---"},
                {.bars = 7, .chords = "5600 563", .kick = kFloor, .snare = kBackbeat, .hat = kOffbeatOpen,
                 .cymbal = kCrashOnce, .bass = "0-0-0-7-0-0-0-7-", .comp = "x-------x-------", .pad = "x---------------",
                 .lead = "E-------C-------|D-------A-------|B-------9-------|7---9---B---E---|"
                         "E-------C-------|D---E---D---A---|C---A---7---A---"},
                {.bars = 1, .chords = "4", .kick = "x.......x.x.x.x.", .cymbal = "h.h.m.m.l.l.l.l.", .bass = "0-------0-0-0-0-",
                 .comp = "x-------m.m.m.m.", .pad = "x---------------", .lead = "B-------8-------"},
            }};
}

}  // namespace

// The list is built once, on the first call, and lasts the program's life. writeGameSounds uses
// each song's position in this list as its job number.
const std::vector<Song>& gameSongs() {
    static const std::vector<Song> songs = {titleTheme(), faceTheme(), heelTheme(), matchRock(),
                                            matchFunk(),  matchPunk(), matchGroove(), titleMatch()};
    return songs;
}

// The intro's score: a drone and a heartbeat under the spotlights, the band as the
// wrestlers meet, a roll into the slam, and the title's big chord. Each bar is 1.92 s;
// the movie's timeline is built on the same bars.
const Song& introScore() {
    // At 125 bpm a bar is four beats of 0.48 s. The sections run 2 + 2 + 4 + 1 + 1 + 2 = 12 bars,
    // 23.04 s, before the tail. The four band bars reuse titleTheme's opening chords, bass and
    // lead. The snare roll on chord 6 leads into a crash bar on 5 and then the last chord.
    static const Song score = {
        "intro", 125, 52, kMinor, LeadKind::Saw, CompKind::Guitar, false,
        {
            {.bars = 2, .chords = "00", .kick = "x..x............", .pad = kHeldChord},
            {.bars = 2, .chords = "05", .kick = "x..x............", .hat = "....x.......x...",
             .cymbal = "................|....h...m...l.l.", .bass = "0---------------", .pad = "x---------------"},
            {.bars = 4, .chords = "0526", .kick = kRockKick, .snare = kBackbeat, .hat = kEighths, .cymbal = kCrashOnce,
             .bass = "0-0-0-0-0-0-4-7-", .comp = "x-------m.m.m.m.",
             .lead = "7---9---B---9-7-|9---7---5---4---|4---6---9---B---|A-----9-8-----6-"},
            {.bars = 1, .chords = "6", .kick = "x...x...x...x.x.", .snare = "x.x.x.x.xxxxxxxx", .cymbal = "........h.m.l.l.",
             .bass = "0.0.0.0.0.0.0.0.", .comp = "m.m.m.m.m.m.m.m."},
            {.bars = 1, .chords = "5", .kick = "x...............", .cymbal = "x...............", .bass = "0---------------",
             .comp = "x---------------", .pad = "x---------------"},
            lastChord("!E-------------------------------"),
        }};
    return score;
}

}  // namespace sounds
