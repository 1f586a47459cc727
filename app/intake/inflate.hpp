#pragma once
// Raw DEFLATE (RFC 1951) decoding of one archive entry, written for untrusted
// input.
//
// inflateRaw decodes `compressed` block after block until a block with the
// final bit, or until the input is used up (a missing final block is not an
// error). It never reads outside `compressed` and never produces more than
// `maxOutput` bytes. It allocates the result once when `expectedSize` (the
// size an archive records for the entry) is right, else starting from a
// guess and doubling; a wrong expectation costs time, never correctness.
//
// Damage falls into two kinds. Code-length sets that over-subscribe the code
// space, or leave part of it unused where the format does not allow that, are
// `badCode`: the stream cannot be trusted at all. Every other defect (block
// type 3, a stored length that fails its check or is longer than the input, too
// many literal/length codes, a misplaced or overlong repeat, a bit pattern with
// no code, a symbol the format reserves, a distance reaching before the start)
// ends decoding quietly with `stopped`, and the bytes decoded so far are the
// result, as they are when the input runs out (`inputEnded`).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tallyrise {

// Largest decoded size of one archive entry.
inline constexpr std::size_t kMaxEntryBytes = 33'554'432;  // 32 MiB

enum class InflateStatus {
    finished,    // a final block was decoded
    inputEnded,  // the input ran out, between blocks or inside one
    stopped,     // a defect ended decoding quietly
    badCode,     // an over-subscribed or forbidden incomplete Huffman code
    tooLarge,    // the output would have passed maxOutput
    windowFull,  // (within InflateStream) decoding waits for room
};

struct InflateResult {
    std::string bytes;  // the decoded bytes; empty for badCode and tooLarge
    InflateStatus status;
};

InflateResult inflateRaw(std::string_view compressed, std::size_t maxOutput = kMaxEntryBytes,
                         std::size_t expectedSize = 0);

struct Inflater;

// The same decoding a window at a time, so that a large entry is read
// without ever being held whole: the window keeps the bytes not yet
// released (and the 32 KiB a distance may reach back), and decoding waits
// whenever it is full. Ends as inflateRaw does, with the same status.
class InflateStream {
public:
    explicit InflateStream(std::string_view compressed, std::size_t maxOutput = kMaxEntryBytes,
                           std::size_t window = std::size_t{1} << 20);
    ~InflateStream();
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    // Decodes until at least `bytes` are pending, or decoding ends; whether
    // they are. A window smaller than that grows.
    bool fill(std::size_t bytes);
    // The bytes decoded and not yet released, in one piece; valid until the
    // next fill.
    std::string_view pending() const;
    // Marks the first `bytes` of pending() as read: their room may be reused.
    void release(std::size_t bytes);

    bool ended() const { return ended_; }
    // How decoding ended (windowFull until it has).
    InflateStatus status() const { return status_; }
    // All the bytes decoded so far, released or not.
    std::size_t decodedSize() const;

private:
    std::unique_ptr<Inflater> state_;
    std::size_t pendingStart_ = 0;  // in the window
    bool ended_ = false;
    InflateStatus status_ = InflateStatus::windowFull;
};

}  // namespace tallyrise
