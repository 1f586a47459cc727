#pragma once
// Whether the operating system asks for dark mode, as the QML singleton
// SystemTheme { dark }. Follows the setting while the program runs.
//
// Sources, strongest first: TALLYRISE_THEME=light|dark (tests, screenshots);
// the user's choice in the app (`choice`: "light" or "dark"; "system" defers);
// on Linux, where a session bus is at hand, the desktop portal's
// org.freedesktop.appearance color-scheme, watched through its
// SettingChanged signal; on Windows the registry value
// AppsUseLightTheme; otherwise the lightness of the palette's window colour.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#ifdef Q_OS_LINUX
#include <QDBusMessage>
#endif

namespace tallyrise {

class SystemTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged)

public:
    explicit SystemTheme(QObject* parent = nullptr);

    bool dark() const { return dark_; }
    QString choice() const { return choice_; }
    void setChoice(const QString& choice);

Q_SIGNALS:
    void darkChanged();
    void choiceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

#ifdef Q_OS_LINUX
private Q_SLOTS:
    void onPortalSettingChanged(const QDBusMessage& message);
#endif

private:
    void watchPortal();
#ifdef Q_OS_LINUX
    void applyPortalValue(const QVariant& value);
#endif
    void update();

    std::optional<bool> forced_;  // from the environment; nothing else counts then
    QString choice_ = QStringLiteral("system");
    std::optional<bool> portal_;  // the portal's answer, when it has an opinion
    bool dark_ = false;
};

}  // namespace tallyrise
