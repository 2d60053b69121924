// The data actions: data files, the memory editor and the memory commands.  Not linked in
// yet, so each leaves the memories as they are.
#include "graph/graph_actions.h"

namespace kv::graph_action {

void loadDataFile(GraphSession&, const std::string&) {}
void loadYAndXMemories(GraphSession&, const std::string&) {}
void joinToYMemory(GraphSession&, const std::string&) {}
void saveDataFile(GraphSession&, const std::string&) {}
void createDataFile(GraphSession&) {}
void appendToDataFile(GraphSession&) {}
void editDataFile(GraphSession&) {}
void editMemories(GraphSession&) {}
void sortMemories(GraphSession&, const std::string&) {}
void memoryArithmetic(GraphSession&) {}
void transferMemory(GraphSession&, const std::string&) {}
void exchangeMemories(GraphSession&, const std::string&, const std::string&) {}
void reverseMemory(GraphSession&, const std::string&) {}
void invertMemory(GraphSession&, const std::string&) {}
void chooseXMemory(GraphSession&, const std::string&) {}
void chooseYMemory(GraphSession&, const std::string&) {}
void zeroMemories(GraphSession&, const std::string&) {}
void setMemoryCount(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
