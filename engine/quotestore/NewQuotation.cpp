/*
 * Raises a new order and its quotation header directly in the store, resolving each named company
 * to a directory account on the way. createQuotation checks the request before it connects. Then,
 * in one transaction, it takes the numbering lock on PostgreSQL, resolves the parties in slot
 * order, derives the next order key and quote number from the current maxima, and inserts the
 * order row and the header row. Directory companies and contacts that resolveAccount inserts are
 * committed or lost with the rest. nextNumber and exists each finish their query before the next
 * statement runs.
 */
#include "engine/quotestore/NewQuotation.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreConnection.h"

#include <QSettings>
#include <QSqlQuery>
#include <QStringList>

namespace vexa::store {

namespace {

// Any fixed number, distinct from the schema check's: serialises the numbering of
// new orders on PostgreSQL (SQLite's BEGIN IMMEDIATE does this there).
constexpr qint64 kNumberingLockKey = 0x4f726472;
// One contact slot per party: slot 0 fills contactref and maincontact, slot 1 contref2 and
// contact2, and so on up to slot 13 with contref14 and contact14.
constexpr size_t kContactSlots = 14;

int32_t nextNumber(StoreConnection& connection, const QString& sql)
{
    QSqlQuery query = connection.run(sql);
    // A MAX over an empty table yields one NULL row, which toInt reads as 0, so that case and a
    // query with no row both give 1; a maximum of 41 gives 42.
    const int32_t next = query.next() ? query.value(0).toInt() + 1 : 1;
    query.finish();
    return next;
}

bool exists(StoreConnection& connection, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = connection.run(sql, values);
    const bool found = query.next();
    query.finish();
    return found;
}

QString newAccountNumber(StoreConnection& connection)
{
    // The search starts past the number of directory rows: 120 rows make the first candidate
    // AV000121, and the loop steps up until no row has that account.
    int32_t candidate = nextNumber(connection, QStringLiteral("SELECT COUNT(*) FROM goldmine..contact1"));
    QString account;
    do {
        account = QStringLiteral("AV%1").arg(candidate++, 6, 10, QLatin1Char('0'));
    } while (exists(connection, QStringLiteral("SELECT 1 FROM goldmine..contact1 WHERE ACCOUNTNO = ?"),
                    {account}));
    return account;
}

// The account of the party, adding the company or the contact to the directory
// when it is new there.
QString resolveAccount(StoreConnection& connection, const OrderParty& party, NewQuotation& created)
{
    QString account = party.account.trimmed();
    const QString company = party.company.trimmed();
    const QString contact = party.contact.trimmed();
    // A given account must already exist; the company name is then not used, and only the contact
    // check below follows.
    if (!account.isEmpty()) {
        if (!exists(connection, QStringLiteral("SELECT 1 FROM goldmine..contact1 WHERE ACCOUNTNO = ?"),
                    {account})) {
            connection.fail(QStringLiteral("the directory has no account %1").arg(account),
                            StoreError::Kind::NotFound);
        }
    } else if (company.isEmpty()) {
        connection.fail(QStringLiteral("a company of the order has neither an account nor a name"));
    } else {
        // Names compare trimmed and case-blind; when several rows share a name, the lowest account
        // number wins.
        QSqlQuery known = connection.run(
            QStringLiteral(
                "SELECT ACCOUNTNO FROM goldmine..contact1 WHERE LOWER(TRIM(COMPANY)) = ? ORDER BY ACCOUNTNO"),
            {company.toLower()});
        if (known.next()) {
            account = known.value(0).toString();
            known.finish();
        } else {
            known.finish();
            // The new company row stores the contact as its main contact, so returning here skips
            // the contact check below.
            account = newAccountNumber(connection);
            connection.run(
                QStringLiteral(
                    "INSERT INTO goldmine..contact1 (ACCOUNTNO, COMPANY, CONTACT) VALUES (?, ?, ?)"),
                {account, company, contact});
            created.addedAccounts << account;
            return account;
        }
    }
    // An empty contact counts as known; otherwise the account's main contact and then its further
    // contacts are searched, case-blind, stopping at the first match.
    const bool knownContact =
        contact.isEmpty() ||
        exists(connection,
               QStringLiteral(
                   "SELECT 1 FROM goldmine..contact1 WHERE ACCOUNTNO = ? AND LOWER(TRIM(CONTACT)) = ?"),
               {account, contact.toLower()}) ||
        exists(connection,
               QStringLiteral(
                   "SELECT 1 FROM goldmine..contsupp WHERE AccountNo = ? AND LOWER(TRIM(Contact)) = ?"),
               {account, contact.toLower()});
    if (!knownContact) {
        connection.run(QStringLiteral("INSERT INTO goldmine..contsupp (AccountNo, Contact) VALUES (?, ?)"),
                       {account, contact});
    }
    return account;
}

void insertOrder(StoreConnection& connection, const NewQuotation& created, const QString& project,
                 const QDate& today, const QStringList& accounts, const std::vector<OrderParty>& parties)
{
    QStringList columns{QStringLiteral("uniquekey"), QStringLiteral("QUOTENUM"), QStringLiteral("PROJECTDET"),
                        QStringLiteral("DATEQRXED")};
    // The date raised is stored as text in day/month/year form.
    QVariantList values{created.uniqueKey, created.quoteNumber, project,
                        today.toString(QStringLiteral("dd/MM/yyyy"))};
    // accounts holds one entry per party, so indexing parties by slot stays in range; two parties
    // add contactref, maincontact, contref2 and contact2 to the four fixed columns, eight
    // placeholders in all.
    for (qsizetype slot = 0; slot < accounts.size(); ++slot) {
        columns << (slot == 0 ? QStringLiteral("contactref") : QStringLiteral("contref%1").arg(slot + 1));
        columns << (slot == 0 ? QStringLiteral("maincontact") : QStringLiteral("contact%1").arg(slot + 1));
        values << accounts[slot] << parties[static_cast<size_t>(slot)].contact.trimmed();
    }
    QStringList marks;
    for (qsizetype index = 0; index < values.size(); ++index) {
        marks << QStringLiteral("?");
    }
    connection.run(QStringLiteral("INSERT INTO ArdelQuoteProg..quoteord (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
}

} // namespace

bool ordersOwned(const ConnectionDefinition& definition)
{
    // Returns true on SQLite without reading settings; on a server the setting defaults to false.
    if (definition.isSqlite()) {
        return true;
    }
    const QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    return settings.value(QStringLiteral("Orders/Owned"), false).toBool();
}

std::vector<OrderParty> directoryCompanies(const ConnectionDefinition& definition)
{
    StoreConnection connection(definition, QStringLiteral("Reading the company directory"));
    // Sorted case-blind by company, then by account; every value is trimmed.
    QSqlQuery query = connection.run(QStringLiteral(
        "SELECT ACCOUNTNO, COMPANY, CONTACT FROM goldmine..contact1 ORDER BY LOWER(COMPANY), ACCOUNTNO"));
    std::vector<OrderParty> companies;
    while (query.next()) {
        companies.push_back({query.value(0).toString().trimmed(), query.value(1).toString().trimmed(),
                             query.value(2).toString().trimmed()});
    }
    return companies;
}

NewQuotation createQuotation(const ConnectionDefinition& definition, const NewQuotationRequest& request,
                             const QDate& today)
{
    const QString operation = QStringLiteral("Raising a new quotation");
    const auto refuse = [&](const QString& reason) {
        throw StoreError(operation.toStdString(), definition.describe().toStdString(), reason.toStdString(),
                         StoreError::Kind::Refused);
    };
    // These checks throw Refused before any connection is opened, so a refused request touches
    // nothing.
    if (!ordersOwned(definition)) {
        refuse(QStringLiteral("the order system owns the orders of this server (setting Orders/Owned is not "
                              "true): raise the quotation there"));
    }
    const QString project = request.project.trimmed();
    if (project.isEmpty()) {
        refuse(QStringLiteral("a new quotation needs its project details"));
    }
    if (request.parties.size() > kContactSlots) {
        refuse(QStringLiteral("an order names at most 14 companies"));
    }

    StoreConnection connection(definition, operation);
    Transaction transaction(connection);
    // The advisory lock is taken before any maximum is read and is released when the transaction
    // ends, so a second caller waits and then sees this order's numbers.
    if (!connection.isSqlite()) {
        connection.run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kNumberingLockKey});
    }
    NewQuotation created;
    QStringList accounts;
    for (const OrderParty& party : request.parties) {
        accounts << resolveAccount(connection, party, created);
    }
    created.uniqueKey =
        nextNumber(connection, QStringLiteral("SELECT MAX(uniquekey) FROM ArdelQuoteProg..quoteord"));
    // The quote number must be new in both tables: an order maximum of 100 and a header maximum of
    // 105 give 106.
    created.quoteNumber =
        std::max(nextNumber(connection, QStringLiteral("SELECT MAX(QUOTENUM) FROM ArdelQuoteProg..quoteord")),
                 nextNumber(connection, QStringLiteral("SELECT MAX(QuotationNumber) FROM Quotation")));
    insertOrder(connection, created, project, today, accounts, request.parties);
    // A blank or all-space user name falls back to defaultUserName.
    const QString username = request.username.trimmed().isEmpty() ? QString::fromStdString(defaultUserName())
                                                                  : request.username.trimmed();
    connection.run(
        QStringLiteral("INSERT INTO Quotation (QuotationNumber, PrimaryKey, Date, NoOfItems, QuoteNote, "
                       "DeliveryWeek, DeliveryAddress, Carriage, Discount, Installation, Username) "
                       "VALUES (?, ?, ?, 0, '', '0', '', 0, 0, 0, ?)"),
        {created.quoteNumber, created.uniqueKey, today, username});
    // The numbers are returned only after commit; a throw before it leaves the caller with no
    // result.
    transaction.commit();
    return created;
}

} // namespace vexa::store
