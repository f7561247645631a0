// A wrestler's ring attire from the editor's costume strips, put together as the match
// puts a standing wrestler together.
#pragma once

// Head, body and legs image numbers (1..) around the point (x, y) that a standing
// wrestler of the match is composed around.
void DrawCostumeDoll(int head, int body, int legs, int x, int y);
