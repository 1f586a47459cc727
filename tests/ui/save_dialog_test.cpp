// Saving where the platform has no save dialog of its own (as under the
// offscreen platform of these tests): the in-window dialog is a real save
// dialog, takes a full typed path, asks before replacing a file, and the
// notice afterwards names the full path with an action for its folder.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

AnalysisReport smallReport() {
    AnalysisReport report;
    report.cards.push_back({"MRR", Cell::money(100), Tone::neutral});
    report.note = "How the figures were built.";
    report.tables.push_back({TableId::mrrByMonth, "MRR by month", {{"month", "Month"}}, {{Cell::month("2026-01")}}});
    return report;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types `text` into the dialog's name field the way a user does: select all, type.
void typeName(Harness& ui, const QString& text) {
    QQuickItem* field = ui.find("saveFileName");
    QVERIFY(field);
    ui.click(field);
    QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) QTest::keyClick(ui.window(), c.toLatin1());  // paths here are ASCII
    ui.settle();
}

}  // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private Q_SLOTS:
    void typedFullPathIsSavedAndNoticedWithItsFolder() {
        const AnalysisReport report = smallReport();
        Harness ui([report](const TableMap&, const OptionValues&) { return report; });
        ui.loadTable(paymentsTable());
        ui.session().analysis()->run();
        ui.settle();

        ui.click(ui.find("exportButton"));
        QQuickItem* title = ui.find("saveDialogTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString("Save File"));
        QCOMPARE(ui.find("saveButton")->property("text").toString(), QString("Save"));
        QCOMPARE(ui.find("saveFileName")->property("text").toString(), QString("tallyrise-mrr-by-month.csv"));

        // A full path into another folder, without the extension.
        const QString target = folder.filePath("monthly");
        typeName(ui, target);
        ui.click(ui.find("saveButton"));
        QTRY_VERIFY(!ui.find("saveFileName"));
        QCOMPARE(readAll(target + ".csv"), QByteArray("Month\r\n2026-01\r\n"));

        QQuickItem* notice = ui.find("notice");
        QVERIFY(notice);
        QCOMPARE(notice->property("text").toString(), "MRR by month saved.\n" + target + ".csv");
        QQuickItem* action = ui.find("noticeAction");
        QVERIFY(action);
        QCOMPARE(action->property("text").toString(), QString("Open folder"));
    }

    void anExistingFileIsReplacedOnlyAfterAsking() {
        const AnalysisReport report = smallReport();
        Harness ui([report](const TableMap&, const OptionValues&) { return report; });
        ui.loadTable(paymentsTable());
        ui.session().analysis()->run();
        ui.settle();
        const QString target = folder.filePath("kept.csv");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        ui.click(ui.find("exportButton"));
        typeName(ui, target);
        ui.click(ui.find("saveButton"));
        QTRY_VERIFY(ui.find("replaceText"));
        QCOMPARE(ui.find("replaceText")->property("text").toString(),
                 QString("kept.csv already exists. Do you want to replace it?"));
        // Declining keeps the file and the dialog.
        ui.click(ui.find("keepButton"));
        QTRY_VERIFY(!ui.find("replaceText"));
        QVERIFY(ui.find("saveFileName"));
        QCOMPARE(readAll(target), QByteArray("old"));

        ui.click(ui.find("saveButton"));
        QTRY_VERIFY(ui.find("replaceText"));
        ui.click(ui.find("replaceButton"));
        QTRY_VERIFY(!ui.find("saveFileName"));
        QCOMPARE(readAll(target), QByteArray("Month\r\n2026-01\r\n"));
    }

    void cancellingSavesNothingAndSaysNothing() {
        const AnalysisReport report = smallReport();
        Harness ui([report](const TableMap&, const OptionValues&) { return report; });
        ui.loadTable(paymentsTable());
        ui.session().analysis()->run();
        ui.settle();
        ui.click(ui.find("printButton"));
        QVERIFY(ui.find("saveFileName"));
        typeName(ui, folder.filePath("never.html"));
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ui.find("saveFileName"));
        QVERIFY(!QFile::exists(folder.filePath("never.html")));
        QVERIFY(!ui.find("notice"));
    }
};

int runSaveDialogTests(int argc, char** argv) {
    SaveDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_dialog_test.moc"
