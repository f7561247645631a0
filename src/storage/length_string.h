// The one string encoding of the user folder's files: a 32-bit length, then one byte
// per character (Latin-1).
#pragma once

#include <string>

#include "platform/files.h"

// Names are typed with at most 15 characters; anything longer than this is a corrupt
// file, not a name.
constexpr int kNameCap = 255;

// Reads one string. A length of 0 or below is the empty string. Returns false when the
// length is above kNameCap or the file ends before the characters do: the file is corrupt.
bool ReadString(plat::InFile& in, std::string& out);

// Writes one string (at most kNameCap characters of it, so that it always reads back).
void WriteString(plat::OutFile& out, const std::string& text);
