#pragma once

#include "engine/quotestore/Revisions.h"

#include <QWidget>

#include <memory>
#include <vector>

class QTableWidget;

namespace vexa::app {

class QuotationSession;
class RevisionWindow;

// The quote manager's "Revisions" tab: the issued revisions of the open quotation
// (letter, issued, by, items, total, document), "Issue Revision" and "Open".
class RevisionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit RevisionsPanel(QWidget* parent = nullptr);

    // The quotation whose revisions the panel lists and issues; the list is read again.
    void setSession(std::shared_ptr<QuotationSession> session);

    // Reads the list again from the store.
    void refresh();
    // Asks to confirm, freezes the quotation as its next revision and says so.
    // Returns the letter, empty when the user declined or the store refused.
    QString issueRevision();
    // Opens the read-only window of revision letter (nullptr after a message when
    // it cannot be read). The window deletes itself when closed.
    RevisionWindow* openRevision(const QString& letter);
    const std::vector<store::RevisionSummary>& revisions() const { return m_revisions; }

signals:
    // A revision was frozen (the quotation's status may have become Issued).
    void revisionIssued(const QString& letter);
    // A revision window was opened for the panel's quotation.
    void revisionOpened(QWidget* window);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString chosenLetter() const;

    std::shared_ptr<QuotationSession> m_session;
    std::vector<store::RevisionSummary> m_revisions;
    QTableWidget* m_list = nullptr;
};

// The caption of the revision messages.
inline constexpr const char* kIssueRevisionTitle = "Issue Revision";

} // namespace vexa::app
