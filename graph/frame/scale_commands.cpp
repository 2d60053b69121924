/*
 * Carries out the scale command by asking for an axis, a letter and, where needed, a number.
 * alterScale picks the axis and the question, then hands the letter to an AxisQuestion, whose act
 * runs the matching change on that axis's AxisSettings. A successful change ends in changed(), so
 * that the next series has prepareGraphArea work the scale out afresh; a refused one leaves
 * settings and graph alone.
 */
#include "graph/frame/frame_commands.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "graph/frame/prompt_choices.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kYScalePrompt = 54;
constexpr int kYLimitsPrompt = 46;
const MenuQuestion kWhichAxis{"[Scale] Alter X or Y : ", "", 15, 20, 0};
const MenuQuestion kXScale{"[Alter X scale] Exp loG High Low Increment Fix:", "", 17, 44, 0};

char first(const std::string& answer) { return answer.empty() ? '\0' : answer.front(); }

// One letter's worth of work on one axis. It holds references to the caller's frame and settings,
// so it is built for a single call of act and not kept.
struct AxisQuestion {
    pc::Machine& machine;
    GraphFrame& frame;
    ProgramInput& input;
    AxisSettings& settings;
    std::span<const Single> values;
    char axis;  // 'X' or 'Y'

    // A number the scale, kept in single precision, cannot hold is refused with the beep.
    std::optional<double> askNumber(const std::string& prompt) const {
        showPromptLine(machine, prompt);
        // An answer that yields no number and one that is too large both come back empty, and the
        // callers then change nothing.
        const std::optional<double> number = exactNumber(input.line());
        if (number && std::fabs(*number) > std::numeric_limits<Single>::max()) {
            sound(machine, tones::kErrorBeep);
            return std::nullopt;
        }
        return number;
    }

    void changed() const { frame.setUp = false; }

    // The scale the last graph used, as the starting point of a fixed one.
    double currentLow() const { return axis == 'Y' ? frame.yScale.low : settings.low; }
    double currentHigh() const { return axis == 'Y' ? frame.yScale.high : settings.high; }
    double currentStep() const {
        // An increment the user fixed goes before the one the last graph used. The frame holds no
        // ValueScale for X, so its own settings serve.
        return settings.fixedStep || axis != 'Y' ? settings.step : frame.yScale.step;
    }

    void act(char letter) const {
        switch (letter) {
            case 'G': return toggleLog();
            case 'E': settings.exponential = !settings.exponential; return changed();
            case 'F': return fix();
            case 'I': return increment();
            case 'L': return limit(settings.low, settings.keepLow);
            case 'H': return limit(settings.high, settings.keepHigh);
            default: return;
        }
    }

    void toggleLog() const {
        // Switching the log scale off is never refused. The length of 1 is arbitrary, since what
        // counts here is whether a scale exists at all.
        if (!settings.logarithmic && !logScaleOf(rangeOf(values), 1)) {
            sound(machine, tones::kErrorBeep);
            return;
        }
        settings.logarithmic = !settings.logarithmic;
        changed();
    }

    void fix() const {
        // Before the first graph there is no scale to keep.
        if (currentStep() <= 0) {
            sound(machine, tones::kErrorBeep);
            return;
        }
        // The values are copied before the flags are set: with fixedStep already true, currentStep
        // would return the old settings.step instead of the step of the last Y scale.
        settings.low = currentLow();
        settings.high = currentHigh();
        settings.step = currentStep();
        settings.keepLow = settings.keepHigh = settings.fixedStep = true;
        changed();
    }

    void increment() const {
        const std::optional<double> step =
            askNumber(std::string("Enter ") + axis + " increment[" +
                      signedText(static_cast<Single>(currentStep())) + "]:");
        if (!step) return;
        if (*step <= 0) {
            sound(machine, tones::kErrorBeep);
            return;
        }
        settings.step = *step;
        settings.fixedStep = true;
        changed();
    }

    // Takes the value and its flag by reference, so that low and high share one method. Unlike an
    // increment, 0 and negative numbers are accepted.
    void limit(double& value, bool& kept) const {
        const std::optional<double> number = askNumber("Enter value:");
        if (!number) return;
        value = *number;
        kept = true;
        changed();
    }
};

}  // namespace

void alterXScale(pc::Machine& machine, GraphFrame& frame, ProgramInput& input,
                 std::span<const Single> xValues) {
    const std::string letter = input.key(kXScale);
    AxisQuestion{machine, frame, input, frame.xSettings, xValues, 'X'}.act(first(letter));
}

ScaleOutcome alterScale(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                        ProgramInput& input, const ScaleRequest& request) {
    bool alterX = false;
    if (request.xScaleOffered) {
        const std::string axis = input.key(kWhichAxis);
        // When no X scale is offered this question is skipped and the Y scale is altered.
        alterX = first(axis) == 'X';
    }
    if (alterX) {
        alterXScale(machine, frame, input, request.xValues);
        return ScaleOutcome::kDone;
    }

    std::string letter = input.key(questionOf(state.promptTexts[kYScalePrompt]));
    // X here leads to a choice of data rather than a scale, so it returns before a setting has
    // changed.
    if (first(letter) == 'X') return ScaleOutcome::kChooseXMemory;
    // E and G are acted on at once; another letter leads to the second question, whose answer
    // replaces it.
    if (first(letter) != 'E' && first(letter) != 'G') {
        letter = input.key(questionOf(state.promptTexts[kYLimitsPrompt]));
    }
    AxisQuestion{machine, frame, input, frame.ySettings, request.yValues, 'Y'}.act(first(letter));
    return ScaleOutcome::kDone;
}

}  // namespace kv
