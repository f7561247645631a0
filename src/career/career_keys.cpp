#include "career/career_keys.h"

#include "shell/key_codes.h"
#include "shell/keys.h"

CareerKeys ReadCareerKeys() {
    CareerKeys k;
    k.menu = ReadMenuKeys();
    k.restart = VKeyDown(scan::Backspace);
    k.erase = k.restart || VKeyDown(scan::Delete);
    k.expert = VKeyDown(scan::E);
    k.newWrestler = VKeyDown(scan::N);
    return k;
}
