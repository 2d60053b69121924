/*
 * Helpers shared by the import tests: fixtureBytes loads a fixture unchanged, and valuesOf picks
 * one series.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file/import/import_result.h"

namespace kv::import {

inline std::string fixtureBytes(const std::string& name) {
    // Binary mode keeps CR LF intact; a file that cannot be opened yields an empty string.
    std::ifstream in(std::string(KV_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<Single> valuesOf(const ImportResult& result, std::size_t series = 0) {
    if (!result.ok() || series >= result.data.series.size()) return {};
    return result.data.series[series].values;
}

}  // namespace kv::import
