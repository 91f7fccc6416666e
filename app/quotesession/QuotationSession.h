#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"
#include "engine/quotefiles/QuoteFromStore.h"
#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Item.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa {
class Items;
class Quotation;
namespace store {
struct QuotationRevision;
}
} // namespace vexa

namespace vexa::app {

// The header values an engineer edits in the quote manager.
enum class HeaderField {
    Discount,
    Freight,
    Installation,
    QuoteNote,
    DeliveryWeek,
    DeliveryAddress,
    Username
};

// An edit refused before anything was written: the text says why, for the engineer.
class EditRefused : public std::runtime_error {
public:
    explicit EditRefused(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const noexcept { return m_text; }

private:
    QString m_text;
};

// One company of the order as the customer list shows it.
struct CustomerEntry {
    std::string account;
    std::string company;
    std::string contact;
};

// The chosen company's address lines (empty ones left out), and the telephone and
// fax of its contact.
struct CustomerDetails {
    std::vector<std::string> address;
    std::string telephone;
    std::string fax;
};

// A change another program made to a row since this session read it, from the
// history: who, when (local time), which field, from what to what.
struct OtherChange {
    QString changedBy;
    QString changedAt;
    QString field;
    QString oldValue;
    QString newValue;
};

// One open quotation of one order: its header, live items, customers and totals as
// they are stored, and every command the quote manager offers on it. Values change
// here only after the store has taken them, so what a window shows from a session
// is what is stored. A session never changes its order: another quotation is
// another session. No widgets: windows display a session and call it.
class QuotationSession {
public:
    // Reads order orderKey, its header (created when the order has none), its live
    // items and its customers. Throws StoreError when any of it cannot be read and
    // for a key that names no order; nothing half read is returned.
    static std::shared_ptr<QuotationSession> open(const store::ConnectionDefinition& definition,
                                                  int32_t orderKey);
    ~QuotationSession();
    QuotationSession(const QuotationSession&) = delete;
    QuotationSession& operator=(const QuotationSession&) = delete;

    const store::ConnectionDefinition& definition() const;
    int32_t uniqueKey() const;
    int32_t quoteNumber() const;
    const Quotation& quotation() const { return *m_quotation; }
    // True when this program may only read the store (a login with SELECT rights
    // only, a read-only folder, Database/ReadOnly): every command that writes fails.
    bool readOnly() const;
    const Items& items() const;
    // The live item numbered itemNo, or nullptr.
    std::shared_ptr<const Item> item(int32_t itemNo) const;
    // Ex works, net, duty and total as the quotation document works them out.
    quotedocs::QuotePrices totals() const;

    // The header value as the window shows it.
    QString headerText(HeaderField field) const;
    // Takes an edited header value. Discount, freight and installation are a whole
    // text that is a number, stored rounded to a whole number; the delivery time is
    // a whole number of weeks. Refuses (with EditRefused and the box's message,
    // nothing written) anything else ("abc", "7abc", an empty box), a discount
    // outside 0 to 100 and a negative freight, installation or delivery time;
    // writes nothing when the value is the stored one.
    // Store failures throw (StaleRowError when another program changed the header
    // since it was read); the session keeps the stored value then.
    void setHeader(HeaderField field, const QString& text);

    // An item's mark, handing or refrigerant, written at once.
    void setMark(int32_t itemNo, const std::string& mark);
    void setHanding(int32_t itemNo, AirFlowDirection handing);
    void setRefrigerant(int32_t itemNo, Ref refrigerant);

    // Saves a new item under the quotation's next number; returns the number.
    int32_t addItem(Item item);
    // Saves an edited item over its stored row if the row is still at rowVersion
    // (StaleRowError when another program changed or deleted it since).
    void saveItemAt(Item edited, int32_t rowVersion);
    // The item as it is stored now, read again; none when it is deleted (or
    // was never there).
    std::optional<Item> storedLiveItem(int32_t itemNo) const;
    // Flags the item deleted / live again. StoreError when the quotation has no
    // such item (any more): a write that matched nothing is never taken as done.
    void deleteItem(int32_t itemNo);
    void restoreItem(int32_t itemNo);
    std::vector<int32_t> deletedItemNumbers() const;
    // A copy of the item under the next number; returns the number.
    int32_t duplicateItem(int32_t itemNo);
    // Copies items of another quotation; returns the new numbers.
    std::vector<int32_t> copyItemsFrom(int32_t fromKey, int32_t fromNumber,
                                       const std::vector<int32_t>& itemNos);
    // Freezes the quotation as its next revision; returns its letter.
    QString issueRevision();

    // Reads header and items again. On failure throws and keeps what it had.
    void refresh();

    // The changes other programs made to the header (itemNo 0) or an item since
    // this session last read or wrote it.
    std::vector<OtherChange> changesByOthers(int32_t itemNo) const;

    // The order's companies, in the order of the customer list (the last entry
    // empty), and the one chosen for the documents: the quotation's own, kept with
    // it (the first company until one is kept).
    const std::vector<CustomerEntry>& customers() const { return m_customers; }
    int chosenCustomer() const { return m_chosenCustomer; }
    // Chooses the company at position and returns its details (its contact is the
    // one at the same position). Throws StoreError when they cannot be read.
    CustomerDetails chooseCustomer(int position);
    // Keeps the chosen company as the quotation's own, so that it is chosen again
    // when the quotation is opened; writes nothing when it is kept already or is
    // the list's empty entry. Store failures throw (StaleRowError as setHeader).
    void keepChosenCustomer();
    // The company and contact the documents are addressed to.
    quotefiles::CustomerChoice choice() const;

    // What the quotation document is made from: the stored header and items, the
    // chosen company and contact, the sales contact userName. The empty last entry
    // of the customer list is refused (CustomerChoiceError).
    quotedocs::QuoteDocumentInput documentInput(quotedocs::QuoteType type, const std::string& userName) const;
    // The same for an issued revision of this quotation: its frozen header and items.
    quotedocs::QuoteDocumentInput revisionDocumentInput(const store::QuotationRevision& revision,
                                                        quotedocs::QuoteType type,
                                                        const std::string& userName) const;

private:
    QuotationSession(const store::ConnectionDefinition& definition, int32_t orderKey);
    void readHistoryMarks();
    void noteOwnWrite(int32_t itemNo);
    std::shared_ptr<Item> liveItem(int32_t itemNo) const;
    void takeItemVersion(Item& item, int32_t newVersion);
    void reloadItems();

    std::unique_ptr<Quotation> m_quotation;
    std::vector<CustomerEntry> m_customers;
    int m_chosenCustomer = 0;
    // The newest history row of each row (0: the header) when this session last
    // read or wrote it: later rows are other programs' changes.
    std::map<int32_t, qint64> m_historySeen;
};

} // namespace vexa::app
