// The walk attitudes of a computer slot (pWalkAtt): what its target box is drawn round
// each tick. 2 to 7 draw it round the slot it goes for, from close in to a loose follow
// (computer_control.cpp holds their sizes).
#pragma once

enum WalkAttitude : int {
    kWalkKeepTheBox = 0,      // the box drawn last is kept
    kWalkRoam = 1,            // a box drawn at random, kept from then on (0)
    kWalkCloseIn = 2,
    kWalkStrikingRange = 3,
    kWalkNear = 4,
    kWalkNearFocus = 5,
    kWalkAtADistance = 6,
    kWalkLooseFollow = 7,
    kWalkForAnItem = 8,
    kWalkForAWeapon = 9,      // a referee in a match with weapons holds in it
    kWalkToFirstTagSpot = 10, // 10..13: the apron positions 1..4 of his team
};
