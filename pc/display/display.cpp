#include "pc/display/display.h"

#include <algorithm>

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

constexpr int kBytesPerLine = 80;
// The CGA keeps odd scan lines in the second 8 KB of its buffer.
constexpr std::size_t kCgaOddLines = 8192;
constexpr std::uint16_t kCgaSegment = 0xB800;
constexpr std::uint16_t kEgaSegment = 0xA000;
// The BIOS loads the colour-select register at mode set: palette 1 in bright colours on a
// black background at 320x200, a white foreground at 640x200.
constexpr std::uint8_t kCga320DefaultSelect = 0x30;
constexpr std::uint8_t kCga640DefaultSelect = 0x0F;

// Where a CGA pixel lives: the byte and how far its bits sit from the low end.
struct CgaSpot {
    std::size_t offset;
    int shift;
};

CgaSpot cgaSpot(int x, int y, int bitsPerPixel) {
    const int pixelsPerByte = 8 / bitsPerPixel;
    const std::size_t offset = static_cast<std::size_t>(y & 1) * kCgaOddLines +
                               static_cast<std::size_t>(y >> 1) * kBytesPerLine +
                               static_cast<std::size_t>(x / pixelsPerByte);
    return {offset, 8 - bitsPerPixel * (x % pixelsPerByte + 1)};
}

std::size_t egaOffset(int page, int x, int y) {
    return static_cast<std::size_t>(page) * Display::kEgaPageBytes +
           static_cast<std::size_t>(y) * kBytesPerLine + static_cast<std::size_t>(x >> 3);
}

std::uint8_t egaBit(int x) { return static_cast<std::uint8_t>(0x80u >> (x & 7)); }

}  // namespace

Display::Display(ScreenMode mode) : mode_(mode), cga_(kCgaBytes) {
    for (auto& plane : planes_) plane.resize(kEgaPlaneBytes);
    resetForMode();
}

void Display::setMode(ScreenMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    resetForMode();
}

void Display::resetForMode() {
    std::ranges::fill(cga_, 0);
    for (auto& plane : planes_) std::ranges::fill(plane, 0);
    activePage_ = 0;
    visualPage_ = 0;
    colourSelect_.value =
        mode_ == ScreenMode::kCga640 ? kCga640DefaultSelect : kCga320DefaultSelect;
    mapMask_ = MapMask{};
    readMapSelect_ = ReadMapSelect{};
    for (int attribute = 0; attribute < 16; ++attribute)
        egaPalette_[attribute] = egaDefaultPaletteEntry(attribute);
    egaForeground_ = 15;
    egaBackground_ = 0;
    ++changes_;
}

int Display::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return -1;
    return pixelUnchecked(x, y);
}

void Display::setPixel(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    setPixelUnchecked(x, y, colour);
}

int Display::pixelUnchecked(int x, int y) const { return pixelOnPage(activePage_, x, y); }

int Display::pixelOnPage(int page, int x, int y) const {
    if (mode_ == ScreenMode::kEga640) {
        const std::size_t offset = egaOffset(page, x, y);
        const std::uint8_t bit = egaBit(x);
        int colour = 0;
        for (int plane = 0; plane < 4; ++plane)
            if (planes_[plane][offset] & bit) colour |= 1 << plane;
        return colour;
    }
    const int bits = geometry().bitsPerPixel;
    const CgaSpot spot = cgaSpot(x, y, bits);
    return (cga_[spot.offset] >> spot.shift) & ((1 << bits) - 1);
}

void Display::setPixelUnchecked(int x, int y, int colour) {
    ++changes_;
    if (mode_ == ScreenMode::kEga640) {
        const std::size_t offset = egaOffset(activePage_, x, y);
        const std::uint8_t bit = egaBit(x);
        for (int plane = 0; plane < 4; ++plane) {
            std::uint8_t& byte = planes_[plane][offset];
            byte = (colour >> plane) & 1 ? byte | bit : byte & ~bit;
        }
        return;
    }
    const int bits = geometry().bitsPerPixel;
    const CgaSpot spot = cgaSpot(x, y, bits);
    const int colourBits = (1 << bits) - 1;
    std::uint8_t& byte = cga_[spot.offset];
    byte = static_cast<std::uint8_t>((byte & ~(colourBits << spot.shift)) |
                                     ((colour & colourBits) << spot.shift));
}

void Display::clear() {
    ++changes_;
    if (mode_ != ScreenMode::kEga640) {
        std::ranges::fill(cga_, 0);
        return;
    }
    const auto start = static_cast<std::ptrdiff_t>(activePage_) * kEgaPageBytes;
    for (auto& plane : planes_) std::fill_n(plane.begin() + start, kEgaPageBytes, 0);
}

void Display::setActivePage(int page) {
    if (!hasPage(page)) raise(err::kIllegalFunctionCall, "Display::setActivePage");
    activePage_ = page;
}

void Display::setVisualPage(int page) {
    if (!hasPage(page)) raise(err::kIllegalFunctionCall, "Display::setVisualPage");
    if (page != visualPage_) ++changes_;
    visualPage_ = page;
}

void Display::copyPage(int from, int to) {
    if (!hasPage(from) || !hasPage(to)) raise(err::kIllegalFunctionCall, "Display::copyPage");
    if (from == to) return;
    ++changes_;
    const auto source = static_cast<std::ptrdiff_t>(from) * kEgaPageBytes;
    const auto target = static_cast<std::ptrdiff_t>(to) * kEgaPageBytes;
    for (auto& plane : planes_)
        std::copy_n(plane.begin() + source, kEgaPageBytes, plane.begin() + target);
}

// Offsets wrap inside the segment; the CGA's 16 KB appear twice in its 32 KB window, as on
// the hardware.
std::uint8_t Display::readByte(std::uint32_t offset) const {
    if (mode_ != ScreenMode::kEga640) return cga_[offset % kCgaBytes];
    return planes_[readMapSelect_.plane][offset % kEgaPlaneBytes];
}

void Display::writeByte(std::uint32_t offset, std::uint8_t value) {
    ++changes_;
    if (mode_ != ScreenMode::kEga640) {
        cga_[offset % kCgaBytes] = value;
        return;
    }
    for (int plane = 0; plane < 4; ++plane)
        if (mapMask_.writes(plane)) planes_[plane][offset % kEgaPlaneBytes] = value;
}

void Display::readBytes(std::uint32_t offset, std::span<std::uint8_t> out) const {
    for (std::uint8_t& byte : out) byte = readByte(offset++);
}

void Display::writeBytes(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) writeByte(offset++, byte);
}

std::uint16_t Display::segment() const {
    return mode_ == ScreenMode::kEga640 ? kEgaSegment : kCgaSegment;
}

void Display::setColourSelect(std::uint8_t value) {
    ++changes_;
    colourSelect_.value = value;
}

void Display::setMapMask(std::uint8_t planes) { mapMask_.planes = planes & 0x0F; }

void Display::setReadMapSelect(std::uint8_t plane) { readMapSelect_.plane = plane & 0x03; }

void Display::setPaletteEntry(int attribute, int value64) {
    if (attribute < 0 || attribute > 15 || value64 < 0 || value64 > 63)
        raise(err::kIllegalFunctionCall, "Display::setPaletteEntry");
    ++changes_;
    egaPalette_[attribute] = value64;
}

void Display::setEgaColours(int foreground, int background) {
    if (foreground < 0 || foreground > 15 || background < 0 || background > 63)
        raise(err::kIllegalFunctionCall, "Display::setEgaColours");
    ++changes_;
    egaForeground_ = foreground;
    egaBackground_ = background;
    egaPalette_[0] = background;
}

}  // namespace kv::pc
