/*
 * Copies the active page plane by plane and writes it back to the address noted at construction,
 * even if another page is active by then.
 */
#include "shared/pictures/picture_copy.h"

namespace kv {

PictureCopy::PictureCopy(pc::Display& display) : start_(display.activePageStart()) {
    const pc::MemoryLayout& layout = display.layout();
    const pc::ReadMapSelect selected = display.readMapSelect();
    for (int plane = 0; plane < layout.planes; ++plane) {
        std::vector<std::uint8_t>& bytes = planes_[static_cast<std::size_t>(plane)];
        bytes.resize(layout.pageBytes);
        display.setReadMapSelect(static_cast<std::uint8_t>(plane));
        display.readBytes(start_, bytes);
    }
    display.setReadMapSelect(selected.plane);
}

void PictureCopy::restore(pc::Display& display) const {
    const pc::MapMask mask = display.mapMask();
    for (std::size_t plane = 0; plane < planes_.size(); ++plane) {
        if (planes_[plane].empty()) continue;
        // Map Mask takes one bit per plane where Read Map Select takes a number: plane 2 is read
        // with 2 and written with 4.
        display.setMapMask(static_cast<std::uint8_t>(1u << plane));
        display.writeBytes(start_, planes_[plane]);
    }
    display.setMapMask(mask.planes);
}

}  // namespace kv
