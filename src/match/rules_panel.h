// The rules of the current match, drawn over the screen while F1 is held.
#pragma once

void ShowRules();
