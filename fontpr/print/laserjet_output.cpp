/*
 * Turns a screen into a PCL raster stream and copies stored streams to the printer. The stream
 * ends without a form feed; copyPrintFile adds one, so each copy of a file gets its own page.
 */
#include "fontpr/print/laserjet_output.h"

#include <array>
#include <vector>

#include "pc/files/text_files.h"

namespace kv {

namespace {
// One bit per pixel, so a row is 640 pixels.
constexpr int kRowBytes = 80;
constexpr std::string_view kFormFeed = "\f";
}  // namespace

LaserJetResolution laserJetResolution(char digit) {
    switch (digit) {
        case '1': return {75, 0};
        case '3': return {150, 272};
        case '4': return {300, 800};
        default: return {100, 96};
    }
}

std::string laserJetStream(const pc::Display& display, const LaserJetResolution& resolution) {
    const std::string esc = "\x1b";
    std::string stream =
        esc + "E" + esc + "*t" + std::to_string(resolution.dotsPerInch) + "R" + esc + "*r1A";
    // Sent before each row. The W command announces exactly 80 raw bytes, so a picture byte equal
    // to Esc is taken as data.
    const std::string rowStart = esc + "*b" + std::to_string(resolution.leftOffset) + "X" + esc +
                                 "*b" + std::to_string(kRowBytes) + "W";
    // Plane 0 alone, as the byte reads of the adapter see it with Read Map Select on plane 0.
    pc::Display plane = display;
    // Set on a copy, so the caller's display keeps its own read map.
    plane.setReadMapSelect(0);
    std::array<std::uint8_t, kRowBytes> row{};
    for (int y = 0; y < display.height(); ++y) {
        // Rows follow each other without gaps: row 2 starts at byte 160.
        plane.readBytes(static_cast<std::uint32_t>(y * kRowBytes), row);
        stream += rowStart;
        stream.append(row.begin(), row.end());
    }
    return stream + esc + "*rB";
}

std::string printFileName(std::string_view dataDrive, int number) {
    return std::string(dataDrive) + "EGHP." + std::to_string(number);
}

void copyPrintFile(pc::Machine& machine, std::string_view dosName) {
    const std::string bytes = pc::readFileBytes(machine.files.resolve(dosName));
    machine.printer.write(bytes);
    machine.printer.write(kFormFeed);
    machine.printer.close();
}

}  // namespace kv
