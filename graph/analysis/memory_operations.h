#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/shared_state.h"
#include "shared/values/number_text.h"

namespace kv {

// The points of the memories the graph shows: how many, from which point on (the pan) and,
// when zoomed, how many of them.  The routines of this folder take it from the caller
// instead of reading the shared block, so each is a function of what it is given.
struct PointWindow {
    int points = 0;     // the graph's number of points
    int pan = 0;        // points before the first one shown
    int zoomWidth = 0;  // 0: not zoomed
    Single firstPeriod = 0;
    Single firstYear = 0;
};

// One of the four operators the arithmetic commands accept: "+", "-", "*", "/".
bool isArithmeticOperator(char c);

// a op b for one of the four operators.  Dividing by a zero value gives 0: a memory point
// that holds 0 holds no value, and a quotient by it is no value either.
Single combine(Single a, char op, Single b);

// target = a op b, memories 0-11 and one of the four operators.
struct MemoryExpression {
    int target = 0;
    int a = 0;
    char op = '+';
    int b = 0;
};

// Reads an answer to "[MA] Enter expression: ".  Characters other than memory names
// ("0"-"9", "T", "E" in either case), "=" and the operators are dropped; what remains must be
// exactly name "=" name op name.  Anything else is no expression (the dialogue beeps).
std::optional<MemoryExpression> parseMemoryExpression(std::string_view answer);

// For points 1 ... the graph's number of points: target := a op b (a quotient by a zero
// value is 0).  The target's count becomes that number and its title a's title, the
// operator and b's title.
void applyMemoryExpression(DataMemoryBank& bank, const MemoryExpression& expression,
                           int graphPoints);

// An answer to "[SCF] Enter (+-*/) and constant<Ent>:": the operator, then the constant.
struct ConstantOperation {
    char op = '+';
    Single constant = 0;
};

// The operator is the answer's first character and must be one of the four; the rest is
// read as a number.  A division by 0 is refused too: it would wipe out every value.
std::optional<ConstantOperation> parseConstantOperation(std::string_view answer);

// From point startOffset + 1 to the memory's count: value := value op constant.  The title
// gains the operator, the constant and " at " with the start as the user gave it.
void applyConstant(DataMemory& memory, const ConstantOperation& operation, int startOffset,
                   std::string_view startText);

// The date-aligned arithmetic of file calculations and of the season adjustment.  `data` is
// the series to be changed (the work memory), `y` the second operand and where the result
// goes.  For time series the two are lined up by their starts and the result covers the
// periods both cover, from the later start; Series and Other data line up point by point.
// y(k) := data(k + a) op y(k + b), a quotient by a zero value being 0.  The Y memory takes
// the common start, the common length as its count, and the title data's title, the operator
// and its own title.  The result is that length: the graph's new number of points.
int alignedArithmetic(const DataMemory& data, char op, DataMemory& y, Single dataType);

// Points pan + 1 ... count of `from` become points 1 ... count - pan of `to`, and the rest of
// `to`'s points 1-1024 become 0; `to`'s count becomes count - pan.  `to` may be `from`.
void copyFromPan(const DataMemory& from, DataMemory& to, int pan);

// Memory Exchange: counts, titles, units, start fields and all points.  For Other data the
// X-axis title changes places with the units the first memory then holds.
void exchangeMemories(DataMemoryBank& bank, int first, int second, Single dataType);

// Memory Load: the current memory, from the pan on, becomes the Y memory, with its title and
// units; for Series data the data set's lowest X moves on by the pan.  Memory 0 cannot be
// loaded (false: the dialogue beeps).  The Y memory's count is the graph's new number of
// points.
bool loadIntoY(DataMemoryBank& bank, int current, int yMemory, const PointWindow& window,
               Single dataType);

// Memory Transfer: the Y memory, from the pan on, is copied into memory `to` (0-12) with its
// title, units and data type; the copy starts where the graph does (for Series data at the
// lowest X moved on by the pan).  A zoom keeps only the zoomed points.  A memory number above
// 12 does nothing (false).
bool transferY(DataMemoryBank& bank, int yMemory, int to, const PointWindow& window,
               Single dataType);

// Memory Inverse: every value of points 1 ... count changes sign.
void invertMemory(DataMemory& memory);

// Memory Maximum: the whole part of the value typed becomes the count, at most 1024; 0, a
// negative value or an empty answer (0) keep the count.  The result is the count.
int setMaximum(DataMemory& memory, Single typed);

// Memory Reverse: point i changes places with point count + 1 - i.  When the points carry
// labels (the first label slot is set) and every one of them has a label slot, the labels
// are reversed with them.
void reverseMemory(DataMemoryBank& bank, int memory);

// Memory Zero of one memory: its points 0-1024, count, start fields and data type become 0,
// its title and units empty, and the X-axis title and first point label are emptied.  The
// caller resets the pan and the zoom, and for memory 0 the graph's number of points.
void zeroMemory(DataMemoryBank& bank, int memory);

// Memory Zero All: memories 1-11, each with the point label of slot memory + 6, then memory
// 0 as zeroMemory does.
void zeroAllMemories(DataMemoryBank& bank);

// File Order.  With a memory, that memory alone is sorted; without one (the answer "A"),
// memories 0-11 (and the Y memory, wherever it is) are sorted together by the Y memory's
// values.  The points sorted run from pan + 1 to the sorting memory's count, or over the
// zoom width when zoomed; the order is ascending.  When every point sorted has a label slot
// (points 1-64), the labels move with their points.
void sortMemories(DataMemoryBank& bank, std::optional<int> memory, int yMemory,
                  const PointWindow& window);

// Points 1-64 have label slots (7-70); later points have none.
inline constexpr int kLabelledPoints = kLabelSlots - label::kFirstPointLabel;

// The label slot of a point 1-64.
std::string& labelOfPoint(DataMemoryBank& bank, int point);

// Whether the label slots are in use: the first point label is neither empty nor a blank.
bool pointsCarryLabels(const DataMemoryBank& bank);

}  // namespace kv
