/*
 * Decides from the bus address and the user's socket whether a session bus can be used, and
 * otherwise overwrites the address variable so that later lookups fail.
 */
#include "ui/platform/session_bus.hpp"

#include <QFileInfo>
#include <QString>

namespace tallyrise {

bool sessionBusAtHand(const QByteArray& address, bool userBusSocketExists) {
    // Null means the variable is unset; set but empty falls through and counts as no bus.
    if (address.isNull()) return userBusSocketExists;
    return !address.isEmpty() && !address.startsWith("disabled:");
}

bool sessionBusAtHand() {
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool userBus = !runtimeDir.isEmpty() && QFileInfo(runtimeDir + QStringLiteral("/bus")).exists();
    return sessionBusAtHand(qgetenv("DBUS_SESSION_BUS_ADDRESS"), userBus);
}

void declineMissingSessionBus() {
    // An address that names no transport D-Bus could autolaunch with.
    if (!sessionBusAtHand()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace tallyrise
