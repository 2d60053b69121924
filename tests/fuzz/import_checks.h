#pragma once

#include <cmath>
#include <memory>
#include <string_view>

#include "file/import/import_placement.h"
#include "shared/shared_state.h"

// What every import reader promises for any bytes: a refusal brings no data; a read brings
// at most 12 series of at most 1024 finite values and at most 64 labels, which the state
// takes and the data file writer writes.
inline void checkImport(const kv::import::ImportResult& result) {
    const auto check = [](bool holds) {
        if (!holds) __builtin_trap();
    };
    if (!result.ok()) {
        check(result.data.series.empty());
        return;
    }
    check(result.data.series.size() <= kv::import::kMaxSeries);
    check(result.data.pointLabels.size() <= kv::import::kMaxLabels);
    for (const kv::import::ImportedSeries& series : result.data.series) {
        check(series.values.size() <= kv::kMaxPoints);
        for (const kv::Single value : series.values) check(std::isfinite(value));
    }
    auto state = std::make_unique<kv::SharedState>();
    kv::import::placeImport(*state, result.data,
                            {kv::import::targetMemories(*state, kv::import::Targets::kInOrder,
                                                        result.data.series.size()),
                             0,
                             {1, 1},
                             {}});
    check(!kv::import::importDataFileText(*state).empty());
}
