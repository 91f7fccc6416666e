/*
 * Records changes to quotations and items field by field, and reads them back. A writer calls
 * currentValues inside its transaction to read the row's old values, and on PostgreSQL to lock the
 * row. It then changes the row and passes the old and new values to recordChanges. recordChanges
 * turns each value into text through historyText and inserts a QuoteHistory row only where the
 * texts differ. Each row carries the UTC time, historyUser, programVersion and systemAccount. The
 * user name set for the process is a function-local static guarded by a mutex; loadHistory and
 * orderHasQuotation open their own connections to read.
 */
#include "engine/quotestore/QuoteHistory.h"

#include "engine/quotestore/StoreConnection.h"

#include <QDateTime>
#include <QSqlQuery>

#include <mutex>

#include <pwd.h>
#include <unistd.h>

namespace vexa::store {

namespace {

// A function-local static, created on first use, so the lock exists before any caller needs it.
std::mutex& userMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString& processUser()
{
    // An empty name means none has been set, and historyUser then falls back to the environment.
    static QString user;
    return user;
}

QVariant textVariant(const std::optional<std::string>& text)
{
    // A typed null string, so nullopt is stored as NULL rather than as empty text.
    return text ? QVariant(QString::fromStdString(*text)) : QVariant(QMetaType(QMetaType::QString));
}

std::optional<std::string> optionalText(const QVariant& value)
{
    // The reverse of textVariant when reading: a NULL column gives nullopt, so an empty value and
    // an absent value stay distinct.
    return value.isNull() ? std::nullopt : std::optional<std::string>(value.toString().toStdString());
}

} // namespace

std::optional<std::string> historyText(const QVariant& value)
{
    if (value.isNull()) {
        return std::nullopt;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        // A bool becomes "1" or "0", the same text an integer 1 or 0 gives through the default
        // branch.
        return value.toBool() ? "1" : "0";
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // A whole number reads the same whether it came back as an integer or a real.
        if (number == static_cast<double>(static_cast<long long>(number))) {
            return std::to_string(static_cast<long long>(number));
        }
        return QString::number(number, 'g', QLocale::FloatingPointShortest).toStdString();
    }
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toStdString();
    default:
        return value.toString().toStdString();
    }
}

bool recordChange(StoreConnection& connection, const HistoryTarget& target, const QString& field,
                  const QVariant& oldValue, const QVariant& newValue)
{
    const std::optional<std::string> oldText = historyText(oldValue);
    const std::optional<std::string> newText = historyText(newValue);
    // Texts are compared rather than QVariants, so a bool true and an integer 1 count as equal.
    // Two NULLs are equal too and add no row.
    if (oldText == newText) {
        return false;
    }
    connection.run(
        QStringLiteral("INSERT INTO QuoteHistory (ChangedAt, ChangedBy, ProgramVersion, PrimaryKey, "
                       "QuotationNumber, Item, Field, OldValue, NewValue, DatabaseLogin) VALUES (?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, "
                       "?)"),
        {QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), historyUser(), programVersion(),
         target.uniqueKey, target.quoteNumber, target.itemNo, field, textVariant(oldText),
         textVariant(newText), systemAccount()});
    return true;
}

std::optional<QVariantList> currentValues(StoreConnection& connection, const HistoryTarget& target,
                                          const QStringList& columns)
{
    // Item 0 reads the Quotation header. Any other item reads the NewItem row, with Item added to
    // the key.
    const bool header = target.itemNo == 0;
    QVariantList key = {target.uniqueKey, target.quoteNumber};
    if (!header) {
        key << target.itemNo;
    }
    // The old values go into the history: on PostgreSQL the row is locked until the
    // caller's transaction ends, so that a second program changing it at the same
    // moment reads the value this one writes, not the one both started from.
    // SQLite's BEGIN IMMEDIATE has serialised the writers already.
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT %1 FROM %2 WHERE PrimaryKey = ? AND QuotationNumber = ?%3%4")
                           .arg(columns.join(QStringLiteral(", ")),
                                header ? QStringLiteral("Quotation") : QStringLiteral("NewItem"),
                                header ? QString() : QStringLiteral(" AND Item = ?"),
                                connection.isSqlite() ? QString() : QStringLiteral(" FOR UPDATE")),
                       key);
    // No matching row gives nullopt; the caller decides how to report it.
    if (!query.next()) {
        return std::nullopt;
    }
    QVariantList values;
    for (int index = 0; index < columns.size(); ++index) {
        values << query.value(index);
    }
    // Frees the result set before the caller runs its UPDATE on the same connection.
    query.finish();
    return values;
}

void recordChanges(StoreConnection& connection, const HistoryTarget& target, const QStringList& columns,
                   const QVariantList& oldValues, const QVariantList& newValues)
{
    for (int index = 0; index < columns.size(); ++index) {
        // QVariantList::value gives a null QVariant past the end of the list, so a shorter list
        // counts as NULL values.
        recordChange(connection, target, columns[index], oldValues.value(index), newValues.value(index));
    }
}

QString systemAccount()
{
    // The account the process runs as, whatever USER says.
    if (const passwd* account = ::getpwuid(::geteuid()); account != nullptr && account->pw_name != nullptr) {
        return QString::fromLocal8Bit(account->pw_name);
    }
    // When the uid has no passwd entry, the result is the number itself, for example "uid 1000".
    return QStringLiteral("uid %1").arg(::geteuid());
}

QString historyUser()
{
    {
        // The lock guards only the read of the shared name, and the name is returned as a copy.
        std::lock_guard lock(userMutex());
        if (!processUser().isEmpty()) {
            return processUser();
        }
    }
    // The first non-empty variable of USER, USERNAME and LOGNAME wins, and "unknown" is used when
    // none is set. Unlike systemAccount, this follows the environment.
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QStringLiteral("unknown");
}

void setHistoryUser(const QString& name)
{
    std::lock_guard lock(userMutex());
    // Setting an empty name makes historyUser read the environment again.
    processUser() = name;
}

QString programVersion()
{
    // VEXA_PROGRAM_VERSION must be a string literal macro defined when this file is compiled.
    return QStringLiteral(VEXA_PROGRAM_VERSION);
}

std::vector<HistoryEntry> loadHistory(const ConnectionDefinition& definition, int32_t uniqueKey)
{
    // Returns rows for every quotation number and item of the order, sorted by Id.
    StoreConnection connection(definition, QStringLiteral("Reading the history of order %1").arg(uniqueKey));
    QSqlQuery query = connection.run(
        QStringLiteral(
            "SELECT Id, ChangedAt, ChangedBy, ProgramVersion, PrimaryKey, QuotationNumber, Item, "
            "Field, OldValue, NewValue, DatabaseLogin FROM QuoteHistory WHERE PrimaryKey = ? ORDER BY "
            "Id"),
        {uniqueKey});
    std::vector<HistoryEntry> entries;
    while (query.next()) {
        HistoryEntry entry;
        entry.id = query.value(0).toLongLong();
        entry.changedAt = query.value(1).toString().toStdString();
        entry.changedBy = query.value(2).toString().toStdString();
        entry.programVersion = query.value(3).toString().toStdString();
        entry.uniqueKey = query.value(4).toInt();
        entry.quoteNumber = query.value(5).toInt();
        entry.itemNo = query.value(6).toInt();
        entry.field = query.value(7).toString().toStdString();
        // NULL old and new values stay nullopt, as recordChange stored them.
        entry.oldValue = optionalText(query.value(8));
        entry.newValue = optionalText(query.value(9));
        entry.databaseLogin = query.value(10).toString().toStdString();
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool orderHasQuotation(const ConnectionDefinition& definition, int32_t uniqueKey)
{
    StoreConnection connection(definition,
                               QStringLiteral("Looking for the quotation of order %1").arg(uniqueKey));
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT 1 FROM Quotation WHERE PrimaryKey = ?"), {uniqueKey});
    // True as soon as one row exists; the rows are not counted.
    return query.next();
}

} // namespace vexa::store
