/*
 * Keeps one open quotation for the quote manager: the Quotation read from the store with its live
 * items, the customer list with the chosen entry, and a per-item mark of the newest history row
 * this session knows of. Header edits are checked here and passed to the Quotation's setters,
 * while item column writes, deletes, restores, copies and revisions go to the store and then
 * update or re-read what is held. Own writes end in noteOwnWrite, which moves that item's mark to
 * its newest history row, so changesByOthers lists only rows added after it. refresh re-reads both
 * the quotation and all marks.
 */
#include "app/quotesession/QuotationSession.h"

#include "engine/common/NumberText.h"
#include "engine/common/StoreError.h"
#include "engine/quotedocs/QuotationTotals.h"
#include "engine/quotefiles/QuoteFromStore.h"
#include "engine/quotefiles/RevisionDocument.h"
#include "engine/quotestore/Customer.h"
#include "engine/quotestore/ItemCopies.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreConnection.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace vexa::app {

namespace {

// 2147483647: the largest whole number a header charge is stored as.
constexpr double kLargestCharge = 2147483647.0;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The whole text as a plain decimal number (blanks around it, a sign, digits with
// at most one point), or nothing: "abc", "7abc", "1e3" and an empty box are not
// numbers. A charge read by its leading digits would store "abc" as 0 and "7abc"
// as 7 without a word.
std::optional<double> wholeTextNumber(const QString& typed)
{
    // Examples: " +12.5 " gives 12.5 and "5." gives 5, while ".", "1,000" and "1e3" fail the
    // pattern.
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString trimmed = typed.trimmed();
    if (!plain.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    return trimmed.toDouble();
}

// The charge or discount typed, as the whole number stored; refuses, with the
// box's own message, what is not a number or is out of its range.
int32_t chargeFromText(HeaderField field, const QString& typed)
{
    const std::optional<double> value = wholeTextNumber(typed);
    switch (field) {
    // Discount is a percentage: 0 and 100 pass, 100.5 and -1 are refused.
    case HeaderField::Discount:
        if (!value || *value < 0 || *value > 100) {
            throw EditRefused(QStringLiteral("Discount must be between 0 to 100"));
        }
        break;
    case HeaderField::Freight:
        if (!value) {
            throw EditRefused(QStringLiteral("Freight must be a number, 0 or more."));
        }
        if (*value < 0) {
            throw EditRefused(QStringLiteral("Freight must not be negative."));
        }
        // The cap keeps the value within a 32-bit integer; 2147483647.5 is refused.
        if (*value > kLargestCharge) {
            throw EditRefused(QStringLiteral("Freight must not be above 2147483647."));
        }
        break;
    case HeaderField::Installation:
        if (!value) {
            throw EditRefused(QStringLiteral("Installation must be a number, 0 or more."));
        }
        if (*value < 0) {
            throw EditRefused(QStringLiteral("Installation must not be negative."));
        }
        if (*value > kLargestCharge) {
            throw EditRefused(QStringLiteral("Installation must not be above 2147483647."));
        }
        break;
    default:
        break;
    }
    return num::toInt32(*value);
}

// The delivery time typed, as the whole number of weeks stored ("+6" and " 6 " as
// "6"); the letter prints it after "Despatch", so "-3" and "soon" are refused.
QString deliveryWeeksFromText(const QString& typed)
{
    // One to nine digits with an optional plus: "+06" becomes "6", and nine digits never overflow
    // toInt.
    static const QRegularExpression whole(QStringLiteral("^[+]?[0-9]{1,9}$"));
    const QString trimmed = typed.trimmed();
    if (!whole.match(trimmed).hasMatch()) {
        throw EditRefused(QStringLiteral("Delivery must be a whole number of working weeks, 0 or more."));
    }
    return QString::number(trimmed.toInt());
}

// Reads the quotation and its live items for an order key, throwing StoreError when the quotation
// reports Standalone, before any item is read.
std::unique_ptr<Quotation> readQuotation(const store::ConnectionDefinition& definition, int32_t orderKey)
{
    auto quotation = std::make_unique<Quotation>(definition);
    quotation->setUniqueKey(orderKey);
    if (quotation->Standalone()) {
        throw StoreError("Opening a quotation", definition.describe().toStdString(),
                         "an order key of 0 names no quotation");
    }
    quotation->loadLiveItems();
    return quotation;
}

} // namespace

// Reads the customers listed for this quotation, then chooses again the one whose account the
// quotation holds; with no stored account or no match, m_chosenCustomer keeps its initial value.
QuotationSession::QuotationSession(const store::ConnectionDefinition& definition, int32_t orderKey)
    : m_quotation(readQuotation(definition, orderKey))
{
    Customer customer(definition);
    customer.GetCustomer(quoteNumber(), uniqueKey());
    // The loop takes entries 0 through count, count + 1 in all and at most kListSize.
    const int32_t count = std::min(customer.GetCustomerCount(), Customer::kListSize - 1);
    for (int32_t i = 0; i <= count; ++i) {
        m_customers.push_back(
            {customer.GetAccount()[i], customer.GetCustomers()[i], customer.GetContact()[i]});
    }
    // The company chosen before, in this program or another, is chosen again.
    const std::string& kept = m_quotation->CustomerAccount();
    for (size_t position = 0; !kept.empty() && position < m_customers.size(); ++position) {
        if (m_customers[position].account == kept) {
            m_chosenCustomer = static_cast<int>(position);
            break;
        }
    }
    // The marks start at the newest row per item, so changes made before opening are never listed
    // as others' changes.
    readHistoryMarks();
}

QuotationSession::~QuotationSession() = default;

// Handed out as a shared_ptr so that windows such as the deleted-items list can hold a weak_ptr to
// it.
std::shared_ptr<QuotationSession> QuotationSession::open(const store::ConnectionDefinition& definition,
                                                         int32_t orderKey)
{
    return std::shared_ptr<QuotationSession>(new QuotationSession(definition, orderKey));
}

const store::ConnectionDefinition& QuotationSession::definition() const
{
    return m_quotation->definition();
}

bool QuotationSession::readOnly() const
{
    return m_quotation->readOnly();
}

int32_t QuotationSession::uniqueKey() const
{
    return m_quotation->UniqueKey();
}

int32_t QuotationSession::quoteNumber() const
{
    return m_quotation->QuoteNumber();
}

const Items& QuotationSession::items() const
{
    return m_quotation->Items();
}

// Linear search of the held items, nullptr when none has the number; the pointer is the held
// object itself, so setMark and the other column writes change what the manager shows.
std::shared_ptr<Item> QuotationSession::liveItem(int32_t itemNo) const
{
    for (const auto& entry : m_quotation->Items()) {
        if (entry.item->ItemNo() == itemNo) {
            return entry.item;
        }
    }
    return nullptr;
}

std::shared_ptr<const Item> QuotationSession::item(int32_t itemNo) const
{
    return liveItem(itemNo);
}

quotedocs::QuotePrices QuotationSession::totals() const
{
    // Only quantity and UK ex-works price are copied into the lines given to quotationTotals,
    // together with the header's discount, freight and installation.
    std::vector<Item> priced;
    for (const auto& entry : m_quotation->Items()) {
        Item line;
        line.setQty(entry.item->Qty());
        line.setExWorksPrice_UK(entry.item->ExWorksPrice_UK());
        priced.push_back(line);
    }
    return quotedocs::quotationTotals(priced, m_quotation->Discount(), m_quotation->Freight(),
                                      m_quotation->Installation());
}

QString QuotationSession::headerText(HeaderField field) const
{
    const Quotation& q = *m_quotation;
    switch (field) {
    case HeaderField::Discount:
        return QString::number(q.Discount());
    case HeaderField::Freight:
        return QString::number(q.Freight());
    case HeaderField::Installation:
        return QString::number(q.Installation());
    case HeaderField::QuoteNote:
        return text(q.QuotationNote());
    case HeaderField::DeliveryWeek:
        return text(q.DeliveryWeek());
    case HeaderField::DeliveryAddress:
        return text(q.DeliveryAddress());
    case HeaderField::Username:
        return text(q.Username());
    }
    return {};
}

// Each field is checked and compared with the held value first, and an unchanged value returns
// without touching the quotation or the history mark. Example: "007" for freight becomes 7, and if
// 7 is held nothing is written.
void QuotationSession::setHeader(HeaderField field, const QString& value)
{
    Quotation& q = *m_quotation;
    switch (field) {
    case HeaderField::Discount:
    case HeaderField::Freight:
    case HeaderField::Installation: {
        const int32_t whole = chargeFromText(field, value);
        if (QString::number(whole) == headerText(field)) {
            return;
        }
        if (field == HeaderField::Discount) {
            q.setDiscount(whole);
        } else if (field == HeaderField::Freight) {
            q.setFreight(whole);
        } else {
            q.setInstallation(whole);
        }
        break;
    }
    case HeaderField::QuoteNote:
        // Notes and user names are kept trimmed, so a change only in surrounding blanks counts as
        // none; the delivery address is compared and kept exactly as typed.
        if (value.trimmed() == text(q.QuotationNote()).trimmed()) {
            return;
        }
        q.setQuotationNote(value.trimmed().toStdString());
        break;
    case HeaderField::DeliveryWeek: {
        const QString weeks = deliveryWeeksFromText(value);
        if (weeks == text(q.DeliveryWeek())) {
            return;
        }
        q.setDeliveryWeek(weeks.toStdString());
        break;
    }
    case HeaderField::DeliveryAddress:
        if (value == text(q.DeliveryAddress())) {
            return;
        }
        q.setDeliveryAddress(value.toStdString());
        break;
    case HeaderField::Username:
        if (value.trimmed() == text(q.Username())) {
            return;
        }
        q.setUsername(value.trimmed().toStdString());
        break;
    }
    // Header changes are marked under item number 0.
    noteOwnWrite(0);
}

// A single-column write of another program in between leaves a gap in the
// versions: the item keeps its old version then, so that its next whole save
// still finds the other change.
void QuotationSession::takeItemVersion(Item& item, int32_t newVersion)
{
    // Example: an item at version 4 whose write returns 5 takes 5; if it returns 6, another write
    // came between and the item stays at 4.
    if (newVersion == item.RowVersion() + 1) {
        item.setRowVersion(newVersion);
    }
}

void QuotationSession::setMark(int32_t itemNo, const std::string& mark)
{
    const std::shared_ptr<Item> shown = liveItem(itemNo);
    // An unchanged mark is not written; handing and refrigerant below are written every time.
    if (shown != nullptr && shown->Mark() == mark) {
        return;
    }
    // The store write comes first; the held item changes only after it returns, and an item not
    // held is still written.
    const int32_t version = store::writeMark(definition(), uniqueKey(), quoteNumber(), itemNo, mark);
    if (shown != nullptr) {
        shown->setMark(mark);
        takeItemVersion(*shown, version);
    }
    noteOwnWrite(itemNo);
}

void QuotationSession::setHanding(int32_t itemNo, AirFlowDirection handing)
{
    const std::shared_ptr<Item> shown = liveItem(itemNo);
    const int32_t version = store::writeHanding(definition(), uniqueKey(), quoteNumber(), itemNo, handing);
    if (shown != nullptr) {
        shown->setHanding(handing);
        takeItemVersion(*shown, version);
    }
    noteOwnWrite(itemNo);
}

void QuotationSession::setRefrigerant(int32_t itemNo, Ref refrigerant)
{
    const std::shared_ptr<Item> shown = liveItem(itemNo);
    const int32_t version =
        store::writeRefrigerant(definition(), uniqueKey(), quoteNumber(), itemNo, refrigerant);
    if (shown != nullptr) {
        shown->setRefrigerant(refrigerant);
        takeItemVersion(*shown, version);
    }
    noteOwnWrite(itemNo);
}

int32_t QuotationSession::addItem(Item item)
{
    const int32_t number = m_quotation->addItem(std::make_shared<Item>(std::move(item)));
    noteOwnWrite(number);
    return number;
}

// Saves at the version given, whatever version edited carried, then copies the saved item over the
// held one so the manager shows what was stored.
void QuotationSession::saveItemAt(Item edited, int32_t rowVersion)
{
    edited.setRowVersion(rowVersion);
    m_quotation->Items().Save(edited, uniqueKey(), quoteNumber(), false);
    if (const std::shared_ptr<Item> shown = liveItem(edited.ItemNo())) {
        *shown = edited;
    }
    noteOwnWrite(edited.ItemNo());
}

// Reads the item as the store holds it now, or nothing when it is marked deleted or not among the
// live items; the held quotation is not changed.
std::optional<Item> QuotationSession::storedLiveItem(int32_t itemNo) const
{
    const std::vector<int32_t> deleted = deletedItemNumbers();
    if (std::find(deleted.begin(), deleted.end(), itemNo) != deleted.end()) {
        return std::nullopt;
    }
    for (Item& now : store::loadLiveItems(definition(), uniqueKey(), quoteNumber())) {
        if (now.ItemNo() == itemNo) {
            return std::move(now);
        }
    }
    return std::nullopt;
}

void QuotationSession::deleteItem(int32_t itemNo)
{
    // A false result means the quotation has no such item, reported as a StoreError naming both.
    if (!store::markItemDeleted(definition(), uniqueKey(), quoteNumber(), itemNo)) {
        throw StoreError("Deleting item " + std::to_string(itemNo), definition().describe().toStdString(),
                         "quotation " + std::to_string(quoteNumber()) + " has no item " +
                             std::to_string(itemNo));
    }
    noteOwnWrite(itemNo);
    // The whole quotation is read again so the held item list matches the store.
    reloadItems();
}

void QuotationSession::restoreItem(int32_t itemNo)
{
    if (!store::restoreItem(definition(), uniqueKey(), quoteNumber(), itemNo)) {
        throw StoreError("Restoring item " + std::to_string(itemNo), definition().describe().toStdString(),
                         "quotation " + std::to_string(quoteNumber()) + " has no item " +
                             std::to_string(itemNo));
    }
    noteOwnWrite(itemNo);
    reloadItems();
}

std::vector<int32_t> QuotationSession::deletedItemNumbers() const
{
    return store::deletedItemNumbers(definition(), uniqueKey(), quoteNumber());
}

int32_t QuotationSession::duplicateItem(int32_t itemNo)
{
    const int32_t copy = store::duplicateItem(definition(), uniqueKey(), quoteNumber(), itemNo);
    // Only the new row is read: the rest of the quotation is as this session has it
    // (F5 brings in what others changed).
    m_quotation->Items().Add(
        std::make_shared<Item>(store::loadItem(definition(), uniqueKey(), quoteNumber(), copy)));
    noteOwnWrite(copy);
    return copy;
}

std::vector<int32_t> QuotationSession::copyItemsFrom(int32_t fromKey, int32_t fromNumber,
                                                     const std::vector<int32_t>& itemNos)
{
    // The copies go into this quotation and their numbers are returned; the quotation is read
    // again, and no history mark is moved.
    std::vector<int32_t> copies =
        store::copyItems(definition(), fromKey, fromNumber, itemNos, uniqueKey(), quoteNumber());
    reloadItems();
    return copies;
}

// Only the store changes here; neither the held quotation nor the history marks are touched.
QString QuotationSession::issueRevision()
{
    return store::issueRevision(definition(), uniqueKey(), quoteNumber());
}

void QuotationSession::reloadItems()
{
    // The new quotation is read fully before it replaces the held one, so a failed read leaves the
    // session as it was; pointers got from liveItem before this point at items of the replaced
    // quotation.
    std::unique_ptr<Quotation> fresh = readQuotation(definition(), uniqueKey());
    m_quotation = std::move(fresh);
}

void QuotationSession::refresh()
{
    // Marks are reset along with the items, so whatever others changed before a refresh is taken
    // as seen.
    reloadItems();
    readHistoryMarks();
}

void QuotationSession::readHistoryMarks()
{
    store::StoreConnection connection(
        definition(), QStringLiteral("Reading the history of quotation %1").arg(quoteNumber()));
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT Item, MAX(Id) FROM QuoteHistory WHERE PrimaryKey = ? "
                                      "AND QuotationNumber = ? GROUP BY Item"),
                       {uniqueKey(), quoteNumber()});
    // Built apart and swapped in whole, so a failed read leaves the old marks.
    std::map<int32_t, qint64> marks;
    while (query.next()) {
        marks[query.value(0).toInt()] = query.value(1).toLongLong();
    }
    m_historySeen = std::move(marks);
}

void QuotationSession::noteOwnWrite(int32_t itemNo)
{
    try {
        store::StoreConnection connection(
            definition(), QStringLiteral("Reading the history of quotation %1").arg(quoteNumber()));
        QSqlQuery query =
            connection.run(QStringLiteral("SELECT MAX(Id) FROM QuoteHistory WHERE PrimaryKey = ? AND "
                                          "QuotationNumber = ? AND Item = ?"),
                           {uniqueKey(), quoteNumber(), itemNo});
        // MAX over no rows gives one null row, which toLongLong turns into 0.
        if (query.next()) {
            m_historySeen[itemNo] = query.value(0).toLongLong();
        }
    } catch (const StoreError&) {
        // The write itself is done; only the list of later changes may then name it.
    }
}

std::vector<OtherChange> QuotationSession::changesByOthers(int32_t itemNo) const
{
    const auto seen = m_historySeen.find(itemNo);
    // An item with no mark lists its whole history.
    const qint64 after = seen == m_historySeen.end() ? 0 : seen->second;
    store::StoreConnection connection(
        definition(), QStringLiteral("Reading the history of quotation %1").arg(quoteNumber()));
    QSqlQuery query = connection.run(
        QStringLiteral("SELECT ChangedBy, ChangedAt, Field, OldValue, NewValue FROM QuoteHistory WHERE "
                       "PrimaryKey = ? AND QuotationNumber = ? AND Item = ? AND Id > ? ORDER BY Id"),
        {uniqueKey(), quoteNumber(), itemNo, after});
    std::vector<OtherChange> changes;
    while (query.next()) {
        // Times in ISO form with milliseconds are shown in local time as dd/MM/yyyy HH:mm:ss; any
        // other text is shown as stored.
        const QDateTime at = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        changes.push_back({query.value(0).toString(),
                           at.isValid() ? at.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                        : query.value(1).toString(),
                           query.value(2).toString(), query.value(3).toString(), query.value(4).toString()});
    }
    return changes;
}

// Out-of-range positions change nothing and give empty details. Any position in range is chosen,
// the empty entry too, which keepChosenCustomer later skips.
CustomerDetails QuotationSession::chooseCustomer(int position)
{
    if (position < 0 || position >= static_cast<int>(m_customers.size())) {
        return {};
    }
    m_chosenCustomer = position;
    const CustomerEntry& entry = m_customers[static_cast<size_t>(position)];
    if (entry.account.empty() && entry.company.empty()) {
        return {}; // the list's empty last entry
    }
    // The contact is the one listed with the company, never the one chosen before;
    // its numbers are those the document prints for the same choice.
    const quotedocs::QuoteHeader addressed = quotefiles::addressee(*m_quotation, choice());
    Customer customer(definition());
    customer.GetNewCompany(entry.account);
    CustomerDetails details;
    details.address =
        quotefiles::addressLines(customer.GetAddress_1(), customer.GetAddress_2(), customer.GetAddress_3(),
                                 customer.GetCity(), customer.GetCounty(), customer.GetPostCode());
    details.telephone = addressed.telephone;
    details.fax = addressed.fax;
    return details;
}

void QuotationSession::keepChosenCustomer()
{
    const CustomerEntry& entry = m_customers.at(static_cast<size_t>(m_chosenCustomer));
    if (entry.account.empty() || entry.account == m_quotation->CustomerAccount()) {
        return; // the list's empty last entry, or kept already
    }
    // The account is written only when it differs from the one held, and the header's history mark
    // moves past it.
    m_quotation->setCustomerAccount(entry.account);
    noteOwnWrite(0);
}

quotefiles::CustomerChoice QuotationSession::choice() const
{
    // The same position serves as both parts of the choice.
    return {m_chosenCustomer, m_chosenCustomer};
}

quotedocs::QuoteDocumentInput QuotationSession::documentInput(quotedocs::QuoteType type,
                                                              const std::string& userName) const
{
    // Built from the held quotation and the current customer choice; createQuoteDocument refreshes
    // the session before calling this.
    return quotefiles::quoteDocumentInput(*m_quotation, type, userName, choice());
}

quotedocs::QuoteDocumentInput
QuotationSession::revisionDocumentInput(const store::QuotationRevision& revision, quotedocs::QuoteType type,
                                        const std::string& userName) const
{
    return quotefiles::revisionDocumentInput(*m_quotation, revision, type, userName, choice());
}

} // namespace vexa::app
