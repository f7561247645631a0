/*
 * Gives the look of every head, body and legs number. Heads come from a hand-written table; bodies
 * and legs are generated from runs of five numbers per costume kind, with colours drawn from a
 * cycling palette, and the referee's costume is then written into its own slot. The tables are
 * built once at namespace scope and are read only through the lookups, which clamp any number into
 * range, so every int maps to some entry. skinColour and shade are the colour helpers the painters
 * apply on top of these looks.
 */
#include "dolls/costume_catalogue.h"

#include <algorithm>
#include <array>

namespace dolls {
namespace {

// Named colours for hair and face marks. kNone fills markColour on heads whose mark is None, where
// the colour is not drawn.
constexpr Rgb kBlack{30, 26, 24}, kDarkBrown{62, 40, 26}, kBrown{112, 72, 40}, kAuburn{146, 58, 30},
    kBlonde{222, 190, 110}, kPlatinum{236, 226, 196}, kGrey{150, 148, 144}, kWhite{230, 230, 226},
    kBlue{40, 90, 210}, kGreen{40, 170, 80}, kPink{230, 90, 170}, kPurple{120, 60, 170}, kRed{200, 40, 40},
    kGold{220, 170, 40}, kNone{0, 0, 0};

using H = Hair;
using F = FacialHair;
using M = FaceMark;

// Heads: the men 1-50, the women 51-66 and the referee 67. Tone is (number - 1) mod 5.
const std::array<HeadLook, kHeadCount> kHeads = {{
    // The career's last opponent, who wins "bigger, better, and balder".
    {1, 0, Sex::Man, H::Bald, kBlack, F::Goatee, M::None, kNone, "bald, black goatee"},
    {2, 1, Sex::Man, H::Buzz, kDarkBrown, F::Stubble, M::None, kNone, "buzz cut, stubble"},
    {3, 2, Sex::Man, H::Bald, kBrown, F::Beard, M::None, kNone, "bald, full beard"},
    {4, 3, Sex::Man, H::Mohawk, kBlack, F::None, M::None, kNone, "black mohawk"},
    {5, 4, Sex::Man, H::Slicked, kBlack, F::Moustache, M::None, kNone, "slicked hair, moustache"},
    {6, 0, Sex::Man, H::Long, kBlonde, F::Beard, M::None, kNone, "long blond hair, beard"},
    {7, 1, Sex::Man, H::Spiky, kBrown, F::Goatee, M::None, kNone, "spiky hair, goatee"},
    {8, 2, Sex::Man, H::Mullet, kBrown, F::Moustache, M::None, kNone, "mullet, moustache"},
    {9, 3, Sex::Man, H::Afro, kBlack, F::None, M::None, kNone, "afro"},
    {10, 4, Sex::Man, H::Bald, kBlack, F::Goatee, M::Paint, kRed, "bald, red war paint"},
    {11, 0, Sex::Man, H::Short, kAuburn, F::Beard, M::None, kNone, "red hair and beard"},
    {12, 1, Sex::Man, H::Ponytail, kBlack, F::Goatee, M::None, kNone, "ponytail, goatee"},
    {13, 2, Sex::Man, H::Bald, kBlack, F::None, M::Mask, kRed, "red mask"},
    {14, 3, Sex::Man, H::Curly, kBlack, F::Stubble, M::None, kNone, "curly hair"},
    {15, 4, Sex::Man, H::Buzz, kBlack, F::None, M::None, kNone, "buzz cut"},
    {16, 0, Sex::Man, H::Spiky, kPlatinum, F::None, M::None, kNone, "bleached spikes"},
    {17, 1, Sex::Man, H::Long, kBlack, F::None, M::Paint, kWhite, "long hair, white face paint"},
    {18, 2, Sex::Man, H::Short, kGrey, F::Moustache, M::None, kNone, "grey hair, moustache"},
    {19, 3, Sex::Man, H::Slicked, kBrown, F::None, M::Shades, kBlack, "slicked hair, shades"},
    {20, 4, Sex::Man, H::Mohawk, kGreen, F::None, M::None, kNone, "green mohawk"},
    {21, 0, Sex::Man, H::Bald, kAuburn, F::Beard, M::None, kNone, "bald, red beard"},
    {22, 1, Sex::Man, H::Mullet, kBlonde, F::Moustache, M::None, kNone, "blond mullet"},
    {23, 2, Sex::Man, H::Long, kBrown, F::Beard, M::None, kNone, "long hair, beard"},
    {24, 3, Sex::Man, H::Bald, kBlack, F::None, M::Mask, kBlue, "blue mask"},
    {25, 4, Sex::Man, H::Short, kBlack, F::Goatee, M::None, kNone, "short hair, goatee"},
    {26, 0, Sex::Man, H::Curly, kBrown, F::None, M::None, kNone, "curly brown hair"},
    {27, 1, Sex::Man, H::Short, kBlack, F::None, M::Shades, kBlack, "short hair, shades"},
    {28, 2, Sex::Man, H::Ponytail, kGrey, F::Beard, M::None, kNone, "grey ponytail, beard"},
    {29, 3, Sex::Man, H::Buzz, kBlack, F::Beard, M::None, kNone, "buzz cut, beard"},
    {30, 4, Sex::Man, H::Afro, kBlack, F::Moustache, M::None, kNone, "afro, moustache"},
    {31, 0, Sex::Man, H::Slicked, kBlonde, F::None, M::None, kNone, "slicked blond hair"},
    {32, 1, Sex::Man, H::Long, kBlack, F::None, M::Paint, kPurple, "long hair, purple paint"},
    {33, 2, Sex::Man, H::Spiky, kBlack, F::Goatee, M::None, kNone, "spiky hair, goatee"},
    {34, 3, Sex::Man, H::Bald, kBlack, F::None, M::Mask, kGold, "gold mask"},
    {35, 4, Sex::Man, H::Bald, kBlack, F::None, M::None, kNone, "shaved head"},
    {36, 0, Sex::Man, H::Mohawk, kBlonde, F::None, M::None, kNone, "blond mohawk"},
    {37, 1, Sex::Man, H::Short, kBrown, F::Stubble, M::None, kNone, "short hair, stubble"},
    {38, 2, Sex::Man, H::Mullet, kBlack, F::None, M::None, kNone, "black mullet"},
    {39, 3, Sex::Man, H::Buzz, kGrey, F::Moustache, M::None, kNone, "grey buzz cut, moustache"},
    {40, 4, Sex::Man, H::Curly, kBlack, F::Beard, M::None, kNone, "curly hair, beard"},
    {41, 0, Sex::Man, H::Long, kAuburn, F::None, M::None, kNone, "long red hair"},
    {42, 1, Sex::Man, H::Bald, kBlack, F::Stubble, M::Shades, kBlack, "bald, shades"},
    {43, 2, Sex::Man, H::Ponytail, kBrown, F::None, M::None, kNone, "brown ponytail"},
    {44, 3, Sex::Man, H::Short, kBlack, F::Beard, M::None, kNone, "short hair, beard"},
    {45, 4, Sex::Man, H::Long, kBlack, F::None, M::None, kNone, "long black hair"},
    {46, 0, Sex::Man, H::Bald, kBlack, F::None, M::Mask, kPurple, "purple mask"},
    {47, 1, Sex::Man, H::Spiky, kBlue, F::None, M::None, kNone, "blue spikes"},
    {48, 2, Sex::Man, H::Short, kWhite, F::Moustache, M::None, kNone, "white hair, moustache"},
    {49, 3, Sex::Man, H::Afro, kAuburn, F::Goatee, M::None, kNone, "red afro, goatee"},
    {50, 4, Sex::Man, H::Slicked, kBlack, F::Goatee, M::None, kNone, "slicked hair, goatee"},
    {51, 0, Sex::Woman, H::Long, kBlonde, F::None, M::None, kNone, "long blonde hair"},
    {52, 1, Sex::Woman, H::Ponytail, kBlack, F::None, M::None, kNone, "black ponytail"},
    {53, 2, Sex::Woman, H::Bob, kAuburn, F::None, M::None, kNone, "red bob"},
    {54, 3, Sex::Woman, H::Curly, kBlack, F::None, M::None, kNone, "long curls"},
    {55, 4, Sex::Woman, H::Braid, kBlack, F::None, M::None, kNone, "braid"},
    {56, 0, Sex::Woman, H::Pigtails, kPink, F::None, M::None, kNone, "pink pigtails"},
    {57, 1, Sex::Woman, H::Long, kBlack, F::None, M::None, kNone, "long black hair"},
    {58, 2, Sex::Woman, H::Pixie, kBlonde, F::None, M::None, kNone, "blonde pixie cut"},
    {59, 3, Sex::Woman, H::Afro, kBlack, F::None, M::None, kNone, "afro"},
    {60, 4, Sex::Woman, H::Bun, kBlack, F::None, M::None, kNone, "hair in a bun"},
    {61, 0, Sex::Woman, H::Long, kAuburn, F::None, M::None, kNone, "long red hair"},
    {62, 1, Sex::Woman, H::Bob, kBlack, F::None, M::Paint, kBlue, "black bob, blue paint"},
    {63, 2, Sex::Woman, H::Ponytail, kBlonde, F::None, M::None, kNone, "blonde ponytail"},
    {64, 3, Sex::Woman, H::Long, kBrown, F::None, M::None, kNone, "long brown hair"},
    {65, 4, Sex::Woman, H::Bald, kBlack, F::None, M::Mask, kPink, "pink mask"},
    {66, 0, Sex::Woman, H::Long, kPurple, F::None, M::None, kNone, "long purple hair"},
    {67, 1, Sex::Man, H::Short, kGrey, F::Moustache, M::None, kNone, "referee"},
}};

// Colours the ring and street costumes cycle through.
constexpr std::array<Rgb, 14> kPalette = {{
    {200, 30, 36}, {30, 70, 190}, {20, 20, 24}, {240, 200, 40}, {30, 140, 60}, {120, 40, 160},
    {240, 240, 236}, {230, 110, 20}, {20, 160, 180}, {230, 80, 150}, {110, 110, 120}, {150, 20, 40},
    {60, 40, 30}, {190, 190, 30},
}};

// Cycles through the 14 palette entries, so for a non-negative index only index mod 14 counts. For
// example, index 36 gives entry 8 and index 29 gives entry 1. Every caller here passes a positive
// index.
Rgb paletteColour(int index) { return kPalette[static_cast<std::size_t>(index) % kPalette.size()]; }

// One row of kBodyRuns. Its kind, wear, cut, bare-chest flag and label are copied unchanged into
// each of the five bodies of its run.
struct KindRow {
    BodyKind kind;
    Wear wear;
    bool womanCut;
    bool bareChest;
    const char* label;
};
// Bodies 1-62 come in runs of five (one per skin tone); row i covers bodies 5i+1..5i+5.
constexpr std::array<KindRow, 13> kBodyRuns = {{
    {BodyKind::BareChest, Wear::Ring, false, true, "bare chest, wrist tape"},
    {BodyKind::Armbands, Wear::Ring, false, true, "bare chest, armbands"},
    {BodyKind::Singlet, Wear::Ring, false, false, "singlet"},
    {BodyKind::TankTop, Wear::Ring, false, false, "tank top"},
    {BodyKind::Heavy, Wear::Ring, false, true, "heavyweight, bare chest"},
    {BodyKind::TShirt, Wear::Street, false, false, "t-shirt"},
    {BodyKind::SportsTop, Wear::Ring, true, false, "sports top"},
    {BodyKind::Leotard, Wear::Ring, true, false, "leotard"},
    {BodyKind::OpenJacket, Wear::Ring, false, true, "entrance jacket"},
    {BodyKind::Suit, Wear::Street, false, false, "suit and tie"},
    {BodyKind::Padded, Wear::Ring, false, true, "elbow pads, fight gloves"},
    {BodyKind::CropTop, Wear::Ring, true, false, "crop top"},
    {BodyKind::Hoodie, Wear::Street, false, false, "hoodie"},
}};

// The legs counterpart of KindRow, also applied to runs of five numbers.
struct LegsRow {
    LegsKind kind;
    Wear wear;
    bool bareLegs;
    const char* label;
};
// Row i covers legs numbers 5i+1 to 5i+5, indexed by (n - 1) / 5 in makeLegs.
constexpr std::array<LegsRow, 10> kLegsRuns = {{
    {LegsKind::Trunks, Wear::Ring, true, "trunks and boots"},
    {LegsKind::LongTights, Wear::Ring, false, "long tights"},
    {LegsKind::TrunksKneepads, Wear::Ring, true, "trunks, kneepads"},
    {LegsKind::FightShorts, Wear::Ring, true, "fight shorts"},
    {LegsKind::StripedTights, Wear::Ring, false, "striped tights"},
    {LegsKind::Jeans, Wear::Street, false, "jeans"},
    {LegsKind::SuitTrousers, Wear::Street, false, "suit trousers"},
    {LegsKind::Briefs, Wear::Ring, true, "briefs, kneepads, high boots"},
    {LegsKind::FlameTights, Wear::Ring, false, "flame tights"},
    {LegsKind::Cargo, Wear::Street, false, "cargo trousers"},
}};

// Fills the table slot n - 1 for each number n from 1 to kBodyCount - 1. The referee entry is then
// written at kRefereeBody - 1, after the loop. The different multipliers and offsets give main and
// trim different palette steps. For body 7: the run is (7 - 1) / 5 = 1, armbands; the tone is 6
// mod 5 = 1; main is paletteColour(36), entry 8; trim is paletteColour(29), entry 1.
std::array<BodyLook, kBodyCount> makeBodies() {
    std::array<BodyLook, kBodyCount> out{};
    for (int n = 1; n < kBodyCount; ++n) {
        const KindRow& run = kBodyRuns[static_cast<std::size_t>((n - 1) / 5)];
        Rgb main = paletteColour(n * 5 + 1);
        Rgb trim = paletteColour(n * 3 + 8);
        // Suits ignore the computed main colour. Odd numbers take palette entry 2 and even numbers
        // take entry 10, and the trim becomes paletteColour(n). Both assignments sit in one
        // statement through the comma operator.
        if (run.kind == BodyKind::Suit) main = paletteColour(n % 2 ? 2 : 10), trim = paletteColour(n);
        out[static_cast<std::size_t>(n - 1)] = {n, (n - 1) % 5, run.kind, run.wear, run.womanCut, run.bareChest, main, trim, run.label};
    }
    // Assigned after the loop, so this entry stands even if the loop also reached this slot. The
    // referee always has tone 1, a light shirt and dark trim.
    out[kRefereeBody - 1] = {kRefereeBody, 1, BodyKind::StripedShirt, Wear::Referee, false, false, {236, 236, 232},
                             {24, 24, 26}, "referee shirt"};
    return out;
}

// Same scheme as makeBodies, with the referee's trousers written at kRefereeLegs - 1 after the
// loop.
std::array<LegsLook, kLegsCount> makeLegs() {
    std::array<LegsLook, kLegsCount> out{};
    for (int n = 1; n < kLegsCount; ++n) {
        const LegsRow& run = kLegsRuns[static_cast<std::size_t>((n - 1) / 5)];
        Rgb main = paletteColour(n * 5 + 3);
        Rgb trim = paletteColour(n * 3 + 2);
        // (n * 7) mod 3 is zero exactly when n is a multiple of 3. Those legs get dark boots from
        // palette entry 2. All others reuse the main colour's index n * 5 + 3, so their boots
        // match the trousers. For example, legs 4 have main and boots both at entry 23 mod 14 = 9,
        // while legs 3 have boots at entry 2.
        Rgb boots = paletteColour((n * 7) % 3 == 0 ? 2 : n * 5 + 3);
        // Street trousers replace the palette colours with fixed ones. Jeans set all three
        // colours, suit trousers alternate their main colour by parity as suits do, and cargo
        // keeps the palette trim.
        if (run.kind == LegsKind::Jeans) main = {50, 70, 120}, trim = {40, 40, 40}, boots = {70, 46, 30};
        if (run.kind == LegsKind::SuitTrousers) main = paletteColour(n % 2 ? 2 : 10), boots = {18, 18, 18};
        if (run.kind == LegsKind::Cargo) main = {96, 100, 70}, boots = {40, 36, 30};
        out[static_cast<std::size_t>(n - 1)] = {n, (n - 1) % 5, run.kind, run.wear, run.bareLegs, main, trim, boots, run.label};
    }
    // Written last, like the referee body, so it stands whatever the loop put in this slot.
    out[kRefereeLegs - 1] = {kRefereeLegs, 1, LegsKind::RefereeTrousers, Wear::Referee, false, {26, 26, 30},
                             {60, 60, 64}, {12, 12, 12}, "referee trousers"};
    return out;
}

// Built once during static initialisation, from constexpr run tables that are already
// constant-initialised. The references returned by bodyLook and legsLook point into these arrays
// for the whole run of the program.
const std::array<BodyLook, kBodyCount> kBodies = makeBodies();
const std::array<LegsLook, kLegsCount> kLegs = makeLegs();

// Maps out-of-range numbers to the nearest valid one. For example, 0 gives 1, and a number past
// count gives count.
int clampNumber(int n, int count) { return std::clamp(n, 1, count); }

}  // namespace

// The number is clamped first and then turned into a 0-based index. So headLook(0) returns head 1,
// and any number above kHeadCount returns the referee's head, which is the last row.
const HeadLook& headLook(int number) { return kHeads[static_cast<std::size_t>(clampNumber(number, kHeadCount) - 1)]; }
const BodyLook& bodyLook(int number) { return kBodies[static_cast<std::size_t>(clampNumber(number, kBodyCount) - 1)]; }
const LegsLook& legsLook(int number) { return kLegs[static_cast<std::size_t>(clampNumber(number, kLegsCount) - 1)]; }

// Tones 0 to 4 run from palest to darkest and match the tone fields of the looks.
Rgb skinColour(int tone) {
    static constexpr std::array<Rgb, 5> kSkin = {{
        {250, 218, 188}, {232, 184, 144}, {198, 142, 98}, {148, 98, 62}, {98, 64, 42},
    }};
    // An out-of-range tone is clamped rather than wrapped. For example, -1 gives the palest skin
    // and 7 the darkest.
    return kSkin[static_cast<std::size_t>(std::clamp(tone, 0, 4))];
}

// Scales each channel by f and clamps the result to 0..255 before truncating it back to a byte.
// With f = 0.7, the value 200 becomes 140. A factor above 1 brightens a channel until it saturates
// at 255, and a negative factor gives 0.
Rgb shade(Rgb c, double f) {
    auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0, 255.0)); };
    return {s(c.r), s(c.g), s(c.b)};
}

}  // namespace dolls
