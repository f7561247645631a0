// Every picture the menus, the versus screen, the match and the career draw, loaded once
// at start-up from the data folder, and the naming rule of the per-match body-part
// strips. Handle 0 is a picture that failed to load; drawing it does nothing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/display.h"

// Menu and screen pictures.
extern plat::Image gMainLogo, gMainBG, gMenuBG, gStatus;
extern plat::Image gHeader1, gHeader2, gHeader3, gHeader4, gHeader5;
extern plat::Image gFrame1, gFrame2, gFrame3, gFrame4, gFrame5, gFrame6;
extern plat::Image gSelection, gProfile, gChamp, gBigBelt1, gWin, gPaper;
// The versus screen and the tournament browser (loaded last at start-up).
extern plat::Image gBelt1, gVs, gMystery, gvsBG, gloading, gSpeech, gHost, gLevel1;
constexpr int kMatchPictures = 12;   // gfx/match0.png .. match11.png
extern plat::Image gfxMatch[kMatchPictures];   // preview of each match type of the exhibition list

// The arena.
constexpr int no_rings = 5;   // ring styles 0..5
extern plat::Image gfxRing[no_rings + 2];
extern plat::Image gfxRopes[no_rings + 2];
extern plat::Image gRing, gRopes;   // this match's ring and front ropes, set by the match set-up
extern plat::Image gGround, gCrowd1, gCrowd2, gCrowd3, gCage, gGas, gSigns;
// The arena set-up's view of the whole hall: the empty hall, the upper deck's crowds
// (gCrowd4 its front rows, gCrowd5 and gCrowd6 the rest), the video screen, the railings.
extern plat::Image gHall, gCrowd4, gCrowd5, gCrowd6, gVideoScreen, gRailings;

// Blood drops, floor stains, explosions, and the hand a held man taps out with: for each
// skin tone (0 palest .. 4 darkest) a raised hand and a hand slapping the mat.
extern plat::Image gBlood, gGore, gExplosion, gTapHand;
constexpr int kTapHandWidth = 36, kTapHandHeight = 30, kTapHandPoses = 2, kSkinTones = 5;
constexpr int kTapHandCells = kTapHandPoses * kSkinTones;
constexpr int kTapHandMatBelowCentre = 10;   // where the slapping palm meets the mat

// Thumbnails: head, body or legs image n, or the character whose head is n, is cell n - 1.
extern plat::Image gHeads, gBodies, gLegs, gPortraits, gSelect;
constexpr int no_heads = 67;
constexpr int no_bodies = 63;
constexpr int no_legs = 50;

// The per-match body-part strips, one file per image number. Every strip of a part has
// the same cells in the same poses, so one frame table serves every costume.
struct StripShape {
    int cellWidth, cellHeight, cells;
};
constexpr StripShape kHeadStrip{30, 30, 52};    // 0..25 faces, 26..51 the same faces bloodied
constexpr StripShape kBodyStrip{105, 65, 98};
constexpr StripShape kLegsStrip{130, 70, 35};
// The last legs cell a frame can show; a frame past it (the frame table's kNoLegs) draws
// no legs at all.
constexpr int kLastLegsCell = kLegsStrip.cells - 1;

std::string dirHead(int n);   // "chars/heads/head07.png"; one leading 0 for one digit only
std::string dirBody(int n);
std::string dirlegs(int n);
// The strip of head, body or legs image n from the data folder; 0 when it cannot load.
plat::Image LoadHeadStrip(int n);
plat::Image LoadBodyStrip(int n);
plat::Image LoadLegsStrip(int n);

// Starts decoding, in the background, the catalogue's pictures behind these handles, so
// that the screen that draws them first finds them ready; their loaders below still make
// the handles.
void DecodeImagesAhead(std::span<const plat::Image* const> handles);
// The start-up loaders, in the order start-up runs them.
void LoadMenuImages();           // menu pictures, previews and the arena
// The arena set-up's hall and upper deck, loaded while that screen is open (not at start-up).
void LoadHallImages();
void FreeHallImages();
void LoadEffectImages();         // blood, stains, explosion; clears the explosion slots
void LoadCharacterStrips();      // thumbnails, portraits, selection cells
void LoadVersusAndCareerImages();

// One file of the catalogue, for the check that the data folder is whole.
struct ImageFile {
    std::string file;    // relative to the data folder
    StripShape strip;    // cells 0 for a single picture
};
// Every picture the four loaders read.
std::vector<ImageFile> ImageCatalogueFiles();
