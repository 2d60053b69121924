// Writes a random key script to standard output: random_keys SEED KEYS.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "tools/random_key_script.h"

namespace {

// Succeeds only if the number fills the whole text: "12" passes, while "12x", " 12", empty text or
// a value out of Number's range fails.
template <typename Number>
bool parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t seed = 0;
    int keys = 0;
    // A minus sign already fails to parse for the unsigned seed, but "-5" parses as a count and
    // needs its own test.
    if (argc != 3 || !parse(argv[1], seed) || !parse(argv[2], keys) || keys < 0) {
        std::cerr << "usage: random_keys SEED KEYS\n";
        return 2;
    }
    std::cout << kv::tools::randomKeyScript(seed, keys) << '\n';
    return 0;
}
