#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace kv::pc {

// A fresh, empty host folder per test, removed afterwards, with small helpers to put files
// in it and read them back.
class ScratchFolder : public ::testing::Test {
protected:
    const std::filesystem::path& root() const { return folder_.path(); }

    std::filesystem::path put(const std::filesystem::path& relative, std::string_view bytes = "") {
        const std::filesystem::path path = root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string contentOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in a folder, to show that nothing was left behind.
    std::vector<std::string> namesIn(const std::filesystem::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    test::TempFolder folder_;
};

}  // namespace kv::pc
