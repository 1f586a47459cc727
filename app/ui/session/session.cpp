/*
 * Connects the input, the run and the results view by signals: a new report reaches the view, and
 * a change of tables, report or error text recomputes whether there is anything to clear. cleared_
 * holds a single undo step, which startOver() fills, undoStartOver() uses up, and a sample, a
 * user's change or a started run discards.
 */
#include "ui/session/session.hpp"

#include "intake/load_table.hpp"

namespace tallyrise {

Session::Session(const ToolDefinition& tool, QObject* parent)
    : Session(
          tool,
          [](std::string bytes, const std::string& fileName) {
              return loadOwnedTableFile(std::move(bytes), fileName, kUserFileMaxBytes);
          },
          parent) {}

Session::Session(const ToolDefinition& tool, AnalysisRun::TableLoader loader, QObject* parent)
    : QObject(parent),
      kept_(this),
      input_(tool, kept_, this),
      analysis_(input_, std::move(loader), this),
      results_(this),
      reportTitle_(input_, this) {
    // The results view follows the newest report, or the check of a run in
    // which no row counted.
    connect(&analysis_, &AnalysisRun::reportChanged, this,
            [this] { results_.show(analysis_.report(), analysis_.failedCheck()); });
    // Any change of data ends what "Start over" could bring back.
    connect(&input_, &InputState::changedByUser, this, [this] { cleared_.reset(); });
    connect(&analysis_, &AnalysisRun::started, this, [this] { cleared_.reset(); });
    connect(&input_, &InputState::tablesChanged, this, &Session::updateCanStartOver);
    connect(&analysis_, &AnalysisRun::reportChanged, this, &Session::updateCanStartOver);
    connect(&analysis_, &AnalysisRun::errorTextChanged, this, &Session::updateCanStartOver);
}

void Session::updateCanStartOver() {
    const bool can = input_.hasTables() || analysis_.report() || analysis_.errorText();
    // The new value is stored before the signal goes out, so a slot that reads canStartOver
    // already sees it.
    if (std::exchange(canStartOver_, can) != can) Q_EMIT canStartOverChanged();
}

void Session::loadSample() {
    cleared_.reset();
    analysis_.clear();
    input_.takeSamples();
}

void Session::startOver() {
    const bool clearsSomething = canStartOver_;
    cleared_.reset();
    // The snapshots must come before the clear() calls below, which empty what they copy.
    if (clearsSomething) cleared_ = Cleared{input_.snapshot(), analysis_.snapshot(), results_.state()};
    analysis_.clear();
    input_.clear();
    if (clearsSomething) Q_EMIT startedOver();
}

void Session::undoStartOver() {
    if (!cleared_) return;
    // Moved out first, because signals sent while restoring may reset cleared_. The view's state
    // goes last, since a reportChanged from the restored run calls results_.show().
    Cleared back = std::move(*cleared_);
    cleared_.reset();
    input_.restore(std::move(back.input));
    analysis_.restore(std::move(back.analysis));
    results_.restore(back.view);
}

}  // namespace tallyrise
