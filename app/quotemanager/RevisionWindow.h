#pragma once

#include "engine/quotestore/Revisions.h"

#include <QDialog>

#include <memory>

class QTableWidget;

namespace vexa::app {

class QuotationSession;
class QuotationType;

// One issued revision as it was sent, read only: its frozen header values and
// items. "View" opens the view window of the chosen item; "Quotation Document"
// makes the revision's document from its frozen rows. Nothing here changes the
// revision.
class RevisionWindow : public QDialog {
    Q_OBJECT
public:
    // session: the quotation the revision belongs to (its customer and project go
    // on the document). The window keeps it: whatever the quote manager opens
    // meanwhile, the document is this quotation's and is recorded on it.
    RevisionWindow(std::shared_ptr<const QuotationSession> session, store::QuotationRevision revision,
                   QWidget* parent = nullptr);
    ~RevisionWindow() override;

    const store::QuotationRevision& revision() const { return m_revision; }
    QuotationType& quotationType();

    // Opens the view window of the item on row `row` of the list.
    void viewItem(int row);
    // Asks for the quotation type, then makes the revision's document.
    void createQuoteDocument();
    // Makes the document of the given type and records it on the revision; returns
    // its path, empty (after a message) when none was made or it was not recorded.
    QString makeDocument(bool unitedKingdom, const QString& userName);

private:
    QWidget* buildHeader();
    QTableWidget* buildItems();

    std::shared_ptr<const QuotationSession> m_session;
    store::QuotationRevision m_revision;
    QTableWidget* m_items = nullptr;
    std::unique_ptr<QuotationType> m_quotationType;
    QString m_chosenUser; // the Dubai signer chosen in the quotation type dialog
};

// "Quotation 4017 Rev B": the window's title and the name of the revision.
QString revisionTitle(int32_t quoteNumber, const QString& letter);

} // namespace vexa::app
