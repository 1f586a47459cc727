// The verify view on screen over a real run of a small file with a row left
// out for each main reason: the column pickers show what each column holds
// and mark the chosen one; "Rows as read" lists every row with its reading,
// marks the chosen columns, narrows to a search, closes with Escape back to
// its button and exports the same CSV as the tool's --rows-as-read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "table_of.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/models/input_records.hpp"
#include "ui/verify/rows_as_read_panel.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window over tests/fixtures/rows-as-read/mixed.csv, read and run for real.
struct MixedFile {
    MixedFile() {
        ui.session().analysis()->loadFile(readAll(TALLYRISE_FIXTURES "/rows-as-read/mixed.csv").toStdString(),
                                          "mixed.csv");
        ui.session().analysis()->run();
        ui.settle();
    }
    Harness ui{{}, 1280, StartUp{{}, true}};
};

void type(Harness& ui, QQuickItem* field, const QString& text) {
    ui.click(field);
    QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.window(), Qt::Key_Backspace);
    for (const QChar c : text) QTest::keyClick(ui.window(), c.toLatin1());  // ASCII here
    ui.settle();
}

// Opens the view from the data check's button, which has the focus first.
RowsAsReadPanel* openRowsAsRead(Harness& ui, QQuickItem* button) {
    button->forceActiveFocus();
    QMetaObject::invokeMethod(button, "clicked");
    // A missing view fails the caller's check of the panel.
    // Until the view has come in, which gives the search the focus.
    if (!QTest::qWaitFor([&] { return ui.find("rowsAsReadSearch") == ui.window()->activeFocusItem(); }, 2000))
        return nullptr;
    QQuickItem* dialogContent = ui.find("rowsAsReadTable");
    for (QObject* up = dialogContent; up; up = up->parent())
        if (up->objectName() == "rowsAsReadDialog") return up->property("panel").value<RowsAsReadPanel*>();
    return nullptr;
}

}  // namespace

class VerifyViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Localization::instance().applyLanguage("en"); }

    // What the samples take from a column: distinct non-empty values in
    // file order, each cut to its length, and "…" when there are more.
    void samplesAreTheFirstDistinctValuesShortened() {
        const LoadedTable table = test::makeTable(
            "samples.csv", {"a", "b", "c"}, {{"x", "", "one"},
                              {"x", "", "a value far longer than any sample is shown"},
                              {"y", "", "one"},
                              {"", "", "two"},
                              {"z", "", "three"}});
        QCOMPARE(columnSamples(table, 0), QString("x, y, z"));
        QCOMPARE(columnSamples(table, 1), QString());
        QCOMPARE(columnSamples(table, 2), QString("one, a value far longer than\u2026, two, \u2026"));
    }

    void thePickerShowsEachColumnsValuesAndMarksTheChoice() {
        MixedFile fixture;
        Harness& ui = fixture.ui;
        QQuickItem* field = ui.find("field-date");
        QVERIFY(field);
        QMetaObject::invokeMethod(field->property("popup").value<QObject*>(), "open");
        QTRY_VERIFY(!ui.findAll("comboEntry").isEmpty());
        QStringList marked;
        QString dateSamples;
        for (QQuickItem* entry : ui.findAll("comboEntry")) {
            if (entry->property("current").toBool()) marked.append(entry->property("name").toString());
            if (entry->property("name").toString() == "date") dateSamples = entry->property("detailLine").toString();
        }
        QCOMPARE(marked, QStringList{"date"});
        QCOMPARE(dateSamples, QString("2026-01-05, soon, 2026-01-07, \u2026"));
        // The check shows on the chosen entry alone.
        int checks = 0;
        for (QQuickItem* mark : ui.findAll("currentMark")) checks += mark->opacity() > 0 ? 1 : 0;
        QCOMPARE(checks, 1);
    }

    void rowsAsReadListsEveryRowAndNarrowsToASearch() {
        MixedFile fixture;
        Harness& ui = fixture.ui;
        QQuickItem* button = ui.find("rowsAsReadButton");
        QVERIFY(button);
        RowsAsReadPanel* panel = openRowsAsRead(ui, button);
        QVERIFY(panel);
        QTRY_VERIFY(panel->isOpen() && !panel->busy());
        QCOMPARE(panel->totalRows(), 12);
        QCOMPARE(panel->countedRows(), 4);
        QCOMPARE(ui.find("rowsAsReadSummary")->property("text").toString(),
                 QString("4 of 12 rows counted. The columns the report reads are marked."));
        // customer, date, amount, interval and status are the columns read.
        QCOMPARE(ui.findAll("chosenColumnHeader").size(), 5);
        QStringList readings;
        for (QQuickItem* cell : ui.findAll("rowsAsReadCell"))
            if (cell->property("column").toInt() == 1) readings.append(cell->property("shown").toString());
        QVERIFY(readings.contains("Counted"));
        QVERIFY(readings.contains("Left out: No date"));
        QVERIFY(readings.contains("Left out: Status says not paid"));
        QStringList months;
        for (QQuickItem* cell : ui.findAll("rowsAsReadCell"))
            if (cell->property("column").toInt() == 3) months.append(cell->property("shown").toString());
        QVERIFY(months.contains("2026-02 to 2027-01, 12 \u00d7 10.00"));

        // The reasons' words and the file's cells are searched.
        QQuickItem* search = ui.find("rowsAsReadSearch");
        QCOMPARE(ui.window()->activeFocusItem(), search);
        type(ui, search, "amount");
        QCOMPARE(panel->shownRows(), 4);
        QCOMPARE(ui.find("rowsAsReadShown")->property("text").toString(), QString("4 rows match"));
        type(ui, search, "counted");
        QCOMPARE(panel->shownRows(), 4);
        type(ui, search, "SOON");
        QCOMPARE(panel->shownRows(), 1);
        QCOMPARE(panel->rows()->data(panel->rows()->index(0, 0), Qt::DisplayRole).toULongLong(), 4ull);

        // Escape closes the view and gives the focus back to its button.
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ui.find("rowsAsReadTable"));
        QCOMPARE(ui.window()->activeFocusItem(), button);
        QVERIFY(!panel->isOpen());
        QCOMPARE(panel->totalRows(), 0);  // nothing of it is kept once closed
    }

    // The readings are found as the interface's language shows them.
    void theSearchFindsTheReadingsInTheInterfacesLanguage() {
        Localization::instance().applyLanguage("de");
        MixedFile fixture;
        Harness& ui = fixture.ui;
        RowsAsReadPanel* panel = openRowsAsRead(ui, ui.find("rowsAsReadButton"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isOpen() && !panel->busy());
        type(ui, ui.find("rowsAsReadSearch"), "ausgelassen");
        QCOMPARE(panel->shownRows(), 8);
        type(ui, ui.find("rowsAsReadSearch"), "gez");
        QCOMPARE(panel->shownRows(), 4);
    }

    void exportCsvWritesWhatTheToolWrites() {
        MixedFile fixture;
        Harness& ui = fixture.ui;
        RowsAsReadPanel* panel = openRowsAsRead(ui, ui.find("rowsAsReadButton"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isOpen() && !panel->busy());
        ui.click(ui.find("rowsAsReadExport"));
        QTRY_VERIFY(ui.find("saveFileName"));
        QCOMPARE(ui.find("saveFileName")->property("text").toString(), QString("tallyrise-rows-as-read.csv"));
        QTemporaryDir folder;
        const QString target = QDir(folder.path()).filePath("rows.csv");
        type(ui, ui.find("saveFileName"), target);
        ui.click(ui.find("saveButton"));
        QTRY_VERIFY(!ui.find("saveFileName"));
        QCOMPARE(readAll(target), readAll(TALLYRISE_SOURCE_DIR "/tests/cli/explain/rows-as-read.csv"));
    }
};

int runVerifyViewTests(int argc, char** argv) {
    VerifyViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "verify_view_test.moc"
