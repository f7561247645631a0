// The poses of all defined frames, family by family. A row names the body and legs cells,
// the head's expression (the head cell follows from the torso's direction unless named)
// and where the waist sits; the builder works out the thirteen values.
#include <array>
#include <vector>

#include "dolls/frame_builder.h"

namespace dolls {
namespace {

using F = Face;

// A family's rows: each frame and its pose, put with the last touch the family shares (its
// face, its height).
using Rows = std::vector<std::pair<int, P>>;

template <typename Finish>
void putRows(FrameBuilder& b, const Rows& rows, Finish finish) {
    for (auto [frame, pose] : rows) b.put(frame, finish(pose));
}
P& straining(P& p) { return p.face(F::Effort); }

// A man down on his back on the mat and hurting: lying, pinned, held down.
P downOnBack(const char* body, const char* legs) { return P(body, legs).ground(-6).face(F::Pain); }

// Legs families of the stances: standing, first step, second step.
struct Family {
    const char* stand;
    const char* stepA;
    const char* stepB;
};
constexpr Family kNormal{"stand", "walkA", "walkB"};
constexpr Family kWide{"wide", "wideA", "wideB"};
constexpr Family kWeary{"weary", "wearyA", "wearyB"};

struct Stance {
    int base;
    const char* body;
    Family legs;
    bool talks;
    const char* tauntBody;   // the body of base+4, the show-off pose with a fixed head
    Face tauntFace;
};

const std::vector<Stance> kStances = {
    {1, "stand", kNormal, true, "pointup", F::Shout},
    {50, "proud", kNormal, true, "victory", F::Grin},
    {30, "armsup", kNormal, true, "victory", F::Shout},
    {60, "guard", kWide, true, "beckon", F::Grin},
    {70, "overhead", kNormal, true, "pointup", F::Shout},
    {80, "ready", kWide, true, "flex", F::Shout},
    {90, "crossarms", kNormal, true, "proud", F::Grin},
    {10, "weary", kWeary, false, nullptr, F::Rest},
    {24, "ropegrip", kNormal, true, nullptr, F::Rest},
    {35, "brawler", kWide, true, "flex", F::Grin},
    {45, "stand", kWide, true, "beckon", F::Shout},
    {55, "mma", kWide, true, "pointup", F::Grin},
    {75, "pointup", kNormal, true, "victory", F::Grin},
    {65, "spread", kWide, true, "armsup", F::Shout},
    {85, "flex", kWide, true, "pointup", F::Grin},
    {15, "dazed", kWeary, true, nullptr, F::Rest},
};

void stances(FrameBuilder& b) {
    for (const Stance& s : kStances) {
        P p(s.body, s.legs.stand);
        p.ground();
        if (s.talks) p.talk(); else p.face(F::Pain);
        b.group(s.base, p, s.legs.stepA, s.legs.stepB);
        if (s.tauntBody) b.put(s.base + 4, P(s.tauntBody, s.legs.stand).ground().head("grin").face(s.tauntFace));
    }
    // Frame 5 is the first stance's show-off pose, 34 and 49 those of 30 and 45.
}

// Items carried in front (trash can, barrel) and the poses that share their group: the
// corner climb, the side-rope crossing and a throw's follow-through.
void carry(FrameBuilder& b) {
    b.group(20, P("ropegrip", "stand").ground().talk(), "walkA", "walkB");
    b.put(40, P("ropegrip", "stand").ground().face(F::Effort));            // at the apron, about to climb
    b.put(41, P("reachup", "climb").ground().face(F::Effort, 10));         // onto the apron edge
    b.put(42, P("ropegrip", "straddle").ground().face(F::Effort));
    b.put(43, P("pushup", "split").ground().face(F::Effort));              // a throw's follow-through
}

void strikes(FrameBuilder& b) {
    // Punch wind-ups; 99 and 104 also lift a foot before a stomp.
    b.put(99, P("cocked", "stepup").ground().face(F::Effort));
    b.put(100, P("guard", "wide").ground().face(F::Effort));
    b.put(101, P("cocked", "split").ground().face(F::Effort));
    b.put(102, P("cocked", "split").ground(2).face(F::Effort, 10));
    b.put(103, P("mma", "split").ground().face(F::Effort));
    b.put(104, P("lunge", "stepup").ground(3).face(F::Effort, 10));
    // Kick wind-ups: the knee chambered; 124 also a wrestler lifted with his knees up.
    b.put(120, P("balance", "chamber").ground().face(F::Effort));
    b.put(121, P("guard", "chamber").ground().face(F::Effort));
    b.put(122, P("mma", "stepup").ground().face(F::Effort));
    b.put(123, P("balance", "kickmid").ground().face(F::Effort));
    b.put(124, P("reel", "chamber").ground().face(F::Effort));
    b.put(125, P("guard", "stepup").ground().face(F::Effort));
    // Punches thrown; 201 also the tag slap and a throw's hand-off.
    b.put(200, P("jab", "wide").ground().face(F::Effort));
    b.put(201, P("jab", "split").ground(2).face(F::Effort));
    b.put(202, P("jab", "split").ground(6).face(F::Effort, 6));
    b.put(203, P("hook", "split").ground(3).face(F::Effort));
    // Kicks thrown; 230 also raises the foot before a stomp.
    const std::vector<std::pair<int, P>> kicks = {
        {220, P("balance", "kickhigh")}, {221, P("guard", "kickmid")},  {222, P("balance", "sidekick")},
        {223, P("mma", "kickmid")},      {224, P("spread", "kickhigh")}, {225, P("guard", "kicklow")},
        {226, P("mma", "sidekick")},     {227, P("balance", "kickmid")}, {228, P("guard", "kickhigh")},
        {229, P("mma", "kicklow")},      {230, P("balance", "kicklow")}, {231, P("guard", "kickmid")},
        {232, P("mma", "kicklow")},      {233, P("balance", "sidekick")},
    };
    putRows(b, kicks, [](P& p) -> P& { return straining(p.ground()); });
}

// Charges of the big attacks and the airborne frames of the crushes and dives, drawn at
// standing height: the animation lifts and moves the wrestler itself.
void charges(FrameBuilder& b) {
    putRows(b, {
        {140, P("shoulder", "split").ground(4)},   {141, P("lunge", "split").ground(4)},
        {142, P("lunge", "split").ground(2)},      {143, P("clothesline", "split").ground()},
        {144, P("elbow", "split").ground()},       {145, P("leap", "airtuck").at(0, -4)},
        {146, P("victory", "chamber").ground()},   {147, P("soar", "split").at(0, -6)},
        {148, P("spread", "split").ground()},      {149, P("hook", "split").ground()},
        {150, P("leap", "sit").at(0, -6)},     {151, P("soar", "airstraight").at(0, -8)},
        {152, P("doubled", "airtuck").at(0, -4)},  {153, P("shoulder", "wideA").ground(2)},
        {154, P("soar", "sit").at(0, -6)},
    }, straining);
    b.put(155, P("clutchface", "stand").ground().face(F::Pain));           // blading
}

void crushes(FrameBuilder& b) {
    // In the air.
    putRows(b, {
        {156, P("elbowdrop", "airtuck")},  {157, P("elbowdrop", "flyback")}, {158, P("splash", "flyback")},
        {159, P("legdrop", "sit")},    {160, P("legdrop", "sit")},       {162, P("victory", "knees")},
        {163, P("headdive", "flyback")},   {164, P("splash", "airtuck")},    {165, P("soar", "flyback")},
        {166, P("diveback", "legsup")},    {167, P("doubled", "airtuck")},   {168, P("leap", "airstraight")},
        {169, P("kneedrop", "knees")},     {170, P("legdrop", "sit")},   {171, P("elbowdrop", "airstraight")},
        {172, P("headdive", "airtuck")},
    }, [](P& p) -> P& { return straining(p.at(0, -10)); });
    b.put(161, P("chairup", "split").ground().face(F::Effort));            // the chair raised to swing
    // Landing on a downed man, whose body lies some 14 pixels deep on the floor.
    b.put(173, P("landed", "flyback").ground(0, 14).face(F::Effort, 10));
    b.put(174, P("legdrop", "sit").ground(-4, 10).face(F::Effort));
    b.put(175, P("elbowdrop", "flyback").ground(0, 14).face(F::Effort));
    b.put(176, P("elbowdrop", "flyback").ground(0, 12).face(F::Effort));
    b.put(177, P("splash", "flyback").ground(0, 14).face(F::Effort));
}

// Big attacks thrown and flying attacks; the crushes' landings among them.
void blows(FrameBuilder& b) {
    putRows(b, {
        {240, P("clothesline", "wide").ground()},       {241, P("clothesline", "split").ground(4)},
        {242, P("clothesline", "wide").ground(2)},      {243, P("elbow", "wide").ground()},
        {244, P("shoulder", "wide").ground(2)},         {245, P("jab", "wideA").ground(3)},
        {246, P("dropkick", "sit").at(0, -10)},     {248, P("soar", "sit").at(0, -10)},
        {250, P("lunge", "split").ground(4)},           {251, P("splash", "flyback").at(0, -6)},
        {252, P("elbow", "split").ground(3)},           {253, P("elbow", "split").ground(2)},
        {254, P("clothesline", "split").ground(3)},     {255, P("shoulder", "split").ground(6)},
        {256, P("hook", "wide").ground(2)},             {257, P("elbowdrop", "airtuck").at(0, -8)},
        {258, P("dropkick", "sit").at(0, -10)},
        {260, P("elbow", "stand").ground(2)},           {261, P("falling", "airstraight").at(0, -6)},
        {262, P("dropkick", "sit").at(0, -6)},      {267, P("soar", "split").at(0, -10)},
        {270, P("clothesline", "wideB").ground(3)},     {271, P("headdive", "flyback").at(0, -8)},
        // A leaping kick to the head (the enziguri, and the big attack that ends on it):
        // the body thrown back, the near leg swung up level with a standing man's head.
        {259, P("falling", "kickhigh").at(0, -34)},
    }, straining);
    putRows(b, {
        {263, P("landed", "flyback").ground(0, 14)},   {264, P("elbowdrop", "knees").ground(0, 10)},
        {265, P("legdrop", "sit").ground(-6, 10)},      {266, P("kneedrop", "knees").ground(0, 12)},
        {268, P("splash", "flyback").ground(0, 14)},    {269, P("headdive", "knees").ground(0, 10)},
        {272, P("elbowdrop", "flyback").ground(0, 12)},
    }, straining);
    // The chair blow and its neighbours.
    b.put(280, P("chairhold", "split").ground().face(F::Effort));
    b.put(281, P("chairup", "stand").ground().face(F::Effort));
    b.put(282, P("chairswing", "wide").ground().face(F::Effort));
    b.put(283, P("chairswing", "split").ground(4).face(F::Effort, 10));
}

// Crushing a downed man from a kneel.
void kneelingCrushes(FrameBuilder& b) {
    putRows(b, {
        {290, P("kneel", "kneelone").ground(-4, 8)},   {291, P("elbowdrop", "knees").ground(0, 10)},
        {292, P("refcount", "kneelone").ground(0, 6)},  {293, P("shoulder", "knees").ground(0, 8)},
        {294, P("doubled", "knees").ground(0, 8)},      {295, P("landed", "flyback").ground(0, 14)},
        {296, P("legdrop", "sit").ground(-6, 10)},
    }, straining);
}

void selling(FrameBuilder& b) {
    const std::vector<std::pair<int, P>> sells = {
        {300, P("snapback", "stand").face(F::Pain, -30)},   {301, P("snapback", "weary").face(F::Pain, -20)},
        {302, P("doubled", "stand").face(F::Pain, 10)},      {303, P("doubled", "weary").face(F::Pain, 10)},
        {304, P("clutchface", "stand").face(F::Pain)},       {305, P("clutchface", "split").face(F::Pain)},
        {306, P("reel", "split").face(F::Pain, -20)},        {307, P("reel", "weary").face(F::Pain, -10)},
        {308, P("slump", "weary").face(F::Pain, 20)},        {309, P("reel", "wearyA").face(F::Pain)},
        {310, P("slump", "wide").face(F::Daze)},             {311, P("reel", "wearyB").face(F::Pain, -20)},
        {312, P("reel", "walkA").face(F::Pain, -30)},        {313, P("dazed", "weary").face(F::Daze)},
        {314, P("doubled", "split").face(F::Pain, 10)},      {315, P("snapback", "split").face(F::Pain, -30)},
        {316, P("falling", "split").face(F::Pain)},          {317, P("reel", "airfall").face(F::Pain, -20)},
        {318, P("clutchface", "weary").face(F::Pain)},
    };
    putRows(b, sells, [](P& p) -> P& { return p.ground(); });
    b.put(349, P("snapback", "stand").ground().face(F::Pain, -40));
    b.put(350, P("falling", "split").ground(-3).face(F::Pain, -20));
    b.put(351, P("falling", "airfall").ground(-3).face(F::Pain, -20));
    b.put(360, P("halfdown", "sit").ground(-8).face(F::Pain, -10));
}

// Lying: 370 on the back, 375 face down, each with crawling and breathing variants. The
// body lies along the floor with the head towards -x, so that a grab at the head end
// (30 behind) and at the legs end (40 in front) both stand over the body.
void lying(FrameBuilder& b) {
    b.put(370, downOnBack("lieback", "lieflat"));
    b.put(371, downOnBack("liewrithe", "lieknee"));
    b.put(372, downOnBack("lieback", "lieknee"));
    b.put(373, P("liewrithe", "lieflat").ground(-6).face(F::Out));
    b.put(375, P("liefront", "liefront").ground(-8).face(F::Out));
    b.put(376, P("liecrawl", "liefront").ground(-8).face(F::Pain));
    b.put(377, P("liecrawl", "liefront").ground(-6).face(F::Pain));
    b.put(378, P("liefront", "liefront").ground(-8, 1).face(F::Pain));
}

void crouching(FrameBuilder& b) {
    b.put(400, P("kneel", "kneelone").ground().talk());
    b.put(401, P("crouch", "squat").ground().talk());
    b.put(402, P("perch", "crouchlow").ground().talk());
    b.put(403, P("crouch", "crouchlow").ground(2).talk());
    b.put(404, P("kneel", "knees").ground().talk());
    b.put(405, P("coil", "crouchlow").ground().talk());
    // Crossing the side ropes and calling for a tag.
    b.put(410, P("ropegrip", "walkA").ground().face(F::Effort));
    b.put(411, P("ropegrip", "stand").ground().face(F::Effort));
    b.put(412, P("crouch", "straddle").ground().face(F::Effort, 10));
    b.put(413, P("ropegrip", "straddle").ground().face(F::Effort));
    b.put(420, P("clothesline", "stand").ground().face(F::Shout));
}

// Pinned, kicking out and pinning. The pinner lies across the pinned man's chest, 10
// behind his back, with no legs on most frames.
void pins(FrameBuilder& b) {
    b.put(450, downOnBack("lieback", "lieflat"));
    b.put(451, downOnBack("liewrithe", "lieknee"));
    b.put(460, P("kickout", "lieknee").ground(-6).face(F::Effort));
    b.put(461, P("kickout", "lieflat").ground(-6).face(F::Effort));
    b.put(462, P("kickout", "liecurl").ground(-6).face(F::Effort));
    b.put(463, downOnBack("liewrithe", "liecurl"));
    b.put(464, P("kickout", "lieknee").ground(-4).face(F::Pain));
    b.put(465, P("kickout", "liecurl").ground(-4).face(F::Pain));
    b.put(466, P("liewrithe", "lieknee").ground(-4).face(F::Effort));
    // Lying across the pinned man: the waist behind his chest, the shoulders over it.
    for (int f : {470, 471, 473, 474, 476, 478}) b.put(f, P("pin", nullptr).at(-16, 44).face(F::Effort).talk().layers(1, -3, 0));
    b.put(472, P("pin", "liefront").at(-16, 44).face(F::Effort).layers(1, -3, -3));
    b.put(475, P("pin", "flyback").at(-16, 40).face(F::Effort));
    b.put(477, P("pin", "knees").ground(-14, 8).face(F::Effort));
    // The wrestlers' own pins.
    b.put(479, P("pin", "knees").ground(-14, 8).face(F::Effort));
    b.put(480, P("pin", "liecurl").at(-16, 44).face(F::Effort).layers(1, -3, -3));
    b.put(481, P("crossarms", "sit").ground(-12, 12).face(F::Grin));
    b.put(482, P("proud", "stepup").ground(-2).face(F::Grin));
    b.put(483, P("legdrop", "sit").ground(-14, 10).face(F::Effort));
    b.put(484, P("arched", "bridge").ground(-16, 6).face(F::Effort));
    b.put(485, P("splash", "flyback").ground(-10, 12).face(F::Effort));
    b.put(486, P("kneel", "kneelone").ground(-10, 8).face(F::Effort));
}

void referee(FrameBuilder& b) {
    b.put(490, P("kneel", "kneelone").ground().face(F::Rest));
    b.put(491, P("pointup", "kneelone").ground().talk());
    b.put(492, P("refcount", "kneelone").ground().face(F::Shout));
    b.put(493, P("reflook", "wide").ground().talk());
    b.put(494, P("reflook", "kneelone").ground().face(F::Rest));
    b.put(495, P("spread", "stand").ground().face(F::Shout));
    b.put(496, P("pointup", "stand").ground().talk());
    b.put(497, P("victory", "stand").ground().face(F::Shout));
    b.put(498, P("reflook", "kneelone").ground().talk());
    b.put(499, P("pointup", "stand").ground().face(F::Grin));
}

// A weapon group: +0..+3 the movement group holding it, +4 drawn back, +5 the blow at a
// standing man, +6 raised again (the follow-through and the taunt), +7 crouched holding
// it, +8 the blow at a man on the floor.
struct WeaponCells {
    const char* hold;
    const char* up;
    const char* swing;
};

void weaponGroup(FrameBuilder& b, int w, WeaponCells c) {
    b.group(w, P(c.hold, "stand").ground().talk(), "walkA", "walkB");
    b.put(w + 4, P(c.up, "wide").ground().face(F::Effort));
    b.put(w + 5, P(c.swing, "split").ground(4).face(F::Effort, 10));
    b.put(w + 6, P(c.up, "stand").ground().face(F::Shout));
    b.put(w + 7, P(c.hold, "crouchlow").ground().talk());
    b.put(w + 8, P(c.swing, "squat").ground(6).face(F::Effort, 20));
}

void weapons(FrameBuilder& b) {
    weaponGroup(b, 500, {"chairhold", "chairup", "chairswing"});
    weaponGroup(b, 520, {"panhold", "panup", "panswing"});
    b.put(529, P("panup", "stand").ground().face(F::Grin));
    weaponGroup(b, 530, {"micmouth", "micup", "micup"});
    weaponGroup(b, 670, {"tnthold", "tntup", "tntup"});
    weaponGroup(b, 680, {"tackshold", "tacksup", "tacksup"});
    weaponGroup(b, 690, {"panhold", "panup", "panswing"});
    weaponGroup(b, 960, {"plankhold", "plankup", "plankswing"});
    b.put(969, P("plankup", "wide").ground().face(F::Grin));
    weaponGroup(b, 970, {"bathold", "batup", "batswing"});
    b.put(979, P("batup", "wide").ground().face(F::Grin));
    weaponGroup(b, 980, {"signhold", "signup", "signswing"});
    b.put(989, P("signup", "wide").ground().face(F::Grin));
    // Taunting with the microphone: talking and shouting into it.
    b.put(540, P("micmouth", "wide").ground().talk());
    b.put(541, P("micmouth", "stand").ground().talk());
    b.put(542, P("micup", "stand").ground().face(F::Shout));
    b.put(543, P("micmouth", "wide").ground().face(F::Shout));
    b.put(544, P("micup", "wide").ground().talk());
    b.put(545, P("micmouth", "walkA").ground().face(F::Shout));
    b.put(546, P("micup", "walkB").ground().face(F::Grin));
}

// Belts: four ways of carrying one, for each of the three belts (+0, +40, +80), the
// World belt's swings at 554..558 (and the same for the other two), and the taunts.
void belts(FrameBuilder& b) {
    for (int off : {0, 40, 80}) {
        b.group(550 + off, P("belthand", "stand").ground().talk(), "walkA", "walkB");
        b.put(554 + off, P("beltup", "wide").ground().face(F::Effort));
        b.put(555 + off, P("belthand", "split").ground(4).face(F::Effort, 10));
        b.put(556 + off, P("beltup", "stand").ground().face(F::Shout));
        b.put(557 + off, P("belthand", "crouchlow").ground().talk());
        b.put(558 + off, P("belthand", "squat").ground(6).face(F::Effort, 20));
        b.put(559 + off, P("beltup", "stand").ground().face(F::Shout));
        b.group(560 + off, P("beltshoulder", "stand").ground().talk(), "walkA", "walkB");
        b.group(570 + off, P("beltup", "stand").ground().talk(), "walkA", "walkB");
        b.put(574 + off, P("beltshoulder", "wide").ground().face(F::Grin));
        b.put(575 + off, P("belthand", "wide").ground().face(F::Grin));
        b.group(580 + off, P("beltshoulder", "wide").ground().talk(), "wideA", "wideB");
        b.put(584 + off, P("beltup", "wide").ground().face(F::Shout));
        b.put(585 + off, P("beltshoulder", "stand").ground().face(F::Shout));
    }
}

void lockUp(FrameBuilder& b) {
    b.group(700, P("grip", "wide").ground().talk().layers(-1, -1, -2), "wideA", "wideB");
    b.group(710, P("grip", "wide").ground().face(F::Effort, 20).layers(-2, 0, -1), "wideA", "wideB");
}

// The grapple grids. Each grid repeats a run of upper bodies (body and head) once for each
// of its legs postures, every frame of one grid sharing the waist's place.
struct Upper {
    const char* body;
    Face face;
    double nod;
};

// Grid frames drawn whole a little away from their grid's waist place, or with their parts
// layered their own way, where the moves that show them place the man so that the shared
// place would draw him wrong: the posture stays the grid's, only where it sits moves.
struct Shift {
    int frame, dx, dy;
    int headLayer = kHeadLayer, bodyLayer = kBodyLayer;
    int legsLayer = kLegsLayer;   // the legs may also come before the other man
};
const std::vector<Shift> kShifted = {
    // A man sat on the shoulders (758 on 730, the powerbombs' lift) sits with his seat
    // in front of the carrier's face and his thighs round his head, not on top of it
    // with his whole body hung down the far side. The pair's other users (the bent man
    // in front of a scoop, a lift from behind) move a few pixels with them.
    {730, -10, 0},
    {758, -8, 0},
    // Falling back into a German suplex or a bridging hold (837), the man lies on the
    // mat under the one going over him rather than level with him in the air.
    {837, 2, 22},
    // Slung over the shoulder for a burning hammer (844), the man's legs hook round the
    // front of the carrier's neck: the death valley bomb and the cutie special carry
    // theirs as a bar behind it.
    {844, 0, 0, kHeadLayer, kBodyLayer, 2},
    // The scorpion lock's holder (759): the held man's legs, hooked round his, cross in
    // front of his body (the Boston crab's holder keeps them behind him, under his arms).
    {759, 0, 0, kHeadLayer, -5, kLegsLayer},
    // Halfway through the moonsault's backflip over a standing man (850, no other move
    // shows it) the flier lies level with his legs thrown up, a stride from the man he
    // flips onto: the level body passes above that man's head, not through his chest.
    {850, 0, -60},
};

void gridFrame(FrameBuilder& b, int frame, Upper u, const char* legs, int hx, int hy) {
    P p(u.body, legs);
    for (const Shift& s : kShifted)
        if (s.frame == frame) hx += s.dx, hy += s.dy, p.layers(s.headLayer, s.bodyLayer, s.legsLayer);
    b.put(frame, p.at(hx, hy).face(u.face, u.nod));
}

// The attacker's grid: upright upper bodies over standing, stepping, squatting, kneeling
// and sitting legs. The scripts lower the kneeling (+20) and sitting (+48) rows themselves.
const std::array<Upper, 17> kUpright = {{
    {"grip", F::Effort, 10},     {"pushup", F::Effort, -10}, {"pull", F::Effort, 0},     {"hold", F::Effort, -20},
    {"reachdown", F::Pain, 0},   {"facelock", F::Effort, 10}, {"scoop", F::Effort, 0},   {"ropegrip", F::Effort, 0},
    {"overhead", F::Effort, -10}, {"hug", F::Effort, 10},     {"shoulders", F::Effort, 0}, {"overback", F::Effort, 0},
    {"waist", F::Effort, 0},     {"throat", F::Pain, -20},    {"victory", F::Pain, 0},   {"reel", F::Pain, -20},
    {"draped", F::Pain, 0},
}};
const std::array<const char*, 6> kUprightLegs = {"stand", "split", "squat", "knees", "kneelone", "sit"};

void gridUpright(FrameBuilder& b) {
    for (std::size_t k = 0; k < kUprightLegs.size(); ++k) {
        for (std::size_t j = 0; j < kUpright.size(); ++j)
            gridFrame(b, static_cast<int>(720 + 17 * k + j), kUpright[j], kUprightLegs[k], 0, 0);
    }
}

// Bodies lying, falling and landing on the back: the waist 37 below the point, so that a
// body the scripts place 16 lower lies on the floor.
const std::array<Upper, 8> kOnBack = {{
    {"lieback", F::Pain, 0},  {"kickout", F::Pain, 0},  {"halfdown", F::Pain, 0}, {"falling", F::Pain, -20},
    {"dropkick", F::Pain, 0}, {"arched", F::Pain, 0},    {"slantback", F::Pain, 0}, {"liewrithe", F::Out, 0},
}};

void gridOnBack(FrameBuilder& b) {
    const int hy = 37;
    for (int j = 0; j < 8; ++j) gridFrame(b, 822 + j, kOnBack[j], "lieflat", 0, hy);
    gridFrame(b, 860, kOnBack[0], "lieknee", 0, hy);
    for (int j = 1; j < 8; ++j) gridFrame(b, 829 + j, kOnBack[j], "lieknee", 0, hy);
    for (int j = 0; j < 8; ++j) gridFrame(b, 837 + j, kOnBack[j], "bridge", 0, hy);
    gridFrame(b, 845, kOnBack[0], "legsup", 0, hy);
    for (int j = 2; j < 8; ++j) gridFrame(b, 844 + j, kOnBack[j], "legsup", 0, hy);
    for (int j = 0; j < 8; ++j) gridFrame(b, 852 + j, kOnBack[j], "legsdiag", 0, hy);
}

// Bodies face down, upended or thrown: the waist 30 below the point, so that a body the
// scripts place 14 to 16 lower lies face down on the floor, and a head-first plunge placed
// 12 to 16 higher plants its head on the mat (a piledriver, a DDT, a flapjack).
const std::array<Upper, 11> kFaceDown = {{
    {"elbowdrop", F::Pain, 0}, {"headdive", F::Pain, 0}, {"plunge", F::Pain, 0},   {"landed", F::Pain, 0},
    {"splash", F::Pain, 0},    {"soar", F::Effort, 0},    {"draped", F::Pain, 0}, {"invert", F::Pain, 0},
    {"plunge", F::Pain, 0},    {"dropkick", F::Pain, 0}, {"halfdown", F::Pain, 0},
}};

void gridFaceDown(FrameBuilder& b) {
    const int hy = 30;
    for (int j = 0; j < 11; ++j) gridFrame(b, 861 + j, kFaceDown[j], "flybent", 0, hy);
    for (int j = 0; j < 9; ++j) gridFrame(b, 872 + j, kFaceDown[j], "flyback", 0, hy);
    for (int j = 0; j < 11; ++j) gridFrame(b, 881 + j, kFaceDown[j], "legsdiag", 0, hy);
}

// Upended and falling bodies, the waist 14 below the point. The fifth also comes down on
// the upper back with the hips still high (a back body drop, placed 8 lower): the chin
// tucked, so the shoulders meet the mat and not the top of the head. The second and the
// fourth are also a man face down whose legs are hauled up by a hold: head and hands on
// the mat, not a body floating level in the air.
const std::array<Upper, 8> kUpended = {{
    {"diveback", F::Pain, 0}, {"plunge", F::Pain, 0},   {"invert", F::Pain, 0}, {"plunge", F::Pain, 0},
    {"diveback", F::Pain, 45}, {"arched", F::Pain, 0},  {"falling", F::Pain, 0}, {"halfdown", F::Pain, 0},
}};

void gridUpended(FrameBuilder& b) {
    const int hy = 14;
    for (int j = 0; j < 8; ++j) gridFrame(b, 892 + j, kUpended[j], "legsup", 0, hy);
    for (int j = 0; j < 8; ++j) gridFrame(b, 900 + j, kUpended[j], "legsdiag", 0, hy);
}

void gridBent(FrameBuilder& b) {
    // A man bent over with his head between the attacker's thighs.
    gridFrame(b, 908, {"headdive", F::Pain, 10}, "stand", 0, 0);
    gridFrame(b, 909, {"headdive", F::Pain, 10}, "split", 0, 0);
    // Holds applied lying down beside the man.
    const std::array<Upper, 4> holds = {{{"pull", F::Effort, 0}, {"hug", F::Effort, 0}, {"grip", F::Effort, 0},
                                         {"throat", F::Pain, 0}}};
    for (int j = 0; j < 4; ++j) gridFrame(b, 910 + j, holds[j], "lieflat", 0, 32);
    for (int j = 0; j < 4; ++j) gridFrame(b, 914 + j, holds[j], "bridge", 0, 32);
    // The attacker's single postures: pressing a man overhead, locking the arms out,
    // holding him high, the low blow.
    b.put(918, P("press", "wide").ground().face(F::Effort));
    b.put(919, P("armsup", "wide").ground().face(F::Effort));
    b.put(920, P("overhead", "wide").ground().face(F::Effort, -10));
    b.put(921, P("lowblow", "split").ground().face(F::Grin));
    // The last is only the death valley bomb's fall: on his back beside the man he
    // dropped, one knee up, where the other drops over the back end sitting or bridging.
    b.put(922, P("lieback", "lieknee").ground(0, -2).face(F::Effort));
}

void groundGrapple(FrameBuilder& b) {
    // Holding a downed man: standing over him, bent, hands low in front.
    b.group(950, P("hold", "wide").ground(-14).face(F::Effort), "wideA", "wideB");
    // Held down at the head and at the legs: lying, breathing.
    b.put(954, downOnBack("lieback", "lieflat"));
    b.put(955, downOnBack("liewrithe", "lieflat"));
    b.put(956, downOnBack("lieback", "lieknee"));
    b.put(957, downOnBack("liewrithe", "lieknee"));
}

void showOff(FrameBuilder& b) {
    b.put(1000, P("flex", "wide").ground().face(F::Shout));
    b.put(1001, P("victory", "wide").ground().face(F::Shout));
}

}  // namespace

void addFrameRows(FrameBuilder& b) {
    stances(b);
    carry(b);
    strikes(b);
    charges(b);
    crushes(b);
    blows(b);
    kneelingCrushes(b);
    selling(b);
    lying(b);
    crouching(b);
    pins(b);
    referee(b);
    weapons(b);
    belts(b);
    lockUp(b);
    gridUpright(b);
    gridOnBack(b);
    gridFaceDown(b);
    gridUpended(b);
    gridBent(b);
    groundGrapple(b);
    showOff(b);
}

}  // namespace dolls
