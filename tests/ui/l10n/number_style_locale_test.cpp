// The hand-written number styles of the interface languages agree with the
// systems' own locale data (through QLocale): the decimal and group marks,
// the grouping, the minus and the percent sign. Two differences are meant:
// the digits stay Western everywhere (Bengali and Arabic systems write their
// own), and Arabic with Western digits takes the marks that go with them
// (".", ",", "%", a left-to-right mark before the minus) rather than the
// Arabic ones. QLocale does not tell where the percent sign stands, so its
// place is held by the core's tests of the styles.

#include <QLocale>
#include <QTest>

#include "analysis/number_format.hpp"
#include "analysis/number_style.hpp"
#include "ui/l10n/languages.hpp"

using namespace tallyrise;

namespace {

// The text with Western digits, and for Arabic the marks that go with them.
QString westernized(const QString& text, const QLocale& locale) {
    const char16_t zero = locale.zeroDigit().at(0).unicode();
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= zero && c < zero + 10)
            out += QChar(u'0' + (c - zero));
        else if (locale.language() == QLocale::Arabic && c == u'\u066B')
            out += u'.';
        else if (locale.language() == QLocale::Arabic && c == u'\u066C')
            out += u',';
        else if (locale.language() == QLocale::Arabic && c == u'\u066A')
            out += u'%';
        else if (locale.language() == QLocale::Arabic && c == u'\u061C')
            out += u'\u200E';  // the Arabic letter mark before the minus becomes a left-to-right one
        else
            out += text[i];
    }
    return out;
}

}  // namespace

class NumberStyleLocaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesTheSystemLocale_data() {
        QTest::addColumn<QString>("code");
        for (const LanguageInfo& language : supportedLanguages) QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }

    void matchesTheSystemLocale() {
        QFETCH(QString, code);
        const QLocale locale(code);
        const NumberStyle style = numberStyleFor(code.toStdString());
        // Four, five and nine integer digits show the grouping, Spanish's
        // whole four digits and the Indian groups of two.
        for (const double value : {1234.5, 12345.5, 123456789.5, -9960.25, -0.5}) {
            const QString system = westernized(locale.toString(value, 'f', 2), locale);
            QCOMPARE(QString::fromStdString(formatMoney(value, style)), system);
        }
        const QString percentSign = westernized(locale.percent(), locale).remove(u'\u200E');
        const QString written = QString::fromStdString(style.percentBefore + style.percentAfter);
        QVERIFY2(written.contains(percentSign), qPrintable(written + QStringLiteral(" lacks ") + percentSign));
    }
};

QTEST_GUILESS_MAIN(NumberStyleLocaleTest)
#include "number_style_locale_test.moc"
