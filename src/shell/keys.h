// Keyboard through old scan codes. Stand-in until the input helpers land: only what
// start-up and the dispatcher call.
#pragma once

void BuildKeyTable();
int VKeyDown(int code);
