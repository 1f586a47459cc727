#pragma once
// The encrypted key-value store of the user's account, where preferences
// outlive the run. Both operations are asynchronous and report on the
// interface thread; every failure is reported, never thrown.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tallyrise {

class SecureStore {
public:
    // The stored text, or nullopt when the key is absent or the store failed.
    using ReadDone = std::function<void(std::optional<QString> value)>;
    // Whether the text was stored.
    using WriteDone = std::function<void(bool stored)>;

    virtual ~SecureStore() = default;

    // Calls done exactly once, never before read returns.
    virtual void read(const QString& key, ReadDone done) = 0;
    // Calls done (if any) exactly once, never before write returns.
    virtual void write(const QString& key, const QString& value, WriteDone done = {}) = 0;
};

// The operating system's store (Credential Manager, Keychain, Secret Service).
// A read that has not answered within readTimeoutMs counts as absent, so a
// missing or stuck Secret Service cannot hold up start-up.
std::unique_ptr<SecureStore> makeSystemSecureStore(int readTimeoutMs = 1500);

}  // namespace tallyrise
