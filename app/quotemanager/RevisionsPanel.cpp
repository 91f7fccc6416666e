/*
 * Lists the issued revisions of the session's quotation in a table, and lets the user issue a new
 * revision or open one in a RevisionWindow. refresh reads the summaries from the store into
 * m_revisions and rebuilds the table. It runs when the panel is shown, when the session changes,
 * around an issue, and when an opened window finishes. Table rows match indexes in m_revisions one
 * for one, and chosenLetter depends on that. With no session the list is empty, issueRevision says
 * so and openRevision returns nullptr.
 */
#include "app/quotemanager/RevisionsPanel.h"

#include "app/common/MessageBoxes.h"
#include "app/quotemanager/RevisionWindow.h"
#include "app/quotemanager/StoreMessages.h"
#include "app/quotesession/QuotationSession.h"
#include "engine/common/NumberText.h"
#include "engine/quotedocs/QuoteDocument.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexa::app {

namespace {

QPushButton* button(const QString& caption, const char* name)
{
    auto* pushButton = new QPushButton(caption);
    pushButton->setObjectName(QLatin1String(name));
    return pushButton;
}

} // namespace

RevisionsPanel::RevisionsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RevisionsPanel"));
    auto* layout = new QVBoxLayout(this);
    // Six columns; refresh fills cells by column count, so its cells array has to keep this same
    // order.
    const QStringList captions = {
        QStringLiteral("Revision"), QStringLiteral("Issued"),          QStringLiteral("By"),
        QStringLiteral("Items"),    QStringLiteral("Items total (£)"), QStringLiteral("Document")};
    m_list = new QTableWidget(0, static_cast<int>(captions.size()));
    m_list->setObjectName(QStringLiteral("tblRevisions"));
    m_list->setHorizontalHeaderLabels(captions);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* issue = button(QStringLiteral("Issue Revision"), "cmdIssueRevision");
    QPushButton* open = button(QStringLiteral("Open"), "cmdOpenRevision");
    buttons->addWidget(issue);
    buttons->addStretch(1);
    buttons->addWidget(open);
    layout->addLayout(buttons);

    connect(issue, &QPushButton::clicked, this, [this] { issueRevision(); });
    // Open acts only when a row is chosen.
    connect(open, &QPushButton::clicked, this, [this] {
        if (const QString letter = chosenLetter(); !letter.isEmpty()) {
            openRevision(letter);
        }
    });
    connect(m_list, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { openRevision(chosenLetter()); });
}

// The list is read again each time the tab is shown, so revisions issued elsewhere appear.
void RevisionsPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void RevisionsPanel::setSession(std::shared_ptr<QuotationSession> session)
{
    m_session = std::move(session);
    refresh();
}

void RevisionsPanel::refresh()
{
    if (m_session == nullptr) {
        m_revisions.clear();
    } else {
        try {
            m_revisions = store::listRevisions(m_session->definition(), m_session->uniqueKey(),
                                               m_session->quoteNumber());
        } catch (const std::exception& failure) {
            // A failed read is reported and leaves the table empty instead of keeping the earlier
            // rows.
            reportStoreError(this, QStringLiteral("The revisions could not be listed."), failure);
            m_revisions.clear();
        }
    }
    // The row count is set first, so every setItem below has its row.
    m_list->setRowCount(static_cast<int>(m_revisions.size()));
    int row = 0;
    for (const store::RevisionSummary& summary : m_revisions) {
        // The issue time is parsed as ISO with milliseconds and shown in local time; the total has
        // two decimals.
        const QString cells[] = {
            summary.letter,
            QDateTime::fromString(summary.issuedAt, Qt::ISODateWithMs)
                .toLocalTime()
                .toString(QStringLiteral("dd/MM/yyyy HH:mm")),
            summary.issuedBy,
            QString::number(summary.itemCount),
            QString::fromStdString(num::format(summary.total, "0.00")),
            summary.documentPath,
        };
        for (int column = 0; column < m_list->columnCount(); ++column) {
            m_list->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        ++row;
    }
    // The last row of the list starts selected.
    if (row > 0) {
        m_list->selectRow(row - 1);
    }
    m_list->resizeColumnsToContents();
}

QString RevisionsPanel::issueRevision()
{
    const QString title = QLatin1String(kIssueRevisionTitle);
    if (m_session == nullptr) {
        inform(this, title, QStringLiteral("Open a stored quotation before issuing a revision."));
        return {};
    }
    // The list is read again before counting, so the next letter follows the revisions stored now
    // and not those loaded earlier.
    refresh();
    // The letter comes from the count of existing revisions; with two stored, revisionLetter(2) is
    // asked for.
    const QString next = store::revisionLetter(static_cast<int>(m_revisions.size()));
    // No is the default answer, so pressing Enter does not freeze the quotation.
    MessageRequest request{
        title,
        QStringLiteral("Issue revision %1 of quotation %2?\n\nIts header and items are kept as "
                       "they are now; later changes make the next revision.")
            .arg(next, QString::fromStdString(quotedocs::quoteNumberText(m_session->quoteNumber()))),
        MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
    if (ask(this, request) != MessageAnswer::Yes) {
        return {};
    }
    QString letter;
    try {
        // The session does the freezing; a store failure is reported, and then nothing is emitted
        // or refreshed.
        letter = m_session->issueRevision();
    } catch (const std::exception& failure) {
        reportStoreError(this, QStringLiteral("No revision was issued."), failure);
        return {};
    }
    // The list is refreshed before the signal is emitted, so listeners already see the new row in
    // revisions().
    refresh();
    emit revisionIssued(letter);
    inform(this, title, QStringLiteral("Revision %1 issued").arg(letter));
    return letter;
}

RevisionWindow* RevisionsPanel::openRevision(const QString& letter)
{
    if (m_session == nullptr) {
        return nullptr;
    }
    store::QuotationRevision revision;
    try {
        revision = store::loadRevision(m_session->definition(), m_session->uniqueKey(),
                                       m_session->quoteNumber(), letter);
    } catch (const std::exception& failure) {
        reportStoreError(this, QStringLiteral("Revision %1 could not be opened.").arg(letter), failure);
        return nullptr;
    }
    // Not modal; the window is parented to the panel, shares the session and deletes itself when
    // closed.
    auto* window = new RevisionWindow(m_session, std::move(revision), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    emit revisionOpened(window);
    // Its document may have been recorded meanwhile: the list shows the path.
    connect(window, &QDialog::finished, this, &RevisionsPanel::refresh);
    window->show();
    return window;
}

QString RevisionsPanel::chosenLetter() const
{
    // A current row of -1, or one past the end of m_revisions, gives an empty letter.
    const int row = m_list->currentRow();
    return row >= 0 && row < static_cast<int>(m_revisions.size())
               ? m_revisions[static_cast<size_t>(row)].letter
               : QString();
}

} // namespace vexa::app
