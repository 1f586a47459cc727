// The update check end to end: the real HTTP client against a local server,
// and the top bar's UpdateButton loaded in a window.
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTest>

#include <iterator>
#include <memory>
#include <vector>

#include "ui/update/update_check.hpp"
#include "ui/update/update_fetch.hpp"
#include "ui/platform/url_launcher.hpp"
#include "version_server.hpp"

using namespace tallyrise;
using namespace tallyrise::test;

namespace {

class RecordingLauncher final : public UrlLauncher {
public:
    void openUrl(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

// An address where nothing listens: a port that was free a moment ago.
QUrl closedPortAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
}

// Makes `checker` the one QML sees for the life of this object.
struct Installed {
    explicit Installed(UpdateChecker& checker) { UpdateChecker::install(&checker); }
    ~Installed() { UpdateChecker::install(nullptr); }
};

// A window with a top bar that the test can tear down and build again, the
// way a change of language rebuilds the whole interface.
constexpr char kScene[] = R"(
import QtQuick
import QtQuick.Controls
import Tallyrise.Shell

ApplicationWindow {
    width: 640
    height: 400
    visible: true
    property alias barBuilt: bar.active
    Loader {
        id: bar
        sourceComponent: Row {
            UpdateButton { objectName: "newer"; slug: "newer" }
            UpdateButton { objectName: "missing"; slug: "missing" }
        }
    }
}
)";

// Tears the top bar down and builds it again. The old buttons are deleted
// first, so that looking them up by name finds only the new ones.
void rebuildBar(QObject* root) {
    root->setProperty("barBuilt", false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    root->setProperty("barBuilt", true);
}

// The scene in a fresh engine, as a start or a reload of the interface makes it.
std::unique_ptr<QObject> loadScene(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/update_check_test/Scene.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) qWarning() << component.errorString();
    return root;
}

void click(QQuickWindow* window, QQuickItem* item) {
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

}  // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every way the server can answer, all in flight at once so the two
    // deadline cases share their six seconds.
    void onlyANewerVersionFromASuccessfulAnswerCounts() {
        VersionServer server;
        server.route("newer", {Behaviour::answer, VersionServer::response(200, "1.0.4\n")});
        server.route("same", {Behaviour::answer, VersionServer::response(200, "1.0.3")});
        server.route("build", {Behaviour::answer, VersionServer::response(200, "1.0.3+5")});
        server.route("missing", {Behaviour::answer, VersionServer::response(404, "2.0.0")});
        server.route("silent", {Behaviour::silent, {}});
        server.route("trickle", {Behaviour::trickle, {}});
        server.route("oversized",
                     {Behaviour::answer, VersionServer::response(200, "2.0.0\n" + QByteArray(2000, 'x'))});
        server.route("notText", {Behaviour::answer, VersionServer::response(200, "1.1.0\xff")});
        server.route("markup", {Behaviour::answer, VersionServer::response(200, "2.<b>9</b>.9")});
        // Redirects: within the server they are followed; to another host
        // (here the same machine under another name and port) never.
        server.route("relocated", {Behaviour::answer, VersionServer::response(200, "1.0.4")});
        const QUrl relocated(server.address().toString() + "/downloads/relocated.version");
        server.route("moved", {Behaviour::answer, VersionServer::redirect(relocated)});
        VersionServer elsewhere;
        elsewhere.route("newer", {Behaviour::answer, VersionServer::response(200, "9.9.9")});
        QUrl otherHost(elsewhere.address().toString() + "/downloads/newer.version");
        otherHost.setHost(QStringLiteral("localhost"));
        server.route("elsewhere", {Behaviour::answer, VersionServer::redirect(otherHost)});

        RecordingLauncher launcher;
        UpdateChecker checker(server.address(), launcher);
        UpdateChecker unreachable(closedPortAddress(), launcher);

        struct Expectation {
            UpdateChecker* checker;
            QString slug;
            QString newerVersion;
            bool endsAtDeadline;
        };
        const Expectation expectations[] = {
            {&checker, "newer", "1.0.4", false},
            {&checker, "same", "", false},
            {&checker, "build", "", false},
            {&checker, "missing", "", false},
            {&checker, "silent", "", true},
            {&checker, "trickle", "", true},  // would outlast a timeout that only measures silence
            {&checker, "oversized", "", false},
            {&checker, "notText", "", false},
            {&checker, "markup", "2", false},  // the number only, never the markup
            {&checker, "moved", "1.0.4", false},
            {&checker, "elsewhere", "", false},
            {&unreachable, "tallyrise", "", false},
        };

        QElapsedTimer clock;
        clock.start();
        struct Started {
            UpdateCheckResult* result;
            qint64 finishedAt = -1;
        };
        std::vector<Started> started;
        started.reserve(std::size(expectations));  // the connections below hold references into it
        for (const Expectation& expected : expectations) {
            UpdateCheckResult* result = expected.checker->checkForUpdate(expected.slug);
            QVERIFY(!result->finished());
            Started& entry = started.emplace_back(Started{result});
            connect(result, &UpdateCheckResult::finishedChanged, result,
                    [&clock, &entry] { entry.finishedAt = clock.elapsed(); });
        }
        // Later asks get the same check and send nothing.
        QCOMPARE(checker.checkForUpdate("newer"), started.front().result);

        for (std::size_t i = 0; i < started.size(); ++i) {
            const Expectation& expected = expectations[i];
            QTRY_VERIFY2_WITH_TIMEOUT(started[i].result->finished(), qPrintable(expected.slug + " still pending"),
                                      10000);
            const QString& found = started[i].result->newerVersion();
            QVERIFY2(found == expected.newerVersion, qPrintable(expected.slug + ": offered \"" + found + '"'));
            if (expected.checker == &checker) QCOMPARE(server.requestsFor(expected.slug), 1);
            // The deadline is the whole six seconds, never less.
            if (expected.endsAtDeadline)
                QVERIFY2(started[i].finishedAt >= kUpdateRequestDeadline.count(),
                         qPrintable(expected.slug + QStringLiteral(" ended after %1 ms").arg(started[i].finishedAt)));
        }
        QVERIFY(launcher.opened.isEmpty());
        QCOMPARE(elsewhere.requestsFor("newer"), 0);
    }

    // An answer that is a newer number followed by markup: the dialog names
    // the number as plain text and loads nothing the answer points at.
    void theDialogShowsOnlyTheVersionNumber() {
        VersionServer server;
        const QByteArray pixel = "http://127.0.0.1:" + QByteArray::number(server.address().port()) + "/pixel.png";
        server.route("newer", {Behaviour::answer, VersionServer::response(200, "2.<img src=\"" + pixel +
                                                                                   "\"><a href=\"x\">y</a>")});
        RecordingLauncher launcher;
        UpdateChecker checker(server.address(), launcher);
        Installed installed(checker);
        QQmlEngine engine;
        std::unique_ptr<QObject> root = loadScene(engine);
        QVERIFY(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* newer = window->findChild<QQuickItem*>("newer");
        QTRY_VERIFY(newer->isVisible());

        click(window, newer->findChild<QQuickItem*>("updateButton"));
        auto* dialog = newer->findChild<QObject*>("updateDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto* message = dialog->findChild<QObject*>("updateMessage");
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Version 2 is ready (you have 1.0.3). Download and install it over this one; "
                                "your data and settings stay as they are."));
        QCOMPARE(message->property("textFormat").toInt(), int(Qt::PlainText));
        QTest::qWait(200);  // time for an image request to arrive, were one made
        QCOMPARE(server.requestsForPath("/pixel.png"), 0);
    }

    void buttonShowsANewerVersionAndOffersItsInstaller() {
        VersionServer server;
        server.route("newer", {Behaviour::answer, VersionServer::response(200, "1.0.4\n")});
        RecordingLauncher launcher;
        UpdateChecker checker(server.address(), launcher);
        Installed installed(checker);

        auto engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QObject> root = loadScene(*engine);
        QVERIFY(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());

        // Pending (no event has been handled yet, so no answer can have
        // arrived): nothing shown, no space taken.
        auto* newer = window->findChild<QQuickItem*>("newer");
        QVERIFY(newer);
        QVERIFY(!newer->isVisible());
        QCOMPARE(newer->implicitWidth(), 0.0);

        // Rebuilt while the request is still out, then shown once it answers.
        rebuildBar(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        newer = window->findChild<QQuickItem*>("newer");
        QTRY_VERIFY(newer->isVisible());
        QVERIFY(newer->implicitWidth() > 0);

        auto* missing = window->findChild<QQuickItem*>("missing");
        QTRY_VERIFY(missing->property("check").value<QObject*>()->property("finished").toBool());
        QVERIFY(!missing->isVisible());
        QCOMPARE(missing->implicitWidth(), 0.0);

        auto* dialog = newer->findChild<QObject*>("updateDialog");
        QVERIFY(dialog);
        auto* message = dialog->findChild<QObject*>("updateMessage");
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Version 1.0.4 is ready (you have 1.0.3). Download and install it over this one; "
                                "your data and settings stay as they are."));

        // "Later" closes the dialog and opens nothing.
        click(window, newer->findChild<QQuickItem*>("updateButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(window, dialog->findChild<QQuickItem*>("laterButton"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(launcher.opened.isEmpty());

        // The dialog opens again; "Download update" closes it and opens the
        // installer beside the version file.
        click(window, newer->findChild<QQuickItem*>("updateButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(window, dialog->findChild<QQuickItem*>("downloadButton"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        const QUrl installer(server.address().toString() + QStringLiteral("/downloads/newer-setup.exe"));
        QCOMPARE(launcher.opened, QList<QUrl>{installer});

        // A rebuilt bar shows the known answer at once and asks nobody; so
        // does a new engine, which must leave the checker alive on its way out.
        rebuildBar(root.get());
        QVERIFY(window->findChild<QQuickItem*>("newer")->isVisible());
        root.reset();
        engine = std::make_unique<QQmlEngine>();
        root = loadScene(*engine);
        QVERIFY(root);
        QVERIFY(root->findChild<QQuickItem*>("newer")->isVisible());
        root.reset();
        engine.reset();
        QCOMPARE(checker.checkForUpdate("newer")->newerVersion(), QStringLiteral("1.0.4"));
        QCOMPARE(server.requestsFor("newer"), 1);
        QCOMPARE(server.requestsFor("missing"), 1);
    }
};

QTEST_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
