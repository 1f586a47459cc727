#pragma once
// Telling the program that embeds the interface when a window's first frame
// is ready, so that it can show its own window without an empty flash.

#include <functional>

class QQuickWindow;

namespace tallyrise {

// Calls ready once, on the interface thread, when window has a frame to
// show. A window that is exposed reports after its next frame has been
// swapped. A window inside a parent that is still hidden is never exposed and
// so never draws; its scene is then rendered once offscreen (which polishes
// and lays out every item and loads what the frame needs) and ready is called
// after that. When even that cannot be done, ready is still called, so the
// embedding window is never left hidden for good.
void callOnFirstFrame(QQuickWindow* window, std::function<void()> ready);

}  // namespace tallyrise
