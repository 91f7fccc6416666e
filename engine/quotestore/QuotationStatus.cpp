/*
 * Turns quotation statuses into their stored names and back, derives the shown Expired status, and
 * reads and writes a quotation's status. writeStatus checks its arguments before it opens a
 * connection. Then, in one transaction, it reads the old Status, ValidUntil and LostReason through
 * currentValues, updates the header row, and passes the old and new values to recordChanges, so
 * the history rows are committed with the change. The lost-reason functions work on the LostReason
 * table, each on its own connection. Every refusal throws a StoreError of kind Refused.
 */
#include "engine/quotestore/QuotationStatus.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"

#include <QSettings>
#include <QSqlQuery>

#include <array>

namespace vexa::store {

namespace {

// Holds all five enumerators, and statusFromName tries them in this order. Expired therefore
// parses as a name even though writeStatus refuses to store it.
constexpr std::array kStatuses = {QuoteStatus::Draft, QuoteStatus::Issued, QuoteStatus::Won,
                                  QuoteStatus::Lost, QuoteStatus::Expired};

// Throws before any StoreConnection is built, so a check that fails here has not touched the
// store.
[[noreturn]] void refuse(const ConnectionDefinition& definition, const QString& operation,
                         const QString& reason)
{
    throw StoreError(operation.toStdString(), definition.describe().toStdString(), reason.toStdString(),
                     StoreError::Kind::Refused);
}

// Gives back the trimmed reason. The length is counted after trimming, in QString units: "  Price
// " becomes "Price", 5 characters. A reason that is empty or only blanks is refused.
QString checkedReason(const ConnectionDefinition& definition, const QString& operation, const QString& reason)
{
    const QString trimmed = reason.trimmed();
    if (trimmed.isEmpty()) {
        refuse(definition, operation, QStringLiteral("a lost quotation needs a reason"));
    }
    if (trimmed.size() > kLostReasonLength) {
        refuse(definition, operation,
               QStringLiteral("the lost reason has %1 characters; at most %2 are kept")
                   .arg(trimmed.size())
                   .arg(kLostReasonLength));
    }
    return trimmed;
}

} // namespace

QString statusName(QuoteStatus status)
{
    switch (status) {
    case QuoteStatus::Draft:
        return QStringLiteral("Draft");
    case QuoteStatus::Issued:
        return QStringLiteral("Issued");
    case QuoteStatus::Won:
        return QStringLiteral("Won");
    case QuoteStatus::Lost:
        return QStringLiteral("Lost");
    case QuoteStatus::Expired:
        return QStringLiteral("Expired");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; it reads
    // as "Draft".
    return QStringLiteral("Draft");
}

std::optional<QuoteStatus> statusFromName(const QString& name)
{
    for (const QuoteStatus status : kStatuses) {
        // The name is trimmed and compared in any letter case, so " won " gives Won. An unknown
        // name gives nullopt, which the callers in this file turn into Draft.
        if (statusName(status).compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            return status;
        }
    }
    return std::nullopt;
}

QuoteStatus shownStatus(QuoteStatus stored, const QDate& validUntil, const QDate& today)
{
    const bool open = stored == QuoteStatus::Draft || stored == QuoteStatus::Issued;
    // The comparison is strict. An Issued quotation whose validUntil is yesterday shows Expired,
    // but one whose validUntil is today still shows Issued. A null validUntil never expires.
    return open && validUntil.isValid() && validUntil < today ? QuoteStatus::Expired : stored;
}

int validDays()
{
    const QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    bool ok = false;
    // A setting that is not an integer leaves ok false, and zero or a negative number is not
    // accepted either. So "abc" and "-5" both give 30, while "14" gives 14.
    const int days = settings.value(QStringLiteral("Quotation/ValidDays"), 30).toInt(&ok);
    return ok && days > 0 ? days : 30;
}

StatusRecord readStatus(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber)
{
    StoreConnection connection(definition,
                               QStringLiteral("Reading the status of quotation %1").arg(quoteNumber));
    QSqlQuery query = connection.run(QStringLiteral("SELECT Status, ValidUntil, LostReason FROM Quotation "
                                                    "WHERE PrimaryKey = ? AND QuotationNumber = ?"),
                                     {uniqueKey, quoteNumber});
    // No row means there is no such quotation; it is reported through the connection as NotFound.
    if (!query.next()) {
        connection.fail(
            QStringLiteral("there is no quotation %1 for order %2").arg(quoteNumber).arg(uniqueKey),
            StoreError::Kind::NotFound);
    }
    StatusRecord record;
    // An unknown stored name reads as Draft instead of failing.
    record.stored = statusFromName(query.value(0).toString()).value_or(QuoteStatus::Draft);
    record.validUntil = query.value(1).toDate();
    record.lostReason = query.value(2).toString();
    return record;
}

void writeStatus(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                 QuoteStatus status, const QString& lostReason, const QDate& today)
{
    const QString operation =
        QStringLiteral("Setting quotation %1 to %2").arg(quoteNumber).arg(statusName(status));
    // Expired is refused before any connection is opened, since shownStatus derives it from
    // ValidUntil.
    if (status == QuoteStatus::Expired) {
        refuse(definition, operation,
               QStringLiteral("Expired is shown for an open quotation past its date, not set; issue the "
                              "quotation again to renew it"));
    }
    // Only Lost keeps a reason. For every other status the reason is empty, and it becomes a NULL
    // below, which clears LostReason.
    const QString reason =
        status == QuoteStatus::Lost ? checkedReason(definition, operation, lostReason) : QString();
    StoreConnection connection(definition, operation);
    Transaction transaction(connection);
    // Item 0 targets the Quotation header row. currentValues locks that row on PostgreSQL until
    // the transaction ends.
    const HistoryTarget target{uniqueKey, quoteNumber, 0};
    const QStringList columns{QStringLiteral("Status"), QStringLiteral("ValidUntil"),
                              QStringLiteral("LostReason")};
    const std::optional<QVariantList> before = currentValues(connection, target, columns);
    if (!before) {
        connection.fail(
            QStringLiteral("there is no quotation %1 for order %2").arg(quoteNumber).arg(uniqueKey),
            StoreError::Kind::NotFound);
    }
    // A typed null string, so the driver binds NULL and historyText reads nullopt rather than "".
    const QVariant storedReason =
        reason.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(reason);
    // ValidUntil keeps its stored value unless the status is Issued. The history then compares
    // equal values and adds no row for it.
    QVariant validUntil = before->value(1);
    // Issuing renews the quotation: ValidUntil becomes today plus validDays, for example 30 days
    // on. LostReason is cleared with a literal NULL.
    if (status == QuoteStatus::Issued) {
        validUntil = today.addDays(validDays());
        connection.run(QStringLiteral("UPDATE Quotation SET Status = ?, LostReason = NULL, ValidUntil = ? "
                                      "WHERE PrimaryKey = ? AND QuotationNumber = ?"),
                       {statusName(status), validUntil, uniqueKey, quoteNumber});
    } else {
        connection.run(QStringLiteral("UPDATE Quotation SET Status = ?, LostReason = ? WHERE PrimaryKey = ? "
                                      "AND QuotationNumber = ?"),
                       {statusName(status), storedReason, uniqueKey, quoteNumber});
    }
    // The new values are listed in the same order as the columns. A history row is added only
    // where the text differs, so setting the same status again adds nothing.
    recordChanges(connection, target, columns, *before, {statusName(status), validUntil, storedReason});
    // The update and its history rows are committed together, only after every step above has run.
    transaction.commit();
}

QStringList lostReasons(const ConnectionDefinition& definition)
{
    StoreConnection connection(definition, QStringLiteral("Reading the lost reasons"));
    QSqlQuery query = connection.run(QStringLiteral("SELECT Reason FROM LostReason ORDER BY Reason"));
    QStringList reasons;
    while (query.next()) {
        reasons << query.value(0).toString();
    }
    return reasons;
}

void addLostReason(const ConnectionDefinition& definition, const QString& reason)
{
    const QString operation = QStringLiteral("Adding a lost reason");
    const QString checked = checkedReason(definition, operation, reason);
    StoreConnection connection(definition, operation);
    // ON CONFLICT (Reason) needs a uniqueness constraint on Reason. A reason that is already there
    // leaves the table as it was and raises no error.
    connection.run(
        QStringLiteral("INSERT INTO LostReason (Reason) VALUES (?) ON CONFLICT (Reason) DO NOTHING"),
        {checked});
}

void removeLostReason(const ConnectionDefinition& definition, const QString& reason)
{
    StoreConnection connection(definition, QStringLiteral("Removing a lost reason"));
    // The reason is trimmed to match how addLostReason stores it. A name that is not on the list
    // deletes nothing.
    connection.run(QStringLiteral("DELETE FROM LostReason WHERE Reason = ?"), {reason.trimmed()});
}

} // namespace vexa::store
