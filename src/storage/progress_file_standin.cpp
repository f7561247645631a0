// Stand-in until the progress file lands: writes nothing.
#include "storage/progress_file.h"

bool SaveProgress() { return false; }
