// Every text and control edge the theme colours, measured with the WCAG 2.1
// contrast ratio in the light and the dark theme: 4.5:1 for text (the heat
// map's levels included), 3:1 for control borders, the focus ring and marks
// on coloured fills, and a visible edge between a card and the window behind
// it.

#include <QColor>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& color) {
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` with `top` laid on it at `alpha`, as the screens draw tinted boxes.
QColor blend(const QColor& top, double alpha, const QColor& over) {
    return QColor::fromRgbF(float(top.redF() * alpha + over.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + over.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + over.blueF() * (1 - alpha)));
}

constexpr double kText = 4.5;
constexpr double kEdge = 3.0;

struct Pair {
    const char* foreground;
    const char* background;
    double minimum;
    const char* where;
};

// The pairs the screens draw, by role name (status colours included).
const Pair kPairs[] = {
    {"textOnSurface", "surface", kText, "card text"},
    {"textOnSurface", "background", kText, "headings on the window"},
    {"textOnSurface", "surfaceContainerHigh", kText, "menu and drop-down entries"},
    {"textOnSurfaceVariant", "surface", kText, "secondary text on cards"},
    {"textOnSurfaceVariant", "background", kText, "maker line, intro"},
    {"outline", "surface", kText, "hints and placeholders on cards"},
    {"outline", "background", kText, "privacy line, empty state"},
    {"primary", "surface", kText, "outlined button labels"},
    {"primary", "background", kText, "Sample, Printable report, Export CSV"},
    {"textOnPrimary", "primary", kText, "filled button label"},
    {"textOnPrimaryContainer", "primaryContainer", kText, "step badge"},
    {"textOnSecondaryContainer", "secondaryContainer", kText, "selected chip"},
    {"textOnInverseSurface", "inverseSurface", kText, "notice"},
    {"inversePrimary", "inverseSurface", kText, "notice action"},
    {"good", "surface", kText, "good values"},
    {"warn", "surface", kText, "warn values"},
    {"bad", "surface", kText, "bad values"},
    {"textOnGood", "good", kEdge, "check on the loaded badge"},
    {"outline", "surface", kEdge, "control border on cards"},
    {"outline", "background", kEdge, "control border on the window"},
    {"primary", "surface", kEdge, "focus ring on cards"},
    {"primary", "background", kEdge, "focus ring on the window"},
    // The cohort heat map: every level behind the table's text.
    {"textOnSurface", "heat0", kText, "heat map, under 20%"},
    {"textOnSurface", "heat1", kText, "heat map, 20 to 39%"},
    {"textOnSurface", "heat2", kText, "heat map, 40 to 59%"},
    {"textOnSurface", "heat3", kText, "heat map, 60 to 79%"},
    {"textOnSurface", "heat4", kText, "heat map, 80% and more"},
    // Selected table rows.
    {"textOnSecondaryContainer", "secondaryContainer", kText, "selected table row"},
    // The chart tip.
    {"textOnInverseSurface", "inverseSurface", kText, "chart tip"},
};

}  // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;

    std::unique_ptr<QObject> create(const QByteArray& qml) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tallyrise.Theme\n" + qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) qWarning() << component.errorString();
        return object;
    }

    // Every colour role of one theme by name: the scheme's and the status palette's.
    QHash<QString, QColor> roles(bool dark) {
        QHash<QString, QColor> colours;
        const auto schemes = create("SchemeColors {}");
        const auto palette = create(dark ? "StatusPalette { dark: true }" : "StatusPalette { dark: false }");
        const auto heat = create(dark ? "HeatPalette { dark: true }" : "HeatPalette { dark: false }");
        if (!schemes || !palette || !heat) return colours;
        const QObject* scheme = schemes->property(dark ? "dark" : "light").value<QObject*>();
        for (const QObject* source : {scheme, static_cast<const QObject*>(palette.get()),
                                      static_cast<const QObject*>(heat.get())}) {
            const QMetaObject* meta = source->metaObject();
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                const QVariant value = meta->property(i).read(source);
                if (value.metaType().id() == QMetaType::QColor)
                    colours.insert(QString::fromLatin1(meta->property(i).name()), value.value<QColor>());
            }
        }
        return colours;
    }

private Q_SLOTS:
    void initTestCase() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    void pairs_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The pairs the screens draw, and every "textOnX" role over its "X".
    void pairs() {
        QFETCH(bool, dark);
        const QHash<QString, QColor> colours = roles(dark);
        QVERIFY(colours.size() > 30);
        QStringList failures;
        auto check = [&](const QString& fg, const QString& bg, double minimum, const QString& where) {
            QVERIFY2(colours.contains(fg) && colours.contains(bg), qPrintable(fg + " / " + bg));
            const double ratio = contrast(colours[fg], colours[bg]);
            if (ratio < minimum)
                failures << QStringLiteral("%1 on %2 (%3): %4 < %5")
                                .arg(fg, bg, where).arg(ratio, 0, 'f', 2).arg(minimum);
        };
        for (const Pair& pair : kPairs) check(pair.foreground, pair.background, pair.minimum, pair.where);
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            if (!it.key().startsWith(u"textOn")) continue;
            QString base = it.key().mid(6);
            base[0] = base[0].toLower();
            if (colours.contains(base) && it.key() != u"textOnGood") check(it.key(), base, kText, "role pair");
        }
        // The error box: a faint wash of the colour bad behind ordinary text.
        const QColor errorWash = blend(colours["bad"], 0.08, colours["surface"]);
        if (contrast(colours["textOnSurface"], errorWash) < kText) failures << "text in the error box";
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

    // The heat map reads as one scale: each level stands further from the
    // card's colour than the one below it.
    void heatLevelsGrowStronger() {
        for (const bool dark : {false, true}) {
            const QHash<QString, QColor> colours = roles(dark);
            double previous = 1.0;
            for (int level = 0; level < 5; ++level) {
                const double distance = contrast(colours[QStringLiteral("heat%1").arg(level)], colours["surface"]);
                QVERIFY2(distance > previous, qPrintable(QStringLiteral("%1 level %2: %3 after %4")
                                                             .arg(dark ? "dark" : "light").arg(level)
                                                             .arg(distance).arg(previous)));
                previous = distance;
            }
        }
    }

    // A card must stand apart from the window: its edge always, and in the
    // dark theme its fill too, since there the window is nearly black.
    void cardsStandApartFromTheWindow() {
        for (const bool dark : {false, true}) {
            const QHash<QString, QColor> colours = roles(dark);
            const double edge = contrast(colours["outlineVariant"], colours["background"]);
            QVERIFY2(edge >= 1.5, qPrintable(QStringLiteral("card edge %1").arg(edge)));
            if (dark) {
                const double fill = contrast(colours["surface"], colours["background"]);
                QVERIFY2(fill >= 1.25, qPrintable(QStringLiteral("dark card fill %1").arg(fill)));
            }
        }
    }
};

QTEST_MAIN(ThemeContrastTest)
#include "theme_contrast_test.moc"
