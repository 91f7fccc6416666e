/*
 * Checks how Customer reads companies and contacts from the goldmine tables, both for the contact
 * slots of an order and for single company or contact lookups. The fixture adds three companies
 * and two extra contact rows. The tests cover slots with gaps, all fourteen slots, orders with no
 * known account, and lookups that keep earlier values when nothing is found. Each test runs on
 * SQLite and on PostgreSQL.
 */
#include "engine/quotestore/Customer.h"
#include "tests/engine/quotestore/StoreFixture.h"

namespace vexa::test {

namespace {

class CustomerTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The company name is padded with spaces; the lookups must return it trimmed.
        addCompany(QStringLiteral("C0001"), QStringLiteral("  Brindley Mechanical Services Ltd "),
                   QStringLiteral("Sarah Whitlock"), QStringLiteral("0121 496 0731"),
                   QStringLiteral("0121 496 0732"));
        addCompany(QStringLiteral("G0102"), QStringLiteral("Gulf Breeze Air Conditioning Co. W.L.L."),
                   QStringLiteral("Faisal Al Khalifa"), QStringLiteral("+973 1755 0217"), QString());
        // The account, name and contact hold apostrophes, so quotes inside values must survive
        // every query.
        addCompany(QStringLiteral("O'N1"), QStringLiteral("O'Neill Facilities Ltd"),
                   QStringLiteral("Ciara O'Neill"));
        // A second contact for the first account, with an empty PHONE and its own FAX.
        exec(QStringLiteral(
                 "INSERT INTO goldmine..contsupp (AccountNo, Contact, PHONE, FAX) VALUES (?, ?, ?, ?)"),
             {QStringLiteral("C0001"), QStringLiteral("Mark Ellison"), QString(),
              QStringLiteral("0121 496 0749")});
        // A second contact with a NULL FAX.
        exec(QStringLiteral(
                 "INSERT INTO goldmine..contsupp (AccountNo, Contact, PHONE, FAX) VALUES (?, ?, ?, ?)"),
             {QStringLiteral("O'N1"), QStringLiteral("Liam O'Neill"), QStringLiteral("020 7946 0320"),
              QVariant()});
    }
};

// Slots are given as account and contact pairs; only slots whose account exists are listed, and
// they keep slot order.
TEST_P(CustomerTest, SlotsWithGapsAndEmptyNamesListTheFoundCompaniesInOrder)
{
    // Slot 1 without a name (taken from the account), slot 2 empty, slot 3 found,
    // slot 4 an unknown account, slot 5 found with an empty name.
    addOrder(501, 9001, QStringLiteral("Gaps"),
             {QStringLiteral("C0001"), QString(), QString(), QStringLiteral("Nobody"),
              QStringLiteral("G0102"), QStringLiteral(" Faisal Al Khalifa "), QStringLiteral("ZZ999"),
              QStringLiteral("Unknown"), QStringLiteral("O'N1"), QString()});
    Customer customer(m_definition);
    customer.GetCustomer(9001, 501);
    EXPECT_EQ(customer.GetCustomerCount(), 3);
    // clang-format off
    const Customer::List companies = {"Brindley Mechanical Services Ltd", "Gulf Breeze Air Conditioning Co. W.L.L.", "O'Neill Facilities Ltd"};
    // The first slot's empty contact is filled with the company's main contact; the padded contact
    // comes back trimmed; slot 5's empty contact stays empty.
    const Customer::List contacts  = {"Sarah Whitlock",                   "Faisal Al Khalifa",                      ""};
    const Customer::List accounts  = {"C0001",                            "G0102",                                  "O'N1"};
    // clang-format on
    EXPECT_EQ(customer.GetCustomers(), companies);
    EXPECT_EQ(customer.GetContact(), contacts);
    EXPECT_EQ(customer.GetAccount(), accounts);
}

// Accounts are zero-padded to two digits, e.g. slot 7 gives "A07".
TEST_P(CustomerTest, AllFourteenSlotsAreListed)
{
    QStringList contactSlots;
    for (int slot = 1; slot <= 14; ++slot) {
        const QString account = QStringLiteral("A%1").arg(slot, 2, 10, QLatin1Char('0'));
        addCompany(account, QStringLiteral("Company %1").arg(slot), QStringLiteral("Main %1").arg(slot));
        contactSlots << account << QStringLiteral("Contact %1").arg(slot);
    }
    addOrder(502, 9002, QStringLiteral("Full"), contactSlots);
    Customer customer(m_definition);
    customer.GetCustomer(9002, 502);
    ASSERT_EQ(customer.GetCustomerCount(), 14);
    EXPECT_EQ(customer.GetCustomers()[13], "Company 14");
    EXPECT_EQ(customer.GetContact()[13], "Contact 14");
    EXPECT_EQ(customer.GetAccount()[0], "A01");
    // Index 14, one past the fourteen found, is read and expected to hold an empty name.
    EXPECT_EQ(customer.GetCustomers()[14], "");
}

// Both an unknown account and an order that doesn't exist give a count of 0.
TEST_P(CustomerTest, AnOrderWithoutKnownAccountsListsNothing)
{
    addOrder(503, 9003, QStringLiteral("None"), {QStringLiteral("ZZ1"), QStringLiteral("Someone")});
    Customer customer(m_definition);
    customer.GetCustomer(9003, 503);
    EXPECT_EQ(customer.GetCustomerCount(), 0);
    EXPECT_EQ(customer.GetCustomers(), Customer::List{});
    EXPECT_EQ(customer.GetContact(), Customer::List{});
    customer.GetCustomer(9999, 1); // no order at all
    EXPECT_EQ(customer.GetCustomerCount(), 0);
}

// A lookup overwrites only the fields it finds; fields it doesn't find keep what the last lookup
// left.
TEST_P(CustomerTest, ContactLookupsReplaceOnlyWhatTheyFind)
{
    Customer customer(m_definition);
    // Loading a company also fills its main contact and its address fields.
    customer.GetNewCompany("C0001");
    EXPECT_EQ(customer.company(), "Brindley Mechanical Services Ltd");
    EXPECT_EQ(customer.GetNewContact(), "Sarah Whitlock");
    EXPECT_EQ(customer.GetAddress_1(), "1 High Street");
    EXPECT_EQ(customer.GetCity(), "Leeds");
    EXPECT_EQ(customer.GetCounty(), "West Yorkshire");
    EXPECT_EQ(customer.GetPostCode(), "LS1 4AP");
    EXPECT_EQ(customer.GetAddress_2(), "");

    // An empty PHONE leaves the company's telephone; the fax is the contact's.
    customer.GetCurrentContacts("Mark Ellison", "C0001");
    EXPECT_EQ(customer.GetNewContact(), "Mark Ellison");
    EXPECT_EQ(customer.GetTelephone(), "0121 496 0731");
    EXPECT_EQ(customer.GetFax(), "0121 496 0749");

    // An empty FAX in the main record leaves the fax shown before.
    customer.GetMainContact("G0102");
    EXPECT_EQ(customer.GetTelephone(), "+973 1755 0217");
    EXPECT_EQ(customer.GetFax(), "0121 496 0749");

    // An unknown account leaves the earlier company in place.
    customer.GetNewCompany("NOSUCH");
    EXPECT_EQ(customer.company(), "Brindley Mechanical Services Ltd");

    // Both the contact name and the account contain apostrophes.
    customer.GetCurrentContacts("Liam O'Neill", "O'N1");
    EXPECT_EQ(customer.GetNewContact(), "Liam O'Neill");
    EXPECT_EQ(customer.GetTelephone(), "020 7946 0320");
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
