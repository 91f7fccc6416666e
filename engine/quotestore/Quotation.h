#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Items.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa {

namespace store {
class StoreConnection;
}

// The quotation of one order: setting UniqueKey reads the order record and finds
// or creates the quotation's header row; every header let then writes straight
// through to the database (a standalone quotation keeps them in the object only).
// Store failures throw StoreError and leave the object with the stored value; a
// header row that is not there (any more) is such a failure, and so is a header
// another program changed since this object loaded it (store::StaleRowError).
class Quotation {
public:
    // The connection of the application's settings and environment.
    Quotation();
    explicit Quotation(store::ConnectionDefinition definition);

    // Set true when a load from the database begins.
    bool informload = false;

    // The quotation's items, empty until filled (by addItem or loadLiveItems).
    vexa::Items& Items();

    // The connection definition as one text, the password shown as "****".
    std::string ConnectionString() const;

    int32_t QuoteNumber() const { return m_QuoteNumber; }
    bool Standalone() const { return m_Standalone; }

    // 0 makes the quotation standalone without touching the database. Any other key
    // reads order k and finds its header, creating it (with no items, empty note
    // and address, delivery week and charges 0, today's date) when the order has
    // none; two programs loading a new order at once create one header between
    // them. Throws StoreError for an order key without an order row.
    void setUniqueKey(int32_t key);
    int32_t UniqueKey() const { return m_UniqueKey; }

    const std::string& ProjectRef() const { return m_ProjectRef; }
    const std::string& DateQuoteRaised() const { return m_DateQuoteRaised; }

    // The count of items ever added (deleted ones included). A quotation holds at
    // most 32767 items: a larger count is refused with a StoreError, never wrapped.
    int32_t NumberOfItems() const { return m_NumberOfItems; }
    void setNumberOfItems(int32_t count);

    const std::string& Username() const { return m_Username; }
    void setUsername(const std::string& name);
    int32_t Discount() const { return m_Discount; }
    void setDiscount(int32_t percent);
    int32_t Freight() const { return m_Freight; }
    void setFreight(int32_t pounds);
    int32_t Installation() const { return m_Installation; }
    void setInstallation(int32_t pounds);
    const std::string& QuotationNote() const { return m_QuotationNote; }
    // Written trimmed; the object keeps the text as given.
    void setQuotationNote(const std::string& note);
    // A number or a text, as entered; kept as its text.
    const std::string& DeliveryWeek() const { return m_DeliveryWeek; }
    void setDeliveryWeek(const std::string& weeks);
    // Where the goods go when not to the customer's address; kept as typed.
    const std::string& DeliveryAddress() const { return m_DeliveryAddress; }
    void setDeliveryAddress(const std::string& address);
    // The CRM account of the company the quotation is addressed to (empty: none
    // chosen yet).
    const std::string& CustomerAccount() const { return m_CustomerAccount; }
    void setCustomerAccount(const std::string& account);

    // Saves a new item under the next free number of this quotation (allocated and
    // inserted in one transaction), adds it to Items and brings NumberOfItems up to
    // the new count. Returns the item number. The way to add an item when other
    // programs may add to the same quotation at the same time.
    int32_t addItem(const std::shared_ptr<Item>& item);

    // Fills Items with the quotation's live items in item-number order.
    void loadLiveItems();

    const store::ConnectionDefinition& definition() const { return m_definition; }
    // The header row's version as this object last read or wrote it.
    int32_t RowVersion() const { return m_RowVersion; }

    // True when the store may only be read by this program (a login with SELECT
    // rights only, a read-only SQLite folder, Database/ReadOnly): known after
    // setUniqueKey. The quotation then opens and shows as stored (a quotation
    // that has no header yet shows a new one's values), and every write fails.
    bool readOnly() const { return m_readOnly; }

private:
    bool readHeader(store::StoreConnection& connection);
    void writeHeader(const char* operation, const char* column, const QVariant& value);

    store::ConnectionDefinition m_definition;
    std::unique_ptr<vexa::Items> m_items;
    int32_t m_UniqueKey = 0;
    int32_t m_QuoteNumber = 0;
    std::string m_ProjectRef;
    std::string m_DateQuoteRaised;
    bool m_Standalone = false;
    int32_t m_NumberOfItems = 0;
    std::string m_Username;
    int32_t m_Discount = 0;
    int32_t m_Freight = 0;
    int32_t m_Installation = 0;
    std::string m_QuotationNote;
    std::string m_DeliveryWeek;
    std::string m_DeliveryAddress;
    std::string m_CustomerAccount;
    // The header row's version when loaded or last written by this object.
    int32_t m_RowVersion = 0;
    bool m_readOnly = false;
};

// The user name a new quotation starts with, who signs its letter unless another
// is chosen: the first sales contact the settings list, or the sales office when
// they list none.
std::string defaultUserName();

} // namespace vexa
