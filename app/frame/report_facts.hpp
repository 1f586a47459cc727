#pragma once
// Facts about the controller's whole report that the results view needs
// beyond the controller's own accessors, as the QML singleton ReportFacts.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "frame/app_controller.hpp"

namespace tallyrise {

class ReportFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReportFacts(QObject* parent = nullptr) : QObject(parent) {}

    // [{severity, count}] for each severity, in display order, that has at
    // least one finding in the whole report (the filter does not count).
    Q_INVOKABLE QVariantList severityCounts(tallyrise::AppController* controller) const;
};

}  // namespace tallyrise
