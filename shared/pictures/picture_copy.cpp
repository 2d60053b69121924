#include "shared/pictures/picture_copy.h"

namespace kv {

namespace {

bool isEga(const pc::Display& display) { return display.mode() == pc::ScreenMode::kEga640; }

}  // namespace

PictureCopy::PictureCopy(pc::Display& display) {
    if (!isEga(display)) {
        planes_[0].resize(pc::Display::kCgaBytes);
        display.readBytes(0, planes_[0]);
        return;
    }
    start_ = static_cast<std::uint32_t>(display.activePage()) * pc::Display::kEgaPageBytes;
    const pc::ReadMapSelect selected = display.readMapSelect();
    for (std::size_t plane = 0; plane < planes_.size(); ++plane) {
        planes_[plane].resize(pc::Display::kEgaPageBytes);
        display.setReadMapSelect(static_cast<std::uint8_t>(plane));
        display.readBytes(start_, planes_[plane]);
    }
    display.setReadMapSelect(selected.plane);
}

void PictureCopy::restore(pc::Display& display) const {
    if (!isEga(display)) {
        display.writeBytes(0, planes_[0]);
        return;
    }
    const pc::MapMask mask = display.mapMask();
    for (std::size_t plane = 0; plane < planes_.size(); ++plane) {
        display.setMapMask(static_cast<std::uint8_t>(1u << plane));
        display.writeBytes(start_, planes_[plane]);
    }
    display.setMapMask(mask.planes);
}

}  // namespace kv
