#pragma once
// Writing an output file (a report, an export) where the user pointed: the
// one implementation behind the app's save step and the tool's -o.
//
// writeOutputFile(path, bytes) puts `bytes` at `path` and returns nothing, or
// the reason it could not, worded for a message ("Permission denied", "it is
// a folder"). What happens depends on what is at `path`:
// - nothing: a new regular file (mode 0666 less the umask) appears whole or
//   not at all;
// - a regular file: replaced in one step by one holding the new bytes, with
//   the old file's permission bits and, where the process may set them, its
//   owner and group. A file the process may not write is refused, as a
//   program writing into it would be. On failure the old file stays as it was;
// - a regular file with other hard links: written in place, because replacing
//   it would cut it off from its other names. Room for the new bytes is
//   reserved first, so a full disk or a size limit fails before the old
//   content is touched;
// - a symbolic link (also one that dangles): followed to the file it names,
//   which is then written as above, in that file's own folder; the link stays;
// - a device, a FIFO or a socket: written straight into, with no temporary
//   file and no truncation;
// - a folder: refused.
// A replacement is built in an anonymous file (O_TMPFILE) in the target's
// folder and linked in at the end under a short name, then renamed over the
// target, so a long target name still fits and a crash leaves nothing
// behind. Where the file system has no anonymous files, a short-named
// temporary file is used and removed on failure.
//
// On Windows, where the save dialog offers no links, devices or pipes: a
// folder and a read-only file are refused; anything else is replaced by a
// file built beside it under a name of its own (created only where no file
// has it, so programs saving into one folder at once never share one),
// flushed to the disk and then moved over the target. A move refused because
// another program is replacing or holding the same file is tried again for
// about a second. On failure the temporary file goes and the old file stays.
//
// SIGINT, SIGTERM and SIGHUP are held back while a regular file is written.
// One that is pending while a replacement is built stops it: the temporary
// file goes, the old file stays, and the signal is delivered on return (an
// in-place write is finished first, so its file is never left half-written).
// Nothing throws but std::bad_alloc.

#include <optional>
#include <string>
#include <string_view>

namespace tallyrise {

struct OutputFileOptions {
    // Off only to exercise the named temporary file that file systems
    // without anonymous files get.
    bool anonymousTemporary = true;
};

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes,
                                           const OutputFileOptions& options = {});

}  // namespace tallyrise
