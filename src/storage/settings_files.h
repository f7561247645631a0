// config.dat (the game options), controls.dat (six command keys, six gamepad buttons)
// and graphics.dat (the display mode): their layouts, LoadConfig and the writers that
// the options and redefinition screens call.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "storage/file_as_read.h"
#include "storage/int_fields.h"

std::span<const IntField> ConfigFields();
std::span<const IntField> ControlsFields();
std::span<const IntField> GraphicsFields();

// Reads controls.dat, data.dat and config.dat, in that order, and turns blood on.
//
// Each is read and saved as the file as this copy read it (storage/file_as_read.h): a
// setting the game cannot use (out of its range) plays on a value the game can, held to
// its range or on its start value (where the screen that sets it shows another for it,
// that one: Big Head Mode's Off before the career is completed), and the file's value is
// held until the player sets that setting himself (SetSetting). It is told on standard
// error, once in a run, and on the first title (HeldSettings); so is a file cut short,
// whose missing values take their start values and which the next save writes whole.
// Where the user folder is gone since the start, nothing is read: the run plays on each
// file as the game last read or saved it.
void LoadConfig();

// Each writes its file atomically, what this copy changed over the file as it stands now
// and a held setting as its file holds it; false when the file could not be written (said
// on standard error and noted for the player's screen).
bool SaveConfig();
bool SaveControls();
bool SaveGraphics();

// Reads the display mode into optFullscreen, held to 0..3 (0 when the file is missing),
// as LoadConfig reads its files. True when the file held it.
bool LoadGraphics();

// The player's own word on a setting (a row of the options, a key or button he took, the
// tag control): the value is set, and the next save of its file writes it, whatever the
// file held or holds by then.
void SetSetting(int& field, int value);

// The redefinition screens' "DEFAULT KEYS" and "DEFAULT BUTTONS": the player's word on
// each key, or each button.
void DefaultKeys();
void DefaultButtons();

// What the settings files hold that the game could not use, file by file in the order a
// start reads them, for the title's notice.
std::vector<HeldValueWords> HeldSettings();

// As at a new start, before any settings file is read.
void ForgetHeldSettings();
