/*
 * Loads a quotation's header row and writes header fields back one at a time under a row-version
 * check. setUniqueKey must run first: it reads the order row, learns whether the store is
 * read-only, and reads the header or inserts a default one. Each setter hands its column to
 * writeHeader, which checks the text length, reads the old value for the history, updates only the
 * row whose version matches m_RowVersion, records the change and commits. The item collection is
 * built lazily and filled through addItem and loadLiveItems.
 */
#include "engine/quotestore/Quotation.h"

#include "engine/quotedocs/SalesContacts.h"
#include "engine/quotestore/SalesContactSettings.h"

#include "engine/common/NumberText.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/RowVersions.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/TextLimits.h"

#include <QDate>
#include <QSettings>
#include <QSqlQuery>

namespace vexa {

namespace {

// The largest 16-bit value; readHeader also reads NoOfItems through toInt16.
constexpr int32_t kMostItems = 32767;

std::string textOf(const QVariant& value)
{
    return value.isNull() ? std::string() : value.toString().trimmed().toStdString();
}

double leadingNumberOf(const QVariant& value)
{
    // NULL counts as 0, so a header with empty charge columns loads them as 0.
    return value.isNull() ? 0.0 : num::leadingNumber(value.toString().toStdString());
}

} // namespace

std::string defaultUserName()
{
    const std::vector<quotedocs::SalesContact> configured = store::configuredSalesContacts();
    // With no configured contacts, the last default sales contact is used.
    return configured.empty() ? quotedocs::defaultSalesContacts().back().userName
                              : configured.front().userName;
}

Quotation::Quotation() : Quotation(store::connectionFromSettings())
{
}

Quotation::Quotation(store::ConnectionDefinition definition) : m_definition(std::move(definition))
{
}

Items& Quotation::Items()
{
    if (!m_items) {
        m_items = std::make_unique<vexa::Items>(m_definition);
    }
    return *m_items;
}

std::string Quotation::ConnectionString() const
{
    return m_definition.text().toStdString();
}

void Quotation::setUniqueKey(int32_t key)
{
    m_UniqueKey = key;
    // Key 0 stops here: no connection is opened and the other fields keep their values.
    if (key == 0) {
        m_Standalone = true;
        return;
    }
    // Set before the reads, so it stays true even when the order is not found.
    informload = true;
    store::StoreConnection connection(m_definition, QStringLiteral("Reading order %1").arg(key));
    {
        QSqlQuery order = connection.run(
            QStringLiteral(
                "SELECT QUOTENUM, PROJECTDET, DATEQRXED FROM ArdelQuoteProg..quoteord WHERE uniquekey = ?"),
            {key});
        // An unknown key fails with NotFound before any header query runs; the enclosing block
        // ends this query before the header statements.
        if (!order.next()) {
            connection.fail(QStringLiteral("there is no order with the key %1").arg(key),
                            StoreError::Kind::NotFound);
        }
        m_QuoteNumber = num::toInt32(leadingNumberOf(order.value(0)));
        m_ProjectRef = textOf(order.value(1));
        m_DateQuoteRaised = textOf(order.value(2));
    }

    connection.setOperation(QStringLiteral("Loading the header of quotation %1").arg(m_QuoteNumber));
    // Known before the header is read, so a read-only store is never asked to insert.
    m_readOnly = !store::canWriteQuotations(connection);
    // Read first: opening a quotation that has its header writes nothing, so that
    // it opens while another program holds the write lock, and for a login that
    // may only read.
    if (readHeader(connection)) {
        m_Standalone = false;
        return;
    }
    // The unique key on (QuotationNumber, PrimaryKey) makes a second program's
    // insert of the same header a no-op, whichever comes first. A store that may
    // not be written shows a new quotation's values without a row.
    const bool created =
        !m_readOnly &&
        connection
                .run(QStringLiteral("INSERT INTO Quotation (QuotationNumber, PrimaryKey, Date, NoOfItems, "
                                    "QuoteNote, DeliveryWeek, DeliveryAddress, Carriage, Discount, "
                                    "Installation) VALUES (?, ?, ?, 0, '', '0', '', 0, 0, 0) "
                                    "ON CONFLICT (QuotationNumber, PrimaryKey) DO NOTHING"),
                     {m_QuoteNumber, key, QDate::currentDate()})
                .numRowsAffected() == 1;
    // When the insert affected no row, another program created the header first and it is read
    // back; a read-only store shows the defaults without a row.
    if (created || m_readOnly) {
        m_NumberOfItems = 0;
        m_Discount = 0;
        m_Freight = 0;
        m_Installation = 0;
        m_QuotationNote.clear();
        m_DeliveryWeek = "0";
        m_DeliveryAddress.clear();
        m_CustomerAccount.clear();
        m_Username = defaultUserName();
        m_RowVersion = 0;
    } else if (!readHeader(connection)) {
        connection.fail(QStringLiteral("the header row of quotation %1 is missing").arg(m_QuoteNumber));
    }
    m_Standalone = false;
}

bool Quotation::readHeader(store::StoreConnection& connection)
{
    QSqlQuery header = connection.run(
        QStringLiteral(
            "SELECT NoOfItems, Username, Discount, Carriage, Installation, QuoteNote, DeliveryWeek, "
            "DeliveryAddress, RowVersion, CustomerAccount "
            "FROM Quotation WHERE QuotationNumber = ? AND PrimaryKey = ?"),
        {m_QuoteNumber, m_UniqueKey});
    // The row is matched on both QuotationNumber and PrimaryKey; with no row the members keep
    // their values and the caller decides what follows.
    if (!header.next()) {
        return false;
    }
    m_NumberOfItems = num::toInt16(leadingNumberOf(header.value(0)));
    m_Username = textOf(header.value(1));
    m_Discount = num::toInt32(leadingNumberOf(header.value(2)));
    m_Freight = num::toInt32(leadingNumberOf(header.value(3)));
    m_Installation = num::toInt32(leadingNumberOf(header.value(4)));
    m_QuotationNote = textOf(header.value(5));
    // DeliveryWeek, DeliveryAddress and CustomerAccount are kept untrimmed; a NULL week reads as
    // "0", the other two as empty.
    m_DeliveryWeek = header.value(6).isNull() ? std::string("0") : header.value(6).toString().toStdString();
    m_DeliveryAddress = header.value(7).isNull() ? std::string() : header.value(7).toString().toStdString();
    m_RowVersion = header.value(8).toInt();
    m_CustomerAccount = header.value(9).isNull() ? std::string() : header.value(9).toString().toStdString();
    return true;
}

void Quotation::writeHeader(const char* operation, const char* column, const QVariant& value)
{
    // A standalone quotation has no header row: its values live in the object only.
    if (m_Standalone || m_UniqueKey == 0) {
        return;
    }
    store::StoreConnection connection(m_definition, QString::fromLatin1(operation));
    // Text length is checked before the transaction opens, so an overlong value fails without
    // reading or writing the row.
    store::refuseTooLong(connection, QLatin1String(column), value);
    store::Transaction transaction(connection);
    const store::HistoryTarget target{m_UniqueKey, m_QuoteNumber, 0};
    // The old value feeds the history entry and, below, tells a changed row from a missing one.
    const std::optional<QVariantList> before =
        store::currentValues(connection, target, {QLatin1String(column)});
    // The new version comes back from the write itself, so that this object's next
    // write is never taken for another program's.
    QSqlQuery query = connection.run(
        QStringLiteral("UPDATE Quotation SET %1 = ?, RowVersion = RowVersion + 1 WHERE PrimaryKey = ? "
                       "AND QuotationNumber = ? AND RowVersion = ? RETURNING RowVersion")
            .arg(QLatin1String(column)),
        {value, m_UniqueKey, m_QuoteNumber, m_RowVersion});
    const bool written = query.next();
    const int32_t version = written ? query.value(0).toInt() : 0;
    query.finish();
    // No row matched, yet the row exists: another program wrote it after this object read its
    // version, for example this object holds 3 while the store holds 4.
    if (!written && before) {
        store::refuseStaleSave(connection, target);
    }
    // No row and no old value: the header is gone.
    if (!written) {
        connection.fail(
            QStringLiteral("there is no quotation %1 for order %2").arg(m_QuoteNumber).arg(m_UniqueKey));
    }
    if (before) {
        store::recordChange(connection, target, QLatin1String(column), before->value(0), value);
    }
    transaction.commit();
    // Taken from RETURNING and stored only after commit, so a failed commit keeps the old version.
    m_RowVersion = version;
}

void Quotation::setNumberOfItems(int32_t count)
{
    // The accepted range is -32768 to 32767; 40000 is refused before any write, so neither the
    // store nor the member changes.
    if (count < -kMostItems - 1 || count > kMostItems) {
        throw StoreError("Writing the number of items", m_definition.describe().toStdString(),
                         "a quotation holds at most 32767 items; " + std::to_string(count) + " is refused",
                         StoreError::Kind::Refused);
    }
    writeHeader("Writing the number of items", "NoOfItems", count);
    m_NumberOfItems = count;
}

void Quotation::setUsername(const std::string& name)
{
    // Each setter writes first and then updates its member, so a throw from writeHeader leaves the
    // member unchanged; on a standalone quotation only the member changes.
    writeHeader("Writing the user name", "Username", QString::fromStdString(name));
    m_Username = name;
}

void Quotation::setDiscount(int32_t percent)
{
    writeHeader("Writing the discount", "Discount", percent);
    m_Discount = percent;
}

void Quotation::setFreight(int32_t pounds)
{
    writeHeader("Writing the freight charge", "Carriage", pounds);
    m_Freight = pounds;
}

void Quotation::setInstallation(int32_t pounds)
{
    writeHeader("Writing the installation charge", "Installation", pounds);
    m_Installation = pounds;
}

void Quotation::setQuotationNote(const std::string& note)
{
    writeHeader("Writing the quotation note", "QuoteNote", QString::fromStdString(note).trimmed());
    m_QuotationNote = note;
}

void Quotation::setDeliveryWeek(const std::string& weeks)
{
    writeHeader("Writing the delivery week", "DeliveryWeek", QString::fromStdString(weeks));
    m_DeliveryWeek = weeks;
}

void Quotation::setDeliveryAddress(const std::string& address)
{
    writeHeader("Writing the delivery address", "DeliveryAddress", QString::fromStdString(address));
    m_DeliveryAddress = address;
}

void Quotation::setCustomerAccount(const std::string& account)
{
    writeHeader("Writing the chosen company", "CustomerAccount", QString::fromStdString(account));
    m_CustomerAccount = account;
}

int32_t Quotation::addItem(const std::shared_ptr<Item>& item)
{
    // Save gives the item its number before Add keys it by that number; should Add throw, the row
    // is already saved. With items 1 to 4 stored, the new one gets 5 and NumberOfItems becomes 5.
    const int32_t number = Items().Save(*item, m_UniqueKey, m_QuoteNumber, true);
    Items().Add(item);
    m_NumberOfItems = number;
    return number;
}

void Quotation::loadLiveItems()
{
    // Each loaded item is keyed by its number, so loading into a collection that already holds one
    // of them throws kDuplicateKey at that item, keeping those added before it.
    for (Item& loaded : store::loadLiveItems(m_definition, m_UniqueKey, m_QuoteNumber)) {
        Items().Add(std::make_shared<Item>(std::move(loaded)));
    }
}

} // namespace vexa
