/*
 * Prepares the plotter's setting texts and pens, opens each chart in the plot stream and moves the
 * stream's buffer into the plot file when one is written. prepareSettingTexts and preparePens come
 * before startChart; flush and endChart follow the drawing. Without a file, the commands stay in
 * the buffer in SharedState.
 */
#include "piebl/hpgl/plot_run.h"

#include "pc/files/text_files.h"

namespace kv::hpgl {

namespace {

namespace ts = text_setting;

constexpr Single kPathCharacterWidth = 1.75F;
constexpr Single kPathCharacterHeight = 2;
constexpr Single kPieCharacterWidth = 0.875F;

// DT makes the tab the end mark of plotted labels, so label text cannot contain one; VS without a
// number selects the default pen speed.
std::string turnAndSpeed(const SharedState& s, std::string_view lineEnd) {
    return "DT\t;RO" + number(s.plotter.rotation) + ";" + std::string(lineEnd) + "VS;";
}

}  // namespace

// IN resets the plotter, so it has to lead the settings that follow it.
std::string initialisationText(const SharedState& s) {
    return "IN;IM0;PS" + number(s.plotter.paperCode) + ";DI;SP0;" +
           s.settingTexts[ts::kPlotterPrefix] + number(s.plotter.windowA) + "," +
           number(s.plotter.windowB);
}

PlotRun::PlotRun(SharedState& state, const pc::DosFileSystem& files)
    : state_(state), files_(files), stream_(state) {}

void PlotRun::prepareSettingTexts() {
    SharedState& s = state_;
    // The character size is set even with plotting off; the scaling texts are not.
    s.plotter.characterWidth = kPathCharacterWidth;
    s.plotter.characterHeight = kPathCharacterHeight;
    if (!on()) return;
    if (s.verticalScale == 1) {
        s.settingTexts[ts::kPlotterScaling] = ";SC0,319,0,229;";
        s.settingTexts[ts::kPlotterScalingTail] = ",0,229;";
    } else {
        s.settingTexts[ts::kPlotterScaling] = ";SC0," + number(s.screenMaxX) + ",0,459;";
        s.settingTexts[ts::kPlotterScalingTail] = ",0,459;";
    }
    // The line end is not set yet at this point, so the speed follows the turn directly.
    s.settingTexts[ts::kPlotterScaling] += turnAndSpeed(s, "");
}

void PlotRun::preparePens() {
    pens_ = chartPens(state_);
    state_.plotter.currentPen = pens_.data;
}

void PlotRun::startChart(bool firstChart, bool pie) {
    if (!on()) return;
    SharedState& s = state_;
    // Only the first chart resolves the name and writes a header; a second one finds file_ set and
    // appends to it.
    if (writesFile() && firstChart) {
        file_ = files_.resolve(s.settingTexts[ts::kPlotFileName]);
        // The header takes the setting texts as they stand before the lines further down rewrite
        // them, so the order matters.
        std::string header;
        for (const int text : {ts::kPlotFileName, ts::kPlotterDeviceLine,
                               ts::kPlotterInitialisation, ts::kPlotterScaling}) {
            header += s.settingTexts[text] + std::string(kLineEnd);
        }
        pc::saveFile(*file_, header);
    }
    // Half the width used otherwise, set before characterSize is called below.
    if (pie) s.plotter.characterWidth = kPieCharacterWidth;
    s.settingTexts[ts::kPlotterDeviceLine] = s.plotter.deviceLine;
    s.settingTexts[ts::kPlotterInitialisation] = "IN;IM0;PS" + number(s.plotter.paperCode) +
                                                 ";DI;SP0;" + s.settingTexts[ts::kPlotterPrefix] +
                                                 number(s.plotter.windowA) + "," +
                                                 number(s.plotter.windowB);
    // Rebuilt from the stored tail: a screenMaxX of 639 with ",0,459;" gives ";SC0,639,0,459;"
    // before the turn and speed.
    s.settingTexts[ts::kPlotterScaling] = ";SC0," + number(s.screenMaxX) +
                                          s.settingTexts[ts::kPlotterScalingTail] +
                                          turnAndSpeed(s, kLineEnd);
    stream_.characterSize();
    stream_.setCurrentPen(pens_.data - 1);
    stream_.selectPen(pens_.data - 1);
}

// Opens, appends and commits for each line, so lines already written do not depend on a later
// close. Before a file is begun it does nothing.
void PlotRun::writeLine(std::string_view line) {
    if (!file_) return;
    pc::OutputFile out(*file_, pc::OutputFile::Mode::kAppend);
    out.writeLine(line);
    out.commit();
}

void PlotRun::flush() {
    // Without a file the buffer is left uncleared, as it is then the only copy of the commands.
    if (!writesFile()) return;
    writeLine(state_.plotter.buffer);
    state_.plotter.buffer.clear();
}

void PlotRun::endChart() {
    if (!on()) return;
    // SP0 puts the pen away and must be appended before the flush to reach the file with this
    // chart.
    stream_.append("SP0;");
    if (!writesFile()) return;
    flush();
    writeLine("");
}

}  // namespace kv::hpgl
