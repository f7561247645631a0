// Blood drops and floor stains are not built yet: both lists stay empty.
#include "match/blood.h"

void typ_blood::handle() {}
void typ_blood::draw(int) {}
void typ_blood::clear() {}
void typ_gore::handle() {}
void typ_gore::draw(int) {}
void typ_gore::clear() {}
