#pragma once

#include <string>

#include "graph/graph_session.h"
#include "shared/menu_line.h"

namespace kv {

// "Read key": one answer to a menu-line question, upper-cased; Enter is "\r", Esc "\x1b".
// Every key a command reads comes through here, so that playing and recording macros can
// hook in at one place.
std::string readKey(GraphSession& graph, const MenuQuestion& question);

}  // namespace kv
