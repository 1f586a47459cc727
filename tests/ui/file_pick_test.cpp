// The file pick through a fake dialog: a file above the limit gives the
// 4-second notice and loads nothing; cancelling does nothing; a picked or
// dropped file reaches the session's loadFile with its name and bytes;
// the dialog starts in the last file's folder.
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include "ui/session/table_file_picker.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

// Drives the file button, Ctrl+O and a drop on the window through Harness, whose fake dialog
// answers with nextFile, and reads what arrived from ui.loads. Fixture files go into a
// QTemporaryDir that is declared before the Harness, because its destructor deletes the folder.
// Loads are awaited with QTRY macros, which keep the event loop turning until the condition holds
// or the time is up.
QString writeFile(const QTemporaryDir& dir, const QString& name, qint64 size, const QByteArray& content = {}) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the fixture file");
    // Content takes precedence and size is then ignored, so callers with content pass 0. Without
    // content the file is stretched to size bytes, which needs no 20 MB buffer in memory.
    if (!content.isEmpty()) file.write(content);
    else file.resize(size);
    return file.fileName();
}

}  // namespace

class FilePickTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tooLargeFileGivesTheNoticeAndLoadsNothing() {
        QTemporaryDir dir;
        Harness ui;
        ui.loadTable(paymentsTable());
        // Empties the record after the setup, so the later check for no loads speaks only of the
        // oversized pick.
        ui.loads.clear();
        // The limit is 20 * 1024 * 1024 = 20,971,520 bytes; one byte more is the smallest size
        // that is refused.
        ui.dialog().nextFile = QUrl::fromLocalFile(writeFile(dir, "big.csv", 20'971'521));
        ui.click(ui.find("fileButton"));
        QCOMPARE(ui.dialog().openCount, 1);
        QQuickItem* notice = ui.find("notice");
        QVERIFY(notice);
        QCOMPARE(notice->property("text").toString(), QString("The file is larger than 20 MB."));
        QVERIFY(ui.loads.empty());
        // The refused pick must leave the table that was loaded before it in place.
        QCOMPARE(ui.session().input()->loadedTables().at("pay")->fileName(), std::string("sample-pay.csv"));
        // It closes by itself after 4 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!ui.find("notice"), 5000);
    }

    void fileOfExactlyTheLimitIsRead() {
        QTemporaryDir dir;
        Harness ui;
        // Exactly at the limit, so the size check has to refuse only what is above it, not what
        // equals it.
        ui.dialog().nextFile = QUrl::fromLocalFile(writeFile(dir, "edge.csv", 20'971'520));
        ui.click(ui.find("fileButton"));
        QTRY_COMPARE(ui.loads.size(), std::size_t(1));
        QCOMPARE(ui.loads[0].bytes.size(), std::size_t(20'971'520));
        QVERIFY(!ui.find("notice"));
    }

    void theDialogStartsInTheLastFilesFolder() {
        QTemporaryDir dir;
        Harness ui;
        ui.click(ui.find("fileButton"));
        // Nothing opened yet: the documents folder, or home; never the working folder.
        const QUrl first = ui.dialog().currentFolder;
        QVERIFY(first.isLocalFile());
        // An empty list of recent files makes startFolder fall back to its default folder.
        QCOMPARE(first, TableFilePicker::startFolder({}));
        QVERIFY(first.toLocalFile() != QDir::currentPath());

        ui.dialog().nextFile = QUrl::fromLocalFile(writeFile(dir, "pay.csv", 100));
        ui.click(ui.find("fileButton"));
        // The next opening takes its folder from the recent files, so the test waits until the
        // pick has entered them.
        QTRY_COMPARE(ui.session().kept()->recentFiles().size(), 1);
        // With nextFile cleared the dialog opens as if cancelled, which shows its start folder
        // without another load.
        ui.dialog().nextFile.clear();
        ui.click(ui.find("fileButton"));
        QCOMPARE(ui.dialog().currentFolder, QUrl::fromLocalFile(QFileInfo(dir.path()).absoluteFilePath()));
        // A recent file whose folder is gone gives way to the next one.
        QCOMPARE(TableFilePicker::startFolder({"/no/such/folder/a.csv", dir.filePath("b.csv")}),
                 QUrl::fromLocalFile(QFileInfo(dir.path()).absoluteFilePath()));
    }

    void cancellingDoesNothing() {
        Harness ui;
        ui.click(ui.find("fileButton"));
        QCOMPARE(ui.dialog().openCount, 1);
        QVERIFY(ui.loads.empty());
        QVERIFY(!ui.find("notice"));
        QVERIFY(!ui.session().input()->isReady());
    }

    void pickedFileIsLoadedWithItsNameAndBytes() {
        QTemporaryDir dir;
        Harness ui;
        ui.dialog().nextFile = QUrl::fromLocalFile(writeFile(dir, "payments.csv", 0, "customer,date,amount\n"));
        // Uses the shortcut instead of the button, so this way in is covered too.
        QTest::keyClick(ui.window(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(ui.loads.size(), std::size_t(1));
        QCOMPARE(ui.loads[0].fileName, std::string("payments.csv"));
        QCOMPARE(ui.loads[0].bytes, std::string("customer,date,amount\n"));
        QTRY_VERIFY(ui.session().input()->isReady());
    }

    void droppedFileLoadsLikeAPick() {
        QTemporaryDir dir;
        Harness ui;
        const QString path = writeFile(dir, "dropped.tsv", 0, "a\tb\n1\t2\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint middle(ui.window()->width() / 2, ui.window()->height() / 2);
        // The enter event goes first, as in a real drag. Both events hold only a pointer to data,
        // which is still alive because sendEvent delivers before it returns.
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ui.window(), &enter);
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ui.window(), &drop);
        QTRY_COMPARE(ui.loads.size(), std::size_t(1));
        QCOMPARE(ui.loads[0].fileName, std::string("dropped.tsv"));
    }
};

// qExec returns 0 when no test failed, so any other result marks the run as failed.
int runFilePickTests(int argc, char** argv) {
    FilePickTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_pick_test.moc"
