#pragma once

class QWidget;

namespace vexa::app {

// Places a window, before it is shown, centred on the window it comes from, kept
// on that window's screen (where the window fits, whole; otherwise its top-left
// corner shows). Without a window to come from, centred on the primary screen.
void centreOn(QWidget* window, const QWidget* origin);

} // namespace vexa::app
