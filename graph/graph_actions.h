#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graph/graph_session.h"

// The actions the command tree reaches once it has asked its questions.  The menus, prompts
// and answers are the command loop's (commands_*.cpp); each function here receives the
// answers and does the work, in the library that owns it.  Until that library is linked in,
// an action changes nothing and the command returns to the main prompt.
namespace kv::graph_action {

// Colours, borders, the frame, the grid and the scales (actions_appearance.cpp).
// Questions of their own are asked through the program's readers (graph_input.h).
void applyColourKey(GraphSession& graph, std::uint8_t scanCode);  // Alt+letter, CGA only
void colourStatusRow(GraphSession& graph);                        // the colour sample
void alterColour(GraphSession& graph);                            // Alter C
void alterMonochrome(GraphSession& graph);                        // Alter M
void alterFrame(GraphSession& graph);                             // Alter F
void alterScale(GraphSession& graph);                             // Alter S
void blankGraphArea(GraphSession& graph);                         // Alter B
void chooseGrid(GraphSession& graph);                             // Graph G
void chooseFrameType(GraphSession& graph);                        // Graph F
void drawPageBorder(GraphSession& graph, bool shadowed);          // Draw B, L or S/H
void redrawGrid(GraphSession& graph);                             // after =M

// Data files and memories (actions_data.cpp).  File names are the answers as typed; a
// memory is the one-key answer of the memory list ("0"-"9", "T", "E", "U").
void loadDataFile(GraphSession& graph, const std::string& name);           // File L, Memory L
void loadYAndXMemories(GraphSession& graph, const std::string& name);      // File 0
void joinToYMemory(GraphSession& graph, const std::string& fileOrMemory);  // File J
void saveDataFile(GraphSession& graph, const std::string& name);           // File S
// The memory editor (actions_editor.cpp): the screen is kept before and comes back after,
// unless the editor drew the graph anew (setting number 31 is 1).
void createDataFile(GraphSession& graph);                                // File C, Data
void appendToDataFile(GraphSession& graph);                              // File A, Data
void editDataFile(GraphSession& graph);                                  // File E, Data
void editMemories(GraphSession& graph);                                  // Memory C
void sortMemories(GraphSession& graph, const std::string& allOrMemory);  // File O
void memoryArithmetic(GraphSession& graph);                              // Memory A
void transferMemory(GraphSession& graph, const std::string& target);     // Memory T
void exchangeMemories(GraphSession& graph, const std::string& first,
                      const std::string& second);                        // Memory E
void reverseMemory(GraphSession& graph, const std::string& memory);      // Memory R
void invertMemory(GraphSession& graph, const std::string& memory);       // Memory I
void chooseXMemory(GraphSession& graph, const std::string& memory);      // Memory X
void chooseYMemory(GraphSession& graph, const std::string& memory);      // Memory Y
void zeroMemories(GraphSession& graph, const std::string& allOrMemory);  // Memory Z
void setMemoryCount(GraphSession& graph, const std::string& count);      // Memory M

// Statistics, arithmetic, smoothing and trends (actions_analysis.cpp); the other
// transformations of the Y memory (actions_transforms.cpp).
void memoryStatistics(GraphSession& graph, const std::string& memory);  // Memory S
void statisticsList(GraphSession& graph);                               // File A/E, Statlist
void valueAtPoint(GraphSession& graph);                                 // Memory V
void sumOfMemories(GraphSession& graph);                                // Stats A, S
void fileArithmetic(GraphSession& graph, const std::string& operation,
                    const std::string& fileName);  // Stats A, other
void constantArithmetic(GraphSession& graph, const std::string& operationAndConstant);
void seasonAdjust(GraphSession& graph, const std::string& seasonFile);  // Stats C, S
void inflation(GraphSession& graph);                                    // Stats I
void leadOrLag(GraphSession& graph, bool lead);                         // Stats L
void movingAverage(GraphSession& graph);                                // Stats M
void rateOfChange(GraphSession& graph, bool percent);                   // Stats R
void smooth(GraphSession& graph, const std::string& kind);              // Stats S: N D T
void trend(GraphSession& graph, const std::string& kind);               // Stats T: N E L
void histogram(GraphSession& graph);                                    // Graph C, H
void baseLine(GraphSession& graph);                                     // Graph L, B

// The graph types (actions_graph_types.cpp).
void lineGraph(GraphSession& graph);                                   // Graph L, other keys
void setLinePattern(GraphSession& graph, const std::string& pattern);  // "0"-"4"
void lineWithZeros(GraphSession& graph, bool omitZeros);               // Graph L, Z
void meanLine(GraphSession& graph);                                    // Graph L, M
void layeredArea(GraphSession& graph, const std::string& layers, bool colourFill);
void areaGraph(GraphSession& graph);                                              // Graph A
void horizontalBars(GraphSession& graph);                                         // Graph B
void columnGraph(GraphSession& graph, int count, const std::string& columnKind);  // Graph C
void stackedColumns(GraphSession& graph, const std::string& layers);
void dotGraph(GraphSession& graph, char symbolOrSize);               // Graph D
void stickGraph(GraphSession& graph, std::optional<int> halfWidth);  // Graph T; none: off
void stepGraph(GraphSession& graph);                                 // Graph S
void highLowGraph(GraphSession& graph, bool areaFill);               // Graph H
void drawXLine(GraphSession& graph);                                 // Draw X, Graph L X
void drawYLine(GraphSession& graph, const std::string& value);       // Draw Y, Graph L Y

// Help (help_command.cpp).
void showHelp(GraphSession& graph);  // =H

// Headings, titles and their placement, the period change (actions_titles.cpp).
void editHeading(GraphSession& graph);                              // Alter H
void placeHeading(GraphSession& graph);                             // Draw H, font 0
void editXAxisTitle(GraphSession& graph);                           // Alter X
void placeDate(GraphSession& graph);                                // Memory D
void changePeriod(GraphSession& graph);                             // Stats P
void setYAxisTitle(GraphSession& graph, const std::string& title);  // Alter Y, T

// The Y labels' side: "R" the right, anything else the left (actions_services.cpp).
void setYLabelSide(GraphSession& graph, const std::string& side);  // Alter Y L, Graph Y

// The series titles' place, a memory's title, or none (actions_series_titles.cpp).
void seriesTitles(GraphSession& graph, const std::string& choice);  // Alter T

// The Print menu's listings (actions_listing.cpp).
void printDataListing(GraphSession& graph);                       // Print D
void printDialogue(GraphSession& graph, const std::string& key);  // Print, other keys

// Zoom, pan and text in the screen font (actions_placement.cpp).
void pan(GraphSession& graph);                                         // Alter P
void zoom(GraphSession& graph);                                        // Alter Z
void placeTextFile(GraphSession& graph, const std::string& fileName);  // Draw T 0, File
void placeTypedText(GraphSession& graph);                              // Draw T 0, Keyboard

// Macros (actions_macro.cpp).
// The start's macro, or with no name File M: the macro the user picks.
void startMacro(GraphSession& graph, const std::optional<std::string>& name);
void toggleRecording(GraphSession& graph);  // R
void macroPause(GraphSession& graph);       // *

}  // namespace kv::graph_action
