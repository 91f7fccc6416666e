/*
 * Keeps the services given to install in a file-local global and registers ShowBinTable as the
 * presenter, which fills the bin table and runs it modally over the active window.
 */
#include "engine/bindata/ui/BinWindows.h"

#include "engine/bindata/Bin.h"
#include "engine/bindata/ui/frmSelectBinData.h"

#include <QApplication>

#include <utility>

namespace vexa::binwindows {

namespace {
Services g_services;
}

void install(Services services)
{
    g_services = std::move(services);
    setBinWindowsPresenter([] { ShowBinTable(); });
}

const Services& services()
{
    return g_services;
}

void ShowBinTable()
{
    frmSelectBinData table(QApplication::activeWindow());
    table.fill();
    table.exec();
}

} // namespace vexa::binwindows
