#pragma once

#include "shared/menu/menu_choices.h"

namespace kv::graph_menu {

// Where the choices of the graphing program's menu lines lie.  The main prompt is "*" (or its
// macro mark) followed by prompt text 1; the Draw group is "[Draw] " followed by texts 4 and
// 5; the other groups are their prompt texts as they stand (Alter 2-3, File 6-7, Graph 8-9,
// Memory 10-11, Print 12, Statistics 13-14).  The start-up component words the texts to fit.
inline constexpr ChoiceColumns kMain{3, 35};
inline constexpr ChoiceColumns kAlter{9, 75};
inline constexpr ChoiceColumns kDraw{9, 64};
inline constexpr ChoiceColumns kFile{8, 75};
inline constexpr ChoiceColumns kMemory{10, 77};
inline constexpr ChoiceColumns kStatistics{9, 75};
inline constexpr ChoiceColumns kGraph{9, 77};
inline constexpr ChoiceColumns kPrint{9, 43};
// The memory list: prompt text 33, an optional prefix, then "0 1 2 3 4 5 6 7 8 9 T E)".
inline constexpr int kMemoryListFirst = 11;

}  // namespace kv::graph_menu
