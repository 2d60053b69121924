#include "graph/graph_input.h"

namespace kv {

std::string readKey(GraphSession& graph, const MenuQuestion& question) {
    return graph.menu.ask(question).key;
}

}  // namespace kv
