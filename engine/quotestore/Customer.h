#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <array>
#include <cstdint>
#include <string>

namespace vexa {

// The companies and contacts an order names, looked up in the customer
// relationship database. Only reads. Texts are trimmed and a null reads as empty.
class Customer {
public:
    static constexpr int kListSize = 25;
    using List = std::array<std::string, kListSize>;

    Customer();
    explicit Customer(store::ConnectionDefinition definition);

    // Fills the company, account and contact lists from the order's fourteen
    // contact slots: one entry per slot whose account is found, in slot order and
    // without gaps, each with its own slot's contact name. An empty main contact
    // name is taken from the account's CONTACT.
    void GetCustomer(int32_t QuoteNumber, int32_t QuoteID);
    const List& GetCustomers() const { return m_customers; }
    const List& GetContact() const { return m_contacts; }
    const List& GetAccount() const { return m_accounts; }
    int32_t GetCustomerCount() const { return m_count; }

    // The company's details; when the account is not found they keep their values.
    void GetNewCompany(const std::string& A);
    const std::string& GetNewContact() const { return m_contact; }
    void setGetNewContact(const std::string& name) { m_contact = name; }
    // The account's main telephone and fax, each only when not empty.
    void GetMainContact(const std::string& AccountNo);
    // A further contact's name, telephone and fax (each only when not empty).
    void GetCurrentContacts(const std::string& ContactID, const std::string& A);

    const std::string& company() const { return m_company; }
    const std::string& GetTelephone() const { return m_telephone; }
    const std::string& GetFax() const { return m_fax; }
    const std::string& GetAddress_1() const { return m_address1; }
    const std::string& GetAddress_2() const { return m_address2; }
    const std::string& GetAddress_3() const { return m_address3; }
    const std::string& GetCity() const { return m_city; }
    const std::string& GetCounty() const { return m_county; }
    const std::string& GetPostCode() const { return m_postCode; }

private:
    store::ConnectionDefinition m_definition;
    List m_customers;
    List m_contacts;
    List m_accounts;
    int32_t m_count = 0;
    std::string m_contact;
    std::string m_company;
    std::string m_telephone;
    std::string m_fax;
    std::string m_address1;
    std::string m_address2;
    std::string m_address3;
    std::string m_city;
    std::string m_county;
    std::string m_postCode;
};

} // namespace vexa
