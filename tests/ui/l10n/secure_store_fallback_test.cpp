// The language choice where the system store fails: the choice is kept in
// the application's settings file and read back from there at the next
// start; once the system store works again it holds the choice alone.

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "fake_secure_store.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/l10n/secure_store_fallback.hpp"

using namespace tallyrise;
using tallyrise::testing::FakeSecureStore;

namespace {

std::optional<QString> readNow(SecureStore& store) {
    std::optional<QString> value;
    bool answered = false;
    store.read(kLanguageKey, [&](std::optional<QString> read) {
        value = read;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; })) qFatal("the store never answered");
    return value;
}

bool writeNow(SecureStore& store, const QString& value) {
    bool stored = false, answered = false;
    store.write(kLanguageKey, value, [&](bool ok) {
        stored = ok;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; })) qFatal("the store never answered");
    return stored;
}

}  // namespace

class SecureStoreFallbackTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString settingsPath() const { return folder.filePath("settings.ini"); }

    // A store over a fake keyring that is made to fail both ways, as where no
    // keyring answers, and over this test's settings file.
    std::unique_ptr<SecureStore> overBrokenKeyring() {
        auto keyring = std::make_unique<FakeSecureStore>();
        keyring->failReads = keyring->failWrites = true;
        return withSettingsFileFallback(std::move(keyring), settingsPath());
    }

private Q_SLOTS:
    void init() { QFile::remove(settingsPath()); }

    void aChoiceSurvivesARestartWithoutAKeyring() {
        {
            auto store = overBrokenKeyring();
            Localization::instance().setStore(store.get());
            bool done = false;
            Localization::instance().setLanguage("de", [&] { done = true; });
            QTRY_VERIFY(done);
            Localization::instance().setStore(nullptr);
        }
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value(kLanguageKey).toString(), QString("de"));

        // The next start: a new store over the same file, the keyring still failing.
        auto store = overBrokenKeyring();
        Localization::instance().setStore(store.get());
        bool applied = false;
        Localization::instance().initLanguage([&] { applied = true; }, [] { return QStringLiteral("fr"); });
        QTRY_VERIFY(applied);
        QCOMPARE(Localization::instance().currentLanguage(), QString("de"));
        Localization::instance().setStore(nullptr);
    }

    void aWorkingKeyringKeepsTheChoiceAloneAndWinsAgainOnceItRecovers() {
        auto owned = std::make_unique<FakeSecureStore>();
        FakeSecureStore* keyring = owned.get();
        auto store = withSettingsFileFallback(std::move(owned), settingsPath());

        QVERIFY(writeNow(*store, "fr"));
        QCOMPARE(keyring->values.value(kLanguageKey), QString("fr"));
        QVERIFY(!QSettings(settingsPath(), QSettings::IniFormat).contains(kLanguageKey));

        // A failed write: the file's copy is newer than the keyring's "fr".
        keyring->failWrites = true;
        QVERIFY(writeNow(*store, "de"));
        QCOMPARE(readNow(*store), std::optional<QString>("de"));

        // The keyring works again: it takes the choice and the copy goes.
        keyring->failWrites = false;
        QVERIFY(writeNow(*store, "es"));
        QVERIFY(!QSettings(settingsPath(), QSettings::IniFormat).contains(kLanguageKey));
        QCOMPARE(readNow(*store), std::optional<QString>("es"));
    }

    void withoutAnySystemStoreTheFileHoldsTheChoice() {
        auto store = withSettingsFileFallback(nullptr, settingsPath());
        QCOMPARE(readNow(*store), std::nullopt);
        QVERIFY(writeNow(*store, "ja"));
        QCOMPARE(readNow(*store), std::optional<QString>("ja"));
    }

    void anUnwritableFileReportsTheChoiceAsNotKept() {
        auto keyring = std::make_unique<FakeSecureStore>();
        keyring->failWrites = true;
        // A folder that cannot exist: a plain file sits where it would be.
        QFile blocker(folder.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto store = withSettingsFileFallback(std::move(keyring), folder.filePath("blocker/settings.ini"));
        QVERIFY(!writeNow(*store, "ja"));
    }
};

QTEST_MAIN(SecureStoreFallbackTest)
#include "secure_store_fallback_test.moc"
