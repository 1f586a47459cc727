// The translation function, the language choice at start-up, switching
// languages and keeping the choice.

#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTest>

#include "fake_secure_store.hpp"
#include "ui/l10n/localization.hpp"

using namespace tallyrise;
using tallyrise::testing::FakeSecureStore;

namespace {

// Catalog files held in memory; counts how often each is read.
struct FakeCatalogs {
    // By language code; a code left out here stands for a catalog that does not exist.
    QHash<QString, QByteArray> files;
    QHash<QString, int> reads;

    // The returned function keeps a pointer to this object, which must therefore outlive every
    // Localization built on it.
    Localization::CatalogSource source() {
        return [this](const QString& code) -> std::optional<QByteArray> {
            // Counted before the lookup, so a request for a missing catalog counts too;
            // eachCatalogFileIsReadOncePerRun needs that for Arabic.
            ++reads[code];
            if (!files.contains(code)) return std::nullopt;
            return files.value(code);
        };
    }
};

// Four usable translations, then four entries whose values cannot serve as text: an empty string,
// a number, a null and an object. Tests count on this split.
const QByteArray kGerman = R"({
  "Language": "Sprache",
  "Was {n} MRR last month.": "Im Vormonat {n} MRR ({n}).",
  "Version {v} is ready (you have {cur}).": "Version {v} ist bereit (Sie haben {cur}).",
  "Between 1 and {n} months": "Zwischen 1 und {n} Monaten",
  "Empty": "",
  "Number": 7,
  "Null": null,
  "Object": {"a": "b"}
})";

const QByteArray kFrench = R"({"Language": "Langue"})";

// Takes the flag by reference because a callback sets it while the event loop runs; a copy would
// stay false. A time-out marks the test as failed but leaves only this function, not the calling
// test.
void waitUntil(const bool& flag) { QTRY_VERIFY_WITH_TIMEOUT(flag, 2000); }

// Switches and waits for the callback, so the caller can check language, direction and texts at
// once. Nothing here involves a store; tests of storing go through setLanguage.
void apply(Localization& localization, const QString& code) {
    bool done = false;
    localization.applyLanguage(code, [&] { done = true; });
    waitUntil(done);
}

// The default system language is French so that it differs from both the stored "de" and the
// English fallback: the result then tells which source decided.
void startUp(Localization& localization, std::function<QString()> system = [] { return QStringLiteral("fr"); }) {
    bool done = false;
    localization.initLanguage([&] { done = true; }, std::move(system));
    waitUntil(done);
}

}  // namespace

// Each test builds its own Localization over the shared in-memory catalogs, so no choice or cached
// catalog carries over between them. What a switch sets for the whole application, such as the
// default QLocale, does carry over, so tests apply the language they need first.
class LocalizationTest : public QObject {
    Q_OBJECT

    FakeCatalogs catalogs;

private Q_SLOTS:
    // Qt Test calls this before every test and every data row, so read counts start from zero each
    // time.
    void init() {
        catalogs = {};
        catalogs.files = {{"de", kGerman}, {"fr", kFrench}};
    }

    void placeholdersAreFilledInOnePass() {
        // A value is shown as it is, even one that looks like a placeholder
        // (a customer key "{a}"), whatever the order of the values.
        QCOMPARE(fillPlaceholders("{b} {a}", {{"b", "{a}"}, {"a", "x"}}), QString("{a} x"));
        // Replacing one value after the other would depend on the order: with b first, "{b} {a}"
        // becomes "{a} {a}" and then "x x". Both orders are tried for that reason.
        QCOMPARE(fillPlaceholders("{b} {a}", {{"a", "x"}, {"b", "{a}"}}), QString("{a} x"));
        // Stays unchanged although a has a value: the brace opened before it, still unclosed,
        // keeps the inner placeholder from being filled.
        QCOMPARE(fillPlaceholders("{open {a} }", {{"a", "x"}}), QString("{open {a} }"));
        // A name is filled at each place it occurs, and a name without a value stays visible as
        // written.
        QCOMPARE(fillPlaceholders("{v}, {v} and {w}", {{"v", "1"}}), QString("1, 1 and {w}"));
        // Numbers in plain decimal.
        QCOMPARE(fillPlaceholders("{a} {b} {c} {d}", {{"a", 3}, {"b", 1.5}, {"c", 1e21}, {"d", 2.0}}),
                 QString("3 1.5 1000000000000000000000 2"));
    }

    // No language is applied here, so translate has to work without a catalog.
    void beforeStartUpOnlyPlaceholdersAreFilled() {
        Localization localization(catalogs.source());
        QCOMPARE(localization.translate("Version {v} is ready (you have {cur}).", {{"v", "1.0.4"}, {"cur", "1.0.3"}}),
                 QString("Version 1.0.4 is ready (you have 1.0.3)."));
        QCOMPARE(localization.translate("Language"), QString("Language"));
        QCOMPARE(catalogs.reads.value("de"), 0);
    }

    void englishIsTheSourceItself() {
        Localization localization(catalogs.source());
        apply(localization, "en");
        QCOMPARE(localization.translate("Language"), QString("Language"));
        QCOMPARE(localization.translate("Was 5 MRR last month."), QString("Was 5 MRR last month."));
        QVERIFY(localization.activeCatalog().isEmpty());
        // English must not even ask the source for a file; a single request, found or not, would
        // leave an entry here.
        QVERIFY(catalogs.reads.isEmpty());
    }

    void catalogTranslates_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QVariantList>("values");  // name, value, name, value, ...
        QTest::addColumn<QString>("expected");
        QTest::newRow("direct") << "Language" << QVariantList{} << "Sprache";
        QTest::newRow("numbers come as values, every {n} gets its value")
            << "Was {n} MRR last month." << QVariantList{"n", "1,250.00"} << "Im Vormonat 1,250.00 MRR (1,250.00).";
        // A number is never read back out of a text to find its entry.
        QTest::newRow("a number in the text is not guessed")
            << "Was 250.00 MRR last month." << QVariantList{} << "Was 250.00 MRR last month.";
        // The catalog does hold "Between 1 and {n} months", but a text matches only by its exact
        // key. Callers have to pass the placeholder and its value, not the finished sentence.
        QTest::newRow("nor is the first of several")
            << "Between 1 and 12 months" << QVariantList{} << "Between 1 and 12 months";
        QTest::newRow("placeholders in the translation")
            << "Version {v} is ready (you have {cur})." << QVariantList{"v", "1.0.4", "cur", "1.0.3"}
            << "Version 1.0.4 ist bereit (Sie haben 1.0.3).";
        // This row and the next three cover the unusable values in kGerman. The fallback is the
        // key itself, since keys are the English texts.
        QTest::newRow("empty value stays English") << "Empty" << QVariantList{} << "Empty";
        QTest::newRow("number value stays English") << "Number" << QVariantList{} << "Number";
        QTest::newRow("null stays English") << "Null" << QVariantList{} << "Null";
        QTest::newRow("object stays English") << "Object" << QVariantList{} << "Object";
        QTest::newRow("unknown text") << "Findings" << QVariantList{} << "Findings";
    }
    void catalogTranslates() {
        QFETCH(QString, source);
        QFETCH(QVariantList, values);
        QFETCH(QString, expected);
        PlaceholderValues placeholders;
        // Takes the flat list in pairs: with "v", "1.0.4", "cur", "1.0.3" the index is 0, then 2.
        // A last name without a value would be left out.
        for (qsizetype i = 0; i + 1 < values.size(); i += 2)
            placeholders.append({values[i].toString(), values[i + 1]});
        Localization localization(catalogs.source());
        apply(localization, "de");
        QCOMPARE(localization.translate(source, placeholders), expected);
    }

    void catalogFilesThatAreNotObjectsGiveNoCatalog() {
        // Only a JSON object at the top level counts, so valid JSON such as an array or a bare
        // string gives nothing either. A file cut off in the middle yields no entries at all
        // rather than those before the cut.
        for (const QByteArray& text : {QByteArray("not json"), QByteArray("[\"Language\"]"),
                                       QByteArray("\"Language\""), QByteArray("{\"Language\": \"Spr"),
                                       QByteArray()})
            QVERIFY2(parseCatalog(text).isEmpty(), text.constData());
        // Of the eight entries in kGerman the four with non-empty text remain.
        QCOMPARE(parseCatalog(kGerman).size(), 4);
    }

    void startUpLanguage_data() {
        QTest::addColumn<bool>("hasStore");
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stored code beats the system") << true << "de" << false << "de";
        // An unknown code still counts as a stored choice, so the French system language is not
        // consulted.
        QTest::newRow("unknown stored code gives English, not the system") << true << "xx" << false << "en";
        QTest::newRow("nothing stored: the system's") << true << "" << false << "fr";
        // "de" is in the store but cannot be read, which must count as nothing stored and not hold
        // up the start.
        QTest::newRow("failing read: the system's") << true << "de" << true << "fr";
        QTest::newRow("no store: the system's") << false << "" << false << "fr";
    }
    void startUpLanguage() {
        QFETCH(bool, hasStore);
        QFETCH(QString, stored);
        QFETCH(bool, readFails);
        QFETCH(QString, expected);
        FakeSecureStore store;
        if (!stored.isEmpty()) store.values.insert(kLanguageKey, stored);
        store.failReads = readFails;
        Localization localization(catalogs.source());
        if (hasStore) localization.setStore(&store);
        // Has to exist before startUp, or the signal would be missed.
        QSignalSpy ready(&localization, &Localization::readyChanged);
        startUp(localization);
        QVERIFY(localization.languageReady());
        QCOMPARE(ready.count(), 1);
        QCOMPARE(localization.currentLanguage(), expected);
        QCOMPARE(store.writes, 0);  // restoring is not choosing
    }

    void systemLanguageIsTheFirstSupportedPreference_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region ignored") << QStringList{"pt-BR", "en-US"} << "pt";
        QTest::newRow("unsupported only") << QStringList{"nl-NL"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
        QTest::newRow("skips unsupported") << QStringList{"nl-NL", "fr-FR"} << "fr";
        QTest::newRow("script and region ignored") << QStringList{"zh-Hant-TW"} << "zh";
        // "in" is the old code for Indonesian and has to be mapped to "id" before the lookup.
        QTest::newRow("deprecated Indonesian subtag") << QStringList{"in-ID"} << "id";
        // The language part ends at an underscore as well as at a hyphen.
        QTest::newRow("POSIX form") << QStringList{"de_DE.UTF-8"} << "de";
        QTest::newRow("upper case") << QStringList{"JA"} << "ja";
        // The whole language part is compared: "ara" begins with "ar" but is not Arabic's code
        // here, so the search moves on to "ko".
        QTest::newRow("not a prefix match") << QStringList{"ara", "ko"} << "ko";
        // Entries without a language part are passed over instead of ending the search in English.
        QTest::newRow("empty entry") << QStringList{"", "-", "ur-PK"} << "ur";
    }
    void systemLanguageIsTheFirstSupportedPreference() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(pickSystemLanguage(preferred), expected);
    }

    void directionFollowsTheLanguage() {
        Localization localization(catalogs.source());
        for (const auto& language : supportedLanguages) {
            // Just "de" and "fr" have catalogs here, so for the other languages the direction must
            // come from the code alone.
            apply(localization, QString::fromUtf8(language.code));
            // Wrapped in QByteArray to compare the characters; two plain char pointers would
            // compare addresses.
            const bool expected = QByteArray(language.code) == "ar" || QByteArray(language.code) == "ur";
            QCOMPARE(localization.rightToLeft(), expected);
        }
    }

    void missingCatalogSwitchesLanguageButKeepsEnglishTexts() {
        Localization localization(catalogs.source());
        // German comes first so that the switch has a catalog to drop; if it stayed, "Language"
        // would still read "Sprache" under Arabic.
        apply(localization, "de");
        // Created after the German switch, so that just the one to Arabic is counted.
        QSignalSpy changed(&localization, &Localization::languageChanged);
        apply(localization, "ar");  // no catalog file for Arabic here
        QCOMPARE(changed.count(), 1);
        QCOMPARE(localization.currentLanguage(), QString("ar"));
        QVERIFY(localization.rightToLeft());
        QVERIFY(localization.activeCatalog().isEmpty());
        QCOMPARE(localization.translate("Language"), QString("Language"));
        // A default-constructed QLocale is the application's default, so this shows that the
        // switch sets that as well.
        QCOMPARE(QLocale().language(), QLocale::Arabic);
    }

    void rightToLeftTextsIsolateEachValue() {
        // In an Arabic sentence "2026-06" would otherwise show as "06-2026".
        Localization localization(catalogs.source());
        apply(localization, "ar");
        // The left-to-right marks around the value depend on the language's direction, not on a
        // translation: Arabic has no catalog here and the sentence itself stays English.
        QCOMPARE(localization.translate("{month} is not over", {{"month", "2026-06"}}),
                 QString::fromUtf8("\u200E2026-06\u200E is not over"));
        apply(localization, "de");
        QCOMPARE(localization.translate("{month} is not over", {{"month", "2026-06"}}), QString("2026-06 is not over"));
    }

    void standardControlTextsFollowTheLanguage() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_de.qm"))
            QSKIP("the toolkit's translations are not installed");
        Localization localization(catalogs.source());
        apply(localization, "de");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        // Going back to English must take the German toolkit texts out again, or "Cancel" would
        // stay "Abbrechen".
        apply(localization, "en");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    void unknownCodeAppliesEnglish() {
        Localization localization(catalogs.source());
        apply(localization, "de");
        apply(localization, "xx");
        QCOMPARE(localization.currentLanguage(), QString("en"));
        QCOMPARE(localization.translate("Language"), QString("Language"));
    }

    void eachCatalogFileIsReadOncePerRun() {
        Localization localization(catalogs.source());
        // Six switches over three codes. The repeats of "de" must use the catalog kept from the
        // first read, and the second "ar" must remember that there was no file.
        for (const char* code : {"de", "fr", "de", "ar", "ar", "de"}) apply(localization, code);
        QCOMPARE(localization.translate("Language"), QString("Sprache"));
        QCOMPARE(catalogs.reads.value("de"), 1);
        QCOMPARE(catalogs.reads.value("fr"), 1);
        QCOMPARE(catalogs.reads.value("ar"), 1);
    }

    void lastPickWins() {
        Localization localization(catalogs.source());
        bool done = false;
        // Not waited for, so the second call comes while this one may still be under way. A German
        // result that arrives late must not replace the French one.
        localization.applyLanguage("de");
        localization.applyLanguage("fr", [&] { done = true; });
        waitUntil(done);
        QCOMPARE(localization.currentLanguage(), QString("fr"));
        QCOMPARE(localization.translate("Language"), QString("Langue"));
    }

    void choosingStoresTheResolvedCode() {
        FakeSecureStore store;
        Localization localization(catalogs.source());
        localization.setStore(&store);
        // Pairs of the code asked for and the code kept: "xx" is unknown, so "en" is stored, not
        // "xx".
        for (const auto& [code, kept] : {std::pair{"de", "de"}, {"xx", "en"}, {"ur", "ur"}}) {
            bool done = false;
            localization.setLanguage(code, [&] { done = true; });
            waitUntil(done);
            // Compared without waiting further, so setLanguage may call back only after the store
            // has taken the value.
            QCOMPARE(store.values.value(kLanguageKey), QString(kept));
        }
        // The next run restores the choice.
        Localization nextRun(catalogs.source());
        nextRun.setStore(&store);
        // The system language offered is "fr", so "ur", the last code written above, can only come
        // from the store.
        startUp(nextRun);
        QCOMPARE(nextRun.currentLanguage(), QString("ur"));
    }

    void choiceThatCannotBeStoredLastsForThisRunOnly() {
        FakeSecureStore store;
        store.values.insert(kLanguageKey, "fr");
        store.failWrites = true;
        Localization localization(catalogs.source());
        localization.setStore(&store);
        bool done = false;
        // The callback has to come even though the write fails; otherwise the wait below would
        // time out.
        localization.setLanguage("de", [&] { done = true; });
        waitUntil(done);
        QCOMPARE(localization.currentLanguage(), QString("de"));
        QCOMPARE(localization.translate("Language"), QString("Sprache"));

        Localization nextRun(catalogs.source());
        nextRun.setStore(&store);
        // Three languages compete: "de" was picked but not stored, "fr" is the older stored choice
        // and "ja" the system's. The failed write must leave "fr" in place, and a stored code
        // beats the system.
        startUp(nextRun, [] { return QStringLiteral("ja"); });
        QCOMPARE(nextRun.currentLanguage(), QString("fr"));
    }
};

// Starts a QCoreApplication only, so these tests also hold Localization to working without a GUI
// application.
QTEST_GUILESS_MAIN(LocalizationTest)
#include "localization_test.moc"
