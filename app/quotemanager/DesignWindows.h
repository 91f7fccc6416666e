#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vexa::app {

class DesignSession;

// The main and costing windows of one item cycle. The quote manager opens them for
// Add and Edit and closes them when the cycle ends; it reaches the design only
// through the cycle's design session.
struct DesignWindows {
    QPointer<QWidget> main;
    QPointer<QWidget> costing;
};

// What the quote manager asks when a design window of the cycle is closed from its
// title bar: true when the close was dealt with there.
using CycleCloser = std::function<bool()>;

// Builds the design windows for one item cycle, on the cycle's design session;
// throughSplash shows the splash first (Add), otherwise the main window comes up
// at once with the usual conditions (Edit), ready for the cycle to load the
// item's. The costing window's "Save " calls onSave; closing either window asks
// closer.
using DesignWindowsOpener =
    std::function<DesignWindows(bool throughSplash, std::shared_ptr<DesignSession> cycle,
                                std::function<void()> onSave, CycleCloser closer)>;

} // namespace vexa::app
