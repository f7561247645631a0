// config.dat (the game options), controls.dat (six command keys, six gamepad buttons)
// and graphics.dat (the display mode): their layouts, LoadConfig and the writers that
// the options and redefinition screens call.
#pragma once

#include <span>

#include "storage/int_fields.h"

std::span<const IntField> ConfigFields();
std::span<const IntField> ControlsFields();
std::span<const IntField> GraphicsFields();

// Reads controls.dat, data.dat and config.dat, in that order, and turns blood on.
void LoadConfig();

// Each writes its whole file atomically; false when the file could not be written (said
// on standard error and noted for the player's screen).
bool SaveConfig();
bool SaveControls();
bool SaveGraphics();

// Reads the display mode into optFullscreen, held to 0..3 (0 when the file is missing).
// True when the file held it.
bool LoadGraphics();

// The redefinition screens' "DEFAULT KEYS" and "DEFAULT BUTTONS".
void DefaultKeys();
void DefaultButtons();
