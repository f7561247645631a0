// Props per tick are not built yet: items and weapons stay where the set-up put them.
#include "match/props.h"

void UpdateItems() {}
void UpdateWeapons() {}
