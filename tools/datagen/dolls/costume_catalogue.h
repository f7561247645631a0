// The costume catalogue: what every head, body and legs strip looks like.
//
// Numbers follow the data folder's costume numbering: heads 1-50 are men, 51-66 women,
// 67 the referee; body 63 and legs 50 are the referee's shirt and trousers. Skin tone is
// (number - 1) mod 5 for heads 1-66, bodies 1-62 and legs 1-49 (0 palest .. 4 darkest),
// so a costume whose three numbers agree modulo 5 shows one skin colour throughout.
// The roster writer picks coherent looks from here; the doll painter draws from here.
#pragma once

#include <cstdint>

#include "state/image_catalogue.h"

namespace dolls {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr int kHeadCount = no_heads;
constexpr int kBodyCount = no_bodies;
constexpr int kLegsCount = no_legs;
constexpr int kRefereeHead = 67;
constexpr int kRefereeBody = 63;
constexpr int kRefereeLegs = 50;

enum class Sex { Man, Woman };

enum class Hair {
    Bald, Buzz, Short, Spiky, Mohawk, Slicked, Mullet, Long, Ponytail, Curly, Afro,
    Bob, Pigtails, Braid, Bun, Pixie,
};

enum class FacialHair { None, Stubble, Moustache, Goatee, Beard };

enum class FaceMark { None, Paint, Mask, Shades };

// Where a body or legs costume belongs: in the ring, outside it (managers, confrontations)
// or on the referee.
enum class Wear { Ring, Street, Referee };

enum class BodyKind {
    BareChest, Armbands, Singlet, TankTop, Heavy, TShirt, SportsTop, Leotard,
    OpenJacket, Suit, Padded, CropTop, Hoodie, StripedShirt,
};

enum class LegsKind {
    Trunks, LongTights, TrunksKneepads, FightShorts, StripedTights, Jeans, SuitTrousers,
    Briefs, FlameTights, Cargo, RefereeTrousers,
};

struct HeadLook {
    int number;
    int tone;            // 0 palest .. 4 darkest
    Sex sex;
    Hair hair;
    Rgb hairColour;
    FacialHair facialHair;
    FaceMark mark;
    Rgb markColour;      // paint, mask or shades
    const char* label;   // a few words for people picking looks
};

struct BodyLook {
    int number;
    int tone;
    BodyKind kind;
    Wear wear;
    bool womanCut;       // drawn with a woman's top
    bool bareChest;      // the chest shows: only for men
    Rgb main, trim;
    const char* label;
};

struct LegsLook {
    int number;
    int tone;
    LegsKind kind;
    Wear wear;
    bool bareLegs;       // skin shows between the trunks and the boots
    Rgb main, trim, boots;
    const char* label;
};

// Valid for numbers 1..count; anything else clamps into range.
const HeadLook& headLook(int number);
const BodyLook& bodyLook(int number);
const LegsLook& legsLook(int number);

Rgb skinColour(int tone);
// The darker shade the painter uses for the far limbs and outlines of a colour.
Rgb shade(Rgb colour, double factor);

}  // namespace dolls
