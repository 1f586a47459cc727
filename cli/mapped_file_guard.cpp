#include "mapped_file_guard.hpp"

#if defined(__unix__)
#include <signal.h>
#include <unistd.h>
#endif

#include <cstdint>

#include "commands.hpp"

namespace tallyrise::cli {

#if defined(__unix__)
namespace {

// Read by the signal handler, so set before it is installed and never freed.
const char* guardedBegin = nullptr;
const char* guardedEnd = nullptr;
std::string* guardedMessage = nullptr;

void onBusError(int signal, siginfo_t* info, void*) {
    const auto* address = static_cast<const char*>(info->si_addr);
    if (address >= guardedBegin && address < guardedEnd) {
        // Only async-signal-safe calls here.
        [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, guardedMessage->data(), guardedMessage->size());
        ::_exit(kExitFailure);
    }
    ::signal(signal, SIG_DFL);  // not ours: fail as before once the handler returns
}

}  // namespace

void exitWithMessageIfMappingShrinks(std::string_view mapped, std::string message) {
    static std::string kept;
    kept = std::move(message) + "\n";
    guardedMessage = &kept;
    guardedBegin = mapped.data();
    guardedEnd = mapped.data() + mapped.size();
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, nullptr);
}
#else
// Nothing is mapped elsewhere: the tool reads files there.
void exitWithMessageIfMappingShrinks(std::string_view, std::string) {}
#endif

}  // namespace tallyrise::cli
