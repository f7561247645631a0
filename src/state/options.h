// The settings kept in config.dat, controls.dat and graphics.dat.
#pragma once

// config.dat
extern int optDifficulty;   // computer level 0..4
extern int optLength;       // damage: 0 normal, 1 high
extern int optMeters;       // life meters: 0 none, 1 wrestlers only, 2 all characters
extern int optBig;          // big-head mode
extern int optManagers;
extern int optInters;
extern int optTagControl;   // 0 control follows the tag, 1 each wrestler keeps its controller
extern int optBlood;        // not stored: LoadConfig sets it to 1

// Big Head Mode is the completed career's reward: until the career is completed, the
// Options show it Off and their save writes Off, whatever the setting held.
int BigHeadsShown(int bigHeads);

// controls.dat: command keys as old scan codes, buttons as gamepad button numbers
extern int keyPunch, keyKick, keyGrab, keyPin, keyTaunt, keyPick;
extern int buttonPunch, buttonKick, buttonGrab, buttonPin, buttonTaunt, buttonPick;

// graphics.dat
extern int optFullscreen;   // display mode 0..3
