// Whether the session bus is at hand, which decides whether the secure store
// and the desktop portal are asked at all: never where asking would make
// D-Bus start a bus daemon that outlives the app. Without one, the program
// turns the bus off for the whole process before Qt's own parts ask for it.
#include <QTemporaryDir>
#include <QTest>

#include "ui/platform/session_bus.hpp"

using tallyrise::declineMissingSessionBus;
using tallyrise::sessionBusAtHand;

class SessionBusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void busAtHand_data() {
        QTest::addColumn<QByteArray>("address");  // null: DBUS_SESSION_BUS_ADDRESS unset
        QTest::addColumn<bool>("userSocket");     // $XDG_RUNTIME_DIR/bus exists
        QTest::addColumn<bool>("atHand");
        QTest::newRow("nothing: a daemon would be started") << QByteArray() << false << false;
        QTest::newRow("no address, the user's socket") << QByteArray() << true << true;
        QTest::newRow("empty address") << QByteArray("") << false << false;
        QTest::newRow("empty address wins over the socket") << QByteArray("") << true << false;
        QTest::newRow("bus turned off") << QByteArray("disabled:") << true << false;
        QTest::newRow("a session's socket") << QByteArray("unix:path=/run/user/1000/bus") << false << true;
        QTest::newRow("an abstract socket") << QByteArray("unix:abstract=/tmp/dbus-Xa1,guid=0f") << false << true;
    }

    void busAtHand() {
        QFETCH(QByteArray, address);
        QFETCH(bool, userSocket);
        QFETCH(bool, atHand);
        QCOMPARE(sessionBusAtHand(address, userSocket), atHand);
    }

    void missingBusIsTurnedOffForTheProcess() {
        QTemporaryDir runtimeDir;  // holds no bus socket
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        declineMissingSessionBus();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
        QVERIFY(!sessionBusAtHand());

        const QByteArray session = "unix:path=" + runtimeDir.path().toLocal8Bit() + "/other-bus";
        qputenv("DBUS_SESSION_BUS_ADDRESS", session);
        declineMissingSessionBus();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), session);
    }
};

QTEST_GUILESS_MAIN(SessionBusTest)
#include "session_bus_test.moc"
