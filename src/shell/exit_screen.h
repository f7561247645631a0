// The exit screen (screen 18): a farewell picture in a 960 by 600 window until the
// player presses Esc or Ctrl+Q, which ends the program (closing the window ends it on
// every screen). It is the way every screen's quit request leaves, and it never returns.
#pragma once

[[noreturn]] void Ending();
