// The card beside the roster grids: the focused character's portrait, name and five
// attribute values, as the editor grid and the wrestler selection show it.
#pragma once

// A picture strip's cell for head number n, or -1 when the roster holds no such head.
int HeadCell(int head);

// The name and the five attributes of character c, with their shadows, on the card
// panel `gProfile`.
void DrawCardTexts(int c);
