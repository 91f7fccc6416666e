#include "engine/quotestore/QuotationRegister.h"

#include "engine/quotestore/StoreConnection.h"

#include <QSqlQuery>
#include <QStringList>

namespace vexa::store {

namespace {

// Live item count and total per quotation come from QuotationTotals, which the
// store's triggers keep; the company is the directory entry of the order's first
// contact.
const QString kRegisterSelect = QStringLiteral(
    "SELECT q.PrimaryKey, q.QuotationNumber, o.PROJECTDET, c.COMPANY, q.Username, q.Date, q.Status, "
    "q.ValidUntil, t.LiveItems, t.Total, o.DATEQRXED FROM Quotation q "
    "LEFT JOIN ArdelQuoteProg..quoteord o ON o.uniquekey = q.PrimaryKey "
    "LEFT JOIN goldmine..contact1 c ON c.ACCOUNTNO = o.contactref "
    "LEFT JOIN QuotationTotals t ON t.PrimaryKey = q.PrimaryKey AND t.QuotationNumber = q.QuotationNumber");

// The orders no quotation header names yet: the quote manager has never opened
// them. An anti-join, which both stores answer with one pass over each table.
const QString kUnopenedSelect =
    QStringLiteral("SELECT o.uniquekey, o.QUOTENUM, o.PROJECTDET, c.COMPANY, o.DATEQRXED "
                   "FROM ArdelQuoteProg..quoteord o "
                   "LEFT JOIN Quotation q ON q.PrimaryKey = o.uniquekey "
                   "LEFT JOIN goldmine..contact1 c ON c.ACCOUNTNO = o.contactref "
                   "WHERE q.PrimaryKey IS NULL");

// The shown status as a condition on the stored one and on "valid until".
void addStatusCondition(QuoteStatus status, const QDate& today, QStringList& conditions, QVariantList& values)
{
    switch (status) {
    case QuoteStatus::Won:
    case QuoteStatus::Lost:
        conditions << QStringLiteral("q.Status = ?");
        values << statusName(status);
        break;
    case QuoteStatus::Draft:
    case QuoteStatus::Issued:
        conditions << QStringLiteral("q.Status = ? AND (q.ValidUntil IS NULL OR q.ValidUntil >= ?)");
        values << statusName(status) << today;
        break;
    case QuoteStatus::Expired:
        conditions << QStringLiteral("q.Status IN (?, ?) AND q.ValidUntil < ?");
        values << statusName(QuoteStatus::Draft) << statusName(QuoteStatus::Issued) << today;
        break;
    }
}

// The quotations with a live item whose mark holds the text. Through the trigram
// index where the store has one: on SQLite the FTS5 table of version 7, for a
// text of at least three characters (its pieces are three long), as a phrase so
// that nothing in it is read as query syntax; on PostgreSQL the planner uses its
// trigram index for the LIKE by itself. Otherwise every live mark is read.
QString markCondition(StoreConnection& connection, const QString& search, QVariantList& values)
{
    if (connection.isSqlite() && search.toUcs4().size() >= 3) {
        QSqlQuery index = connection.run(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
            {QStringLiteral("ItemMarkSearch")});
        const bool indexed = index.next() && index.value(0).toInt() > 0;
        index.finish();
        if (indexed) {
            QString phrase = search;
            phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            values << QLatin1Char('"') + phrase + QLatin1Char('"');
            return QStringLiteral("(q.PrimaryKey, q.QuotationNumber) IN (SELECT k.PrimaryKey, "
                                  "k.QuotationNumber FROM ItemMarkSearch "
                                  "s JOIN ItemMark k ON k.Id = s.rowid WHERE ItemMarkSearch MATCH ?)");
        }
    }
    values << false << containsPattern(search);
    return QStringLiteral(
        "EXISTS (SELECT 1 FROM NewItem m WHERE m.PrimaryKey = q.PrimaryKey AND m.QuotationNumber = "
        "q.QuotationNumber AND m.Deleted = ? AND LOWER(m.Mark) LIKE ? ESCAPE '\\')");
}

void addSearchCondition(StoreConnection& connection, const QString& search, QStringList& conditions,
                        QVariantList& values)
{
    const QString pattern = containsPattern(search);
    values << pattern << pattern << pattern;
    const QString marks = markCondition(connection, search, values);
    conditions
        << QStringLiteral(
               "(CAST(q.QuotationNumber AS VARCHAR(12)) LIKE ? ESCAPE '\\' OR LOWER(o.PROJECTDET) LIKE ? "
               "ESCAPE '\\' OR LOWER(c.COMPANY) LIKE ? ESCAPE '\\' OR %1)")
               .arg(marks);
}

RegisterRow rowOf(const QSqlQuery& query, const QDate& today)
{
    RegisterRow row;
    row.uniqueKey = query.value(0).toInt();
    row.quoteNumber = query.value(1).toInt();
    row.project = query.value(2).toString().trimmed();
    row.company = query.value(3).toString().trimmed();
    row.engineer = query.value(4).toString().trimmed();
    row.raised = query.value(5).toDate();
    row.validUntil = query.value(7).toDate();
    row.status = shownStatus(statusFromName(query.value(6).toString()).value_or(QuoteStatus::Draft),
                             row.validUntil, today);
    row.liveItems = query.value(8).toInt();
    row.total = query.value(9).toDouble();
    row.orderDate = query.value(10).toString().trimmed();
    return row;
}

RegisterRow unopenedRowOf(const QSqlQuery& query)
{
    RegisterRow row;
    row.uniqueKey = query.value(0).toInt();
    row.quoteNumber = query.value(1).toInt();
    row.project = query.value(2).toString().trimmed();
    row.company = query.value(3).toString().trimmed();
    row.orderDate = query.value(4).toString().trimmed();
    row.opened = false;
    row.status = QuoteStatus::Draft;
    return row;
}

// An order never opened is a draft without "valid until", items or marks.
bool unopenedPasses(const RegisterFilter& filter)
{
    if (filter.raisedFrom.isValid() || filter.raisedTo.isValid()) {
        return false;
    }
    return !filter.status || *filter.status == QuoteStatus::Draft;
}

void addUnopenedRows(StoreConnection& connection, const RegisterFilter& filter,
                     std::vector<RegisterRow>& rows)
{
    if (!unopenedPasses(filter)) {
        return;
    }
    QString sql = kUnopenedSelect;
    QVariantList values;
    if (const QString search = filter.search.trimmed(); !search.isEmpty()) {
        const QString pattern = containsPattern(search);
        values << pattern << pattern << pattern;
        sql +=
            QStringLiteral(" AND (CAST(o.QUOTENUM AS VARCHAR(12)) LIKE ? ESCAPE '\\' OR LOWER(o.PROJECTDET) "
                           "LIKE ? ESCAPE '\\' OR LOWER(c.COMPANY) LIKE ? ESCAPE '\\')");
    }
    sql += QStringLiteral(" ORDER BY o.QUOTENUM DESC, o.uniquekey DESC");
    QSqlQuery query = connection.run(sql, values);
    while (query.next()) {
        rows.push_back(unopenedRowOf(query));
    }
}

} // namespace

QString containsPattern(const QString& text)
{
    QString escaped;
    for (const QChar character : text.toLower()) {
        if (character == QLatin1Char('\\') || character == QLatin1Char('%') ||
            character == QLatin1Char('_')) {
            escaped += QLatin1Char('\\');
        }
        escaped += character;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

std::vector<RegisterRow> registerRows(const ConnectionDefinition& definition, const RegisterFilter& filter)
{
    QStringList conditions;
    QVariantList values;
    if (filter.status) {
        addStatusCondition(*filter.status, filter.today, conditions, values);
    }
    if (filter.raisedFrom.isValid()) {
        conditions << QStringLiteral("q.Date >= ?");
        values << filter.raisedFrom;
    }
    if (filter.raisedTo.isValid()) {
        conditions << QStringLiteral("q.Date <= ?");
        values << filter.raisedTo;
    }
    StoreConnection connection(definition, QStringLiteral("Listing the quotations"));
    if (filter.search.trimmed().size() > kMostSearchCharacters) {
        connection.fail(QStringLiteral("the search text has %1 characters; at most %2 are searched")
                            .arg(filter.search.trimmed().size())
                            .arg(kMostSearchCharacters),
                        StoreError::Kind::Refused);
    }
    if (!filter.search.trimmed().isEmpty()) {
        addSearchCondition(connection, filter.search.trimmed(), conditions, values);
    }
    QString sql = kRegisterSelect;
    if (!conditions.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    sql += QStringLiteral(" ORDER BY q.Date DESC, q.QuotationNumber DESC");

    std::vector<RegisterRow> rows;
    addUnopenedRows(connection, filter, rows);
    QSqlQuery query = connection.run(sql, values);
    while (query.next()) {
        rows.push_back(rowOf(query, filter.today));
    }
    return rows;
}

} // namespace vexa::store
