// data.dat: the roster count, the champions, the three career slots and the
// completed-career flag.
#pragma once

// Writes data.dat from memory, atomically. Returns false when it could not be written.
bool SaveProgress();
