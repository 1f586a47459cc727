#pragma once
// Whether the desktop session's message bus is at hand. Asking D-Bus for the
// session bus where there is none does not fail: on an X display it starts a
// bus daemon of its own ("autolaunch"), which outlives the app. Everything
// that talks over the session bus (the secure store, the desktop portal's
// colour scheme, Qt's accessibility bridge) does without the bus then.

#include <QByteArray>

namespace tallyrise {

// A bus is at hand when `address` (DBUS_SESSION_BUS_ADDRESS) names one, or
// when it is unset and the user's bus socket ($XDG_RUNTIME_DIR/bus) exists,
// which D-Bus then uses. An empty address or "disabled:" means no bus.
bool sessionBusAtHand(const QByteArray& address, bool userBusSocketExists);

// The same, read from this process's environment and file system.
bool sessionBusAtHand();

// Where no session bus is at hand, makes every later use of one in this
// process (and its children) fail at once instead of starting a daemon: Qt's
// accessibility bridge asks for the bus while the first window is built.
// Call before the application object exists.
void declineMissingSessionBus();

}  // namespace tallyrise
