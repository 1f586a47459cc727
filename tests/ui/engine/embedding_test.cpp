// What the Windows program relies on when it embeds the interface, checked on
// any platform: the interface builds its root window hidden, with the main
// window's title and size, and the first-frame notice comes exactly once,
// whether or not the window can be seen.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "ui/platform/first_frame.hpp"
#include "ui/shell/interface_start.hpp"

using namespace tallyrise;

class EmbeddingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void interfaceStartsHiddenWithTheMainWindowsTitleAndSize() {
        std::unique_ptr<RunningInterface> running = startInterface(QCoreApplication::arguments());
        QVERIFY(running);
        QVERIFY(running->session);
        QVERIFY(running->window);
        QCOMPARE(running->window->title(), QStringLiteral("Tallyrise"));
        QCOMPARE(running->window->size(), QSize(1280, 720));
        QVERIFY(!running->window->isVisible());
        QCOMPARE(running->window->property("session").value<Session*>(), running->session.get());
    }

    // The platform appends the application's display name to a window title
    // that does not already end with it; the title bar must name it once.
    void titleBarNamesTheApplicationOnce() {
        std::unique_ptr<RunningInterface> running = startInterface(QCoreApplication::arguments());
        QVERIFY(running);
        QVERIFY(running->window->title().endsWith(QGuiApplication::applicationDisplayName()));
    }

    void hiddenWindowReportsOnceAfterAnOffscreenFrame() {
        std::unique_ptr<RunningInterface> running = startInterface(QCoreApplication::arguments());
        QVERIFY(running);
        int calls = 0;
        callOnFirstFrame(running->window, [&calls] { ++calls; });
        QCOMPARE(calls, 0);  // never from inside the call: the host is not ready for it yet
        QTRY_COMPARE(calls, 1);
        QVERIFY(!running->window->isVisible());
        // A later frame of the same window does not call it again.
        running->window->show();
        QTest::qWait(200);
        QCOMPARE(calls, 1);
    }

    void shownWindowReportsAfterItsFrameIsSwapped() {
        std::unique_ptr<RunningInterface> running = startInterface(QCoreApplication::arguments());
        QVERIFY(running);
        running->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(running->window));
        QSignalSpy swapped(running->window, &QQuickWindow::frameSwapped);
        int calls = 0;
        int swapsSeen = -1;
        callOnFirstFrame(running->window, [&] {
            ++calls;
            swapsSeen = swapped.count();
        });
        QTRY_COMPARE(calls, 1);
        QVERIFY(swapsSeen >= 1);
        QTest::qWait(100);
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(EmbeddingTest)
#include "embedding_test.moc"
