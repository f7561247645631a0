// The arena's lines in world units: x runs across (0 is the ring's middle), depth (pY)
// runs into the picture, smaller at the back. Whole numbers, so the walking limits can
// hold them as they are; a float compared with one is compared exactly.
#pragma once

// The ring: the mat inside the ropes; the posts stand on its corners.
constexpr int kRingLeft = -200, kRingRight = 200;
constexpr int kRingBack = 170, kRingFront = 310;   // the back and front ropes
// The cage stands on the ring's front line.
constexpr int kCageLine = kRingFront;

// The aprons lie between the ropes and the floor: a side apron out to |x| of the side
// floor's edge, the front one down to the front floor's top.
constexpr int kSideFloorEdge = 315;
constexpr int kFrontFloorTop = 415;
// The ring platform's narrowest edge as drawn (the mat a stain stays on).
constexpr int kRingMatHalfWidth = 250;

// With teams, each team starts and roams on its own side of the ring, this far clear of
// the middle.
constexpr int kTeamSideGap = 50;

// The railing row, the crowd barrier along the back of both side floors, where the arena
// set-up puts it: the depth its railings stand on.
constexpr int kRailingRowDepth = 185;

// A strip of the front floor along the apron: where an appended slot without an entrance
// starts, where a man out of the match waits and where the referee puts down props.
constexpr int kFrontStripTop = 410, kFrontStripBottom = 450;

// The floor round the ring, as far as anyone may walk.
constexpr int kFloorLeft = -800, kFloorRight = 700;
constexpr int kFloorBack = 105, kSideFloorBack = 138, kFloorFront = 555;

// Backstage, out of the arena: where a slot waits for its entrance, at this depth (a
// manager or a second a little further left); its entrance pose stands just in front.
constexpr int kBackstageX = -650, kBackstageManagerX = -680;
constexpr int kBackstageDepth = 190;
