/*
 * Shows one stored revision in a read-only dialog: buildHeader fills a grid of the frozen header
 * values and buildItems fills a table of the frozen items. The buttons open an item's view window
 * or make the revision's quotation document. Making a document goes through the quotation type
 * dialog, which is created on first use; its OK callback calls makeDocument with the chosen type
 * and signer. makeDocument builds the input from the session, writes the file, records the path
 * through the store, and only then updates the kept revision and the Document label. The session
 * is held for the dialog's whole life, so the title and the recording always refer to this
 * quotation.
 */
#include "app/quotemanager/RevisionWindow.h"

#include "app/common/HelpWindow.h"
#include "app/common/MessageBoxes.h"
#include "app/quotedocs/QuoteDocuments.h"
#include "app/quotemanager/QuotationType.h"
#include "app/quotemanager/StoreMessages.h"
#include "app/quotemanager/ViewItem.h"
#include "app/quotesession/QuotationSession.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotedocs/QuotationTotals.h"
#include "engine/quotedocs/QuoteDocument.h"
#include "engine/quotefiles/RevisionDocument.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexa::app {

namespace {

// Writes an amount with num::format's two-decimal pattern, so freight, installation, totals and
// item prices all line up the same way.
QString money(double pounds)
{
    return QString::fromStdString(num::format(pounds, "0.00"));
}

// An invalid date, such as one never set, shows as "-" rather than as an empty label.
QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

// Header values can be selected and copied with the mouse, and they wrap, so long notes and
// addresses stay inside the stretched second column.
QLabel* valueLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

QPushButton* button(const QString& caption, const char* name)
{
    auto* pushButton = new QPushButton(caption);
    pushButton->setObjectName(QLatin1String(name));
    return pushButton;
}

} // namespace

// Joins the fixed word to quoteNumberText's rendering of the number and letter; the result is used
// for this dialog's title and as the suffix of the item window's title.
QString revisionTitle(int32_t quoteNumber, const QString& letter)
{
    return QStringLiteral("Quotation ") +
           QString::fromStdString(quotedocs::quoteNumberText(quoteNumber, letter.toStdString()));
}

RevisionWindow::RevisionWindow(std::shared_ptr<const QuotationSession> session,
                               store::QuotationRevision revision, QWidget* parent)
    : QDialog(parent), m_session(std::move(session)), m_revision(std::move(revision))
{
    setObjectName(QStringLiteral("frmRevision"));
    setWindowTitle(revisionTitle(m_session->quoteNumber(), m_revision.header.letter) +
                   QStringLiteral(" (read only)"));
    // The header sits on top and the item table below it, with stretch 1 so the table takes all
    // the extra height.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    // buildItems must run before the connects below, because they use m_items, which buildItems
    // sets.
    layout->addWidget(buildItems(), 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* view = button(QStringLiteral("View"), "cmdView");
    QPushButton* document = button(QStringLiteral("Quotation Document"), "cmdQuotationDocument");
    QPushButton* close = button(QStringLiteral("Close"), "cmdClose");
    buttons->addWidget(view);
    buttons->addWidget(document);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // View works on the table's current row; with no current row that is -1, and viewItem ignores
    // it.
    connect(view, &QPushButton::clicked, this, [this] { viewItem(m_items->currentRow()); });
    connect(m_items, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { viewItem(row); });
    connect(document, &QPushButton::clicked, this, &RevisionWindow::createQuoteDocument);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The platform's help key opens the help window at the revisions page.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("revisions.html")); });
    resize(760, 560);
}

RevisionWindow::~RevisionWindow() = default;

QWidget* RevisionWindow::buildHeader()
{
    // Totals are worked out again from the frozen rows: each copy carries only the ex-works price
    // and the quantity, so quotationTotals sees nothing else of the items.
    const store::RevisionHeader& h = m_revision.header;
    std::vector<Item> items;
    for (const Item& item : m_revision.items) {
        items.push_back({});
        items.back().setExWorksPrice_UK(item.ExWorksPrice_UK());
        items.back().setQty(item.Qty());
    }
    // Discount, carriage and installation reach the totals as whole numbers through num::toInt32,
    // while the labels below show the stored values unchanged.
    const quotedocs::QuotePrices prices = quotedocs::quotationTotals(
        items, num::toInt32(h.discount), num::toInt32(h.carriage), num::toInt32(h.installation));
    // issuedAt is stored as ISO 8601 with milliseconds and shown in local time; a string that does
    // not parse gives an invalid date-time, whose text is empty.
    const QString issuedAt = QDateTime::fromString(h.issuedAt, Qt::ISODateWithMs)
                                 .toLocalTime()
                                 .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // Caption and value pairs in display order; the object names let makeDocument find the
    // Document label again.
    const std::pair<QString, QLabel*> rows[] = {
        {QStringLiteral("Issued"), valueLabel(QStringLiteral("lblIssued"), issuedAt)},
        {QStringLiteral("Issued by"), valueLabel(QStringLiteral("lblIssuedBy"), h.issuedBy)},
        {QStringLiteral("Program version"),
         valueLabel(QStringLiteral("lblProgramVersion"), h.programVersion)},
        {QStringLiteral("Opened"), valueLabel(QStringLiteral("lblDate"), dateText(h.date))},
        {QStringLiteral("Status"), valueLabel(QStringLiteral("lblStatus"), h.status)},
        {QStringLiteral("Valid until"), valueLabel(QStringLiteral("lblValidUntil"), dateText(h.validUntil))},
        {QStringLiteral("User name"), valueLabel(QStringLiteral("lblUsername"), h.username)},
        {QStringLiteral("Delivery (weeks)"), valueLabel(QStringLiteral("lblDeliveryWeek"), h.deliveryWeek)},
        {QStringLiteral("Delivery address"),
         valueLabel(QStringLiteral("lblDeliveryAddress"), h.deliveryAddress)},
        {QStringLiteral("Discount %"),
         valueLabel(QStringLiteral("lblDiscount"), QString::number(h.discount))},
        {QStringLiteral("Freight"), valueLabel(QStringLiteral("lblFreight"), money(h.carriage))},
        {QStringLiteral("Installation"),
         valueLabel(QStringLiteral("lblInstallation"), money(h.installation))},
        {QStringLiteral("Total price (£)"),
         valueLabel(QStringLiteral("lblTotalPrice"), money(prices.totalPrice))},
        {QStringLiteral("Quote note"), valueLabel(QStringLiteral("lblQuoteNote"), h.quoteNote)},
        {QStringLiteral("Document"),
         valueLabel(QStringLiteral("lblDocument"),
                    h.documentPath.isEmpty() ? QStringLiteral("none made yet") : h.documentPath)},
    };
    auto* header = new QWidget;
    auto* grid = new QGridLayout(header);
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (const auto& [caption, value] : rows) {
        // Captions align to the top so they stay level with the first line of a value that wraps.
        grid->addWidget(new QLabel(caption), line, 0, Qt::AlignTop);
        grid->addWidget(value, line++, 1);
    }
    return header;
}

QTableWidget* RevisionWindow::buildItems()
{
    const QStringList captions = {QStringLiteral("Item"),           QStringLiteral("Mark"),
                                  QStringLiteral("Coil code"),      QStringLiteral("Qty"),
                                  QStringLiteral("Ex works price"), QStringLiteral("Total price")};
    // The table gets one row per item before it is filled, so setItem can address every cell.
    m_items = new QTableWidget(static_cast<int>(m_revision.items.size()), static_cast<int>(captions.size()));
    m_items->setObjectName(QStringLiteral("tblItems"));
    m_items->setHorizontalHeaderLabels(captions);
    // The table is read only, and a selection is always one whole row.
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_items->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_items->setSelectionMode(QAbstractItemView::SingleSelection);
    m_items->verticalHeader()->hide();
    m_items->horizontalHeader()->setStretchLastSection(true);
    int row = 0;
    for (const Item& item : m_revision.items) {
        // Total price is the ex-works price times the quantity, e.g. 250.00 × 3 shows 750.00; no
        // discount is applied per row.
        const QString cells[] = {QString::number(item.ItemNo()),
                                 QString::fromStdString(item.Mark()),
                                 QString::fromStdString(item.HeatpipeCode()),
                                 QString::number(item.Qty()),
                                 money(item.ExWorksPrice_UK()),
                                 money(item.ExWorksPrice_UK() * item.Qty())};
        // cells has one entry per caption, so each row fills exactly the six columns.
        for (int column = 0; column < captions.size(); ++column) {
            m_items->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        ++row;
    }
    // The first item starts selected so that View can be used at once; an empty revision leaves
    // nothing selected.
    if (row > 0) {
        m_items->selectRow(0);
    }
    m_items->resizeColumnsToContents();
    return m_items;
}

// Created on first use with this window as its parent and then kept, so later calls reuse the same
// dialog along with its last choices.
QuotationType& RevisionWindow::quotationType()
{
    if (!m_quotationType) {
        m_quotationType = std::make_unique<QuotationType>(this);
    }
    return *m_quotationType;
}

void RevisionWindow::viewItem(int row)
{
    // Rows outside the item list, including -1, do nothing.
    if (row < 0 || row >= static_cast<int>(m_revision.items.size())) {
        return;
    }
    // Opens modally and shows the item exactly as the revision stored it.
    ViewItem window(m_revision.items[static_cast<size_t>(row)], this);
    window.setWindowTitle(window.windowTitle() + QStringLiteral(" - ") +
                          revisionTitle(m_session->quoteNumber(), m_revision.header.letter));
    window.exec();
}

void RevisionWindow::createQuoteDocument()
{
    // The callbacks are installed again on every call; OK reads the UK or Dubai choice from the
    // dialog at that moment, together with the signer last reported through setUserChosen.
    QuotationType& dialog = quotationType();
    dialog.setOk([this] { makeDocument(quotationType().unitedKingdom(), m_chosenUser); });
    dialog.setUserChosen([this](const QString& name) { m_chosenUser = name; });
    // Preselects the user who made the revision.
    dialog.selectUser(m_revision.header.username);
    dialog.exec();
}

QString RevisionWindow::makeDocument(bool unitedKingdom, const QString& userName)
{
    // Works in three stages (building the input, writing the file, recording its path), and any
    // stage that fails ends with an empty result.
    const QString title = QString::fromUtf8(kQuoteDocumentTitle);
    quotedocs::QuoteDocumentInput input;
    try {
        // A false unitedKingdom means a Dubai document.
        input = m_session->revisionDocumentInput(
            m_revision, unitedKingdom ? quotedocs::QuoteType::United_Kingdom : quotedocs::QuoteType::Dubai,
            userName.toStdString());
    } catch (const EngineError& failure) {
        inform(this, title, QString::fromStdString(failure.description()));
        return {};
    }
    // Qualified because the member createQuoteDocument hides the free function of the same name;
    // an empty document path means nothing was made, and this function adds no message of its own.
    const QuoteDocumentOutcome outcome = vexa::app::createQuoteDocument(this, input);
    if (outcome.document.isEmpty()) {
        return {};
    }
    // If recording fails, the file exists but the store does not know it, so the message names the
    // path.
    try {
        quotefiles::recordQuoteDocument(m_session->definition(), m_session->uniqueKey(),
                                        m_session->quoteNumber(), m_revision.header.letter.toStdString(),
                                        outcome.document);
    } catch (const std::exception& failure) {
        reportStoreError(this,
                         QStringLiteral("The document %1 was made but not recorded on the revision.")
                             .arg(outcome.document),
                         failure);
        return {};
    }
    // The local copy and the label change only after the store has accepted the path, so the
    // window never shows a path the store lacks.
    m_revision.header.documentPath = outcome.document;
    findChild<QLabel*>(QStringLiteral("lblDocument"))->setText(outcome.document);
    return outcome.document;
}

} // namespace vexa::app
