#pragma once

#include <QPointer>

#include <functional>

namespace vexa::app {

class frmMain;
class frmCosting;

// The main and costing windows of one item cycle. The quote manager opens them for
// Add and Edit and closes them when the item is saved.
struct DesignWindows {
    QPointer<frmMain> main;
    QPointer<frmCosting> costing;
};

// Builds the design windows for one item cycle; throughSplash shows the splash
// first (Add), otherwise the main window comes up at once (Edit). The costing
// window's "Save " must call onSave.
using DesignWindowsOpener = std::function<DesignWindows(bool throughSplash, std::function<void()> onSave)>;

} // namespace vexa::app
