// The arena, drawn back to front over the depth layers, once per drawn frame.
#pragma once

void DrawArena();
