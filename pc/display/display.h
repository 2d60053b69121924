#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pc/display/colours.h"
#include "pc/display/memory_layout.h"
#include "pc/display/registers.h"

namespace kv::pc {

// The graphics modes the suite uses, numbered as the old platform numbered them.
enum class ScreenMode { kCga320 = 1, kCga640 = 2, kEga640 = 9 };

// What a mode looks like to a program.
struct ModeGeometry {
    int width;             // pixels
    int height;            // pixels
    int bitsPerPixel;      // 2, 1 or 4
    int textColumns;       // 40 or 80
    int cellHeight;        // 8 or 14
    int maxColour;         // highest colour number: 3, 1 or 15
    double defaultAspect;  // circle aspect ratio that looks round on a 4:3 monitor
    int pages;             // display pages
    MemoryLayout memory;   // how display memory holds the pixels
};

const ModeGeometry& geometryOf(ScreenMode mode);

// A picture of the visible page as colour indices plus the palette that shows them.  This is
// the seam to whatever presents the screen (window, PNG): nothing else crosses it.
struct IndexedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;  // width * height, row 0 first
    std::array<Rgb, 16> palette{};
    int colours = 16;  // how many palette entries the mode uses
};

// The 64-bit words that hold a row of `width` pixels at a bit each.
constexpr int bitRowWords(int width) { return (width + 63) / 64; }

// The display adapter: CGA or EGA memory with its real byte layout (see MemoryLayout), the
// mode, the registers and the palette.
//
// Pixel access works on the active page and always writes every plane; byte access goes
// through Map Mask (writes) and Read Map Select (reads), as the hardware does.
class Display {
public:
    static constexpr std::size_t kCgaBytes = kCga1BitLayout.planeBytes;
    static constexpr std::size_t kEgaPlaneBytes = kEgaPlanarLayout.planeBytes;
    static constexpr std::uint32_t kEgaPageBytes = kEgaPlanarLayout.pageBytes;

    explicit Display(ScreenMode mode = ScreenMode::kEga640);

    // Selecting the current mode again keeps the picture; another mode clears memory and
    // resets the registers and palette to that mode's defaults.
    void setMode(ScreenMode mode);
    ScreenMode mode() const { return mode_; }
    const ModeGeometry& geometry() const { return *geometry_; }
    const MemoryLayout& layout() const { return geometry().memory; }
    int width() const { return geometry().width; }
    int height() const { return geometry().height; }

    // Checked access: outside the screen a read gives -1 and a write does nothing.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int colour);
    // Unchecked access for inner loops; the caller guarantees 0 <= x < width, 0 <= y < height.
    int pixelUnchecked(int x, int y) const;
    void setPixelUnchecked(int x, int y, int colour);

    // A cell eight pixels wide from x, a multiple of 8, and one scan line for each entry of
    // `rows` from `top` (unchecked, as above).  Reading gives which pixels of each line are
    // not colour 0, high bit leftmost; painting puts the lit ones in `ink` and the others in 0.
    // Text goes onto the screen and back this way, a byte at a time.
    void readLitCellUnchecked(int x, int top, std::span<std::uint8_t> rows) const;
    void paintCellUnchecked(int x, int top, std::span<const std::uint8_t> rows, int ink);
    // Pixels x1 … x2 of row y in one colour, a byte at a time; all of them on the screen.
    void fillSpanUnchecked(int y, int x1, int x2, int colour);
    // Whole scan lines of the active page in every plane (unchecked, as above): `count` lines
    // from `from` copied to `to` (in order, so copying upwards is safe), or cleared to 0.
    void copyLinesUnchecked(int from, int to, int count);
    void clearLinesUnchecked(int first, int count);

    // Clears the active page to colour 0.
    void clear();

    // Display pages (EGA has two; CGA one).  Drawing goes to the active page, the visual page
    // is shown.  A page number the mode does not have raises error 5.
    void setActivePage(int page);
    void setVisualPage(int page);
    int activePage() const { return activePage_; }
    // Where the active page starts in each plane.
    std::uint32_t activePageStart() const {
        return static_cast<std::uint32_t>(activePage_) * geometry_->memory.pageBytes;
    }
    int visualPage() const { return visualPage_; }
    void copyPage(int from, int to);

    // Byte access to display memory at an offset in the mode's segment.
    std::uint8_t readByte(std::uint32_t offset) const;
    void writeByte(std::uint32_t offset, std::uint8_t value);
    void readBytes(std::uint32_t offset, std::span<std::uint8_t> out) const;
    void writeBytes(std::uint32_t offset, std::span<const std::uint8_t> bytes);
    std::uint16_t segment() const;  // 0xB800 or 0xA000

    ColourSelect colourSelect() const { return colourSelect_; }
    void setColourSelect(std::uint8_t value);  // a write to port 0x3D9
    MapMask mapMask() const { return mapMask_; }
    void setMapMask(std::uint8_t planes);
    ReadMapSelect readMapSelect() const { return readMapSelect_; }
    void setReadMapSelect(std::uint8_t plane);

    // EGA palette: attribute 0-15 to a six-bit colour value.
    int paletteEntry(int attribute) const { return egaPalette_.at(attribute); }
    void setPaletteEntry(int attribute, int value64);
    // The EGA foreground (the colour text and default drawing use) and background (shown
    // through palette entry 0): a colour statement of the old platform.
    void setEgaColours(int foreground, int background);
    int egaForeground() const { return egaForeground_; }
    int egaBackground() const { return egaBackground_; }

    // The visible page through the current palette.
    IndexedFrame frame() const;
    // The colours of the active page, row by row (width × height bytes): the whole screen in
    // one pass, for work that reads most of its pixels.
    std::vector<std::uint8_t> activePageColours() const;
    // Which pixels of the active page are not `colour`, a bit each, row by row into `other`:
    // a row is bitRowWords(width) words, pixel x in bit x % 64 of word x / 64, and the bits
    // past the width are 0.
    void activePageOtherThan(int colour, std::span<std::uint64_t> other) const;

    // Counts every change to memory, mode, page or palette, so a front end can tell when to
    // redraw without comparing pictures.
    std::uint64_t changeCount() const { return changes_; }

private:
    void resetForMode();
    bool hasPage(int page) const { return page >= 0 && page < geometry().pages; }
    bool onScreen(int x, int y) const {
        return x >= 0 && y >= 0 && x < geometry_->width && y < geometry_->height;
    }
    // The pixel at (x, y) of `page`, which must be on the screen.
    int pixelOnPage(int page, int x, int y) const;
    // Every pixel of `page`, row by row, into `colours` (width × height entries).
    void readPage(int page, std::uint8_t* colours) const;
    // The planes a byte read returns and a byte write reaches: one buffer has no choice.
    int readPlane() const;
    bool writesPlane(int plane) const;
    std::span<std::uint8_t> planeBytes(int plane);
    std::span<const std::uint8_t> planeBytes(int plane) const;

    ScreenMode mode_;
    const ModeGeometry* geometry_;  // the mode's, kept at hand for the pixel paths
    // All of display memory, the layout's planes one after another.
    std::vector<std::uint8_t> memory_;
    int activePage_ = 0;
    int visualPage_ = 0;
    ColourSelect colourSelect_{};
    MapMask mapMask_{};
    ReadMapSelect readMapSelect_{};
    std::array<int, 16> egaPalette_{};
    int egaForeground_ = 15;
    int egaBackground_ = 0;
    std::uint64_t changes_ = 0;
};

}  // namespace kv::pc
