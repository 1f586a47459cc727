#pragma once
// Customer numbers by key, the lookup of every counted row.
//
// Open addressing over a power-of-two table of slots holding a hash and a
// number; the keys are copied back to back into one text in customer order,
// so comparing a key reads nearby memory rather than a random place.
//
// The keys come from the user's file, so a file may be made to pile them on
// one slot. Two guards keep every lookup bounded: the hash is seeded per
// table (keyHash), and a probe never walks more than kProbeLimit slots. A key
// whose slots are all taken lives in an ordered overflow map instead, which
// answers in logarithmic time however the keys hash. Slots are never freed,
// so a key's slots that were full when it was added stay full, and a lookup
// that meets an empty slot first knows the key is nowhere.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/key_text.hpp"

namespace tallyrise {

// keyHash with a seed of its own.
struct SeededKeyHash {
    KeySeed seed = randomKeySeed();
    std::size_t operator()(std::string_view key) const { return keyHash(key, seed); }
};

// `Hash` is a functor from a key to its hash; tests give one that piles keys up.
template <typename Hash>
class CustomerTable {
public:
    static constexpr std::size_t kProbeLimit = 32;

    std::size_t hashOf(std::string_view key) const { return hash_(key); }

    // The customer's number, and whether it is new (it then gets the next
    // number). `hash` is hashOf(key).
    std::pair<std::uint32_t, bool> findOrAdd(std::string_view key, std::size_t hash) {
        if ((count() + 1) * 2 > slots_.size()) grow();
        const auto number = static_cast<std::uint32_t>(count());
        if (const auto found = findInSlots(key, hash, number)) return {*found, *found == number};
        if (const auto entry = overflow_.find(key); entry != overflow_.end()) return {entry->second, false};
        overflow_.emplace(std::string(key), number);
        appendKey(key);
        return {number, true};
    }

    // How many keys live in the overflow map rather than the slots.
    std::size_t overflowCount() const { return overflow_.size(); }

    // Asks for the slot a key with this hash starts at to be fetched into
    // the cache: with tens of thousands of customers the table is larger
    // than the cache, and the row's other cells can be read meanwhile.
    void prefetch(std::size_t hash) const {
#if defined(__GNUC__)
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash & mask_]);
#else
        (void)hash;
#endif
    }

    std::size_t count() const { return ends_.size() - 1; }
    std::string_view keyOf(std::size_t number) const {
        return std::string_view(text_).substr(ends_[number], ends_[number + 1] - ends_[number]);
    }
    // The keys' text, customer after customer, and where each key ends.
    std::string takeText() { return std::move(text_); }
    std::vector<std::size_t> takeEnds() { return std::move(ends_); }

private:
    struct Slot {
        std::uint32_t hash = 0;           // low bits of the key's hash
        std::uint32_t numberPlusOne = 0;  // 0: empty
    };

    // The key's number when one of its slots holds it; `fresh` (added to the
    // slots) when one of them was empty; none when all were taken.
    std::optional<std::uint32_t> findInSlots(std::string_view key, std::size_t hash, std::uint32_t fresh) {
        std::size_t at = hash & mask_;
        for (std::size_t probe = 0; probe < kProbeLimit; ++probe, at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.numberPlusOne == 0) {
                slot = {std::uint32_t(hash), fresh + 1};
                if (fresh == count()) appendKey(key);
                return fresh;
            }
            if (slot.hash == std::uint32_t(hash) && sameText(keyOf(slot.numberPlusOne - 1), key))
                return slot.numberPlusOne - 1;
        }
        return std::nullopt;
    }

    void appendKey(std::string_view key) {
        text_.append(key);
        ends_.push_back(text_.size());
    }

    // Doubles the slots and places every key again, in number order.
    void grow() {
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), Slot{});
        mask_ = slots_.size() - 1;
        overflow_.clear();
        for (std::uint32_t number = 0; number < count(); ++number) {
            const std::string_view key = keyOf(number);
            if (!findInSlots(key, hashOf(key), number)) overflow_.emplace(std::string(key), number);
        }
    }

    Hash hash_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::map<std::string, std::uint32_t, std::less<>> overflow_;
    std::string text_;
    std::vector<std::size_t> ends_{0};  // key n is text_[ends_[n], ends_[n + 1])
};

using CustomerNumbers = CustomerTable<SeededKeyHash>;

}  // namespace tallyrise
