#pragma once
// The application's state, as the screens see it: the kept choices, the
// input (tables and options), the load and run lifecycle, and what the
// results view shows of the report, each an object of its own; and "Start
// over", which clears them all and can be undone until the next change.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "analysis/tool_definition.hpp"
#include "ui/results/report_view.hpp"
#include "ui/session/analysis_run.hpp"
#include "ui/session/input_state.hpp"
#include "ui/session/kept_choices.hpp"
#include "ui/session/report_title.hpp"

namespace tallyrise {

class Session : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has exactly one session")

    Q_PROPERTY(tallyrise::KeptChoices* kept READ kept CONSTANT)
    Q_PROPERTY(tallyrise::InputState* input READ input CONSTANT)
    Q_PROPERTY(tallyrise::AnalysisRun* analysis READ analysis CONSTANT)
    Q_PROPERTY(tallyrise::ReportView* results READ results CONSTANT)
    // The printable report's title, kept for the session.
    Q_PROPERTY(tallyrise::ReportTitle* reportTitle READ reportTitle CONSTANT)
    // Whether "Start over" has anything to clear: a table, a report or an error.
    Q_PROPERTY(bool canStartOver READ canStartOver NOTIFY canStartOverChanged)

public:
    explicit Session(const ToolDefinition& tool, QObject* parent = nullptr);
    Session(const ToolDefinition& tool, AnalysisRun::TableLoader loader, QObject* parent = nullptr);

    // Where recent files, column choices and the theme are kept; without a
    // store (the default) nothing is kept. The store outlives the session.
    void setChoiceStore(ChoiceStore* store) { kept_.setStore(store); }

    KeptChoices* kept() { return &kept_; }
    InputState* input() { return &input_; }
    AnalysisRun* analysis() { return &analysis_; }
    ReportView* results() { return &results_; }
    ReportTitle* reportTitle() { return &reportTitle_; }
    bool canStartOver() const { return canStartOver_; }

    // The tool's sample in every slot, ready to run.
    Q_INVOKABLE void loadSample();
    // Clears everything; startedOver() follows when something was cleared,
    // and undoStartOver() brings it back until the next change.
    Q_INVOKABLE void startOver();
    Q_INVOKABLE void undoStartOver();

Q_SIGNALS:
    void canStartOverChanged();
    void startedOver();

private:
    void updateCanStartOver();

    KeptChoices kept_;
    InputState input_;
    AnalysisRun analysis_;
    ReportView results_;
    ReportTitle reportTitle_;
    bool canStartOver_ = false;

    // What "Start over" cleared, kept until the next change of data.
    struct Cleared {
        InputState::Snapshot input;
        AnalysisRun::Snapshot analysis;
        ReportView::State view;
    };
    std::optional<Cleared> cleared_;
};

}  // namespace tallyrise
