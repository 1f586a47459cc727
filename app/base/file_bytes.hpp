#pragma once
// A file's bytes as a table keeps them: in a string, or as a read-only
// mapping of the file itself. Mapping skips copying the bytes out of the
// kernel's cache into fresh pages of the process, most of the cost of
// reading a large file.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrise {

class FileBytes {
public:
    FileBytes() = default;
    // Holds the string. Implicit: every reader that takes a file's bytes
    // takes a string's too.
    FileBytes(std::string bytes) : held_(std::move(bytes)), data_(held_.data()), size_(held_.size()) {}

    FileBytes(const FileBytes& other) : held_(other.held_), mapping_(other.mapping_) { pointAt(other); }
    FileBytes(FileBytes&& other) noexcept : held_(std::move(other.held_)), mapping_(std::move(other.mapping_)) {
        pointAt(other);
    }
    FileBytes& operator=(FileBytes other) noexcept {
        held_.swap(other.held_);
        mapping_.swap(other.mapping_);
        pointAt(other);
        return *this;
    }

    // The whole regular file at `path` mapped, when it is no larger than
    // maxBytes and not empty, and the system maps files; nothing otherwise
    // (the caller then reads it).
    static std::optional<FileBytes> mapFile(const std::string& path, std::size_t maxBytes);

    std::string_view view() const { return {data_, size_}; }
    std::size_t size() const { return size_; }

    // Lets the system take back the memory of the whole pages within
    // `part`, a slice of view() that a reader has gone past: a mapping's
    // pages come back from the file when read again. Bytes held in a
    // string, or anything outside view(), are left as they are.
    void releasePages(std::string_view part) const;

private:
    // A mapping is shared by the copies of its bytes and unmapped with the last.
    struct Mapping;

public:
    // A mapping's pages follow the file, so a file rewritten in place while
    // it is read mixes both versions. A watch keeps the mapped file's size,
    // modification and change times as they were when it was mapped, and
    // compares them with the open file's now. Bytes held in a string were
    // copied once and cannot change: their watch never sees a change.
    class Watch {
    public:
        bool fileChanged() const;

    private:
        friend class FileBytes;
        std::shared_ptr<const Mapping> mapping_;
    };
    Watch watch() const {
        Watch watch;
        watch.mapping_ = mapping_;
        return watch;
    }

private:

    // Points at the string held, or at the mapping `other` pointed at.
    void pointAt(const FileBytes& other) {
        data_ = mapping_ ? other.data_ : held_.data();
        size_ = other.size_;
    }

    std::string held_;
    std::shared_ptr<const Mapping> mapping_;
    const char* data_ = held_.data();
    std::size_t size_ = 0;
};

}  // namespace tallyrise
