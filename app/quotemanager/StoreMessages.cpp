/*
 * Turns store exceptions into message boxes: reportStoreError for any failed operation and
 * reportStaleSave for a save refused as stale. Both put the caller's sentence first, and take the
 * details from StoreError when the exception is one, or from what() otherwise.
 */
#include "app/quotemanager/StoreMessages.h"

#include "app/common/MessageBoxes.h"
#include "engine/common/StoreError.h"

namespace vexa::app {

void reportStoreError(QWidget* parent, const QString& what, const std::exception& error)
{
    QString text = what + QStringLiteral("\n\n");
    // A StoreError gives the operation, the database and the reason; any other exception gives
    // only its what() text.
    if (const auto* store = dynamic_cast<const StoreError*>(&error)) {
        text += QStringLiteral("%1 failed on %2.\nReason: %3")
                    .arg(QString::fromStdString(store->operation()),
                         QString::fromStdString(store->database()), QString::fromStdString(store->reason()));
    } else {
        text += QString::fromStdString(error.what());
    }
    // Only the title, text and critical icon are set, and the answer is ignored.
    MessageRequest request;
    request.title = QStringLiteral("Quotation Store Error");
    request.text = text;
    request.icon = MessageIcon::Critical;
    ask(parent, request);
}

void reportStaleSave(QWidget* parent, const QString& what, const std::exception& error)
{
    const auto* store = dynamic_cast<const StoreError*>(&error);
    MessageRequest request;
    request.title = QStringLiteral("Changed by Another User");
    request.text =
        what + QStringLiteral("\n\n") +
        (store != nullptr ? QString::fromStdString(store->reason()) : QString::fromUtf8(error.what())) +
        QStringLiteral(".\n\nThe quotation has been read again and shows the other change. Make "
                       "your change again if it is still wanted.");
    request.icon = MessageIcon::Warning;
    ask(parent, request);
}

} // namespace vexa::app
