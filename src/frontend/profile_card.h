// The profile card of a roster character, as the wrestler selection and the career menu
// show it: portrait, name, the five attributes, the record and the World champion's mark.
#pragma once

// Everything on the card but its panel, with the portrait from picture cell portraitCell
// (-1 for none). Positions are fixed: the card keeps its place in the wide modes.
void DrawCardFace(int c, int portraitCell);

// The card of character c with its panel and its ring portrait: the career menu's card.
void DrawWrestler(int c);
