#pragma once
// An in-memory SecureStore whose reads and writes can be made to fail, and
// whose answers arrive on a later turn of the event loop like the real one's.

#include <QHash>
#include <QTimer>

#include "ui/l10n/secure_store.hpp"

namespace tallyrise::testing {

class FakeSecureStore final : public SecureStore {
public:
    QHash<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;

    void read(const QString& key, ReadDone done) override {
        std::optional<QString> value;
        if (!failReads && values.contains(key)) value = values.value(key);
        QTimer::singleShot(0, [value, done = std::move(done)] { done(value); });
    }

    void write(const QString& key, const QString& value, WriteDone done) override {
        ++writes;
        const bool stored = !failWrites;
        if (stored) values.insert(key, value);
        QTimer::singleShot(0, [stored, done = std::move(done)] {
            if (done) done(stored);
        });
    }
};

}  // namespace tallyrise::testing
