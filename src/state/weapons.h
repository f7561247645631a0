// Hand-held weapons: the constant properties of the weapon kinds, the per-match weapon
// slots, the arena set-up's weapon texts and the kind names. Kinds: 0 none, 1 chair,
// 2 street sign, 3 microphone, 4 World belt, 5 Hardcore belt, 6 Tag belt, 7 TNT,
// 8 thumbtacks, 9 cooking pan, 10 plank, 11 nail bat.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/display.h"
#include "state/image_catalogue.h"
#include "state/slot_count.h"

extern int weaps_available;   // upper bound of random kinds: a draw from [1, 7) gives 1..6
extern int no_weaps;          // weapon slots the next match fills from the selection
extern int no_weapOpts;       // highest weapon-selection value (12, the standard mix)
extern int optWeaps;          // weapon selection 0..12

constexpr int kWeaponKinds = 12;
// The kinds by name.
constexpr int kWeaponChair = 1, kWeaponSign = 2, kWeaponMicrophone = 3, kWeaponWorldBelt = 4,
              kWeaponHardcoreBelt = 5, kWeaponTagBelt = 6, kWeaponTNT = 7 /* explodes when landed on */,
              kWeaponThumbtacks = 8, kWeaponPan = 9, kWeaponPlank = 10, kWeaponNailBat = 11;
// The three title belts, a run of kinds.
constexpr int kFirstBelt = kWeaponWorldBelt, kLastBelt = kWeaponTagBelt;

extern std::string weapName[13];

// The kind table, indexed by kind; entry 0 stays empty.
extern std::string weapGfx[kWeaponKinds];     // floor picture, 2 cells (one per facing)
extern plat::Sound weapSound[kWeaponKinds];   // its hits, crushes and landings
extern int weapRange[kWeaponKinds];           // reach in x of a swing or dive with it
extern int weapDamage[kWeaponKinds];          // strength of its blows
extern int weapFrame[kWeaponKinds];           // first of the nine poses of its holder
extern int weapWidth[kWeaponKinds];           // half-width in x of its pick-up and landing boxes
extern int weapTop[kWeaponKinds];             // reach of both boxes away from the viewer
extern int weapBottom[kWeaponKinds];          // reach of the landing box towards the viewer
extern int weapCrushable[kWeaponKinds];       // 1: blows at a downed man sound like the weapon
extern int weapClimbable[kWeaponKinds];       // 1: kept while climbing a turnbuckle

constexpr StripShape kWeaponStrip{170, 120, 2};
// The floor picture of weapon kind k from the data folder (a kind outside the table
// reads entry 0 and gives no picture).
plat::Image LoadWeaponImage(int kind);

// Weapon slots: the selection places up to 40, a title match adds up to 2 belts, and
// every participant may bring one of his own, so the slots run 1..72.
constexpr int kMaxWeapons = 40 + 2 + kMaxPlays;
constexpr int kWeaponEntries = kMaxWeapons + 1;
extern plat::Image weap[kWeaponEntries];   // the slot's picture strip
extern int weapType[kWeaponEntries];       // kind 1..11
extern float weapX[kWeaponEntries];        // world x; the holder's while held
extern float weapY[kWeaponEntries];        // depth on the floor; the holder's while held
extern int weapDir[kWeaponEntries];        // picture cell 0 or 1
extern int weapCarrier[kWeaponEntries];    // play slot holding it, 0 on the floor
extern int pHolding[kSlotEntries];         // by play slot: the weapon slot it holds, 0 none

extern std::string textWeapSet[21];

// Start-up: the kind table, empty slots, the texts. Needs the sound catalogue.
void FillWeaponTables();
