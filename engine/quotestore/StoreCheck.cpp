/*
 * Runs a fixed series of consistency checks over the quotation store and makes backups of it. Each
 * check returns a CheckResult with its description and a list of breaks, which stays empty when
 * the rule holds. checkStore opens one connection and runs the checks in a fixed order: the SQLite
 * integrity check (SQLite only), item numbering and counts, kept totals, history against stored
 * values, revision seals, frozen items without a header, revision letters and revision documents.
 * The checks report what they find as breaks and do not stop at the first. backupSqliteStore
 * copies the three SQLite schemas with VACUUM INTO. postgresBackupCommand only builds a pg_dump
 * command line and runs nothing.
 */
#include "engine/quotestore/StoreCheck.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/RevisionSeal.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace vexa::store {

namespace {

using RowKey = std::tuple<int32_t, int32_t, int32_t>; // order key, quote number, item (0: header)

// Names header rows (item 0) and item rows with the quotation number first and the order key in
// brackets: {7, 1205, 3} gives "item 3 of quotation 1205 (order 7)".
QString rowName(const RowKey& key)
{
    const auto& [uniqueKey, quoteNumber, item] = key;
    return item == 0 ? QStringLiteral("quotation %1 (order %2)").arg(quoteNumber).arg(uniqueKey)
                     : QStringLiteral("item %1 of quotation %2 (order %3)")
                           .arg(item)
                           .arg(quoteNumber)
                           .arg(uniqueKey);
}

CheckResult integrity(StoreConnection& connection)
{
    // Every line of integrity_check other than "ok" is a break, prefixed with its schema; all
    // three attached schemas are checked.
    CheckResult result{QStringLiteral("each database file passes SQLite's integrity check"), {}};
    for (const QString& schema :
         {QStringLiteral("main"), QStringLiteral("ArdelQuoteProg"), QStringLiteral("goldmine")}) {
        QSqlQuery query = connection.run(QStringLiteral("PRAGMA %1.integrity_check").arg(schema));
        while (query.next()) {
            const QString line = query.value(0).toString();
            if (line != QLatin1String("ok")) {
                result.breaks << QStringLiteral("%1: %2").arg(schema, line);
            }
        }
    }
    return result;
}

// One grouped query feeds both checks. The LEFT JOIN keeps headers without items: COUNT(i.Item) is
// then 0, so such a header breaks only the count check, and only when NoOfItems is not 0.
std::vector<CheckResult> itemNumbers(StoreConnection& connection)
{
    CheckResult numbers{QStringLiteral("the items of each quotation are numbered 1..n without duplicates"),
                        {}};
    CheckResult counts{QStringLiteral("NoOfItems of each quotation equals its items, live and deleted"), {}};
    QSqlQuery query = connection.run(QStringLiteral(
        "SELECT q.PrimaryKey, q.QuotationNumber, q.NoOfItems, COUNT(i.Item), COUNT(DISTINCT i.Item), "
        "MIN(i.Item), MAX(i.Item) FROM Quotation q LEFT JOIN NewItem i ON i.PrimaryKey = q.PrimaryKey AND "
        "i.QuotationNumber = q.QuotationNumber GROUP BY q.PrimaryKey, q.QuotationNumber, q.NoOfItems"));
    while (query.next()) {
        const RowKey key{query.value(0).toInt(), query.value(1).toInt(), 0};
        const int stored = query.value(2).toInt();
        const int items = query.value(3).toInt();
        const int distinct = query.value(4).toInt();
        // Duplicates are reported first and skip the range check. Items 1, 2, 2 give "3 item rows
        // under 2 numbers".
        if (items != distinct) {
            numbers.breaks << QStringLiteral("%1 has %2 item rows under %3 numbers")
                                  .arg(rowName(key))
                                  .arg(items)
                                  .arg(distinct);
        } else if (items > 0 && (query.value(5).toInt() != 1 || query.value(6).toInt() != items)) {
            numbers.breaks << QStringLiteral("%1 has items %2..%3, not 1..%4")
                                  .arg(rowName(key))
                                  .arg(query.value(5).toInt())
                                  .arg(query.value(6).toInt())
                                  .arg(items);
        }
        // The counted items include deleted ones, since the query does not filter on Deleted.
        if (stored != items) {
            counts.breaks << QStringLiteral("%1 has NoOfItems %2 but %3 items")
                                 .arg(rowName(key))
                                 .arg(stored)
                                 .arg(items);
        }
    }
    // Items without a header are numbered in nobody's count.
    QSqlQuery orphans = connection.run(QStringLiteral(
        "SELECT DISTINCT i.PrimaryKey, i.QuotationNumber FROM NewItem i WHERE NOT EXISTS (SELECT 1 FROM "
        "Quotation q WHERE q.PrimaryKey = i.PrimaryKey AND q.QuotationNumber = i.QuotationNumber)"));
    // DISTINCT lists each headerless quotation once, however many items it has.
    while (orphans.next()) {
        counts.breaks << QStringLiteral("%1 has items but no header")
                             .arg(rowName({orphans.value(0).toInt(), orphans.value(1).toInt(), 0}));
    }
    return {numbers, counts};
}

bool sameTotal(double kept, double counted)
{
    // Tolerance is a millionth of the recount, but never less than 1e-6. A recount of 5000 allows
    // a difference of up to 0.005; a recount of 0.2 allows 1e-6.
    return std::abs(kept - counted) <= 1e-6 * std::max(1.0, std::abs(counted));
}

CheckResult totals(StoreConnection& connection)
{
    CheckResult result{QStringLiteral("the register's kept item counts and totals equal a recount"), {}};
    // Recounts live items per quotation, with a NULL Deleted counting as live, and LEFT JOINs the
    // kept register row. A quotation with live items and no register row comes back with NULL kept
    // values.
    QSqlQuery query = connection.run(QStringLiteral(
        "SELECT c.PrimaryKey, c.QuotationNumber, c.LiveItems, c.Total, t.LiveItems, t.Total FROM (SELECT "
        "PrimaryKey, QuotationNumber, COUNT(*) AS LiveItems, SUM(TotalPrice) AS Total FROM NewItem WHERE NOT "
        "COALESCE(Deleted, FALSE) GROUP BY PrimaryKey, QuotationNumber) c LEFT JOIN QuotationTotals t ON "
        "t.PrimaryKey = c.PrimaryKey AND t.QuotationNumber = c.QuotationNumber"));
    while (query.next()) {
        const RowKey key{query.value(0).toInt(), query.value(1).toInt(), 0};
        if (query.value(4).isNull()) {
            result.breaks << QStringLiteral("%1 has no kept total").arg(rowName(key));
        } else if (query.value(2).toInt() != query.value(4).toInt() ||
                   !sameTotal(query.value(5).toDouble(), query.value(3).toDouble())) {
            result.breaks << QStringLiteral("%1 keeps %2 items totalling %3, a recount gives %4 totalling %5")
                                 .arg(rowName(key))
                                 .arg(query.value(4).toInt())
                                 .arg(query.value(5).toDouble(), 0, 'f', 2)
                                 .arg(query.value(2).toInt())
                                 .arg(query.value(3).toDouble(), 0, 'f', 2);
        }
    }
    // The first query only sees quotations that still have live items. This one catches register
    // rows that claim live items where none remain.
    QSqlQuery stale = connection.run(QStringLiteral(
        "SELECT t.PrimaryKey, t.QuotationNumber FROM QuotationTotals t WHERE t.LiveItems <> 0 AND NOT EXISTS "
        "(SELECT 1 FROM NewItem i WHERE i.PrimaryKey = t.PrimaryKey AND i.QuotationNumber = "
        "t.QuotationNumber "
        "AND NOT COALESCE(i.Deleted, FALSE))"));
    while (stale.next()) {
        result.breaks << QStringLiteral("%1 keeps live items but has none")
                             .arg(rowName({stale.value(0).toInt(), stale.value(1).toInt(), 0}));
    }
    return result;
}

// The column names of a table in its own spelling, keyed in lower case: history
// field names are matched against them, never put into SQL as they are.
QHash<QString, QString> columnsOf(StoreConnection& connection, const QString& table)
{
    // WHERE 1 = 0 returns no rows, but the record still carries the column names. table only comes
    // from the fixed literals in history().
    QSqlQuery query = connection.run(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
    const QSqlRecord record = query.record();
    QHash<QString, QString> columns;
    for (int index = 0; index < record.count(); ++index) {
        // Keyed in lower case, so a recorded field "totalprice" finds the column "TotalPrice".
        columns.insert(record.fieldName(index).toLower(), record.fieldName(index));
    }
    return columns;
}

// The stored values of columns of one header or item row; nullopt when the row is
// not there.
std::optional<QVariantList> storedValues(StoreConnection& connection, const RowKey& key,
                                         const QStringList& columns)
{
    const auto& [uniqueKey, quoteNumber, item] = key;
    // The parameters match the placeholders: two for a header, and a third when " AND Item = ?" is
    // appended for an item.
    QVariantList values = {uniqueKey, quoteNumber};
    if (item != 0) {
        values << item;
    }
    // Column names are joined into the SQL text. history() passes only names taken from columnsOf,
    // never recorded text.
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT %1 FROM %2 WHERE PrimaryKey = ? AND QuotationNumber = ?%3")
                           .arg(columns.join(QStringLiteral(", ")),
                                item == 0 ? QStringLiteral("Quotation") : QStringLiteral("NewItem"),
                                item == 0 ? QString() : QStringLiteral(" AND Item = ?")),
                       values);
    if (!query.next()) {
        return std::nullopt;
    }
    QVariantList stored;
    for (int index = 0; index < columns.size(); ++index) {
        stored << query.value(index);
    }
    return stored;
}

CheckResult history(StoreConnection& connection)
{
    CheckResult result{
        QStringLiteral("the latest recorded value of each field of the history equals the stored value"), {}};
    const QHash<QString, QString> headerColumns = columnsOf(connection, QStringLiteral("Quotation"));
    const QHash<QString, QString> itemColumns = columnsOf(connection, QStringLiteral("NewItem"));
    // Each row's fields with their latest recorded value, in id order.
    std::map<RowKey, std::map<QString, std::optional<std::string>>> latest;
    {
        // Reading in Id order lets each later record overwrite an earlier one, so each field ends
        // with the NewValue of its highest Id.
        QSqlQuery query = connection.run(QStringLiteral(
            "SELECT PrimaryKey, QuotationNumber, Item, Field, NewValue FROM QuoteHistory ORDER BY Id"));
        while (query.next()) {
            const RowKey key{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()};
            const QHash<QString, QString>& columns = std::get<2>(key) == 0 ? headerColumns : itemColumns;
            const QString field = query.value(3).toString();
            if (!columns.contains(field.toLower())) {
                continue; // an event (Added, Revision, Document), not a column
            }
            // A NULL NewValue stays nullopt, so a cleared field compares as NULL, not as an empty
            // text.
            latest[key][field] = query.value(4).isNull()
                                     ? std::nullopt
                                     : std::optional<std::string>(query.value(4).toString().toStdString());
        }
    }
    // std::map orders the rows by their key tuple, so breaks come sorted by order key, quotation
    // number and item.
    for (const auto& [key, fields] : latest) {
        // The database's own spelling of each column, never the recorded text.
        const QHash<QString, QString>& columns = std::get<2>(key) == 0 ? headerColumns : itemColumns;
        QStringList names;
        // names follows the order of fields, and the loop below walks fields in that same order,
        // so index lines up with each column's value.
        for (const auto& field : fields) {
            names << columns.value(field.first.toLower());
        }
        const std::optional<QVariantList> current = storedValues(connection, key, names);
        if (!current) {
            result.breaks << QStringLiteral("%1 has a history but no row").arg(rowName(key));
            continue;
        }
        int index = 0;
        for (const auto& [name, recorded] : fields) {
            // The stored value goes through historyText, so both sides compare as optional texts.
            const std::optional<std::string> stored = historyText(current->value(index++));
            if (stored != recorded) {
                result.breaks << QStringLiteral("%1: %2 is %3, the history last recorded %4")
                                     .arg(rowName(key), name,
                                          stored ? QString::fromStdString("\"" + *stored + "\"")
                                                 : QStringLiteral("NULL"),
                                          recorded ? QString::fromStdString("\"" + *recorded + "\"")
                                                   : QStringLiteral("NULL"));
            }
        }
    }
    return result;
}

CheckResult revisions(StoreConnection& connection)
{
    CheckResult result{
        QStringLiteral("every issued revision is unchanged since its issue (its content hash)"), {}};
    // All seals are read and the query is closed before revisionContentHash runs its own queries
    // on the same connection.
    std::vector<std::tuple<int32_t, int32_t, QString, QString>> sealed;
    {
        QSqlQuery query = connection.run(QStringLiteral(
            "SELECT PrimaryKey, QuotationNumber, Revision, ContentHash FROM QuotationRevision"));
        while (query.next()) {
            sealed.emplace_back(query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                                query.value(3).toString());
        }
    }
    for (const auto& [uniqueKey, quoteNumber, letter, hash] : sealed) {
        const QString now = revisionContentHash(connection, uniqueKey, quoteNumber, letter);
        // An empty ContentHash counts as never sealed, and the recomputed hash is not compared in
        // that case.
        if (hash.isEmpty()) {
            result.breaks << QStringLiteral("revision %1 of %2 is not sealed")
                                 .arg(letter, rowName({uniqueKey, quoteNumber, 0}));
        } else if (now != hash) {
            result.breaks << QStringLiteral("revision %1 of %2 changed since its issue")
                                 .arg(letter, rowName({uniqueKey, quoteNumber, 0}));
        }
    }
    return result;
}

// Frozen items whose revision header is gone: a revision removed behind the
// triggers' back leaves them.
CheckResult frozenItemsWithoutHeader(StoreConnection& connection)
{
    CheckResult result{QStringLiteral("every frozen item belongs to an issued revision"), {}};
    // Grouping gives one line per missing revision header with the number of its frozen items.
    QSqlQuery query = connection.run(QStringLiteral(
        "SELECT i.PrimaryKey, i.QuotationNumber, i.Revision, COUNT(*) FROM NewItemRevision i WHERE NOT "
        "EXISTS "
        "(SELECT 1 FROM QuotationRevision r WHERE r.PrimaryKey = i.PrimaryKey AND r.QuotationNumber = "
        "i.QuotationNumber AND r.Revision = i.Revision) GROUP BY i.PrimaryKey, i.QuotationNumber, i.Revision "
        "ORDER BY i.PrimaryKey, i.QuotationNumber, i.Revision"));
    while (query.next()) {
        const int items = query.value(3).toInt();
        // A count of 1 gives "1 item is"; 3 gives "3 items are".
        result.breaks << QStringLiteral("%1 %2 of revision %3 of %4, which has no header")
                             .arg(items)
                             .arg(items == 1 ? QStringLiteral("item is") : QStringLiteral("items are"))
                             .arg(query.value(2).toString(),
                                  rowName({query.value(0).toInt(), query.value(1).toInt(), 0}));
    }
    return result;
}

// The letters of each quotation's revisions run A, B, C, ... without a gap.
CheckResult revisionLetters(StoreConnection& connection)
{
    CheckResult result{
        QStringLiteral("the revisions of each quotation are lettered A, B, C, ... without gaps"), {}};
    std::map<std::pair<int32_t, int32_t>, std::vector<QString>> letters;
    {
        QSqlQuery query = connection.run(
            QStringLiteral("SELECT PrimaryKey, QuotationNumber, Revision FROM QuotationRevision"));
        while (query.next()) {
            letters[{query.value(0).toInt(), query.value(1).toInt()}].push_back(query.value(2).toString());
        }
    }
    for (auto& [key, found] : letters) {
        // Sorts by revisionNumber, with the text breaking ties. Letters that revisionNumber maps
        // to 0 come first and are set aside below.
        std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
            return std::pair(revisionNumber(a), a) < std::pair(revisionNumber(b), b);
        });
        QStringList missing;
        QStringList strange;
        // expected is the next number the run should reach, and every number skipped before a
        // found one is listed as missing. For A, B, D (1, 2, 4), reaching D with expected 3 adds
        // revisionLetter(2), the -1 turning the number into revisionLetter's argument.
        int expected = 1;
        for (const QString& letter : found) {
            const int number = revisionNumber(letter);
            if (number == 0) {
                strange << letter;
                continue;
            }
            for (; expected < number; ++expected) {
                missing << revisionLetter(expected - 1);
            }
            // A repeated letter only sets expected to the same value again, so a duplicate adds no
            // break here.
            expected = number + 1;
        }
        const QString quotation = rowName({key.first, key.second, 0});
        if (!missing.isEmpty()) {
            result.breaks
                << QStringLiteral("%1 has no revision %2").arg(quotation, missing.join(QStringLiteral(", ")));
        }
        if (!strange.isEmpty()) {
            result.breaks << QStringLiteral("%1 has revisions lettered %2, which the store never gives")
                                 .arg(quotation, strange.join(QStringLiteral(", ")));
        }
    }
    return result;
}

// The document recorded for a revision is the one the history recorded when it
// was made and, where the file is at hand, still has the recorded bytes.
CheckResult revisionDocuments(StoreConnection& connection)
{
    CheckResult result{QStringLiteral("each revision's recorded document is in the history and, where the "
                                      "file is at hand, has its recorded hash"),
                       {}};
    // Per quotation, holds every Document path and DocumentHash the header history ever recorded.
    // The sets make the check about membership, not about the latest value.
    std::map<std::pair<int32_t, int32_t>, std::pair<QSet<QString>, QSet<QString>>> recorded;
    {
        QSqlQuery query = connection.run(QStringLiteral("SELECT PrimaryKey, QuotationNumber, Field, NewValue "
                                                        "FROM QuoteHistory WHERE Item = 0 AND Field IN "
                                                        "('Document', 'DocumentHash')"));
        while (query.next()) {
            auto& [paths, hashes] = recorded[{query.value(0).toInt(), query.value(1).toInt()}];
            (query.value(2).toString() == QLatin1String("Document") ? paths : hashes)
                << query.value(3).toString();
        }
    }
    // Only revisions that record a path or a hash are checked.
    QSqlQuery query = connection.run(QStringLiteral("SELECT PrimaryKey, QuotationNumber, Revision, "
                                                    "DocumentPath, DocumentHash FROM QuotationRevision WHERE "
                                                    "DocumentPath IS NOT NULL OR DocumentHash IS NOT NULL"));
    while (query.next()) {
        const std::pair<int32_t, int32_t> key{query.value(0).toInt(), query.value(1).toInt()};
        const QString revision = QStringLiteral("revision %1 of %2")
                                     .arg(query.value(2).toString(), rowName({key.first, key.second, 0}));
        const QString path = query.value(3).toString();
        const QString hash = query.value(4).toString();
        const auto& [paths, hashes] = recorded[key];
        if (!paths.contains(path)) {
            result.breaks << QStringLiteral("%1 names the document %2, which its history never recorded")
                                 .arg(revision, path);
        }
        // Histories from before the hash was recorded there have no hash rows.
        if (!hashes.isEmpty() && !hashes.contains(hash)) {
            result.breaks
                << QStringLiteral("%1 holds a document hash its history never recorded").arg(revision);
        }
        // The file is hashed only when the path is set and the file exists from this machine; a
        // file that is not found there is not a break.
        if (!path.isEmpty() && QFileInfo::exists(path) && fileHash(path) != hash) {
            result.breaks << QStringLiteral(
                                 "the document %1 of %2 is not the one recorded (its SHA-256 differs)")
                                 .arg(path, revision);
        }
    }
    return result;
}

} // namespace

std::vector<CheckResult> checkStore(const ConnectionDefinition& definition)
{
    StoreConnection connection(definition, QStringLiteral("Checking the quotation store"));
    std::vector<CheckResult> results;
    if (connection.isSqlite()) {
        results.push_back(integrity(connection));
    }
    // itemNumbers returns two results: numbering first, then counts.
    for (CheckResult& result : itemNumbers(connection)) {
        results.push_back(std::move(result));
    }
    results.push_back(totals(connection));
    results.push_back(history(connection));
    results.push_back(revisions(connection));
    results.push_back(frozenItemsWithoutHeader(connection));
    results.push_back(revisionLetters(connection));
    results.push_back(revisionDocuments(connection));
    return results;
}

QStringList backupSqliteStore(const ConnectionDefinition& definition, const QString& file)
{
    StoreConnection connection(definition, QStringLiteral("Backing up the quotation store"));
    // A PostgreSQL store is refused with kind Refused; its backup command comes from
    // postgresBackupCommand.
    if (!connection.isSqlite()) {
        connection.fail(QStringLiteral("a PostgreSQL store is backed up with pg_dump"),
                        StoreError::Kind::Refused);
    }
    // main goes to the given file; each other schema goes to the file name with "." and the schema
    // name appended.
    const QList<std::pair<QString, QString>> copies = {
        {QStringLiteral("main"), file},
        {QStringLiteral("ArdelQuoteProg"), file + QStringLiteral(".ArdelQuoteProg")},
        {QStringLiteral("goldmine"), file + QStringLiteral(".goldmine")}};
    // All three targets are checked before any copy starts, so one existing file stops the backup
    // before anything is written.
    for (const auto& copy : copies) {
        if (QFileInfo::exists(copy.second)) {
            connection.fail(
                QStringLiteral("%1 exists already; a backup never overwrites a file").arg(copy.second),
                StoreError::Kind::Refused);
        }
    }
    QStringList written;
    for (const auto& [schema, target] : copies) {
        // The target is bound as a parameter; only the schema name, from the fixed list, is put
        // into the text.
        connection.run(QStringLiteral("VACUUM %1 INTO ?").arg(schema), {target});
        // Each copy is limited to owner read and write once it is written.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        written << target;
    }
    return written;
}

QString postgresBackupCommand(const ConnectionDefinition& definition, const QString& file)
{
    // Single-quotes a word for a POSIX shell, turning each ' into '\'': it's becomes 'it'\''s'.
    const auto quoted = [](const QString& text) {
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
               QLatin1Char('\'');
    };
    QStringList words = {QStringLiteral("pg_dump"), QStringLiteral("--format=custom")};
    if (!definition.server.isEmpty()) {
        words << QStringLiteral("--host=") + quoted(definition.server);
    }
    // A port of 0 leaves the option out, so pg_dump uses its own default.
    if (definition.port != 0) {
        words << QStringLiteral("--port=%1").arg(definition.port);
    }
    if (!definition.user.isEmpty()) {
        words << QStringLiteral("--username=") + quoted(definition.user);
    }
    words << QStringLiteral("--file=") + quoted(file);
    QString target = definition.database;
    // With a service, the target becomes a connection string such as "service=x dbname=y", with
    // the dbname part only when a database is set.
    if (!definition.service.isEmpty()) {
        target =
            QStringLiteral("service=") + definition.service +
            (definition.database.isEmpty() ? QString() : QStringLiteral(" dbname=") + definition.database);
    }
    if (!definition.sslMode.isEmpty()) {
        // sslmode needs a connection string. A plain database name becomes "dbname=quotes
        // sslmode=require"; a string already holding '=' only gets " sslmode=require" appended.
        target = (target.contains(QLatin1Char('=')) ? target + QLatin1Char(' ')
                                                    : QStringLiteral("dbname=") + target + QLatin1Char(' ')) +
                 QStringLiteral("sslmode=") + definition.sslMode;
    }
    // With neither database, service nor sslmode set, no --dbname is given and pg_dump picks its
    // default.
    if (!target.isEmpty()) {
        words << QStringLiteral("--dbname=") + quoted(target);
    }
    return words.join(QLatin1Char(' '));
}

} // namespace vexa::store
