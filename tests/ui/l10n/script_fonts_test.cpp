// Every translated text of each language with a script of its own, laid out
// in that language's interface font: no glyph may be the missing-glyph box,
// and every glyph must come from a face the application chose for the
// language. A glyph from any other face means the system picked a fallback
// letter by letter, which is how Urdu lost its joining (heh goal isolated
// inside words) and how boxes appear.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "ui/l10n/app_fonts.hpp"
#include "ui/l10n/localization.hpp"

using namespace tallyrise;

namespace {

QStringList catalogTexts(const QString& language) {
    QFile file(QStringLiteral(":/assets/l10n/%1.json").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList texts;
    const QJsonObject catalog = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = catalog.begin(); it != catalog.end(); ++it) texts << it.value().toString();
    return texts;
}

// The faces that drew `text`, and how many glyphs were the box.
struct Drawn {
    QStringList faces;
    int boxes = 0;
};

Drawn draw(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    Drawn drawn;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        if (!drawn.faces.contains(face, Qt::CaseInsensitive)) drawn.faces << face;
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) ++drawn.boxes;
    }
    return drawn;
}

}  // namespace

class ScriptFontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installApplicationFont(); }

    // The languages in turn in one process, as when the user switches
    // between them: no language may inherit another's fallback faces.
    void everyGlyphComesFromTheLanguagesFaces_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"ar", "ur", "hi", "bn", "ja", "ko", "zh"}) QTest::newRow(code) << code;
    }

    void everyGlyphComesFromTheLanguagesFaces() {
        QFETCH(QString, language);
        const QStringList texts = catalogTexts(language);
        QVERIFY(texts.size() > 40);
        const QStringList chain = fontFamiliesFor(language);
        for (const int weight : {400, 700}) {
            QFont font(fontFamilyFor(language));
            font.setPixelSize(14);
            font.setWeight(QFont::Weight(weight));
            for (const QString& text : texts) {
                const Drawn drawn = draw(text, font);
                QVERIFY2(drawn.boxes == 0, qPrintable(QStringLiteral("%1 box(es) in: %2").arg(drawn.boxes).arg(text)));
                for (const QString& face : drawn.faces)
                    QVERIFY2(chain.contains(face, Qt::CaseInsensitive),
                             qPrintable(QStringLiteral("%1 from %2, not from %3").arg(text, face, chain.join(", "))));
            }
        }
    }

    // Items that do not take the window's font (plain Text) use the
    // application's, so it follows the interface language too.
    void theApplicationFontFollowsTheLanguage() {
        for (const QString language : {"ur", "ja", "en"}) {
            bool applied = false;
            Localization::instance().applyLanguage(language, [&] { applied = true; });
            QTRY_VERIFY(applied);
            QCOMPARE(QGuiApplication::font().families().value(0), fontFamilyFor(language));
        }
    }

    // Urdu in particular: every word, heh goal included, from the Naskh face.
    void urduWordsAreShapedByOneFace() {
        QFont font(fontFamilyFor("ur"));
        font.setPixelSize(14);
        const Drawn drawn = draw(QString::fromUtf8("ڈیٹا شامل کریں اور نتیجہ دیکھیں"), font);
        QCOMPARE(drawn.boxes, 0);
        QCOMPARE(drawn.faces.size(), 1);
        QCOMPARE(drawn.faces.constFirst().toLower(), QString("noto naskh arabic"));
    }
};

QTEST_MAIN(ScriptFontsTest)
#include "script_fonts_test.moc"
