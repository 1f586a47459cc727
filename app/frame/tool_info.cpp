/*
 * Copies the controller's tool definition into nested maps and lists that QML can read without
 * knowing the C++ types. The key names are the contract with the screens, so renaming one here
 * breaks the code that reads it.
 */
#include "frame/tool_info.hpp"

#include <QStringList>
#include <QVariantList>

namespace tallyrise {
namespace {

QString toQ(const std::string& text) { return QString::fromStdString(text); }

QString kindName(OptionKind kind) {
    switch (kind) {
    case OptionKind::column: return QStringLiteral("column");
    case OptionKind::text: return QStringLiteral("text");
    case OptionKind::choice: return QStringLiteral("choice");
    }
    // Reached only by a value outside the three enumerators; it is then reported as a column.
    return QStringLiteral("column");
}

}  // namespace

QVariantMap ToolInfo::describe(AppController* controller) const {
    // Without a controller the screens get an empty map, in which every key is missing.
    if (!controller) return {};
    const ToolDefinition& tool = controller->tool();
    QVariantList slots;
    for (const auto& slot : tool.slots)
        slots.append(QVariantMap{{"id", toQ(slot.id)}, {"label", toQ(slot.label)}, {"hint", toQ(slot.hint)}});
    QVariantList options;
    // Aliases and screensRows are not passed on. For an option without choices, such as a column,
    // the choices list is empty but still present.
    for (const auto& option : tool.options) {
        QVariantList choices;
        for (const auto& choice : option.choices)
            choices.append(QVariantMap{{"value", toQ(choice.value)}, {"label", toQ(choice.label)}});
        options.append(QVariantMap{{"id", toQ(option.id)},
                                   {"label", toQ(option.label)},
                                   {"help", toQ(option.help)},
                                   {"defaultValue", toQ(option.defaultValue)},
                                   {"slot", toQ(option.slot)},
                                   {"kind", kindName(option.kind)},
                                   {"choices", choices},
                                   {"optional", option.optional}});
    }
    return {{"slug", toQ(tool.slug)},         {"title", toQ(tool.title)},
            {"tagline", toQ(tool.tagline)},   {"intro", toQ(tool.intro)},
            {"runLabel", toQ(tool.runLabel)}, {"resultsTitle", toQ(tool.resultsTitle)},
            {"slots", slots},                 {"options", options}};
}

}  // namespace tallyrise
