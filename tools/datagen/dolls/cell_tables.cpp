// The pose rows of every body, legs and head cell. Angles follow skeleton.h: a torso
// of 0 stands upright, 90 leans face down towards +x, -90 lies on its back with the head
// towards -x; an arm of 180 hangs along the torso, 90 points forward, 0 up; a thigh of
// 180 hangs straight, 90 kicks forward.
#include <map>
#include <stdexcept>

#include "dolls/cells.h"

namespace dolls {
namespace {

ArmPose arm(double shoulder, double elbow, Hand hand = Hand::Fist) { return {shoulder, elbow, hand}; }
constexpr Hand O = Hand::Open, G = Hand::Grip, F = Hand::Fist;

BodyCell body(const char* name, double torso, ArmPose nearArm, ArmPose farArm, Prop prop = Prop::None,
              double propAngle = 0, bool flip = false) {
    return {name, {torso, flip, nearArm, farArm, prop, propAngle}};
}
BodyCell flipped(const char* name, double torso, ArmPose nearArm, ArmPose farArm) {
    return body(name, torso, nearArm, farArm, Prop::None, 0, true);
}

LegPose lg(double thigh, double knee, double ankle = 0) { return {thigh, knee, ankle}; }
LegsCell legs(const char* name, double pelvis, LegPose nearLeg, LegPose farLeg, bool flip = false) {
    return {name, {pelvis, flip, nearLeg, farLeg}};
}

HeadCell head(const char* name, double tilt, Face face, bool flip = false, bool heel = false) {
    return {name, {tilt, flip, face, heel}};
}

// Body cells. Several frames share each; the comments name the main uses.
const std::vector<BodyCell> kBodies = {
    // The sixteen stances (standing, walking, breathing) and the taunts built on them.
    body("stand", 2, arm(176, 22), arm(188, 16)),
    body("proud", -4, arm(212, 105, O), arm(206, 100, O)),          // hands on hips
    body("armsup", -3, arm(76, 72), arm(62, 64)),                    // both fists raised high
    body("guard", 9, arm(128, 108), arm(142, 118)),                  // boxer's guard
    body("overhead", -2, arm(56, 80, O), arm(48, 76, O)),            // carrying overhead
    body("ready", 16, arm(128, 36, O), arm(138, 30, O)),             // grappler's crouch
    body("crossarms", -3, arm(160, 118), arm(152, 108)),
    body("weary", 24, arm(170, 8, O), arm(176, 6, O)),               // weak, hunched
    body("ropegrip", 10, arm(78, 30, G), arm(96, 36, G)),            // hands forward: ropes, post, a carried can
    body("brawler", 14, arm(150, 70), arm(160, 80)),
    body("mma", 14, arm(112, 118), arm(126, 124)),
    body("spread", 6, arm(118, 30, O), arm(250, -30, O)),            // arms spread wide
    body("dazed", -10, arm(160, 24, O), arm(214, 12, O)),
    body("victory", -6, arm(64, 48), arm(-10, 46)),
    body("pointup", -2, arm(84, 84, O), arm(182, 18)),             // one arm raised high
    body("flex", 0, arm(84, 118), arm(272, -112)),
    body("beckon", 6, arm(92, 78, O), arm(178, 14)),
    // Head first and steeply down, the hands up by the head: driven into the mat
    // (a piledriver, a DDT), slammed face first, or flying down at a man.
    body("plunge", 138, arm(14, 60, O), arm(34, 70, O)),
    // Strikes.
    body("cocked", 10, arm(226, 112), arm(112, 96)),                 // punch drawn back
    body("lunge", 26, arm(86, 8, O), arm(94, 12, O)),                // both arms reaching
    body("jab", 12, arm(88, 0), arm(138, 110)),
    body("hook", 16, arm(76, 48), arm(206, 56)),
    body("balance", -16, arm(104, 40, O), arm(236, 24, O)),          // arms out for a kick
    body("clothesline", 12, arm(82, 0, O), arm(204, 26)),
    body("elbow", 16, arm(66, 152), arm(196, 20)),
    body("shoulder", 46, arm(176, 72), arm(186, 62)),                // shoulder charge
    // Flying and crushing.
    body("dropkick", -80, arm(150, 16, O), arm(172, 20, O)),
    body("soar", 66, arm(44, 8, O), arm(112, 10, O)),                // flying, arms spread
    body("elbowdrop", 84, arm(96, 164), arm(150, 30, O)),
    body("legdrop", -38, arm(150, 12, O), arm(214, 12, O)),
    body("splash", 92, arm(54, 10, O), arm(116, 10, O)),
    body("kneedrop", 6, arm(54, 70), arm(6, 70)),
    body("headdive", 96, arm(208, 10), arm(194, 12)),                // head first, arms back
    body("landed", 100, arm(120, 20, O), arm(96, 24, O)),            // sprawled across a downed man
    body("leap", -12, arm(74, 88, O), arm(56, 84, O)),              // springing up
    // Selling and falling.
    body("snapback", -24, arm(118, 46, O), arm(88, 62, O)),
    body("doubled", 56, arm(150, 112), arm(162, 106)),               // clutching the stomach
    body("clutchface", 14, arm(54, 140, O), arm(172, 30, O)),
    body("reel", -14, arm(74, 74, O), arm(126, 44, O)),
    body("slump", 34, arm(172, 4, O), arm(180, 4, O)),
    body("falling", -42, arm(70, 84, O), arm(92, 44, O)),
    body("halfdown", -72, arm(24, 10, O), arm(66, 20, O)),
    // Lying, pins, crouching.
    body("lieback", -90, arm(176, 12, O), arm(168, 10, O)),
    body("liewrithe", -86, arm(150, 120, O), arm(120, 30, O)),
    // Face down, the arms lie along the mat (one at the side, one reaching past the head)
    // rather than propping the chest up off it.
    flipped("liefront", 90, arm(178, 4, O), arm(14, 8, O)),
    flipped("liecrawl", 86, arm(20, 12, O), arm(178, 6, O)),
    body("kickout", -66, arm(160, 20, O), arm(206, 10, O)),
    body("pin", 62, arm(100, 30, O), arm(120, 20, O)),
    body("kneel", 8, arm(160, 64), arm(176, 30)),
    body("crouch", 38, arm(156, 20, O), arm(168, 16, O)),
    body("perch", 22, arm(118, 30, O), arm(146, 44, O)),
    body("coil", 46, arm(204, 24), arm(214, 20)),
    // Referee and the ground grapple.
    body("refcount", 34, arm(120, 8, O), arm(186, 30)),             // hand slapping the mat
    body("reflook", 48, arm(156, 50, O), arm(168, 48, O)),
    body("reachdown", 58, arm(128, 10, O), arm(136, 12, O)),
    body("hold", 76, arm(106, 16, G), arm(112, 12, G)),              // holding a downed man
    body("reachup", 6, arm(50, 68, G), arm(64, 68, G)),              // hands on the post
    // Grappling upper bodies.
    body("grip", 8, arm(98, 70, G), arm(104, 60, G)),
    body("pushup", -2, arm(58, 54, O), arm(66, 52, O)),
    body("pull", -14, arm(112, 26, G), arm(118, 22, G)),
    body("facelock", 20, arm(74, 112, G), arm(118, 40, G)),
    body("scoop", 30, arm(128, 34, G), arm(140, 44, G)),
    body("hug", -14, arm(96, 84, G), arm(100, 74, G)),
    body("shoulders", 0, arm(50, 76, G), arm(56, 84, G)),            // holding a man on the shoulders
    body("overback", -18, arm(50, 80, G), arm(54, 82, G)),
    body("waist", 26, arm(132, 58, G), arm(142, 48, G)),
    body("throat", -8, arm(42, 132, O), arm(52, 124, O)),
    body("draped", 76, arm(162, 8, O), arm(172, 10, O)),
    body("press", 0, arm(60, 110, O), arm(68, 104, O)),              // pressing overhead, arms bent
    body("lowblow", 30, arm(110, 10), arm(180, 20)),
    // A lifted or thrown body.
    body("invert", 180, arm(176, 10, O), arm(164, 14, O)),
    body("diveback", -145, arm(150, 10, O), arm(120, 12, O)),
    body("arched", -116, arm(30, 20, O), arm(10, 20, O)),           // bridge, arms back to the mat
    body("slantback", -106, arm(60, 30, O), arm(20, 24, O)),        // on the shoulders, hips raised
    // Props in hand: held, raised and swung.
    body("chairhold", 4, arm(150, 60, G), arm(140, 76, G), Prop::Chair, 150),
    body("chairup", -10, arm(36, 96, G), arm(28, 92, G), Prop::ChairOverhead, 96),
    body("chairswing", 30, arm(100, 10, G), arm(110, 14, G), Prop::Chair, 140),
    body("plankhold", 4, arm(160, 60, G), arm(182, 18), Prop::Plank, 40),
    body("plankup", -8, arm(44, 98, G), arm(54, 104, G), Prop::Plank, 280),
    body("plankswing", 26, arm(96, 8, G), arm(104, 12, G), Prop::Plank, 110),
    body("bathold", 4, arm(160, 60, G), arm(182, 18), Prop::Bat, 40),
    body("batup", -8, arm(44, 100, G), arm(54, 106, G), Prop::Bat, 280),
    body("batswing", 26, arm(96, 8, G), arm(104, 12, G), Prop::Bat, 110),
    body("signhold", 4, arm(168, 30, G), arm(182, 18), Prop::Sign, 10),
    body("signup", -6, arm(40, 120, G), arm(50, 124, G), Prop::Sign, 272),
    body("signswing", 26, arm(96, 8, G), arm(104, 12, G), Prop::Sign, 110),
    body("panhold", 4, arm(150, 40, G), arm(182, 18), Prop::Pan, 150),
    body("panup", -8, arm(58, 122, G), arm(182, 18), Prop::Pan, 280),
    body("panswing", 24, arm(96, 8, G), arm(190, 20), Prop::Pan, 100),
    body("tackshold", 4, arm(120, 90, G), arm(184, 16), Prop::Tacks, 90),
    body("tacksup", -6, arm(84, 108, G), arm(184, 16), Prop::Tacks, 20),
    body("tnthold", 4, arm(120, 90, G), arm(184, 16), Prop::Tnt, 40),
    body("tntup", -6, arm(96, 118, G), arm(184, 16), Prop::Tnt, 70),
    body("micmouth", 4, arm(94, 128, G), arm(180, 16), Prop::Mic, 20),
    body("micup", -4, arm(82, 106, G), arm(180, 16), Prop::Mic, 70),
    body("belthand", 2, arm(150, 30, G), arm(186, 16), Prop::Belt, 168),
    body("beltshoulder", 0, arm(40, 150, G), arm(186, 16), Prop::Belt, 200),
    body("beltup", -4, arm(60, 84, G), arm(40, 82, G), Prop::BeltOverhead, 90),
};

// Legs cells.
const std::vector<LegsCell> kLegs = {
    // three stance families, each standing, first step, second step
    legs("stand", 0, lg(176, 8), lg(186, 6)),
    legs("walkA", 0, lg(158, 20), lg(202, 12, 10)),
    legs("walkB", 0, lg(200, 14, 8), lg(160, 24)),
    legs("wide", 0, lg(156, 36), lg(196, 20, 10)),
    legs("wideA", 0, lg(146, 40), lg(204, 16, 12)),
    legs("wideB", 0, lg(192, 30, 8), lg(150, 38)),
    legs("weary", 6, lg(170, 28), lg(190, 24)),
    legs("wearyA", 6, lg(160, 30), lg(200, 16, 8)),
    legs("wearyB", 6, lg(198, 16, 8), lg(160, 32)),
    // the grappler's legs postures
    legs("split", 0, lg(148, 20), lg(214, 14, 10)),
    legs("squat", 0, lg(98, 84), lg(104, 80)),                       // thighs level: the scripts lower it by 20
    legs("knees", 0, lg(170, 92, 40), lg(176, 94, 40)),              // on both knees
    legs("kneelone", 0, lg(100, 86), lg(176, 92, 40)),               // on one knee
    legs("sit", 0, lg(88, 6, 10), lg(92, 8, 10)),                    // sitting, legs out front
    legs("stepup", 0, lg(138, 56), lg(184, 6)),                      // front knee lifted
    // kicks
    legs("kickhigh", -8, lg(98, 6, 20), lg(186, 30)),
    legs("kickmid", -6, lg(96, 8, 20), lg(184, 10)),
    legs("chamber", 0, lg(112, 110), lg(186, 8)),                     // knee raised, foot tucked
    legs("kicklow", 0, lg(140, 4, 20), lg(192, 10)),
    legs("sidekick", 20, lg(70, 0, 10), lg(196, 12)),
    // in the air
    legs("airtuck", 0, lg(118, 110, 30), lg(126, 104, 30)),
    legs("airstraight", 0, lg(166, 30, 10), lg(182, 34, 10)),
    legs("flyback", 90, lg(178, 6, 40), lg(184, 10, 40)),          // straight out behind a horizontal body
    legs("flybent", 90, lg(166, 48, 30), lg(176, 62, 30)),          // behind a horizontal body, knees bent
    legs("airfall", 0, lg(140, 50), lg(164, 60)),
    // lying, crouching, climbing
    legs("lieflat", -90, lg(176, 6, 40), lg(182, 8, 40)),            // on the back, head towards -x
    legs("lieknee", -90, lg(140, 80), lg(180, 8, 40)),
    legs("liefront", 90, lg(182, 4, 50), lg(176, 16, 50), true),
    legs("crouchlow", 0, lg(96, 124), lg(108, 120)),                 // deep crouch on the toes
    legs("legsup", 180, lg(174, 34, 10), lg(186, 38, 10)),             // pointing up from the hips
    legs("legsdiag", 135, lg(176, 10, 30), lg(188, 14, 30)),
    legs("bridge", -100, lg(120, 90), lg(128, 96)),                  // on the back, feet planted
    legs("climb", 0, lg(120, 90), lg(184, 8)),                       // one foot up on the turnbuckle
    legs("straddle", 0, lg(110, 40), lg(220, 30, 10)),               // one leg over the rope
    legs("liecurl", -90, lg(120, 100), lg(140, 110)),                // on the back, knees drawn up
};

// Head cells 0..25. 0 and 1 are the talking pair, 3..5 the heel's faces of 0..2.
const std::vector<HeadCell> kHeads = {
    head("rest", 0, Face::Rest),
    head("talk", 0, Face::Talk),
    head("effort", 6, Face::Effort),
    head("heelrest", 0, Face::Rest, false, true),
    head("heeltalk", 0, Face::Talk, false, true),
    head("heeleffort", 6, Face::Effort, false, true),
    head("pain", -12, Face::Pain),
    head("down40", 40, Face::Effort),
    head("pain45", 46, Face::Pain),
    head("back40", -40, Face::Pain),
    head("fwd90", 90, Face::Effort),
    head("back90", -90, Face::Pain),
    head("back90out", -90, Face::Out),
    head("inverted", 180, Face::Pain),
    head("fwd135", 135, Face::Pain),
    head("back135", -135, Face::Pain),
    head("frontdown", 90, Face::Out, true),
    head("lookback", 0, Face::Rest, true),
    head("invertback", 180, Face::Pain, true),
    head("daze", 8, Face::Daze),
    head("grin", -6, Face::Grin),
    head("shout", -18, Face::Shout),
    head("upleft", -45, Face::Shout, true),
    head("back20", -20, Face::Pain),
    head("fwd60", 62, Face::Pain),
    head("back60", -60, Face::Effort),
};

template <typename Cell>
std::map<std::string, int> nameMap(const std::vector<Cell>& cells) {
    std::map<std::string, int> m;
    for (std::size_t i = 0; i < cells.size(); ++i) m[cells[i].name] = static_cast<int>(i);
    return m;
}

int find(const std::map<std::string, int>& m, const std::string& name, const char* kind) {
    auto it = m.find(name);
    if (it == m.end()) throw std::out_of_range(std::string("no ") + kind + " cell named " + name);
    return it->second;
}

}  // namespace

const std::vector<BodyCell>& bodyCells() { return kBodies; }
const std::vector<LegsCell>& legsCells() { return kLegs; }
const std::vector<HeadCell>& headCells() { return kHeads; }

int bodyIndex(const std::string& name) {
    static const std::map<std::string, int> m = nameMap(kBodies);
    return find(m, name, "body");
}
int legsIndex(const std::string& name) {
    static const std::map<std::string, int> m = nameMap(kLegs);
    return find(m, name, "legs");
}
int headIndex(const std::string& name) {
    static const std::map<std::string, int> m = nameMap(kHeads);
    return find(m, name, "head");
}

}  // namespace dolls
