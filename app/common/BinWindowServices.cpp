/*
 * Hands the bin-data windows the program's services, printing a window's image and showing
 * messages, so their messages go through the same message boxes that a test can replace.
 */
#include "app/common/BinWindowServices.h"

#include "app/common/MessageBoxes.h"
#include "app/common/WindowPrinter.h"
#include "engine/bindata/ui/BinWindows.h"

namespace vexa::app {

void installBinWindows()
{
    binwindows::Services services;
    services.printImage = [](QWidget* window) { return tryPrintWindowImage(window); };
    // The bin windows choose only between an information icon and none; each such message has a
    // single OK button.
    services.showMessage = [](QWidget* parent, const QString& title, const QString& text,
                              bool informationIcon) {
        messageBoxes().show(parent,
                            MessageRequest{title, text,
                                           informationIcon ? MessageIcon::Information : MessageIcon::None,
                                           MessageButtons::Ok, MessageAnswer::Ok});
    };
    binwindows::install(std::move(services));
}

} // namespace vexa::app
