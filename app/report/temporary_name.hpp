#pragma once
// Names for the temporary file an output is built in, beside its target.
//
// temporaryFileName() returns ".tallyrise-" followed by 16 lowercase hex
// digits and ".tmp". Within one process no name repeats (a counter, mixed
// one-to-one), from any thread; between processes the names start from a
// random seed, so two programs writing into one folder rarely meet, and the
// caller creates the file exclusively and asks again when one exists. The
// target's own name is not in it, so a target name near the length limit
// still leaves room for it. Nothing throws but std::bad_alloc.

#include <string>

namespace tallyrise {

std::string temporaryFileName();

}  // namespace tallyrise
