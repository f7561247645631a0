// The one string encoding of the user folder's files: a 32-bit length, then one byte
// per character (Latin-1).
#pragma once

#include <string>

#include "platform/files.h"

// Names are typed with at most 15 characters; anything longer than this is a corrupt
// file, not a name.
constexpr int kNameCap = 255;

// Reads one string. A length of 0 is the empty string. Returns false when the file is
// corrupt: the length is below 0 or above kNameCap, the file ends before the characters
// do, or they hold a control character, which no name holds (the length took in bytes
// that are no name's).
bool ReadString(plat::InFile& in, std::string& out);

// Writes one string (at most kNameCap characters of it, so that it always reads back).
void WriteString(plat::OutFile& out, const std::string& text);
