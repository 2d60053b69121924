#pragma once

#include <filesystem>
#include <optional>

#include "pc/files/dos_file_system.h"
#include "piebl/hpgl/plot_stream.h"
#include "shared/shared_state.h"

namespace kv::hpgl {

// "IN;IM0;PS" and the paper code, the pen put away, and the driver's prefix and window.
std::string initialisationText(const SharedState& state);

// One plot run of the chart program: the setting texts the plotter is set up with, the plot
// file the stream goes to (unless the driver writes it), and the charts' start and end.
class PlotRun {
public:
    PlotRun(SharedState& state, const pc::DosFileSystem& files);

    PlotStream& stream() { return stream_; }
    const ChartPens& pens() const { return pens_; }
    bool on() const { return stream_.on(); }

    // The character size of the pie path and, with plotter output on, the scaling texts.
    void prepareSettingTexts();
    // The pens of the screen's colours; the current pen starts at the data pen.
    void preparePens();
    // Before the first command of a chart.  The first chart of a run creates the plot file
    // with the four set-up texts as its first lines; a file that cannot be made raises its
    // error.
    void startChart(bool firstChart, bool pie);
    // Writes the buffer to the plot file and empties it, when the chart program writes it.
    void flush();
    // "SP0;", the buffer written, and an empty line.
    void endChart();

    // The degrees the wedges have turned so far, over every chart of the run.
    double& turnedDegrees() { return turnedDegrees_; }

private:
    bool writesFile() const { return on() && state_.plotter.driverWrites == 0; }
    void writeLine(std::string_view line);

    SharedState& state_;
    const pc::DosFileSystem& files_;
    PlotStream stream_;
    ChartPens pens_;
    std::optional<std::filesystem::path> file_;
    double turnedDegrees_ = 0;
};

}  // namespace kv::hpgl
