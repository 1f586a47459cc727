// What the program does before any window exists: the help and the version
// win over everything before a "--" and need no display; without a display
// the interface is not started.
#include <QTest>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/launch_step.hpp"

using namespace tallyrise;

// Lets QTest keep LaunchStep values in its data tables, which store cells by meta type. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(LaunchStep)

namespace {

// Builds an argument list shaped like argv, program name first. The returned views point into the
// caller's storage, which must outlive them and stay unchanged while they are used.
std::vector<std::string_view> argumentsOf(const QStringList& list, std::vector<std::string>& storage) {
    storage = {"tallyrise-app"};
    for (const QString& argument : list) storage.push_back(argument.toStdString());
    // The views are made only after the last push_back, since a growing vector moves its strings
    // and would leave earlier views dangling.
    return {storage.begin(), storage.end()};
}

}  // namespace

// QTest runs each private slot as a test and calls the slot of the same name ending in _data
// first, once, to get the rows. The two names must stay paired.
class LaunchStepTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepForArguments_data() {
        // The column names and types must agree with the QFETCH lines of stepForArguments, and
        // each row must stream its values in this order.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<LaunchStep>("step");
        const auto help = LaunchStep::printHelp, version = LaunchStep::printVersion;
        QTest::newRow("nothing") << QStringList{} << true << LaunchStep::startInterface;
        QTest::newRow("a file") << QStringList{"payments.csv"} << true << LaunchStep::startInterface;
        QTest::newRow("no display") << QStringList{} << false << LaunchStep::noDisplay;
        QTest::newRow("a file, no display") << QStringList{"payments.csv"} << false << LaunchStep::noDisplay;
        QTest::newRow("--help without a display") << QStringList{"--help"} << false << help;
        QTest::newRow("-h") << QStringList{"-h"} << true << help;
        QTest::newRow("--version without a display") << QStringList{"--version"} << false << version;
        QTest::newRow("after a file") << QStringList{"payments.csv", "--version"} << true << version;
        // With both options present the earlier one wins, so the order of the arguments matters,
        // not a fixed rank.
        QTest::newRow("the first decides") << QStringList{"--version", "--help"} << true << version;
        // After "--" the text "--help" is an ordinary file name, so the interface starts.
        QTest::newRow("after --, a file name") << QStringList{"--", "--help"} << true << LaunchStep::startInterface;
        QTest::newRow("after --, no display") << QStringList{"--", "--version"} << false << LaunchStep::noDisplay;
        QTest::newRow("not a prefix") << QStringList{"--helpful"} << true << LaunchStep::startInterface;
    }

    void stepForArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(LaunchStep, step);
        // Declared here so that the strings behind the views live until launchStep has returned.
        std::vector<std::string> storage;
        QCOMPARE(launchStep(argumentsOf(arguments, storage), display), step);
    }

    void displayFromEnvironment_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");  // NAME=value
        QTest::addColumn<bool>("reachable");
        QTest::newRow("nothing set") << QStringList{} << QStringList{} << false;
        // A variable that is set but empty counts the same as one that is not set.
        QTest::newRow("empty values") << QStringList{}
                                      << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << false;
        // A session type naming x11 is no proof of a display; only the variables in the rows below
        // count.
        QTest::newRow("other variables") << QStringList{} << QStringList{"HOME=/root", "XDG_SESSION_TYPE=x11"} << false;
        QTest::newRow("X11") << QStringList{} << QStringList{"DISPLAY=:0"} << true;
        QTest::newRow("Wayland") << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << true;
        QTest::newRow("a chosen plug-in") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << QStringList{} << true;
        QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << QStringList{} << true;
        // The option needs a platform name after it; alone it does not make a display reachable.
        QTest::newRow("-platform without a name") << QStringList{"-platform"} << QStringList{} << false;
    }

    void displayFromEnvironment() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(bool, reachable);
        std::map<std::string, std::string> environment;
        for (const QString& variable : variables) {
            // Splits at the first "=", so "DISPLAY=:0" gives the name "DISPLAY" and the value
            // ":0", and "DISPLAY=" gives an empty value. Each entry of the table therefore needs
            // an "=".
            const qsizetype equals = variable.indexOf('=');
            environment[variable.left(equals).toStdString()] = variable.mid(equals + 1).toStdString();
        }
        // Stands in for the real environment, so the result does not depend on the machine running
        // the test. An absent name gives an empty string, and find is used because operator[]
        // would add the name to the map.
        const auto lookUp = [&](const char* name) {
            const auto found = environment.find(name);
            return found == environment.end() ? std::string() : found->second;
        };
        std::vector<std::string> storage;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
        // On these systems every row is expected to find a display, whatever its arguments and
        // variables say.
        reachable = true;
#endif
        QCOMPARE(displayReachable(argumentsOf(arguments, storage), lookUp), reachable);
    }
};

// The guiless main creates no GUI application, so these tests themselves run without a display.
QTEST_GUILESS_MAIN(LaunchStepTest)
#include "launch_step_test.moc"
