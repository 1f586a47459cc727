// Windows: each save builds its content in a file of its own beside the
// target and moves it over the target in one step (the cases are in the
// header).
#include "report/output_file.hpp"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "report/temporary_name.hpp"

namespace tallyrise {
namespace {

namespace fs = std::filesystem;

// A Win32 error code; 0 is success.
using Status = DWORD;

// Temporary names are tried this many times before giving up on a folder
// that seems to hold every one of them.
constexpr int kNameAttempts = 16;

// Another program replacing the same target holds it for a moment, and the
// rename is refused meanwhile: it is tried again this many times, this many
// milliseconds apart, before the refusal is taken as real.
constexpr int kRenameAttempts = 40;
constexpr DWORD kRenamePauseMs = 25;

// WriteFile takes a 32-bit length: the content goes in pieces this large.
constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

// The same words the POSIX side takes from the system for the errors a save
// meets, and the one Windows has of its own; the system's text for the rest.
std::string describe(Status error) {
    switch (error) {
    case ERROR_ACCESS_DENIED: return "Permission denied";
    // A program that has the file open, as a spreadsheet does, keeps it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "it is open in another program";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return "No such file or directory";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "No space left on device";
    case ERROR_WRITE_PROTECT: return "Read-only file system";
    case ERROR_FILENAME_EXCED_RANGE: return "File name too long";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return "Invalid argument";
    default: break;
    }
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message(text ? text : "", length);
    LocalFree(text);
    // The system's sentences end in a full stop and a line break.
    while (!message.empty() && (message.back() == '.' || std::isspace(static_cast<unsigned char>(message.back()))))
        message.pop_back();
    return message.empty() ? "Windows error " + std::to_string(error) : message;
}

// The UTF-8 path as Windows takes it; empty when it is not valid UTF-8.
std::wstring widened(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
    if (size <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

Status writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min(bytes.size(), kPieceBytes));
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        bytes.remove_prefix(written);
    }
    return 0;
}

// The new content's file while it is written, under a name no other writer
// holds. Removed unless renamed over the target.
class Temporary {
public:
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        close();
        if (!path_.empty()) DeleteFileW(path_.c_str());
    }

    // Creates a file that did not exist, so no other writer can be in it.
    Status create(const fs::path& folder) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const fs::path candidate = folder / fs::path(widened(temporaryFileName()));
            file_ = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
            if (file_ != INVALID_HANDLE_VALUE) {
                path_ = candidate.wstring();
                return 0;
            }
            const Status error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return error;
        }
        return ERROR_FILE_EXISTS;
    }

    // Writes the content and makes sure it is on the disk before any rename
    // can be.
    Status fill(std::string_view bytes) {
        if (const Status written = writeAll(file_, bytes)) return written;
        if (!FlushFileBuffers(file_)) return GetLastError();
        return close();
    }

    Status renameOver(const std::wstring& target) {
        for (int attempt = 1;; ++attempt) {
            if (MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                path_.clear();
                return 0;
            }
            const Status error = GetLastError();
            const bool heldByAnother =
                error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
            if (!heldByAnother || attempt == kRenameAttempts) return error;
            Sleep(kRenamePauseMs);
        }
    }

private:
    // Closes now: a late write error may be reported only here.
    Status close() {
        if (file_ == INVALID_HANDLE_VALUE) return 0;
        const bool closed = CloseHandle(file_);
        file_ = INVALID_HANDLE_VALUE;
        return closed ? 0 : GetLastError();
    }

    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::wstring path_;  // empty until created and once renamed
};

}  // namespace

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes,
                                           const OutputFileOptions&) {
    if (path.empty()) return describe(ERROR_FILE_NOT_FOUND);
    // Paths reach the core as UTF-8.
    const std::wstring wide = widened(path);
    if (wide.empty()) return describe(ERROR_INVALID_NAME);
    const fs::path target(wide);
    if (!target.has_filename()) return "it is a folder";  // "folder\"
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "it is a folder";
        // Refused as a program that writes into the file would be refused.
        if (attributes & FILE_ATTRIBUTE_READONLY) return describe(ERROR_ACCESS_DENIED);
    }

    Temporary temporary;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
    if (const Status created = temporary.create(folder))
        return created == ERROR_ACCESS_DENIED ? "its folder cannot be written to" : describe(created);
    if (const Status filled = temporary.fill(bytes))
        return filled == ERROR_DISK_FULL || filled == ERROR_HANDLE_DISK_FULL ? describe(filled)
                                                                             : "the disk refused the write";
    if (const Status renamed = temporary.renameOver(target.wstring())) return describe(renamed);
    return std::nullopt;
}

}  // namespace tallyrise
