/*
 * Draws the three seed words for keyHash, each from two calls to std::random_device.
 */
#include "analysis/key_text.hpp"

#include <random>

namespace tallyrise {

KeySeed randomKeySeed() {
    std::random_device source;
    const auto draw = [&] { return (std::uint64_t{source()} << 32) ^ source(); };
    return {draw(), draw(), draw()};
}

}  // namespace tallyrise
