// Blood drops and floor stains: two particle lists advanced every tick, drawn by layer
// and cleared when the match is left. Both live in fixed rings, so a long bloody match
// keeps a flat memory: when a ring is full the oldest entry makes room for the new one.
#pragma once

class StateHasher;

// One drop of blood falling beside a wrestler for a third of a second.
class typ_blood {
public:
    float x = 0.0f;   // world x
    float y = 0.0f;   // screen depth; grows by 1 per tick as the drop falls
    int z = 0;        // drawing layer, fixed when the drop is made
    int timer = 0;    // ticks left

    // A new drop beside slot p, just in front of its layer.
    static void add(int p);
    // Ages every drop once; a drop goes at its 21st update.
    static void handle();
    // Draws the drops of one layer.
    static void draw(int layer);
    static void clear();
    // The live drops, oldest first (n from 0).
    static int count();
    static const typ_blood& nth(int n);
};

// One stain on the floor, fading over 40000 ticks.
class typ_gore {
public:
    float x = 0.0f;   // world x
    float y = 0.0f;   // screen depth
    int frame = 0;    // cell of gGore; nothing changes it
    int timer = 0;    // age in ticks

    // A new stain beside slot p around depth y0. The amount changes nothing.
    static void add(int p, int amount, int y0);
    // Ages every stain once; a stain goes at its 40001st update.
    static void handle();
    // Draws the stains that lie on the ring's mat, right after the ring's own layer, so
    // every wrestler standing in the ring covers them.
    static void draw(int layer);
    // Draws the stains on the arena floor round the ring: called once a frame right after
    // the ground and before any wrestler, as a wrestler further back on the side floor
    // must never be drawn under a mark on the floor in front of him.
    static void drawOnGround();
    static void clear();
    // The live stains, oldest first (n from 0).
    static int count();
    static const typ_gore& nth(int n);
};

constexpr int kMaxBloodDrops = 64;   // a few per hit, each for 21 ticks
constexpr int kMaxStains = 256;      // enough to soak the ring; older ones give way
constexpr int kStainLife = 40000;    // ticks until a stain has faded out
constexpr int kRingLayer = 165;      // the ring's picture; stains on its mat come right after it

// The two lists in the state checksum (the match adds it with its own part).
void HashBlood(StateHasher& h);
