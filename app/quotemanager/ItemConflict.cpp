/*
 * Asks how to settle an item that was not saved because another user changed or deleted it after
 * the design cycle opened it. The first question lists the other users' changes, and any answer
 * but Yes keeps theirs. For a deleted item, Yes leads to a question about saving the design as a
 * new item. For a changed item, Yes leads to a confirmation that separates the changes the save
 * overwrites from those it leaves, using keptBySave. Declining the second question returns to the
 * first, so the loop ends only with one of the three choices.
 */
#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/MessageBoxes.h"
#include "app/designsession/DesignSession.h"
#include "app/quotemanager/OtherChangesText.h"

#include <QApplication>

namespace vexa::app {

namespace {

// The item's own columns of the quote manager: a save from the design windows
// leaves them as they are stored, so "Replace with mine" does not replace them.
bool keptBySave(const OtherChange& change)
{
    static const QStringList kept = {QStringLiteral("Mark"), QStringLiteral("Handing"),
                                     QStringLiteral("Refrigerant"), QStringLiteral("Deleted")};
    return kept.contains(change.field);
}

MessageAnswer askWith(QWidget* parent, const QString& title, const QString& text, const QString& details,
                      MessageIcon icon, MessageButtons buttons)
{
    MessageRequest request;
    request.title = title;
    request.text = text;
    request.details = details;
    request.icon = icon;
    request.buttons = buttons;
    // No is the default, so a box answered with Enter keeps the other users' version or declines
    // the second question.
    request.defaultAnswer = MessageAnswer::No;
    return ask(parent, request);
}

} // namespace

ItemConflictChoice frmQuoteManager::askAboutItemConflict(const DesignSession& cycle, SaveOutcome outcome,
                                                         int32_t quantity)
{
    const int32_t number = cycle.openedFrom()->itemNo;
    // The boxes are parented to the active modal window when there is one, so they appear over it.
    QWidget* asking = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : this;
    std::vector<OtherChange> changes;
    try {
        changes = m_session->changesByOthers(number);
    } catch (const std::exception&) {
        // The choice is still offered; only the list is missing.
    }
    const bool deleted = outcome == SaveOutcome::Deleted;
    const QString mine = QStringLiteral("your design, quantity %1").arg(quantity);
    const OtherChangesText list = otherChangesText(changes);
    const QString text =
        QStringLiteral("Item %1 was not saved.\n\nSince you opened it, item %1 was %2:")
            .arg(number)
            .arg(deleted ? QStringLiteral("deleted") : QStringLiteral("changed")) +
        list.listed +
        (deleted ? QStringLiteral("\n\nKeep it deleted (yours is dropped), or keep yours as a new item?")
                 : QStringLiteral("\n\nKeep their changes (yours is dropped), or replace them with %1?")
                       .arg(mine));
    for (;;) {
        const MessageAnswer answer =
            askWith(asking, QStringLiteral("Changed by Another User"), text, list.details,
                    MessageIcon::Warning, MessageButtons::ReplaceMineKeepTheirs);
        // Any answer other than Yes keeps the other users' version and drops the design.
        if (answer != MessageAnswer::Yes) {
            return ItemConflictChoice::KeepTheirs;
        }
        if (deleted) {
            const QString question =
                QStringLiteral("Item %1 was deleted by another user. Save %2 as a new item "
                               "of quotation %3?")
                    .arg(number)
                    .arg(mine)
                    .arg(cycle.quoteNumber());
            if (askWith(asking, QStringLiteral("Save as a New Item"), question, QString(),
                        MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) {
                return ItemConflictChoice::SaveAsNewItem;
            }
            // Declining the new-item save goes back to the first question instead of dropping the
            // design.
            continue;
        }
        std::vector<OtherChange> replaced;
        std::vector<OtherChange> kept;
        for (const OtherChange& change : changes) {
            (keptBySave(change) ? kept : replaced).push_back(change);
        }
        QString confirm = QStringLiteral("Replace their changes to item %1 with %2?").arg(number).arg(mine);
        QString details;
        // The replaced section is also shown when there are no changes at all, for example when
        // the list could not be read, so the confirmation always has a section.
        if (!replaced.empty() || kept.empty()) {
            const OtherChangesText replacedText = otherChangesText(replaced);
            confirm += QStringLiteral("\n\nTheir changes replaced by yours:") + replacedText.listed;
            details = replacedText.details;
        }
        if (!kept.empty()) {
            const OtherChangesText keptText = otherChangesText(kept);
            confirm += QStringLiteral("\n\nTheir changes kept as they are:") + keptText.listed;
            if (!keptText.details.isEmpty()) {
                // The details of the two groups are joined with a newline only when both have
                // some.
                details += (details.isEmpty() ? QString() : QStringLiteral("\n")) + keptText.details;
            }
        }
        if (askWith(asking, QStringLiteral("Replace with mine"), confirm, details, MessageIcon::Question,
                    MessageButtons::YesNo) == MessageAnswer::Yes) {
            return ItemConflictChoice::ReplaceWithMine;
        }
    }
}

} // namespace vexa::app
