// The interface's QML engines reach no server: pictures and script requests
// that name a URL fail at once, and a listening server on this machine sees
// no connection. The same scene on a plain engine does connect, which shows
// that the server would have seen one.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

#include "ui/platform/refused_network.hpp"
#include "loopback_server.hpp"

using namespace tallyrise;
using tallyrise::test::LoopbackServer;

namespace {

// A picture and a script request, both at `base`; `done` turns true once
// both have failed.
const char* const kScene = R"(
import QtQuick
Item {
    property string base
    property bool requestFailed: false
    readonly property bool done: picture.status === Image.Error && requestFailed
    Image { id: picture; source: parent.base + "/picture.png" }
    Component.onCompleted: {
        const request = new XMLHttpRequest()
        request.onreadystatechange = () => {
            if (request.readyState === XMLHttpRequest.DONE) requestFailed = request.status === 0
        }
        request.open("GET", base + "/data.json")
        request.send()
    }
}
)";

std::unique_ptr<QObject> loadScene(QQmlEngine& engine, const QString& base) {
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/scene.qml")));
    std::unique_ptr<QObject> scene(component.createWithInitialProperties({{"base", base}}));
    if (!scene) qFatal("%s", qPrintable(component.errorString()));
    return scene;
}

}  // namespace

class RefusedNetworkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusingEngineReachesNoServer() {
        LoopbackServer server;
        QQmlEngine engine;
        refuseNetworkRequests(engine);
        const auto scene = loadScene(engine, server.base());
        QTRY_VERIFY_WITH_TIMEOUT(scene->property("done").toBool(), 5000);
        // Anything under way would have connected by now.
        QTest::qWait(200);
        QCOMPARE(server.connections(), 0);
    }

    void plainEngineDoesConnect() {
        LoopbackServer server;
        QQmlEngine engine;
        const auto scene = loadScene(engine, server.base());
        QTRY_VERIFY_WITH_TIMEOUT(server.connections() >= 2, 5000);
    }
};

QTEST_MAIN(RefusedNetworkTest)
#include "refused_network_test.moc"
