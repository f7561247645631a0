// The profile card of a roster character, as the editor grid, the wrestler selection and
// the career menu show it: portrait, name, the five attributes, the record and the World
// champion's mark.
#pragma once

// A picture strip's cell for head number n, or -1 when the roster holds no such head.
int HeadCell(int head);

// The name and the five attributes of character c, with their shadows, on the card
// panel `gProfile`.
void DrawCardTexts(int c);

// The card of the wrestler the editor grid's "New" cell makes: a mystery portrait, and
// the name and attributes he starts with.
void DrawNewWrestlerCard();

// Everything on the card but its panel, with the portrait from picture cell portraitCell
// (-1 for none). Positions are fixed: the card keeps its place in the wide modes.
void DrawCardFace(int c, int portraitCell);

// The card of character c with its panel and its ring portrait: the career menu's card.
void DrawWrestler(int c);
