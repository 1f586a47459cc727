#include "report/temporary_name.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

namespace tallyrise {
namespace {

// This process's starting point, so that two programs do not walk the same
// sequence of names.
std::uint64_t processSeed() {
    try {
        std::random_device device;
        return (std::uint64_t(device()) << 32) ^ device();
    } catch (...) {
        // No entropy source: the clock and where this process was loaded
        // still differ between programs; a clash is only a retry.
        static const int here = 0;
        return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
               std::uint64_t(reinterpret_cast<std::uintptr_t>(&here));
    }
}

// SplitMix64's finaliser: a one-to-one mix, so distinct counters give
// distinct names while neighbouring ones look unrelated.
std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

std::string temporaryFileName() {
    static const std::uint64_t seed = processSeed();
    static std::atomic<std::uint64_t> counter{0};
    const std::uint64_t value = mixed(seed + counter.fetch_add(1, std::memory_order_relaxed));
    char name[40];
    std::snprintf(name, sizeof name, ".tallyrise-%016llx.tmp", static_cast<unsigned long long>(value));
    return name;
}

}  // namespace tallyrise
