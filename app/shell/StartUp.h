#pragma once

#include "app/quotemanager/DesignWindows.h"

#include <QStringList>

#include <cstdint>

namespace vexa::app {

class frmMain;
class frmQuoteManager;

// How the program starts: with an order key on the command line the quote manager
// opens the order's quotation (and nullptr comes back); without one (or key 0, or
// an order the store cannot give) the splash opens the main window, which is
// returned and lives until the program ends.
frmMain* startProgram(const QStringList& arguments);

// The quote manager on order k, shown; nullptr (after a message) when the order
// cannot be opened.
frmQuoteManager* openQuoteManager(int32_t orderKey);

// The main and costing windows of one item cycle on the cycle's design session
// (see DesignWindowsOpener); without a closer, closing them ends nothing.
DesignWindows openDesignWindows(bool throughSplash, std::shared_ptr<DesignSession> cycle,
                                std::function<void()> onSave, CycleCloser closer = {});

} // namespace vexa::app
