/*
 * Asks on the text screen for everything one segment chart needs and returns it as a ChartRequest.
 * askChart leads the questions: chart kind, memory or typed values, segment count, exploded
 * segments or column side, and labels. Unusable counts or values, and the key R, send it back to
 * the start with an empty request, while ChartRun carries what must outlast such a restart. The
 * answers also change the shared state: the memories' counts and, for typed input, values, titles
 * and labels.
 */
#include "piebl/chart_dialogue.h"

#include <algorithm>
#include <cmath>

#include "piebl/chart_labels.h"
#include "piebl/chart_messages.h"

namespace kv {

namespace {

namespace cm = chart_message;

constexpr int kMostSegments = 15;
constexpr std::size_t kTitleLength = 48;
constexpr int kFrameRight = 80;

int rounded(Single value) { return static_cast<int>(std::lround(value)); }

std::string numberAnswer(int n) { return signedText(static_cast<Single>(n)); }

// The memory a key names: Enter 0, a digit its own, "T" 10, "E" 11.
std::optional<int> memoryOfKey(char key) {
    // Returns nothing for other keys, so that askChart can try the same key as a fill letter; the
    // two sets do not overlap.
    if (key == '\r') return 0;
    if (key >= '0' && key <= '9') return key - '0';
    if (key == 'T') return 10;
    if (key == 'E') return 11;
    return std::nullopt;
}

std::optional<hpgl::FillMode> keyboardFill(char key) {
    switch (key) {
        case 'K': return hpgl::FillMode::kPatterns;
        case 'C': return hpgl::FillMode::kColours;
        case 'N': return hpgl::FillMode::kNone;
        default: return std::nullopt;
    }
}

int fillMessage(hpgl::FillMode fill) {
    switch (fill) {
        case hpgl::FillMode::kColours: return cm::kColourFill;
        case hpgl::FillMode::kNone: return cm::kNoFill;
        default: return cm::kPatternFill;
    }
}

void showPlotter(ChartSession& session) {
    const SharedState& s = session.state;
    if (!session.plot.on()) return;
    const std::string kind = s.settingTexts[text_setting::kPlotterKind];
    std::string line = session.message(cm::kPlotter) + kind;
    if (kind == "G") {
        line += " " + (s.plotter.penCount <= 1
                           ? session.message(cm::kOnePen)
                           : numberAnswer(s.plotter.penCount) + session.message(cm::kPens));
    }
    session.show(2, 35, line);
}

// The values typed segment by segment into memory 0, with their labels; an empty value ends.
std::vector<Single> typeValues(ChartSession& session) {
    SharedState& s = session.state;
    session.show(3, 1, std::string(50, ' '));
    std::string title = session.lineAt(3, 1, session.message(cm::kTitle));
    // The graph title keeps its full length here; only the copies stored below are cut to 48
    // characters.
    s.bank.labels[label::kGraphTitle] = title;
    title = title.substr(0, kTitleLength);
    if (title.empty()) title = " ";
    // The title goes to the memory the settings name, although the values go to memory 0. The
    // clamp keeps a bad setting inside the bank.
    const int yMemory =
        std::clamp(rounded(s.settingNumbers[number_setting::kYMemory]), 0, kMemoryCount - 1);
    s.bank.memories[static_cast<std::size_t>(yMemory)].title = title;
    s.currentTitle = title;
    std::vector<Single> values;
    DataMemory& memory = s.bank.memories[0];
    for (int j = 1; j <= kMostSegments; ++j) {
        const int row = j + 5;
        session.show(row, 4, session.message(cm::kSegment) + numberAnswer(j));
        const std::string value = session.lineAt(row, 22, session.message(cm::kValue) + "  ");
        // The empty answer is checked before anything is stored, so it adds neither a value nor a
        // label.
        if (value.empty()) break;
        memory.values[static_cast<std::size_t>(j)] = static_cast<Single>(valueOfText(value));
        values.push_back(memory.values[static_cast<std::size_t>(j)]);
        // Segment 1 goes to label slot 7, segment 2 to slot 8, and so on.
        s.bank.labels[static_cast<std::size_t>(j + 6)] =
            session.lineAt(row, 42, session.message(cm::kLabel) + " ");
    }
    // Type 0 marks the data as undated; periodLabelTable, for one, then takes its labels from slot
    // 7 onwards.
    s.dataType = 0;
    return values;
}

// The count of segments, with the fill letter that may come before it.
int askSegmentCount(ChartSession& session, ChartRequest& request) {
    const int fallback = std::min(rounded(session.state.pointCountWork), kMostSegments);
    const std::string prompt = session.message(cm::kSegmentCount) + numberAnswer(fallback) + " ]: ";
    for (;;) {
        session.show(6, 3, std::string(60, ' '));
        std::string answer = session.lineAt(6, 3, prompt);
        // Clearing bit 0x20 turns a small letter into its capital, so "c12" means colour fill and
        // 12 segments. An empty answer gives 0, which matches neither letter.
        const char first = static_cast<char>(answer.empty() ? 0 : answer.front() & ~0x20);
        if (first == 'C' || first == 'N') {
            request.fill = first == 'C' ? hpgl::FillMode::kColours : hpgl::FillMode::kNone;
            answer.erase(0, 1);
        }
        const double n = valueOfText(answer);
        // A value of 0 accepts the count offered. That count is limited only from above, so
        // askChart tests again for at least 2.
        if (n == 0) return fallback;
        // A fraction is cut off, so 7.9 counts as 7. After a refused number, a fill letter already
        // given stays in force.
        if (n >= 2 && n <= kMostSegments) return static_cast<int>(n);
        session.beep();
    }
}

void listValues(ChartSession& session, const std::vector<Single>& values) {
    if (!session.showing()) return;
    session.show(5, 20, session.message(cm::kListCaption));
    const bool withLabels = labelled(session.state);
    for (std::size_t k = 0; k < values.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        // Fifteen values fill rows 6 to 20, within the rows askChart blanks beforehand.
        session.show(i + 5, 20, numberAnswer(i));
        session.show(i + 5, 27, signedText(values[k]));
        if (withLabels) session.show(i + 5, 38, pointLabel(session.state, i).substr(0, 40));
    }
}

// False when a value is 0 or less: every value is then listed with the error.
bool valuesTaken(ChartSession& session, const std::vector<Single>& values) {
    if (std::all_of(values.begin(), values.end(), [](Single v) { return v > 0; })) return true;
    std::string list;
    for (const Single v : values) list += signedText(v);
    // Without a dialogue on the screen nobody can correct the values, so the command is given up
    // instead of asking again.
    if (!session.showing()) throw CommandAbandoned{};
    session.machine.text.putText(22, 1, list);
    session.beep();
    session.machine.text.putText(23, 4, session.message(cm::kNotAboveZero));
    session.machine.readKey();
    session.machine.text.writeRow(22, "");
    session.machine.text.writeRow(23, "");
    return false;
}

void askExploded(ChartSession& session, ChartRequest& request) {
    const int n = static_cast<int>(request.values.size());
    const std::string prompt = session.message(cm::kExplode) + numberAnswer(n) + ": ";
    for (int answers = 0;;) {
        session.show(21, 3, std::string(38, ' '));
        const double segment = valueOfText(session.lineAt(21, 3, prompt));
        if (segment < 1) return;
        // Fractions and numbers above the count are refused before the number is used as an index.
        // `exploded` must already hold one entry per value.
        if (segment > n || segment != std::floor(segment)) {
            session.beep();
            continue;
        }
        request.exploded[static_cast<std::size_t>(segment) - 1] = true;
        // The first 13 answers are echoed, in columns 41 to 77; later ones still take effect but
        // are not shown. A repeated segment stays exploded and is echoed again.
        if (41 + 3 * answers < kFrameRight - 2) {
            session.show(21, 41 + 3 * answers, numberAnswer(static_cast<int>(segment)));
        }
        ++answers;
    }
}

}  // namespace

void drawDialogueFrame(ChartSession& session) {
    if (!session.showing()) return;
    pc::TextScreen& text = session.machine.text;
    text.clear();
    const std::string edge(kFrameRight - 2, '\xcd');
    text.putText(1, 1, "\xc9" + edge + "\xbb");
    text.putText(24, 1, "\xc8" + edge + "\xbc");
    for (int row = 2; row <= 23; ++row) {
        text.putText(row, 1, "\xba");
        text.putText(row, kFrameRight, "\xba");
    }
}

ChartRequest askChart(ChartSession& session, ChartRun& run) {
    SharedState& s = session.state;
    for (;;) {
        // Made anew on each pass, so no fill, value or mark from an abandoned round survives.
        ChartRequest request;
        showPlotter(session);
        // A second chart is not asked for its kind and keeps the column mode of the first.
        if (!run.secondChart) {
            const std::string kind = session.keyAt(2, 3, session.message(cm::kChartKind));
            session.show(2, 18, kind == "\r" ? " " : kind);
            run.columnMode = kind == "B";
        }
        request.column = run.columnMode;

        std::string key = session.keyAt(3, 1, session.message(cm::kMemory));
        std::optional<int> memory = memoryOfKey(keyOf(key));
        std::optional<hpgl::FillMode> typedFill = keyboardFill(keyOf(key));
        while (!memory && !typedFill) {
            session.beep();
            key = session.keyAt(3, 1, session.message(cm::kMemory));
            memory = memoryOfKey(keyOf(key));
            typedFill = keyboardFill(keyOf(key));
        }
        session.show(3, 41, key == "\r" ? "0" : key);

        int n = 0;
        // A fill letter instead of a memory means that the values are typed in now and kept in
        // memory 0.
        if (typedFill) {
            request.fill = *typedFill;
            session.show(4, 54, session.message(fillMessage(request.fill)));
            request.values = typeValues(session);
            request.typed = true;
            request.memory = 0;
            n = static_cast<int>(request.values.size());
            run.typedCount = n;
        } else {
            request.memory = *memory;
            n = askSegmentCount(session, request);
        }
        // Catches typed input that ended after fewer than two values as well as a default count
        // that is too small.
        if (n < 2 || n > kMostSegments) continue;

        DataMemory& chosen = s.bank.memories[static_cast<std::size_t>(request.memory)];
        // A dialogue started again may choose another memory: the counts changed before go
        // back first.
        if (!run.countsBefore) {
            run.countsBefore.emplace();
            for (int m = 0; m < kMemoryCount; ++m) {
                (*run.countsBefore)[static_cast<std::size_t>(m)] =
                    s.bank.memories[static_cast<std::size_t>(m)].count;
            }
        }
        // If memory 3 was chosen and its values refused, choosing 4 next gives 3 its old count
        // back. A negative chosenMemory means that none has been chosen yet.
        for (const int m : {0, run.chosenMemory}) {
            if (m >= 0) {
                s.bank.memories[static_cast<std::size_t>(m)].count =
                    (*run.countsBefore)[static_cast<std::size_t>(m)];
            }
        }
        run.chosenMemory = request.memory;
        // Memory 0 takes the new count too, whichever memory was chosen.
        s.bank.memories[0].count = static_cast<Single>(n);
        chosen.count = static_cast<Single>(n);
        if (!request.typed) {
            // Values are numbered from 1, so element 0 is skipped and elements 1 to n are copied.
            request.values.assign(chosen.values.begin() + 1, chosen.values.begin() + 1 + n);
        }
        if (!valuesTaken(session, request.values)) continue;
        if (!request.typed) {
            for (int row = 5; row <= 20; ++row) session.show(row, 2, std::string(78, ' '));
            listValues(session, request.values);
        }
        request.exploded.assign(request.values.size(), false);

        if (!request.column) {
            askExploded(session, request);
        } else if (run.secondChart) {
            // The second column goes to the other half: 0 becomes 320, and 320 becomes 0.
            run.columnLeft = run.columnLeft == 0 ? 320 : 0;
        } else {
            run.columnLeft =
                session.keyAt(21, 3, session.message(cm::kColumnSide)) == "R" ? 320 : 0;
        }
        request.columnLeft = run.columnLeft;

        const std::string labels = session.keyAt(22, 3, session.message(cm::kLabels));
        switch (keyOf(labels)) {
            case 'P': request.labels = LabelChoice::kPercentages; break;
            case 'V': request.labels = LabelChoice::kValues; break;
            case 'N': request.labels = LabelChoice::kNone; break;
            case 'R':
                // R starts over on a clean frame. Clearing both flags makes the next pass ask for
                // the chart kind again, even if this was a second chart.
                drawDialogueFrame(session);
                run.columnMode = false;
                run.secondChart = false;
                continue;
            // Any other key, Enter included, asks for both values and percentages.
            default: request.labels = LabelChoice::kBoth; break;
        }
        return request;
    }
}

}  // namespace kv
