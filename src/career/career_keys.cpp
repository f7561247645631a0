#include "career/career_keys.h"

#include "state/key_codes.h"
#include "shell/keys.h"

CareerKeys ReadCareerKeys() {
    CareerKeys k;
    k.menu = ReadMenuKeys();
    k.restart = VKeyDown(scan::Backspace);
    // The help line says "DELETE=Erase": on the keyboard the game was laid out for, the key
    // marked delete is Backspace, but on a PC keyboard a player reads it as the Delete key,
    // so both erase.
    k.erase = k.restart || VKeyDown(scan::Delete);
    k.expert = VKeyDown(scan::E);
    k.newWrestler = VKeyDown(scan::N);
    return k;
}

CareerKeys HeldThrough(const CareerKeys& before, const CareerKeys& now) {
    static constexpr bool CareerKeys::*kCareersOwn[] = {&CareerKeys::erase, &CareerKeys::restart, &CareerKeys::expert,
                                                        &CareerKeys::newWrestler};
    CareerKeys held;
    held.menu = HeldThrough(before.menu, now.menu);
    for (bool CareerKeys::*key : kCareersOwn) held.*key = before.*key && now.*key;
    return held;
}
