/*
 * Reads the companies and contacts of a quotation order from the customer database, opening a
 * StoreConnection for each call. GetCustomer fills three parallel lists and the count.
 * GetNewCompany loads one account's details, and GetMainContact and GetCurrentContacts then
 * overlay telephone, fax and contact name, so calling them after GetNewCompany refines its values.
 * Each read assigns only from a found row, so a missing account leaves earlier values in place.
 */
#include "engine/quotestore/Customer.h"

#include "engine/quotestore/StoreConnection.h"

#include <QSqlQuery>
#include <QStringList>

namespace vexa {

namespace {

// The order row has this many contact slots, each holding an account reference and a contact name.
constexpr int kSlots = 14;

std::string textOf(const QVariant& value)
{
    // A null and a value of blanks both read as empty.
    return value.isNull() ? std::string() : value.toString().trimmed().toStdString();
}

// The account reference and contact name columns of slot 1 to 14.
QString slotColumns()
{
    // Slot 1 uses contactref and maincontact, slot 2 uses contref2 and contact2, and so on;
    // GetCustomer reads columns 2*s and 2*s+1, so it relies on this order.
    QStringList columns = {QStringLiteral("contactref"), QStringLiteral("maincontact")};
    for (int slot = 2; slot <= kSlots; ++slot) {
        columns << QStringLiteral("contref%1").arg(slot) << QStringLiteral("contact%1").arg(slot);
    }
    return columns.join(QStringLiteral(", "));
}

void replaceWhenNotEmpty(std::string& detail, const QVariant& value)
{
    const std::string text = textOf(value);
    if (!text.empty()) {
        detail = text;
    }
}

} // namespace

Customer::Customer() : Customer(store::connectionFromSettings())
{
}

Customer::Customer(store::ConnectionDefinition definition) : m_definition(std::move(definition))
{
}

void Customer::GetCustomer(int32_t QuoteNumber, int32_t QuoteID)
{
    store::StoreConnection connection(
        m_definition, QStringLiteral("Reading the customers of quotation %1").arg(QuoteNumber));
    // The arrays have one entry more than there are slots; the last entry stays empty and the loop
    // below skips it.
    std::array<std::string, kSlots + 1> references;
    std::array<std::string, kSlots + 1> names;
    {
        QSqlQuery order = connection.run(
            QStringLiteral("SELECT %1 FROM ArdelQuoteProg..quoteord WHERE quotenum = ? AND uniquekey = ?")
                .arg(slotColumns()),
            {QuoteNumber, QuoteID});
        // With no order row, all references stay empty and no entry is added.
        if (order.next()) {
            for (int slot = 0; slot < kSlots; ++slot) {
                references[slot] = textOf(order.value(2 * slot));
                names[slot] = textOf(order.value(2 * slot + 1));
            }
        }
    }
    // A blank main contact name on the order is looked up from the account that contactref names.
    if (names[0].empty()) {
        QSqlQuery main = connection.run(
            QStringLiteral(
                "SELECT goldmine..contact1.CONTACT FROM goldmine..contact1, ArdelQuoteProg..quoteord "
                "WHERE goldmine..contact1.ACCOUNTNO = ArdelQuoteProg..quoteord.contactref "
                "AND ArdelQuoteProg..quoteord.quotenum = ? AND ArdelQuoteProg..quoteord.uniquekey = ?"),
            {QuoteNumber, QuoteID});
        if (main.next()) {
            names[0] = textOf(main.value(0));
        }
    }
    int32_t found = 0;
    // If slots 1 and 3 name found accounts and slot 2 is empty, entries 0 and 1 hold slots 1 and
    // 3, each with its own slot's contact name, and the count is 2.
    for (int slot = 0; slot <= kSlots; ++slot) {
        if (references[slot].empty()) {
            continue; // an empty slot names no account
        }
        QSqlQuery company = connection.run(
            QStringLiteral("SELECT COMPANY, ACCOUNTNO FROM goldmine..contact1 WHERE ACCOUNTNO = ?"),
            {QString::fromStdString(references[slot])});
        if (company.next()) {
            m_customers[found] = textOf(company.value(0));
            m_accounts[found] = textOf(company.value(1));
            m_contacts[found] = names[slot];
            ++found;
            // The count is set only when an account is found, so a call that finds none keeps the
            // earlier count, and entries past the count keep earlier values.
            m_count = found;
        }
    }
}

void Customer::GetNewCompany(const std::string& A)
{
    store::StoreConnection connection(m_definition,
                                      QStringLiteral("Reading company %1").arg(QString::fromStdString(A)));
    QSqlQuery row =
        connection.run(QStringLiteral("SELECT CONTACT, COMPANY, PHONE1, FAX, ADDRESS1, ADDRESS2, ADDRESS3, "
                                      "CITY, STATE, ZIP FROM goldmine..contact1 WHERE ACCOUNTNO = ?"),
                       {QString::fromStdString(A)});
    if (!row.next()) {
        return;
    }
    m_contact = textOf(row.value(0));
    m_company = textOf(row.value(1));
    m_telephone = textOf(row.value(2));
    m_fax = textOf(row.value(3));
    m_address1 = textOf(row.value(4));
    m_address2 = textOf(row.value(5));
    m_address3 = textOf(row.value(6));
    m_city = textOf(row.value(7));
    m_county = textOf(row.value(8));
    m_postCode = textOf(row.value(9));
}

void Customer::GetMainContact(const std::string& AccountNo)
{
    store::StoreConnection connection(
        m_definition, QStringLiteral("Reading account %1").arg(QString::fromStdString(AccountNo)));
    QSqlQuery row =
        connection.run(QStringLiteral("SELECT PHONE1, FAX FROM goldmine..contact1 WHERE ACCOUNTNO = ?"),
                       {QString::fromStdString(AccountNo)});
    if (row.next()) {
        // The company's own telephone and fax stay where the account's values are blank.
        replaceWhenNotEmpty(m_telephone, row.value(0));
        replaceWhenNotEmpty(m_fax, row.value(1));
    }
}

void Customer::GetCurrentContacts(const std::string& ContactID, const std::string& A)
{
    store::StoreConnection connection(
        m_definition, QStringLiteral("Reading contact %1").arg(QString::fromStdString(ContactID)));
    QSqlQuery row = connection.run(
        QStringLiteral(
            "SELECT Contact, PHONE, FAX FROM goldmine..contsupp WHERE Contact = ? AND AccountNo = ?"),
        {QString::fromStdString(ContactID), QString::fromStdString(A)});
    if (row.next()) {
        // The contact name is taken as found, even when blank; telephone and fax are replaced only
        // when not empty.
        m_contact = textOf(row.value(0));
        replaceWhenNotEmpty(m_telephone, row.value(1));
        replaceWhenNotEmpty(m_fax, row.value(2));
    }
}

} // namespace vexa
