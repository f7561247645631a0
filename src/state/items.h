// Arena items: the constant properties of the ten item kinds, the per-match item slots,
// and the arena set-up's item texts. Kinds: 0 announce table, 1 wooden table, 2 glass
// table, 3 trash can, 4 steel steps, 5 barbed wire, 6 railing, 7 ladder, 8 barrel,
// 9 shopping cart.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/display.h"
#include "state/image_catalogue.h"
#include "state/slot_count.h"

extern int items_available;   // highest item kind (9); a random kind is one of 1..8
extern int no_items;          // item slots the next match places (before its own additions)
extern int no_itemOpts;       // item-selection value of the standard mix (10)
extern int optItems;          // item selection 0..kLastItemSelection
extern int optItemLoc;        // item location 0..4

constexpr int kItemKinds = 10;
constexpr int kItemGlassTable = 2;   // its shards cut: a landing on it bleeds twice
constexpr int kItemRailing = 6;      // the arena's railing row is made of them
constexpr int kRailingBottom = 5;    // a railing's blocking box reaches this far towards the viewer

// Past the standard mix, the hardcore mix of the deathmatch: wooden and glass tables and
// ladders.
constexpr int kTablesAndLadders = 11;
constexpr int kLastItemSelection = kTablesAndLadders;

// The kind table, indexed by kind.
extern std::string iGfx[kItemKinds];   // strip of 8 cells, relative to the data folder
extern plat::Sound iSound[kItemKinds];   // landing on it, a blast jolting it, setting it up
extern int iRange[kItemKinds];           // half-width in x of the reach box
extern int iDamage[kItemKinds];          // health lost by landing on it
extern int iCarry[kItemKinds];           // stand and walk frame of its carrier
extern int iCarryOff1[kItemKinds];       // carried height above the feet, intact
extern int iCarryOff2[kItemKinds];       // the same, broken or burning
extern int iWidth[kItemKinds];           // half-width in x of the blocking box
extern int iTop[kItemKinds];             // reach of both boxes away from the viewer
extern int iBottom[kItemKinds];          // reach of the blocking box towards the viewer

// Each item strip: cells 0..3 face 0, 4..7 face 1; +0 intact, +1 broken, +2 burning.
constexpr StripShape kItemStrip{170, 120, 8};
// The strip of item kind k from the data folder (a kind outside the table reads kind 0).
plat::Image LoadItemImage(int kind);

// Item slots 1..31: the items the settings ask for, the announce table and, with
// railings on, the railing row; the match set-up holds the asked-for count so that all
// of them fit.
constexpr int kMaxItems = 31;
constexpr int kItemEntries = kMaxItems + 1;
extern plat::Image i[kItemEntries];   // the slot's image strip
extern int iType[kItemEntries];       // kind 0..9
extern int iFrame[kItemEntries];      // 0 intact, 1 broken, 2 burning (cell + 4 * iDir)
enum ItemState : int { kIntact = 0, kBroken = 1, kBurning = 2 };
extern int iState[kItemEntries];      // an ItemState
extern float iX[kItemEntries];        // world x of its centre
extern float iY[kItemEntries];        // depth on the floor; drawn height while carried
extern int iZ[kItemEntries];          // drawing layer
extern float iXOff[kItemEntries];     // wobble of a carried item
extern float iYOff[kItemEntries];
extern int iDir[kItemEntries];        // facing of the picture
extern int iCarrier[kItemEntries];    // play slot carrying it, 0 on the floor
extern plat::Channel chFire[kItemEntries];   // its looping fire sound
extern int pCarrying[kSlotEntries];             // by play slot: the item slot it carries, 0 none

// Arena set-up texts.
extern std::string textItemLoc[6];
extern std::string textItemSet[21];

// Start-up: the kind table, empty slots, the texts. Needs the sound catalogue.
void FillItemTables();
