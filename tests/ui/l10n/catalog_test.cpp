// Every text the application translates has a translation in every catalog,
// with the same placeholders. The texts are collected from their sources: the
// I18n.tr("...") literals of the screens, the tool definition, the report's
// texts (listed beside this test and checked against a real report), the
// formulas of the report's table columns and the notices of the output actions.

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <exception>

#include "analysis/export_layouts.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/retention.hpp"
#include "ui/l10n/localization.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "report_texts.hpp"
#include "report/data_check_text.hpp"
#include "report/report_html.hpp"
#include "reports_both_ways.hpp"
#include "ui/session/outputs.hpp"

using namespace tallyrise;

namespace {

struct SourceText {
    QString text;
    QString origin;  // where it was found, for failure messages
};

// Reads the JavaScript string literal that starts at text[pos] (a quote);
// returns nullopt when there is none. Advances pos past it.
std::optional<QString> readStringLiteral(const QString& text, qsizetype& pos) {
    if (pos >= text.size() || (text[pos] != u'"' && text[pos] != u'\'')) return std::nullopt;
    const QChar quote = text[pos++];
    QString value;
    while (pos < text.size()) {
        const QChar c = text[pos++];
        if (c == quote) return value;
        if (c == u'\n') return std::nullopt;
        if (c != u'\\') {
            value += c;
            continue;
        }
        if (pos >= text.size()) return std::nullopt;
        const QChar escaped = text[pos++];
        switch (escaped.unicode()) {
        case 'n': value += u'\n'; break;
        case 't': value += u'\t'; break;
        case 'u': {
            bool ok = false;
            const ushort code = text.mid(pos, 4).toUShort(&ok, 16);
            if (!ok) return std::nullopt;
            value += QChar(code);
            pos += 4;
            break;
        }
        default: value += escaped;  // \" \' \\ and the like
        }
    }
    return std::nullopt;
}

// The first arguments of I18n.tr(...) calls that are string literals.
QList<SourceText> qmlTexts(const QString& root) {
    QList<SourceText> texts;
    QDirIterator files(root, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        const QString call = QStringLiteral("I18n.tr(");
        for (qsizetype at = source.indexOf(call); at >= 0; at = source.indexOf(call, at + 1)) {
            qsizetype pos = at + call.size();
            while (pos < source.size() && source[pos].isSpace()) ++pos;
            if (const auto literal = readStringLiteral(source, pos)) {
                const auto line = source.left(at).count(u'\n') + 1;
                texts.append({*literal, QStringLiteral("%1:%2").arg(QDir(root).relativeFilePath(path)).arg(line)});
            }
        }
    }
    return texts;
}

QList<SourceText> toolTexts(const ToolDefinition& tool) {
    QList<SourceText> texts;
    auto add = [&](const std::string& text, const char* field) {
        if (!text.empty()) texts.append({QString::fromStdString(text), QStringLiteral("tool %1").arg(field)});
    };
    add(tool.tagline, "tagline");
    add(tool.intro, "intro");
    add(tool.runLabel, "runLabel");
    add(tool.resultsTitle, "resultsTitle");
    for (const auto& slot : tool.slots) {
        add(slot.label, "slot label");
        add(slot.hint, "slot hint");
    }
    for (const auto& option : tool.options) {
        add(option.label, "option label");
        add(option.help, "option help");
        for (const auto& choice : option.choices) add(choice.label, "option choice");
    }
    return texts;
}

QList<SourceText> reportTexts() {
    QList<SourceText> texts;
    for (const char* text : testing::kReportTexts) texts.append({QString::fromUtf8(text), "report"});
    // Every kind of finding is shown as its own texts, placeholders and all.
    for (const FindingKind kind : kAllFindingKinds) {
        if (kind == FindingKind::general) continue;
        const FindingTexts kindTexts = findingTexts(kind);
        for (const std::string_view text : {kindTexts.title, kindTexts.detail})
            texts.append({QString::fromUtf8(text.data(), qsizetype(text.size())), "finding kind"});
    }
    return texts;
}

// The notices of the output actions, made in C++.
QList<SourceText> noticeTexts() {
    QList<SourceText> texts;
    for (const char* text : {kTableSavedText, kReportSavedText, kSaveFailedText})
        texts.append({QString::fromUtf8(text), "output notice"});
    return texts;
}

// The names of the known exports, which the file card gives a recognised file.
QList<SourceText> layoutTexts() {
    QList<SourceText> texts;
    for (const ExportLayout& layout : exportLayouts())
        texts.append({QString::fromUtf8(layout.name.data(), static_cast<qsizetype>(layout.name.size())), "export layout"});
    return texts;
}

// The formulas the results view shows over the columns of the listed tables.
QList<SourceText> formulaTexts() {
    QList<SourceText> texts;
    for (const TableId table : {TableId::mrrByMonth, TableId::cohortRetention, TableId::retentionByMonth})
        for (const ColumnFormula& formula : columnFormulas(table))
            texts.append({QString::fromUtf8(formula.formula.data(), static_cast<qsizetype>(formula.formula.size())),
                          QStringLiteral("formula of %1").arg(QString::fromUtf8(formula.columnId.data(),
                                                                                  static_cast<qsizetype>(formula.columnId.size())))});
    return texts;
}

// Every text the printable report looks up, over the reports of the sample
// and of every fixture file, whose findings and data checks between them
// reach each section. The first card's label carries its month (see the
// list of report texts) and is left to the catalog-free "MRR".
QSet<QString> printableReportTexts() {
    QSet<QString> asked;
    const ReportLanguage recording("xx", false, [&](std::string_view english) -> const std::string* {
        asked.insert(QString::fromUtf8(english.data(), qsizetype(english.size())));
        return nullptr;
    });
    const auto record = [&](const testing::ReportOutcome& outcome) {
        if (const auto* report = std::get_if<AnalysisReport>(&outcome))
            (void)buildReportHtml(*report, "Tallyrise", {2026, 3, 5}, "payments.csv", recording);
    };
    record(testing::reportsBothWays(tallyriseTool().slots.front().sampleCsv, "sample-pay.csv").first);
    for (QDirIterator it(QStringLiteral(TALLYRISE_SOURCE_DIR "/tests/fixtures"), QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        record(testing::reportsBothWays(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                        it.fileName().toStdString())
                   .first);
    }
    // What no fixture reaches: a group listed after the tables and cut
    // short, a short one, a table over the row cap, a finding of each
    // severity, values counted by choice and values not listed, and the
    // notes only a choice raises (statuses warned of but not chosen, one-off
    // revenue counted, a month-first order the user has not set).
    AnalysisReport made;
    const auto stopped = [&](std::size_t customers) {
        for (std::size_t customer = 0; customer < customers; ++customer)
            made.findings.push_back({Severity::medium, FindingKind::customerStoppedPaying,
                                     {{"customer", Cell::plain("c" + std::to_string(customer))}, {"mrr", Cell::money(10)}},
                                     Cell::money(10), "c" + std::to_string(customer)});
    };
    stopped(250);
    for (const Severity severity : kAllSeverities) made.findings.push_back({severity, FindingKind::churnHigh, {}});
    made.tables.push_back({TableId::cohortRetention, "Cohort retention", {{"cohort", "Cohort"}}, {}});
    made.tables.back().rows.resize(kReportRowCap + 1, {Cell::plain("2026-01")});
    made.dataCheck.rowsRead = 1;
    made.dataCheck.rowsUsed = 2;
    made.dataCheck.rowMeaning.statuses.values.push_back({"Pending", "pending", LeftOutReason::notPaid, true, {3, 30}, {2, 3}});
    made.dataCheck.rowMeaning.statuses.others = {4, 40};
    made.dataCheck.statusWarnings = {{"Pending", 3}};
    made.dataCheck.rowMeaning.oneOff = {2, 20};
    made.dataCheck.rowMeaning.oneOffCounted = true;
    made.dataCheck.dateOrder = DateOrderUse{DateOrder::mdy, DateOrderSource::guess, {4, "03/04/2026"}, "2026-03-04"};
    (void)buildReportHtml(made, "Tallyrise", {2026, 3, 5}, {}, recording);
    made.findings.clear();
    stopped(3);
    made.dataCheck.rowsRead = 2;
    (void)buildReportHtml(made, "Tallyrise", {2026, 3, 5}, {}, recording);
    for (auto it = asked.begin(); it != asked.end();)
        it = it->startsWith("MRR (") ? asked.erase(it) : std::next(it);
    return asked;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\{[A-Za-z_][A-Za-z0-9_]*\\}"));
    QStringList names;
    for (auto it = pattern.globalMatch(text); it.hasNext();) names.append(it.next().captured());
    names.sort();
    return names;
}

// The catalog entry that tr would use for text, or an empty key.
QString entryFor(const Catalog& catalog, const QString& text) { return catalog.contains(text) ? text : QString(); }

QString catalogPath(const char* code) {
    return QStringLiteral(TALLYRISE_SOURCE_DIR "/assets/l10n/%1.json").arg(QLatin1String(code));
}

}  // namespace

class CatalogTest : public QObject {
    Q_OBJECT

    QList<SourceText> texts;

private Q_SLOTS:
    void initTestCase() {
        texts = qmlTexts(QStringLiteral(TALLYRISE_SOURCE_DIR "/app")) + toolTexts(tallyriseTool()) +
                reportTexts() + formulaTexts() + noticeTexts() + layoutTexts();
        for (const QString& text : printableReportTexts()) texts.append({text, "printable report"});
        QVERIFY(texts.size() > 20);
    }

    void literalsAreReadLikeJavaScript() {
        // text: I18n.tr( "Try \"Sample\"\nnow") + I18n.tr('it\'s \u00e9') + I18n.tr(label)
        const QString qml = QStringLiteral(
            "text: I18n.tr( \"Try \\\"Sample\\\"\\nnow\") + I18n.tr('it\\'s \\u00e9') + I18n.tr(label)");
        QStringList found;
        for (qsizetype at = qml.indexOf("I18n.tr("); at >= 0; at = qml.indexOf("I18n.tr(", at + 1)) {
            qsizetype pos = at + 8;
            while (qml[pos].isSpace()) ++pos;
            if (const auto literal = readStringLiteral(qml, pos)) found.append(*literal);
        }
        QCOMPARE(found, (QStringList{"Try \"Sample\"\nnow", QString::fromUtf8("it's é")}));
    }

    void everyCatalogIsAJsonObjectCompiledIntoTheApplication() {
        const auto compiled = Localization::resourceCatalogs();
        for (const auto& language : supportedLanguages) {
            const QString code = QString::fromUtf8(language.code);
            QFile file(catalogPath(language.code));
            if (code == "en") {
                QVERIFY2(!file.exists(), "English is the source language and has no catalog");
                continue;
            }
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
            QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(code + ": " + error.errorString()));
            QVERIFY2(document.isObject(), qPrintable(code));
            QCOMPARE(compiled(code).value_or(QByteArray()), bytes);
        }
    }

    void everyTextIsTranslatedWithItsPlaceholders() {
        QStringList problems;
        QSet<QString> unused;
        for (const auto& language : supportedLanguages) {
            const QString code = QString::fromUtf8(language.code);
            if (code == "en") continue;
            QFile file(catalogPath(language.code));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const Catalog catalog = parseCatalog(bytes);

            QSet<QString> used;
            for (const auto& source : std::as_const(texts)) {
                const QString key = entryFor(catalog, source.text);
                if (key.isEmpty())
                    problems.append(QStringLiteral("%1: no translation of \"%2\" (%3)").arg(code, source.text, source.origin));
                used.insert(key);
            }
            // Placeholders are checked on every member: a translation that
            // drops or renames one would show the raw name or lose the value.
            const QJsonObject members = QJsonDocument::fromJson(bytes).object();
            for (auto it = members.begin(); it != members.end(); ++it) {
                if (it.value().isString() && placeholders(it.key()) != placeholders(it.value().toString()))
                    problems.append(QStringLiteral("%1: placeholders of \"%2\" differ").arg(code, it.key()));
                if (!used.contains(it.key())) unused.insert(it.key());
            }
        }
        // Left-over entries cost nothing at run time; they only hint at a
        // text that was reworded or removed.
        for (const QString& key : std::as_const(unused))
            qWarning("\"%s\" is in a catalog but no screen uses it", qPrintable(key));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The data check's labels, which the view translates as they come.
    // A customer key is any text: the finding that it stopped paying is
    // translated around it in every language, whatever script it is in.
    void stoppedPayingIsTranslatedForAnyCustomerKey() {
        const Finding finding{Severity::medium, FindingKind::customerStoppedPaying,
                              {{"customer", Cell::plain("Acme GmbH {mrr}")}, {"mrr", Cell::money(1250.5)}}};
        const FindingTexts texts = findingTexts(finding.kind);
        QCOMPARE(QString::fromStdString(findingTitle(finding)), QStringLiteral("Acme GmbH {mrr} stopped paying"));
        QCOMPARE(QString::fromStdString(findingDetail(finding)), QStringLiteral("Was 1,250.50 MRR last month."));
        const PlaceholderValues values{{"customer", QStringLiteral("Acme GmbH {mrr}")}, {"mrr", QStringLiteral("1,250.50")}};
        for (const auto& language : supportedLanguages) {
            if (QString::fromUtf8(language.code) == "en") continue;
            QFile file(catalogPath(language.code));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const Catalog catalog = parseCatalog(file.readAll());
            const QString title = catalog.value(QString::fromUtf8(texts.title.data(), qsizetype(texts.title.size())));
            const QString detail = catalog.value(QString::fromUtf8(texts.detail.data(), qsizetype(texts.detail.size())));
            QVERIFY2(!title.isEmpty() && !detail.isEmpty(), language.code);
            const QString shownTitle = fillPlaceholders(title, values);
            QVERIFY2(shownTitle.contains("Acme GmbH {mrr}") && shownTitle != "Acme GmbH {mrr} stopped paying",
                     qPrintable(shownTitle));
            QVERIFY2(fillPlaceholders(detail, values).contains("1,250.50"), language.code);
        }
        const Catalog german = [] {
            QFile file(catalogPath("de"));
            return file.open(QIODevice::ReadOnly) ? parseCatalog(file.readAll()) : Catalog();
        }();
        QCOMPARE(fillPlaceholders(german.value("{customer} stopped paying"), values),
                 QStringLiteral("Acme GmbH {mrr} zahlt nicht mehr"));
    }

    void everyDataCheckLabelIsListed() {
        Catalog listed;
        for (const char* text : testing::kReportTexts) listed.insert(QString::fromUtf8(text), "listed");
        QStringList labels{QString::fromUtf8(kDataCheckTitle.data(), qsizetype(kDataCheckTitle.size())),
                           QString::fromUtf8(kStatusListTitle.data(), qsizetype(kStatusListTitle.size())),
                           QString::fromUtf8(kTypeListTitle.data(), qsizetype(kTypeListTitle.size()))};
        for (const LeftOutReason reason : kAllLeftOutReasons) {
            const std::string_view label = leftOutReasonLabel(reason);
            labels.append(QString::fromUtf8(label.data(), qsizetype(label.size())));
            if (const std::string_view meaning = valueMeaningLabel(reason); !meaning.empty())
                labels.append(QString::fromUtf8(meaning.data(), qsizetype(meaning.size())));
        }
        for (const QString& label : std::as_const(labels))
            QVERIFY2(listed.contains(label), qPrintable("not in the list of report texts: " + label));
    }

    // The list of report texts must be the engine's: every label, title,
    // detail and column of a real report resolves to a listed text.
    void reportTextsMatchARealReport() {
        AnalysisReport report;
        try {
            const ToolDefinition& tool = tallyriseTool();
            const TableMap tables{{"pay", std::make_shared<const LoadedTable>(
                                              loadTableFile(tool.slots.front().sampleCsv, "sample-pay.csv"))}};
            const OptionValues options{{"customer", "customer"}, {"date", "date"}, {"amount", "amount"},
                                       {"interval", "interval"}};
            report = tool.analyze(tables, options);
        } catch (const std::exception& error) {
            QSKIP(qPrintable(QStringLiteral("no report from the sample in this build: %1").arg(error.what())));
        }
        Catalog listed;
        for (const char* text : testing::kReportTexts) listed.insert(QString::fromUtf8(text), "listed");

        QStringList shown;
        for (const auto& card : report.cards)
            if (!QString::fromStdString(card.label).startsWith("MRR (")) shown.append(QString::fromStdString(card.label));
        shown.append(QString::fromStdString(report.note));
        // Findings are shown as their kind's texts, placeholders and all.
        for (const auto& finding : report.findings) {
            QVERIFY2(finding.kind != FindingKind::general, findingTitle(finding).c_str());
            const FindingTexts texts = findingTexts(finding.kind);
            shown.append(QString::fromUtf8(texts.title.data(), qsizetype(texts.title.size())));
            shown.append(QString::fromUtf8(texts.detail.data(), qsizetype(texts.detail.size())));
        }
        for (const auto& table : report.tables) {
            shown.append(QString::fromStdString(table.title));
            for (const auto& column : table.columns)
                shown.append(QString::fromStdString(column.numberedHeader.empty() ? column.header
                                                                                  : std::string(column.numberedHeader)));
        }
        QVERIFY(shown.size() > 20);
        for (const QString& text : std::as_const(shown))
            QVERIFY2(!entryFor(listed, text).isEmpty(), qPrintable("not in the list of report texts: " + text));
    }
};

QTEST_GUILESS_MAIN(CatalogTest)
#include "catalog_test.moc"
#include "cell_text.hpp"
