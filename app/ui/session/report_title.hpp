#pragma once
// The title the printable report is saved under: the loaded file's name
// without its extension until the user writes one, which is then kept for
// the rest of the session. Clearing it goes back to the file's name.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tallyrise {

class InputState;

class ReportTitle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the session")

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit ReportTitle(const InputState& input, QObject* parent = nullptr);

    // The user's title, else the file's name; empty with no file loaded
    // (the report is then titled with the product's name).
    QString text() const;
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged();

private:
    QString fileTitle() const;

    const InputState& input_;
    QString written_;
};

}  // namespace tallyrise
