/*
 * Runs the real main window on a Session for the UI tests, with a fake file dialog and, unless the
 * start settings ask for the real loader, a substitute loader driven by the harness's fields. The
 * constructor builds session, engine and window in that order; tests then find items by object
 * name and click them. Clicks, table loads and width changes end in settle, so their outcome can
 * be read straight afterwards.
 */
#include "ui_harness.hpp"

#include <QTest>

#include "ui/shell/interface_start.hpp"

namespace tallyrise::testing {
namespace {

// A hidden item ends the search of its whole subtree, and a parent is listed before its children.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (!item || !item->isVisible()) return;
    if (item->objectName() == name) found.append(item);
    for (QQuickItem* child : item->childItems()) collect(child, name, found);
}

}  // namespace

void FakeFileDialog::open() {
    ++openCount;
    if (nextFile.isEmpty()) {
        Q_EMIT rejected();
        return;
    }
    // Stored before the signal, because a directly connected handler runs inside the emit and may
    // ask for the file there.
    selected_ = nextFile;
    Q_EMIT accepted();
}

LoadedTable paymentsTable(const std::string& fileName) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 16; ++i) rows.push_back({"acme", "2026-01-05", "100", "month"});
    return makeTable(fileName, {"customer", "date", "amount", "interval"}, rows);
}

Harness::Harness(AnalyzeFunction analyze, int width, const StartUp& start) : tool_(tallyriseTool()) {
    if (analyze) tool_.analyze = std::move(analyze);
    if (start.realLoader) {
        session_ = std::make_unique<Session>(tool_);
    } else {
        session_ = std::make_unique<Session>(tool_, [this](const std::string& bytes, const std::string& name) {
            // Recorded before anything can throw, so refused loads are listed too. nextError takes
            // precedence over nextTable.
            loads.push_back({bytes, name});
            if (duringLoad) duringLoad();
            if (!nextError.empty()) throw FileReadError(nextError);
            return nextTable.value_or(paymentsTable(name));
        });
    }
    session_->setChoiceStore(&choices_);
    engine_ = makeInterfaceEngine();
    // A binding that throws keeps its property's old value without a word
    // but this warning: a screen that quietly shows the wrong thing.
    QObject::connect(engine_.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            if (warning.description().contains(QLatin1String("TypeError")) ||
                warning.description().contains(QLatin1String("ReferenceError")))
                QTest::qFail(qPrintable(warning.toString()), __FILE__, __LINE__);
    });
    // Initial properties apply only to what is loaded afterwards, so they have to be set before
    // load.
    engine_->setInitialProperties({{"session", QVariant::fromValue(session_.get())},
                                   {"fileDialog", QVariant::fromValue<QObject*>(&dialog_)},
                                   {"startFile", start.file}});
    engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Tallyrise/Shell/Main.qml")));
    if (engine_->rootObjects().isEmpty()) qFatal("The root window did not load");
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    window_->resize(width, 1000);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_)) qFatal("The window was not exposed");
    settle();
}

Harness::~Harness() {
    // Bindings that run while the window is torn down do not count.
    QObject::disconnect(engine_.get(), &QQmlEngine::warnings, nullptr, nullptr);
    // The engine was given a plain pointer to the session, so it and its window go first.
    engine_.reset();
    session_.reset();
}

void Harness::setWidth(int width) {
    window_->resize(width, window_->height());
    settle();
}

void Harness::loadTable(LoadedTable table) {
    nextTable = std::move(table);
    // The substitute loader only records these bytes and returns nextTable, which stays set for
    // later loads as well.
    session_->analysis()->loadFile("bytes", nextTable->fileName());
    settle();
}

QQuickItem* Harness::find(const QString& name) const {
    const QList<QQuickItem*> found = findAll(name);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> Harness::findAll(const QString& name) const {
    QList<QQuickItem*> found;
    collect(window_->contentItem(), name, found);
    return found;
}

void Harness::click(QQuickItem* item) {
    if (!item) qFatal("click on a missing item");
    // The press goes to whatever lies at the item's centre, so a covered item may not receive it.
    const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, center.toPoint());
    settle();
}

void Harness::settle() {
    // Lets layouts, polish and Loader rebuilds run.
    QTest::qWait(20);
}

// The item must already belong to a window. Touching edges count as inside: x from 0 to 1280 fits
// a window 1280 wide.
bool whollyInWindow(QQuickItem* item) {
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(0, 0, item->window()->width(), item->window()->height()).contains(shown);
}

}  // namespace tallyrise::testing
