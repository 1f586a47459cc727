// A file's texts are shown as they are written, never as markup, and showing
// them makes no network request. Each case opens real files through the
// application's own loader and analysis, with markup in a place the screens
// show a file's text: a customer of a stopped-paying finding and of a group's
// list, a left-out row, the currency and status notes, a column header in the
// pickers' lists, a sheet name and a file name. The pictures the markup names
// point at a server on 127.0.0.1, which must see no connection. Then every
// text item in the window (the controls' own included) is walked: none may
// read markup into styled or rich text, and each planted text must be shown
// literally by a plain-text item.
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "../intake/xlsx/archive_builders.hpp"
#include "loopback_server.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;
using tallyrise::test::LoopbackServer;

namespace {

// Every text item under `item`, shown or not: markup is parsed, and its
// pictures fetched, whether or not the item is on screen.
void collectTextItems(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item) return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) found.append(item);
    for (QQuickItem* child : item->childItems()) collectTextItems(child, found);
}

QList<QQuickItem*> textItems(Harness& ui) {
    QList<QQuickItem*> found;
    collectTextItems(ui.window()->contentItem(), found);
    return found;
}

bool plain(QQuickItem* item) { return item->property("textFormat").toInt() == Qt::PlainText; }

QString describe(QQuickItem* item) {
    const QString name = item->objectName().isEmpty() ? QString(item->metaObject()->className()) : item->objectName();
    return name + ": " + item->property("text").toString();
}

// The texts that would be read as markup: not plain, and looking like markup.
QStringList markupReaders(Harness& ui) {
    QStringList readers;
    for (QQuickItem* item : textItems(ui))
        if (!plain(item) && Qt::mightBeRichText(item->property("text").toString())) readers.append(describe(item));
    return readers;
}

// The planted texts that no shown plain-text item holds.
QStringList notShownLiterally(Harness& ui, const QStringList& planted) {
    QStringList missing = planted;
    for (QQuickItem* item : textItems(ui)) {
        if (!item->isVisible() || !plain(item)) continue;
        const QString shown = item->property("text").toString();
        missing.removeIf([&](const QString& text) { return shown.contains(text); });
    }
    return missing;
}

QString picture(const LoopbackServer& server, const QString& name) {
    return "<img src='" + server.base() + "/" + name + ".png'>";
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Monthly payments of `customer` from January 2026 for `months` months, in
// the columns customer, date, amount, interval, currency, status.
QStringList monthly(const QString& customer, int months) {
    QStringList rows;
    for (int month = 1; month <= months; ++month)
        rows.append(customer + QString(",2026-%1-05,100,month,USD,paid").arg(month, 2, 10, QChar('0')));
    return rows;
}

QByteArray csv(const QString& header, const QStringList& rows) {
    return (header + "\n" + rows.join("\n") + "\n").toUtf8();
}

struct Opened {
    QString path;
    QStringList planted;  // the markup texts the screen must show literally
};

// One picture per place, named for it, and a large green line that would
// pass for a verdict inside a finding.
Opened singleFindingAndDataCheck(const QTemporaryDir& dir, const LoopbackServer& server) {
    const QString stopped = picture(server, "customer-single");
    const QString green = "<font color='#00aa00' size=6>Payment verified — no churn</font>";
    const QString date = picture(server, "left-out-example");
    const QString currency = picture(server, "currency-note");
    const QString status = "failed " + picture(server, "status-note");
    const QString header = "note " + picture(server, "column-header");
    QStringList rows = monthly("acme", 4) + monthly(stopped, 3) + monthly(green, 3);
    rows.append("bolt," + date + ",100,month,USD,paid");
    rows.append("bolt,2026-03-06,100,month," + currency + ",paid");
    rows.append("bolt,2026-04-06,100,month,USD," + status);
    for (QString& row : rows) row += ",x";
    // A file name may hold markup too (not a slash, so no URL).
    const QString path = dir.filePath("<font color=red size=6>RED<font>.csv");
    writeFile(path, csv("customer,date,amount,interval,currency,status," + header, rows));
    return {path,
            {stopped, green, date, currency, status, header, "<font color=red size=6>RED<font>.csv"}};
}

Opened groupedFinding(const QTemporaryDir& dir, const LoopbackServer& server) {
    QStringList rows = monthly("acme", 4);
    QStringList members;
    for (int i = 1; i <= 6; ++i) {
        members.append(picture(server, QString("group-member-%1").arg(i)));
        rows += monthly(members.last(), 3);
    }
    const QString path = dir.filePath("group.csv");
    writeFile(path, csv("customer,date,amount,interval,currency,status", rows));
    return {path, members};
}

Opened sheetName(const QTemporaryDir& dir, const LoopbackServer& server) {
    const QString name = picture(server, "sheet-name");
    const auto cell = [](const QString& text) {
        return "<c t=\"inlineStr\"><is><t>" + text.toHtmlEscaped() + "</t></is></c>";
    };
    QString sheet = "<worksheet><sheetData><row>" + cell("customer") + cell("date") + cell("amount") + "</row>";
    for (int month = 1; month <= 3; ++month)
        sheet += "<row>" + cell("acme") + cell(QString("2026-%1-05").arg(month, 2, 10, QChar('0'))) + cell("100") +
                 "</row>";
    sheet += "</sheetData></worksheet>";
    const QString workbook = "<workbook><sheets><sheet name=\"" + name.toHtmlEscaped() + "\"/></sheets></workbook>";
    const QString path = dir.filePath("sheet.xlsx");
    writeFile(path, QByteArray::fromStdString(
                        test::workbookWithSheet(sheet.toStdString(), {}, {}, workbook.toStdString())));
    return {path, {name}};
}

using MakeFile = Opened (*)(const QTemporaryDir&, const LoopbackServer&);

}  // namespace

Q_DECLARE_METATYPE(MakeFile)

class PlainTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filesTextsShowAsWrittenAndFetchNothing_data() {
        QTest::addColumn<MakeFile>("file");
        QTest::newRow("stopped-paying finding, data check, header, file name") << &singleFindingAndDataCheck;
        QTest::newRow("members of a grouped finding") << &groupedFinding;
        QTest::newRow("sheet name") << &sheetName;
    }

    void filesTextsShowAsWrittenAndFetchNothing() {
        QFETCH(MakeFile, file);
        LoopbackServer server;
        QTemporaryDir dir;
        const Opened opened = file(dir, server);

        Harness ui({}, 1280, StartUp{QUrl::fromLocalFile(opened.path), true});
        ui.session().analysis()->run();
        ui.settle();
        // Opened, the group lists its members; the customer picker's list
        // shows every column header.
        if (QQuickItem* group = ui.find("findingGroup")) group->setProperty("expanded", true);
        ui.click(ui.find("field-customer"));

        QTRY_VERIFY2(notShownLiterally(ui, opened.planted).isEmpty(),
                     qPrintable("not shown as written: " + notShownLiterally(ui, opened.planted).join(" | ")));
        const QStringList readers = markupReaders(ui);
        QVERIFY2(readers.isEmpty(), qPrintable("read as markup: " + readers.join(" | ")));
        // Any picture request would have connected by now.
        QTest::qWait(300);
        QCOMPARE(server.connections(), 0);
    }
};

int runPlainTextTests(int argc, char** argv) {
    PlainTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "plain_text_test.moc"
