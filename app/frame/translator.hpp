#pragma once
// The screens' door to translation: the QML singleton I18n. Screens call
// I18n.tr("English text", {name: value}) and rebuild when `language` changes.

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tallyrise {

class Translator : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON

    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY languageChanged)

public:
    explicit Translator(QObject* parent = nullptr);

    QString language() const;
    bool rightToLeft() const;
    bool ready() const;

    Q_INVOKABLE QString tr(const QString& text, const QVariantMap& values = {}) const;

Q_SIGNALS:
    void languageChanged();
};

}  // namespace tallyrise
