// The match's quit prompt box (the match loop reads the Y and N keys).
#pragma once

void ShowQuit();
