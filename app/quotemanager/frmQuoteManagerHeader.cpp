#include "app/common/MessageBoxes.h"
#include "app/quotemanager/OtherChangesText.h"
#include "app/quotemanager/StoreMessages.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/RowVersions.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace vexa::app {

namespace {

QString fieldName(HeaderField field)
{
    switch (field) {
    case HeaderField::Discount:
        return QStringLiteral("discount");
    case HeaderField::Freight:
        return QStringLiteral("freight charge");
    case HeaderField::Installation:
        return QStringLiteral("installation charge");
    case HeaderField::QuoteNote:
        return QStringLiteral("quotation note");
    case HeaderField::DeliveryWeek:
        return QStringLiteral("delivery time");
    case HeaderField::DeliveryAddress:
        return QStringLiteral("delivery address");
    case HeaderField::Username:
        return QStringLiteral("user name");
    }
    return {};
}

// The column of the quotation's header a field is stored in.
QString storedColumn(HeaderField field)
{
    switch (field) {
    case HeaderField::Discount:
        return QStringLiteral("Discount");
    case HeaderField::Freight:
        return QStringLiteral("Carriage");
    case HeaderField::Installation:
        return QStringLiteral("Installation");
    case HeaderField::QuoteNote:
        return QStringLiteral("QuoteNote");
    case HeaderField::DeliveryWeek:
        return QStringLiteral("DeliveryWeek");
    case HeaderField::DeliveryAddress:
        return QStringLiteral("DeliveryAddress");
    case HeaderField::Username:
        return QStringLiteral("Username");
    }
    return {};
}

// Whether writing column (empty: the whole row) of item itemNo (0: the header)
// writes over a change of field. A whole item's save leaves the columns written
// only when the item was added (its mark, handing and refrigerant) as they are.
bool writtenOver(const QString& field, int32_t itemNo, const QString& column)
{
    if (!column.isEmpty()) {
        return field.compare(column, Qt::CaseInsensitive) == 0;
    }
    static const QStringList keptBySave = [] {
        // Any item serves for the names; its handing and refrigerant must be set
        // to be read.
        Item any;
        any.setHanding(AirFlowDirection::L);
        any.setRefrigerant(Ref::R22);
        QStringList names;
        for (const store::Column& kept : store::insertOnlyColumns(any, 0, 0)) {
            names << kept.first;
        }
        return names;
    }();
    return itemNo == 0 || !keptBySave.contains(field, Qt::CaseInsensitive);
}

} // namespace

QWidget* frmQuoteManager::box(HeaderField field) const
{
    switch (field) {
    case HeaderField::Discount:
        return Text7;
    case HeaderField::Freight:
        return Text5;
    case HeaderField::Installation:
        return Text4;
    case HeaderField::QuoteNote:
        return QuoteNote;
    case HeaderField::DeliveryWeek:
        return Text3;
    case HeaderField::DeliveryAddress:
        return Text1;
    case HeaderField::Username:
        return Username;
    }
    return nullptr;
}

QString frmQuoteManager::boxText(HeaderField field) const
{
    QWidget* widget = box(field);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return line->text();
    }
    return static_cast<QTextEdit*>(widget)->toPlainText();
}

void frmQuoteManager::setBoxText(HeaderField field, const QString& text)
{
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    QWidget* widget = box(field);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
    } else {
        static_cast<QTextEdit*>(widget)->setPlainText(text);
    }
    widget->setStyleSheet(QString());
    widget->setToolTip(QString());
}

void frmQuoteManager::markNotSaved(QWidget* widget, const QString& reason)
{
    widget->setStyleSheet(QStringLiteral("background-color: #ffd7d7;"));
    widget->setToolTip(QStringLiteral("Not saved: ") + reason);
}

// Typing only marks the box: the value is written when the edit is committed.
void frmQuoteManager::headerEdited(HeaderField field)
{
    if (m_displaying || m_session == nullptr) {
        return;
    }
    if (m_pendingHeader && *m_pendingHeader != field) {
        commitHeader(*m_pendingHeader, true);
    }
    m_pendingHeader = field;
    m_commitTimer->start();
}

bool frmQuoteManager::commitHeader(HeaderField field, bool quiet)
{
    // A message box shown while committing takes the focus from the box: that is
    // not a second commit.
    if (m_session == nullptr || m_committing) {
        return false;
    }
    const QScopedValueRollback<bool> committing(m_committing, true);
    if (m_pendingHeader == field) {
        m_pendingHeader.reset();
    }
    const QString mine = boxText(field);
    if (mine == m_session->headerText(field)) {
        m_unsavedHeaders.erase(field);
        box(field)->setStyleSheet(QString());
        box(field)->setToolTip(QString());
        return true;
    }
    try {
        m_session->setHeader(field, mine);
    } catch (const EditRefused& refused) {
        if (quiet) {
            // Said when the edit is committed by leaving the box or before the
            // quotation is used.
            m_pendingHeader = field;
            markNotSaved(box(field), refused.text());
            return false;
        }
        m_unsavedHeaders.erase(field);
        MessageRequest request;
        request.title = QStringLiteral("Invalid Entry");
        request.text = refused.text();
        request.icon = MessageIcon::Critical;
        ask(this, request);
        // The box shows what is stored again; the engineer stays in it.
        setBoxText(field, m_session->headerText(field));
        box(field)->setFocus();
        return false;
    } catch (const store::StaleRowError&) {
        // Either answer settles the edit: theirs is shown, or mine is written.
        m_unsavedHeaders.erase(field);
        return resolveConflict(
            QStringLiteral("The %1 was not saved.").arg(fieldName(field)), 0, mine,
            [this, field, mine] { m_session->setHeader(field, mine); }, storedColumn(field));
    } catch (const std::exception& error) {
        m_unsavedHeaders.insert(field);
        reportStoreError(
            this,
            QStringLiteral("The %1 was not saved. The box keeps what you typed: leave the box or "
                           "press F5 to save it again. Until then the totals and documents use "
                           "the stored value.")
                .arg(fieldName(field)),
            error);
        markNotSaved(box(field), QString::fromUtf8(error.what()));
        return false;
    }
    m_unsavedHeaders.erase(field);
    {
        // The stored text (a number as its whole number) replaces what was typed.
        const QString stored = m_session->headerText(field);
        if (stored != mine && field != HeaderField::QuoteNote && field != HeaderField::Username) {
            setBoxText(field, stored);
        }
        box(field)->setStyleSheet(QString());
        box(field)->setToolTip(QString());
    }
    showTotals();
    return true;
}

bool frmQuoteManager::commitMark(bool quiet)
{
    Q_UNUSED(quiet);
    if (!m_pendingMark || m_session == nullptr || m_committing) {
        return true;
    }
    const QScopedValueRollback<bool> committing(m_committing, true);
    m_pendingMark = false;
    const int32_t number = m_markItem;
    if (number <= 0) {
        return true;
    }
    const QString mine = Text2->toPlainText().trimmed();
    const bool written = writeThrough(
        QStringLiteral("The mark of item %1 was not saved. The box keeps it: leave the box or "
                       "press F5 to save it again.")
            .arg(number),
        number, mine, [this, number, mine] { m_session->setMark(number, mine.toStdString()); },
        QStringLiteral("Mark"));
    // A mark the store did not take stays marked and is tried again when the box is
    // next left.
    if (written) {
        Text2->setStyleSheet(QString());
        Text2->setToolTip(QString());
    } else if (m_markItem == number && Text2->toPlainText().trimmed() == mine) {
        m_pendingMark = true;
        markNotSaved(Text2, QStringLiteral("the database did not take the mark"));
    }
    return written;
}

void frmQuoteManager::commitPendingEdits()
{
    m_commitTimer->stop();
    // Each edit is tried once here: a pending one as it is committed, then those the
    // store did not take before.
    std::set<HeaderField> unsaved = m_unsavedHeaders;
    if (m_pendingHeader) {
        unsaved.erase(*m_pendingHeader);
        commitHeader(*m_pendingHeader);
    }
    for (const HeaderField field : unsaved) {
        commitHeader(field, true);
    }
    commitMark(true);
}

bool frmQuoteManager::writeThrough(const QString& what, int32_t itemNo, const QString& mine,
                                   const std::function<void()>& write, const QString& column)
{
    try {
        write();
        return true;
    } catch (const store::StaleRowError&) {
        return resolveConflict(what, itemNo, mine, write, column);
    } catch (const std::exception& error) {
        reportStoreError(this, what, error);
        return false;
    }
}

bool frmQuoteManager::resolveConflict(const QString& what, int32_t itemNo, const QString& mine,
                                      const std::function<void()>& writeMine, const QString& column)
{
    std::vector<OtherChange> changes;
    try {
        changes = m_session->changesByOthers(itemNo);
    } catch (const std::exception&) {
        // The choice is still offered; only the list is missing.
    }
    const OtherChangesText list = otherChangesText(changes);
    const QString row =
        itemNo == 0 ? QStringLiteral("the quotation's header") : QStringLiteral("item %1").arg(itemNo);
    MessageRequest request;
    request.title = QStringLiteral("Changed by Another User");
    request.text =
        what + QStringLiteral("\n\nSince you opened it, %1 was changed:").arg(row) + list.listed +
        QStringLiteral("\n\nKeep their changes, or replace them with yours (%1)?").arg(quotedValue(mine));
    request.details = list.details;
    request.icon = MessageIcon::Warning;
    request.buttons = MessageButtons::ReplaceMineKeepTheirs;
    request.defaultAnswer = MessageAnswer::No;
    const bool replace = ask(this, request) == MessageAnswer::Yes;
    if (replace) {
        // Only their changes of what is written are replaced: the others stay, and
        // the confirmation says which are which.
        std::vector<OtherChange> replaced;
        std::vector<OtherChange> kept;
        for (const OtherChange& change : changes) {
            (writtenOver(change.field, itemNo, column) ? replaced : kept).push_back(change);
        }
        MessageRequest confirm;
        confirm.title = QStringLiteral("Replace with mine");
        confirm.text = QStringLiteral("Write your value %1 to %2?").arg(quotedValue(mine), row);
        if (!replaced.empty() || kept.empty()) {
            const OtherChangesText replacedText = otherChangesText(replaced);
            confirm.text += QStringLiteral("\n\nTheir changes replaced by yours:") + replacedText.listed;
            confirm.details = replacedText.details;
        }
        if (!kept.empty()) {
            const OtherChangesText keptText = otherChangesText(kept);
            confirm.text += QStringLiteral("\n\nTheir changes kept as they are:") + keptText.listed;
            if (!keptText.details.isEmpty()) {
                confirm.details +=
                    (confirm.details.isEmpty() ? QString() : QStringLiteral("\n")) + keptText.details;
            }
        }
        confirm.icon = MessageIcon::Question;
        confirm.buttons = MessageButtons::YesNo;
        confirm.defaultAnswer = MessageAnswer::No;
        if (ask(this, confirm) != MessageAnswer::Yes) {
            return resolveConflict(what, itemNo, mine, writeMine, column);
        }
    }
    // Either way the quotation is read again first: theirs is kept, or mine goes
    // over the row as it is now.
    const int32_t shownNumber = shownItemNumber();
    const int tab = m_tabs->currentIndex();
    try {
        m_session->refresh();
    } catch (const std::exception& error) {
        reportStoreError(this, what, error);
        return false;
    }
    bool written = false;
    if (replace) {
        try {
            writeMine();
            written = true;
        } catch (const store::StaleRowError&) {
            showSession(shownNumber, tab);
            return resolveConflict(what, itemNo, mine, writeMine, column);
        } catch (const std::exception& error) {
            reportStoreError(this, what, error);
        }
    }
    showSession(shownNumber, tab);
    return written;
}

} // namespace vexa::app
