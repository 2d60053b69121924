#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pc/display/display.h"
#include "shared/menu/menu_line.h"

namespace kv {

// The pictures a screen can be stored as: a CGA screen has one kind, an EGA screen a
// monochrome picture (plane 0 in ".GEM") or a colour one (the four plane files).
enum class PictureType { kCga, kEgaMonochrome, kEgaColour };

// The extension the name prompt adds and the file selector lists: "KVP", "GEM", or "GER" for
// the colour set (its red plane stands for the set).
std::string_view extensionOf(PictureType type);

// A program's own way of asking a menu-line question (its read key): the answer's key,
// upper-cased, Esc as "\x1b".
using QuestionReader = std::function<std::string(const MenuQuestion&)>;

// The drawing program's choice before each picture load or save.  A CGA screen needs no
// question.  On EGA "[EGA] Monochrome or Colour picture:" asks: C is the colour picture, any
// other answer monochrome, and Esc gives nothing (the command is abandoned).
std::optional<PictureType> choosePictureType(const pc::Display& display, const QuestionReader& ask);

}  // namespace kv
