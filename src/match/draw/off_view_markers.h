// A player whose wrestler is out of the view (a second player while the camera follows
// the first, or anyone the camera cannot reach) sees an arrow and his wrestler's name
// at the edge of the view, pointing to where he is.
#pragma once

// Once per drawn frame, after the arena: a marker for every slot a player controls that
// is in the arena but off the view, while the match runs. Changes nothing of the match.
void DrawOffViewMarkers();
