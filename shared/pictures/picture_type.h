#pragma once

#include <string_view>

#include "shared/input/program_input.h"

namespace kv {

// The pictures a screen can be stored as: a CGA screen has one kind, an EGA screen a
// monochrome picture (plane 0 in ".GEM") or a colour one (the four plane files).
enum class PictureType { kCga, kEgaMonochrome, kEgaColour };

// The extension the name prompt adds and the file selector lists: "KVP", "GEM", or "GER" for
// the colour set (its red plane stands for the set).
std::string_view extensionOf(PictureType type);

// The drawing program's choice before each picture load or save.  A CGA screen needs no
// question.  On EGA "[EGA] Monochrome or Colour picture:" asks: C is the colour picture, any
// other answer monochrome, and Esc abandons the command as at every question.
PictureType choosePictureType(ProgramInput& input);

}  // namespace kv
