#pragma once
// The screens' door to translation: the QML singleton I18n. Screens call
// I18n.tr("English text") or I18n.tr("Text with {name}", {name: value}) and
// are rebuilt when languageChanged is emitted. It reflects the application's
// one Localization.

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class QJSEngine;

namespace tallyrise {

class Localization;

class Translator : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON

    // Code of the active language, e.g. "de".
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    // Lay the interface out right to left (Arabic, Urdu).
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    // The start-up step has run; the language menu is shown from then on.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The 17 languages in menu order: {code, nativeName, rightToLeft}.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    explicit Translator(Localization& localization, QObject* parent = nullptr);
    // The QML engine's instance, over the application's localization.
    static Translator* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    QString language() const;
    bool rightToLeft() const;
    bool ready() const;
    QVariantList languages() const;

    // values: a JS object whose own properties are filled in their order.
    Q_INVOKABLE QString tr(const QString& text, const QJSValue& values = QJSValue()) const;
    // Applies the language and stores the choice.
    Q_INVOKABLE void setLanguage(const QString& code);

Q_SIGNALS:
    void languageChanged();
    void readyChanged();

private:
    Localization& localization_;
    QPointer<QQmlEngine> engine_;
};

}  // namespace tallyrise
