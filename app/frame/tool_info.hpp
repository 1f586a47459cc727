#pragma once
// The controller's tool definition as plain values for the screens, as the QML
// singleton ToolInfo: describe(controller) gives {slug, title, tagline, intro,
// runLabel, resultsTitle, slots: [{id, label, hint}], options: [{id, label,
// help, defaultValue, slot, kind ("column" | "text" | "choice"), choices:
// [{value, label}], optional}]}. Texts are the source-language ones; screens translate them.

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "frame/app_controller.hpp"

namespace tallyrise {

class ToolInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ToolInfo(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QVariantMap describe(tallyrise::AppController* controller) const;
};

}  // namespace tallyrise
