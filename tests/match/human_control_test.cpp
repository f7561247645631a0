// The keyboard and the gamepad into a slot's control flags, combinations included.
#include <gtest/gtest.h>

#include <string>

#include "match/human_control.h"
#include "state/slots.h"

namespace {

// The flags as one string: U D L R p k B g n c b t, '-' for a clear flag.
std::string flags(int i) {
    // The array order matches the letters in names, so flag f prints names[f] when it is exactly 1
    // and '-' for any other value, e.g. "U--R--------" for up and right.
    const int* all[] = {cUp, cDown, cLeft, cRight, cPunch, cKick, cBig, cGrab, cPin, cPick, cBurn, cTaunt};
    const char names[] = "UDLRpkBgncbt";
    std::string s;
    for (int f = 0; f < 12; ++f) s += all[f][i] == 1 ? names[f] : '-';
    return s;
}

// Every case starts from all twelve flags clear, so a flag left set by the previous case cannot
// show up in the next result.
void clearFlags(int i) {
    for (int* f : {cUp, cDown, cLeft, cRight, cPunch, cKick, cBig, cGrab, cPin, cPick, cBurn, cTaunt}) f[i] = 0;
}

// Commands from letters: p punch, k kick, g grab, n pin, c pick, t taunt.
HeldCommands commands(const std::string& held) {
    // Letters not listed here, such as 'b', are ignored and leave their command at its default.
    HeldCommands c;
    c.punch = held.find('p') != std::string::npos;
    c.kick = held.find('k') != std::string::npos;
    c.grab = held.find('g') != std::string::npos;
    c.pin = held.find('n') != std::string::npos;
    c.pick = held.find('c') != std::string::npos;
    c.taunt = held.find('t') != std::string::npos;
    return c;
}

// The method goes into pControl, and the case names show 0 as computer, 1 as keyboard, 2 as pad
// and 3 as both; want is the expected flags string.
struct Case {
    const char* what;
    int method;
    const char* arrows;    // u d l r
    const char* keys;
    int stickX, stickY;
    const char* buttons;
    const char* want;
};

}  // namespace

TEST(HumanControl, KeysAndButtonsIntoFlags) {
    const Case cases[] = {
        {"nothing held", 1, "", "", 0, 0, "", "------------"},
        {"arrows", 1, "ur", "", 0, 0, "", "U--R--------"},
        {"up and down together both stay set", 1, "ud", "", 0, 0, "", "UD----------"},
        {"punch alone", 1, "", "p", 0, 0, "", "----p-------"},
        {"keys: punch and kick make a big attack", 1, "", "pk", 0, 0, "", "------B-----"},
        {"keys: punch, kick and pin", 1, "", "pkn", 0, 0, "", "------B--c--"},
        {"keys: grab, pin and kick", 1, "", "gnk", 0, 0, "", "---------cb-"},
        {"keys: kick and pin pick up", 1, "", "kn", 0, 0, "", "---------c--"},
        {"keys: grab and punch do not taunt", 1, "", "gp", 0, 0, "", "----p--g----"},
        {"keys: taunt", 1, "", "t", 0, 0, "", "-----------t"},
        {"pad: stick to full up-left", 2, "", "", -1, -1, "", "U-L---------"},
        {"pad: punch, kick and grab", 2, "", "", 0, 0, "pkg", "------B----t"},
        {"pad: grab and punch taunt", 2, "", "", 0, 0, "gp", "-----------t"},
        {"pad: grab and pin burn", 2, "", "", 0, 0, "gn", "----------b-"},
        {"pad slot ignores the keyboard", 2, "ul", "pk", 0, 0, "", "------------"},
        {"keyboard slot ignores the pad", 1, "", "", 1, 1, "pk", "------------"},
        {"both: keyboard punch and pad kick stay apart", 3, "", "p", 0, 0, "k", "----pk------"},
        {"both: pad grab and punch clear the keyboard's punch", 3, "", "p", 0, 0, "gp", "-----------t"},
        {"both: arrows and stick add up", 3, "l", "", 1, 0, "", "--LR--------"},
        {"computer slot untouched", 0, "ud", "pk", 1, 1, "pk", "------------"},
    };
    // One slot is reused for every case, which is why it is cleared first each time.
    const int slot = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearFlags(slot);
        pControl[slot] = c.method;
        HeldControls held;
        const std::string arrows = c.arrows;
        held.up = arrows.find('u') != std::string::npos;
        held.down = arrows.find('d') != std::string::npos;
        held.left = arrows.find('l') != std::string::npos;
        held.right = arrows.find('r') != std::string::npos;
        held.keys = commands(c.keys);
        held.stickX = c.stickX;
        held.stickY = c.stickY;
        held.buttons = commands(c.buttons);
        // FillHumanFlags decides from pControl[slot] whether the arrows and keys, the stick and
        // buttons, or both count, and a computer slot's flags stay clear.
        FillHumanFlags(slot, held);
        EXPECT_EQ(flags(slot), c.want);
    }
}
