/*
 * Keeps the adapter's memory as one byte vector, plane after plane, with two ways into it. Drawing
 * methods start from the active page and split a colour into the bits each plane holds. Byte
 * methods take raw offsets, know nothing of pages and pass through the plane registers. Both take
 * sizes and offsets from the current mode's layout, so memory and registers are set up again
 * together when the mode changes. Methods named Unchecked only assert their ranges, so callers
 * must clip first.
 */
#include "pc/display/display.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

// The BIOS loads the colour-select register at mode set: palette 1 in bright colours on a
// black background at 320x200, a white foreground at 640x200.
constexpr std::uint8_t kCga320DefaultSelect = 0x30;
constexpr std::uint8_t kCga640DefaultSelect = 0x0F;

// Bulk byte access goes a run at a time: `copy(at, done, run)` for each stretch of `count`
// bytes from `offset` in a plane of `size` bytes, split where the offset wraps.
template <class Copy>
void forEachRun(std::uint32_t offset, std::size_t count, std::size_t size, Copy copy) {
    // With a size of 16384, offset 16380 and count 10 make two runs: 4 bytes at 16380, then 6 at
    // 0. A count of 0 makes no call.
    for (std::size_t done = 0; done < count;) {
        const std::size_t at = (offset + done) % size;
        const std::size_t run = std::min(count - done, size - at);
        copy(at, done, run);
        done += run;
    }
}

}  // namespace

// Calls resetForMode directly, because setMode returns early when the mode is already the current
// one.
Display::Display(ScreenMode mode) : mode_(mode), geometry_(&geometryOf(mode)) { resetForMode(); }

void Display::setMode(ScreenMode mode) {
    if (mode == mode_) return;
    // Mode and geometry must both be in place before the reset, which sizes memory from the layout
    // and picks the colour select by mode.
    mode_ = mode;
    geometry_ = &geometryOf(mode);
    resetForMode();
}

void Display::resetForMode() {
    // The vector may move here, so a span from planeBytes must not be held across a change of
    // mode.
    memory_.assign(static_cast<std::size_t>(layout().planes) * layout().planeBytes, 0);
    activePage_ = 0;
    visualPage_ = 0;
    // EGA gets the 320x200 value too; frame() does not consult this register in that mode.
    colourSelect_.value =
        mode_ == ScreenMode::kCga640 ? kCga640DefaultSelect : kCga320DefaultSelect;
    mapMask_ = MapMask{};
    readMapSelect_ = ReadMapSelect{};
    for (int attribute = 0; attribute < 16; ++attribute)
        egaPalette_[attribute] = egaDefaultPaletteEntry(attribute);
    egaForeground_ = 15;
    egaBackground_ = 0;
    // The counter itself is not reset, so a count remembered from the previous mode still differs
    // afterwards.
    ++changes_;
}

int Display::pixel(int x, int y) const {
    if (!onScreen(x, y)) return -1;
    return pixelUnchecked(x, y);
}

void Display::setPixel(int x, int y, int colour) {
    if (!onScreen(x, y)) return;
    setPixelUnchecked(x, y, colour);
}

int Display::pixelUnchecked(int x, int y) const { return pixelOnPage(activePage_, x, y); }

int Display::pixelOnPage(int page, int x, int y) const {
    assert(onScreen(x, y));
    const MemoryLayout& memory = geometry_->memory;
    const PixelSpot spot = memory.spotOf(x, y);
    const std::uint32_t offset = spot.offset + static_cast<std::uint32_t>(page) * memory.pageBytes;
    const int mask = (1 << memory.planeBitsPerPixel) - 1;
    int colour = 0;
    const std::uint8_t* bytes = memory_.data() + offset;
    // Each plane supplies its own bits of the colour number, plane 0 the lowest. At one bit a
    // plane, bits set in planes 0 and 2 give 1 | 4 = 5.
    for (int plane = 0; plane < memory.planes; ++plane)
        colour |= ((bytes[plane * memory.planeBytes] >> spot.shift) & mask)
                  << (plane * memory.planeBitsPerPixel);
    return colour;
}

void Display::setPixelUnchecked(int x, int y, int colour) {
    assert(onScreen(x, y));
    ++changes_;
    const MemoryLayout& memory = geometry_->memory;
    const PixelSpot spot = memory.spotOf(x, y);
    const std::uint32_t offset = spot.offset + activePageStart();
    const int mask = (1 << memory.planeBitsPerPixel) - 1;
    // Protects the neighbouring pixels in the same byte. At two bits a pixel and shift 4, colour 1
    // turns 0xFF into 0xCF | 0x10 = 0xDF.
    const int keep = ~(mask << spot.shift);
    for (int plane = 0; plane < memory.planes; ++plane) {
        std::uint8_t& byte = memory_[offset + plane * memory.planeBytes];
        // Colour bits the planes have no room for are dropped: with a single plane of two bits a
        // pixel, colour 5 is stored as 1.
        const int bits = (colour >> (plane * memory.planeBitsPerPixel)) & mask;
        byte = static_cast<std::uint8_t>((byte & keep) | (bits << spot.shift));
    }
}

void Display::fillSpanUnchecked(int y, int x1, int x2, int colour) {
    assert(x1 <= x2 && onScreen(x1, y) && onScreen(x2, y));
    ++changes_;
    const MemoryLayout& memory = layout();
    const int perByte = memory.pixelsPerByte();
    const int bits = memory.planeBitsPerPixel;
    // The pixels of the span in its first and last bytes, and the whole bytes between.
    const int firstByte = x1 / perByte;
    const int lastByte = x2 / perByte;
    // At eight pixels a byte, x1 = 10 and x2 = 21 touch bytes 1 and 2. The head mask is 0xFF >> 2
    // = 0x3F (pixels 10 to 15) and the tail mask 0xFC (pixels 16 to 21).
    const int headMask = 0xFF >> (x1 % perByte * bits);
    const int tailMask = (0xFF << (8 - (x2 % perByte + 1) * bits)) & 0xFF;
    const std::uint32_t line = activePageStart() + memory.lineOffset(y);
    for (int plane = 0; plane < memory.planes; ++plane) {
        int ink = 0;
        // Repeats the plane's share of the colour for every pixel of a byte; at two bits a pixel a
        // share of 2 becomes 0xAA.
        for (int k = 0; k < perByte; ++k) ink |= memory.planeBitsOf(colour, plane) << (k * bits);
        std::uint8_t* bytes = memory_.data() + plane * memory.planeBytes + line;
        auto paint = [&](int index, int mask) {
            bytes[index] = static_cast<std::uint8_t>((bytes[index] & ~mask) | (ink & mask));
        };
        // A span inside one byte needs both masks at once: x1 = 10, x2 = 12 gives 0x3F & 0xF8 =
        // 0x38. Going on would also give memset a length of -1, which becomes a huge size.
        if (firstByte == lastByte) {
            paint(firstByte, headMask & tailMask);
            continue;
        }
        paint(firstByte, headMask);
        // When the last byte directly follows the first, the length is 0 and nothing is filled.
        std::memset(bytes + firstByte + 1, ink, static_cast<std::size_t>(lastByte - firstByte - 1));
        paint(lastByte, tailMask);
    }
}

// A cell row takes one byte of each plane, or two at two bits a pixel.
void Display::readLitCellUnchecked(int x, int top, std::span<std::uint8_t> rows) const {
    assert(x % 8 == 0 && onScreen(x + 7, top) &&
           onScreen(x, top + static_cast<int>(rows.size()) - 1));
    const MemoryLayout& memory = layout();
    const bool twoBytes = memory.bytesFor(8) == 2;
    const std::uint32_t start =
        activePageStart() + static_cast<std::uint32_t>(x / memory.pixelsPerByte());
    // The planes are OR-ed into the rows, since a pixel is lit if any plane has a bit for it;
    // colour 4 has one in plane 2 only. Old contents left here would count as lit.
    std::ranges::fill(rows, 0);
    for (int index = 0; index < memory.planes; ++index) {
        const std::uint8_t* plane = planeBytes(index).data();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::uint8_t* at = plane + start + memory.lineOffset(top + static_cast<int>(row));
            // The left byte goes into the high half, so the sixteen bits keep the pixels in screen
            // order.
            rows[row] |= memory.litOfEight(twoBytes ? static_cast<std::uint16_t>(at[0] << 8 | at[1])
                                                    : at[0]);
        }
    }
}

void Display::paintCellUnchecked(int x, int top, std::span<const std::uint8_t> rows, int ink) {
    assert(x % 8 == 0 && onScreen(x + 7, top) &&
           onScreen(x, top + static_cast<int>(rows.size()) - 1));
    ++changes_;
    const MemoryLayout& memory = layout();
    const bool twoBytes = memory.bytesFor(8) == 2;
    const std::uint32_t start =
        activePageStart() + static_cast<std::uint32_t>(x / memory.pixelsPerByte());
    for (int index = 0; index < memory.planes; ++index) {
        const int inkBits = memory.planeBitsOf(ink, index);
        std::uint8_t* plane = planeBytes(index).data();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            std::uint8_t* at = plane + start + memory.lineOffset(top + static_cast<int>(row));
            // Whole bytes are stored and nothing of the old ones is kept. This works because x is
            // a multiple of 8, so the cell shares no byte with its neighbours.
            const std::uint16_t packed = memory.spreadEight(rows[row], inkBits);
            // The high half holds the left four pixels and therefore goes to the lower address.
            if (twoBytes) *at++ = static_cast<std::uint8_t>(packed >> 8);
            *at = static_cast<std::uint8_t>(packed);
        }
    }
}

void Display::copyLinesUnchecked(int from, int to, int count) {
    assert(count >= 0 && from >= 0 && to >= 0 && from + count <= height() &&
           to + count <= height());
    ++changes_;
    const MemoryLayout& memory = layout();
    const std::uint32_t start = activePageStart();
    for (int line = 0; line < count; ++line) {
        // Offsets are looked up for each line, because consecutive scan lines need not be
        // neighbours in memory: the CGA keeps even and odd lines in separate banks.
        const std::uint32_t source = start + memory.lineOffset(from + line);
        const std::uint32_t target = start + memory.lineOffset(to + line);
        for (int index = 0; index < memory.planes; ++index) {
            const std::span<std::uint8_t> plane = planeBytes(index);
            std::copy_n(plane.begin() + source, memory.bytesPerLine, plane.begin() + target);
        }
    }
}

void Display::clearLinesUnchecked(int first, int count) {
    assert(count >= 0 && first >= 0 && first + count <= height());
    ++changes_;
    const MemoryLayout& memory = layout();
    const std::uint32_t start = activePageStart();
    for (int line = first; line < first + count; ++line)
        for (int index = 0; index < memory.planes; ++index)
            std::ranges::fill(
                planeBytes(index).subspan(start + memory.lineOffset(line),
                                          static_cast<std::size_t>(memory.bytesPerLine)),
                0);
}

// Works on the page's whole byte range in each plane, including any bytes no scan line uses, and
// ignores Map Mask.
void Display::clear() {
    ++changes_;
    const std::uint32_t start = activePageStart();
    for (int index = 0; index < layout().planes; ++index)
        std::ranges::fill(planeBytes(index).subspan(start, layout().pageBytes), 0);
}

void Display::setActivePage(int page) {
    // raise does not return, so a refused number leaves the active page as it was.
    if (!hasPage(page)) raise(err::kIllegalFunctionCall, "Display::setActivePage");
    activePage_ = page;
}

void Display::setVisualPage(int page) {
    if (!hasPage(page)) raise(err::kIllegalFunctionCall, "Display::setVisualPage");
    // Only a real switch of the shown page is counted. Changing the active page is not, as it
    // leaves the picture alone.
    if (page != visualPage_) ++changes_;
    visualPage_ = page;
}

void Display::copyPage(int from, int to) {
    if (!hasPage(from) || !hasPage(to)) raise(err::kIllegalFunctionCall, "Display::copyPage");
    // Tested after the page numbers, so copying an invalid page onto itself still raises the
    // error. Two different pages never overlap.
    if (from == to) return;
    ++changes_;
    const std::uint32_t pageBytes = layout().pageBytes;
    const auto source = static_cast<std::ptrdiff_t>(from) * pageBytes;
    const auto target = static_cast<std::ptrdiff_t>(to) * pageBytes;
    for (int index = 0; index < layout().planes; ++index) {
        const std::span<std::uint8_t> plane = planeBytes(index);
        std::copy_n(plane.begin() + source, pageBytes, plane.begin() + target);
    }
}

// With a single plane the register is ignored; it can still hold 1 to 3, which would point past
// the end of memory.
int Display::readPlane() const { return layout().planes == 1 ? 0 : readMapSelect_.plane; }

bool Display::writesPlane(int plane) const {
    // A mask of 0 therefore does not block writes in the single-plane modes.
    return layout().planes == 1 || mapMask_.writes(plane);
}

std::span<std::uint8_t> Display::planeBytes(int plane) {
    return std::span(memory_).subspan(static_cast<std::size_t>(plane) * layout().planeBytes,
                                      layout().planeBytes);
}

std::span<const std::uint8_t> Display::planeBytes(int plane) const {
    return std::span(memory_).subspan(static_cast<std::size_t>(plane) * layout().planeBytes,
                                      layout().planeBytes);
}

// Offsets wrap inside the segment; the CGA's 16 KB appear twice in its 32 KB window, as on
// the hardware.
std::uint8_t Display::readByte(std::uint32_t offset) const {
    return planeBytes(readPlane())[offset % layout().planeBytes];
}

void Display::writeByte(std::uint32_t offset, std::uint8_t value) {
    // Counted once for each call, even if the mask lets no plane take the value.
    ++changes_;
    for (int plane = 0; plane < layout().planes; ++plane)
        if (writesPlane(plane)) planeBytes(plane)[offset % layout().planeBytes] = value;
}

// A buffer longer than the plane gets the plane's bytes again from the wrap onwards.
void Display::readBytes(std::uint32_t offset, std::span<std::uint8_t> out) const {
    const std::span<const std::uint8_t> plane = planeBytes(readPlane());
    forEachRun(
        offset, out.size(), plane.size(), [&](std::size_t at, std::size_t done, std::size_t run) {
            std::copy_n(plane.begin() + static_cast<std::ptrdiff_t>(at), run, out.begin() + done);
        });
}

void Display::writeBytes(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    ++changes_;
    // Each enabled plane receives the same bytes from the start. If there are more bytes than the
    // plane holds, the later ones overwrite the earlier.
    for (int index = 0; index < layout().planes; ++index) {
        if (!writesPlane(index)) continue;
        const std::span<std::uint8_t> plane = planeBytes(index);
        forEachRun(offset, bytes.size(), plane.size(),
                   [&](std::size_t at, std::size_t done, std::size_t run) {
                       std::copy_n(bytes.begin() + done, run,
                                   plane.begin() + static_cast<std::ptrdiff_t>(at));
                   });
    }
}

std::uint16_t Display::segment() const { return layout().segment; }

void Display::setColourSelect(std::uint8_t value) {
    ++changes_;
    colourSelect_.value = value;
}

// The plane registers do not count as changes: they steer later byte access and leave the picture
// as it is.
void Display::setMapMask(std::uint8_t planes) { mapMask_.planes = planes & 0x0F; }

// Two bits are kept, so the value stays within the four planes; 5 selects plane 1.
void Display::setReadMapSelect(std::uint8_t plane) { readMapSelect_.plane = plane & 0x03; }

void Display::setPaletteEntry(int attribute, int value64) {
    // Checked before anything is stored, since the array is indexed without a bounds check.
    if (attribute < 0 || attribute > 15 || value64 < 0 || value64 > 63)
        raise(err::kIllegalFunctionCall, "Display::setPaletteEntry");
    ++changes_;
    // Pixels in memory keep their attribute numbers, so those already drawn in this attribute
    // change colour with the next frame.
    egaPalette_[attribute] = value64;
}

void Display::setEgaColours(int foreground, int background) {
    // The two ranges differ because the foreground is an attribute number, while the background is
    // a six-bit colour value.
    if (foreground < 0 || foreground > 15 || background < 0 || background > 63)
        raise(err::kIllegalFunctionCall, "Display::setEgaColours");
    ++changes_;
    egaForeground_ = foreground;
    egaBackground_ = background;
    // frame() reads the palette and not egaBackground_, so this entry is what brings the
    // background to the screen.
    egaPalette_[0] = background;
}

}  // namespace kv::pc
