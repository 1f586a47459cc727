// What a path typed into the in-window save dialog names.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "ui/platform/save_path.hpp"

using namespace tallyrise;

// Runs typed texts through resolveSavePath with "csv" as the default extension and compares the
// whole resulting path. The shown folder is a new temporary one for each row, so its name is
// unknown when the rows are built. They hold placeholders instead, which typedPaths swaps for real
// paths before comparing.
class SavePathTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedPaths_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");  // "<dir>" is the shown folder, "~" the home folder
        QTest::newRow("name with its extension") << "report.html" << "<dir>/report.html";
        QTest::newRow("name without one gets the default") << "report" << "<dir>/report.csv";
        QTest::newRow("another extension is kept") << "report.txt" << "<dir>/report.txt";
        QTest::newRow("spaces around are dropped") << "  report.csv " << "<dir>/report.csv";
        QTest::newRow("relative path below the folder") << "sub/report" << "<dir>/sub/report.csv";
        QTest::newRow("full path elsewhere") << "/var/tmp/x.csv" << "/var/tmp/x.csv";
        QTest::newRow("full path without extension") << "/var/tmp/x" << "/var/tmp/x.csv";
        QTest::newRow("home folder") << "~/x.csv" << "~/x.csv";
        // Gains no ".csv", unlike "report" above, because typedPaths creates this folder first.
        QTest::newRow("an existing folder stays a folder") << "existing" << "<dir>/existing";
        QTest::newRow("dots are resolved") << "existing/../y" << "<dir>/y.csv";
        // Spaces alone give an empty result, not the shown folder.
        QTest::newRow("nothing typed") << "   " << "";
    }

    void typedPaths() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("existing"));
        expected.replace("<dir>", dir.path());
        // Swaps just the leading character, so "~/x.csv" becomes the home path followed by
        // "/x.csv".
        if (expected.startsWith('~')) expected.replace(0, 1, QDir::homePath());
        QCOMPARE(resolveSavePath(dir.path(), typed, "csv"), expected);
    }
};

QTEST_MAIN(SavePathTest)
#include "save_path_test.moc"
