/*
 * Issues, lists and loads frozen revisions of a quotation and records documents made from them.
 * issueRevision does its work in one transaction: lock the quotation, pick the letter after the
 * highest, turn a Draft into Issued, copy the header and the non-deleted items, seal the revision,
 * then write the history row. Letters and numbers convert through bijective base 26, where A is 1.
 * recordRevisionDocument keeps the first document's path and hash on the revision row; each later
 * one adds only a history row.
 */
#include "engine/quotestore/Revisions.h"

#include "engine/common/StoreError.h"

#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/RevisionSeal.h"
#include "engine/quotestore/StoreConnection.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace vexa::store {

namespace {

// The header values a quotation document shows, frozen under the same names.
const QString kHeaderColumns = QStringLiteral(
    "Date, QuoteNote, DeliveryWeek, DeliveryAddress, Carriage, Discount, Installation, Username, Status, "
    "ValidUntil");

// The parameters bind in the order unique key, quotation number.
const QString kQuotationKey = QStringLiteral(" WHERE PrimaryKey = ? AND QuotationNumber = ?");

QString noQuotation(int32_t uniqueKey, int32_t quoteNumber)
{
    return QStringLiteral("there is no quotation %1 for order %2").arg(quoteNumber).arg(uniqueKey);
}

// The stored status, read with the quotation locked until the transaction ends,
// so that the copies see one state of it and two programs issuing at once take
// consecutive letters. SQLite's BEGIN IMMEDIATE holds the whole database already.
// PostgreSQL reads each statement of a transaction afresh: the header row and
// every item row are locked, which holds back every write to the quotation (a new
// item raises the header's count first) until the revision is committed.
StatusRecord lockedStatus(StoreConnection& connection, int32_t uniqueKey, int32_t quoteNumber)
{
    const QString forUpdate = connection.isSqlite() ? QString() : QStringLiteral(" FOR UPDATE");
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT Status, ValidUntil FROM Quotation") + kQuotationKey + forUpdate,
                       {uniqueKey, quoteNumber});
    if (!query.next()) {
        // A missing quotation is reported as NotFound.
        connection.fail(noQuotation(uniqueKey, quoteNumber), StoreError::Kind::NotFound);
    }
    StatusRecord record;
    // A status name that statusFromName does not know is read as Draft, so issuing would turn it
    // into Issued.
    record.stored = statusFromName(query.value(0).toString()).value_or(QuoteStatus::Draft);
    record.validUntil = query.value(1).toDate();
    query.finish();
    if (!connection.isSqlite()) {
        // The item rows are selected only to take their locks; the result is discarded.
        connection
            .run(QStringLiteral("SELECT Item FROM NewItem") + kQuotationKey + forUpdate,
                 {uniqueKey, quoteNumber})
            .finish();
    }
    return record;
}

// The letter after the highest one the quotation has: a letter missing below it
// (a revision removed behind the store's back) is never given out again, and
// the next issue does not run into the highest one.
QString nextLetter(StoreConnection& connection, int32_t uniqueKey, int32_t quoteNumber)
{
    QSqlQuery query = connection.run(QStringLiteral("SELECT Revision FROM QuotationRevision") + kQuotationKey,
                                     {uniqueKey, quoteNumber});
    int highest = 0;
    while (query.next()) {
        // revisionNumber gives 0 for a text that is no letter, so such rows never raise the
        // highest; with rows A and C, highest is 3 and revisionLetter(3) gives "D".
        highest = std::max(highest, revisionNumber(query.value(0).toString()));
    }
    query.finish();
    return revisionLetter(highest);
}

void issueDraft(StoreConnection& connection, const HistoryTarget& target, const StatusRecord& before,
                const QDate& today)
{
    // LostReason is cleared and the validity date is restarted from today.
    const QDate validUntil = today.addDays(validDays());
    connection.run(QStringLiteral("UPDATE Quotation SET Status = ?, LostReason = NULL, ValidUntil = ?") +
                       kQuotationKey,
                   {statusName(QuoteStatus::Issued), validUntil, target.uniqueKey, target.quoteNumber});
    // The old and new value lists follow the field names' order; a null stored ValidUntil is
    // recorded as a typed null date.
    recordChanges(connection, target, {QStringLiteral("Status"), QStringLiteral("ValidUntil")},
                  {statusName(before.stored), before.validUntil.isValid()
                                                  ? QVariant(before.validUntil)
                                                  : QVariant(QMetaType(QMetaType::QDate))},
                  {statusName(QuoteStatus::Issued), validUntil});
}

void copyHeader(StoreConnection& connection, const HistoryTarget& target, const QString& letter)
{
    // The texts are cast so that PostgreSQL knows their type in a SELECT list.
    connection.run(
        QStringLiteral("INSERT INTO QuotationRevision (PrimaryKey, QuotationNumber, Revision, IssuedAt, "
                       "IssuedBy, ProgramVersion, %1) SELECT PrimaryKey, QuotationNumber, CAST(? AS "
                       "TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), %1 FROM Quotation")
                .arg(kHeaderColumns) +
            kQuotationKey,
        {letter, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), historyUser(), programVersion(),
         target.uniqueKey, target.quoteNumber});
}

void copyLiveItems(StoreConnection& connection, const HistoryTarget& target, const QString& letter)
{
    // Every column of the item table, as its column table lists them (a test holds
    // the list to the tables of both databases).
    const QString columns = itemColumnNames().join(QStringLiteral(", "));
    const QSqlQuery copied = connection.run(
        QStringLiteral("INSERT INTO NewItemRevision (Revision, %1) SELECT CAST(? AS TEXT), %1 FROM NewItem")
                .arg(columns) +
            kQuotationKey + QStringLiteral(" AND Deleted = ?"),
        {letter, target.uniqueKey, target.quoteNumber, false});
    // An offer of nothing is never what was meant: its document would refuse it too.
    if (copied.numRowsAffected() == 0) {
        connection.fail(QStringLiteral("quotation %1 has no items to issue").arg(target.quoteNumber),
                        StoreError::Kind::Refused);
    }
}

// Positions follow loadRevision's SELECT: revision, issued at, issued by and program version, the
// ten header columns in kHeaderColumns order, then document path and hash; reordering
// kHeaderColumns breaks this mapping.
RevisionHeader headerFromRow(const QSqlQuery& query)
{
    RevisionHeader header;
    header.letter = query.value(0).toString();
    header.issuedAt = query.value(1).toString();
    header.issuedBy = query.value(2).toString();
    header.programVersion = query.value(3).toString();
    header.date = query.value(4).toDate();
    header.quoteNote = query.value(5).toString();
    header.deliveryWeek = query.value(6).toString();
    header.deliveryAddress = query.value(7).toString();
    header.carriage = query.value(8).toDouble();
    header.discount = query.value(9).toDouble();
    header.installation = query.value(10).toDouble();
    header.username = query.value(11).toString();
    header.status = query.value(12).toString();
    header.validUntil = query.value(13).toDate();
    header.documentPath = query.value(14).toString();
    header.documentHash = query.value(15).toString();
    return header;
}

void recordDocumentRow(StoreConnection& connection, const HistoryTarget& target, const QString& path)
{
    // A typed null string is recorded as the old value, since a document row has no earlier value.
    recordChange(connection, target, QStringLiteral("Document"), QVariant(QMetaType(QMetaType::QString)),
                 path);
}

} // namespace

QString revisionLetter(int issued)
{
    // Bijective base 26, as spreadsheet columns count: Z is followed by AA.
    QString letters;
    // Worked: issued 25 gives 26, whose digit is (25 % 26) = Z, then (25 / 26) = 0 ends it, so
    // "Z"; issued 26 gives 27, digit A, then 26 / 26 = 1 gives A, so "AA".
    for (int number = issued + 1; number > 0; number = (number - 1) / 26) {
        letters.prepend(QChar(u'A' + (number - 1) % 26));
    }
    return letters;
}

int revisionNumber(const QString& letter)
{
    // Only one to six capital letters count, which keeps the largest number, for ZZZZZZ, well
    // inside an int.
    static const QRegularExpression letters(QStringLiteral("^[A-Z]{1,6}$"));
    if (!letters.match(letter).hasMatch()) {
        return 0;
    }
    int number = 0;
    for (const QChar c : letter) {
        // Worked: "AB" gives 1 * 26 + 2 = 28, and revisionLetter(27) gives "AB" back.
        number = number * 26 + (c.unicode() - u'A' + 1);
    }
    return number;
}

QString issueRevision(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                      const QDate& today)
{
    StoreConnection connection(definition,
                               QStringLiteral("Issuing a revision of quotation %1").arg(quoteNumber));
    Transaction transaction(connection);
    const HistoryTarget target{uniqueKey, quoteNumber, 0};
    // The status read here is both the test for Draft and the old value issueDraft writes to the
    // history.
    const StatusRecord status = lockedStatus(connection, uniqueKey, quoteNumber);
    const QString letter = nextLetter(connection, uniqueKey, quoteNumber);
    if (status.stored == QuoteStatus::Draft) {
        issueDraft(connection, target, status, today);
    }
    // The header is copied after issueDraft, so a revision issued from a Draft freezes the Issued
    // status and its new validity date.
    copyHeader(connection, target, letter);
    copyLiveItems(connection, target, letter);
    // Sealing comes after both copies so the hash covers the header and every copied item.
    sealRevision(connection, uniqueKey, quoteNumber, letter);
    recordChange(connection, target, QStringLiteral("Revision"), QVariant(QMetaType(QMetaType::QString)),
                 letter);
    transaction.commit();
    return letter;
}

std::vector<RevisionSummary> listRevisions(const ConnectionDefinition& definition, int32_t uniqueKey,
                                           int32_t quoteNumber)
{
    StoreConnection connection(definition,
                               QStringLiteral("Listing the revisions of quotation %1").arg(quoteNumber));
    // A later letter is longer or, as long, greater: Z comes before AA.
    QSqlQuery query = connection.run(
        QStringLiteral(
            "SELECT r.Revision, r.IssuedAt, r.IssuedBy, r.DocumentPath, r.DocumentHash, COUNT(i.Item), "
            "COALESCE(SUM(i.TotalPrice), 0) FROM QuotationRevision r LEFT JOIN NewItemRevision i ON "
            "i.PrimaryKey = r.PrimaryKey AND i.QuotationNumber = r.QuotationNumber AND i.Revision = "
            "r.Revision WHERE r.PrimaryKey = ? AND r.QuotationNumber = ? GROUP BY r.Revision, "
            "r.IssuedAt, r.IssuedBy, r.DocumentPath, r.DocumentHash ORDER BY LENGTH(r.Revision), "
            "r.Revision"),
        {uniqueKey, quoteNumber});
    std::vector<RevisionSummary> revisions;
    while (query.next()) {
        RevisionSummary summary;
        summary.letter = query.value(0).toString();
        summary.issuedAt = query.value(1).toString();
        summary.issuedBy = query.value(2).toString();
        summary.documentPath = query.value(3).toString();
        summary.documentHash = query.value(4).toString();
        summary.itemCount = query.value(5).toInt();
        summary.total = query.value(6).toDouble();
        revisions.push_back(std::move(summary));
    }
    return revisions;
}

QuotationRevision loadRevision(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                               const QString& letter)
{
    StoreConnection connection(
        definition, QStringLiteral("Loading revision %1 of quotation %2").arg(letter).arg(quoteNumber));
    QuotationRevision revision;
    {
        QSqlQuery header = connection.run(
            QStringLiteral(
                "SELECT Revision, IssuedAt, IssuedBy, ProgramVersion, %1, DocumentPath, DocumentHash "
                "FROM QuotationRevision")
                    .arg(kHeaderColumns) +
                kQuotationKey + QStringLiteral(" AND Revision = ?"),
            {uniqueKey, quoteNumber, letter});
        if (!header.next()) {
            connection.fail(QStringLiteral("quotation %1 has no revision %2").arg(quoteNumber).arg(letter),
                            StoreError::Kind::NotFound);
        }
        revision.header = headerFromRow(header);
    }
    // itemSelectList and itemFromRow read revision items in the same way as live items.
    QSqlQuery items = connection.run(QStringLiteral("SELECT %1 FROM NewItemRevision").arg(itemSelectList()) +
                                         kQuotationKey + QStringLiteral(" AND Revision = ? ORDER BY Item"),
                                     {uniqueKey, quoteNumber, letter});
    while (items.next()) {
        revision.items.push_back(itemFromRow(items));
    }
    return revision;
}

QString fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file, or a failure while reading it, gives an empty string rather than an
        // error.
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return {};
    }
    return QString::fromLatin1(hash.result().toHex());
}

void recordRevisionDocument(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                            const QString& letter, const QString& path, const QString& hash)
{
    StoreConnection connection(
        definition,
        QStringLiteral("Recording the document of revision %1 of quotation %2").arg(letter).arg(quoteNumber));
    Transaction transaction(connection);
    const QString revisionKey = kQuotationKey + QStringLiteral(" AND Revision = ?");
    const QVariantList key = {uniqueKey, quoteNumber, letter};
    QSqlQuery recorded =
        connection.run(QStringLiteral("SELECT DocumentPath, DocumentHash FROM QuotationRevision") +
                           revisionKey + (connection.isSqlite() ? QString() : QStringLiteral(" FOR UPDATE")),
                       key);
    if (!recorded.next()) {
        connection.fail(QStringLiteral("quotation %1 has no revision %2").arg(quoteNumber).arg(letter),
                        StoreError::Kind::NotFound);
    }
    // The first document made for a revision is the one sent: its fingerprint is
    // kept; one made again later is in the history only.
    const bool first = recorded.value(0).isNull() && recorded.value(1).isNull();
    // The query is finished before the update runs on the same connection.
    recorded.finish();
    const HistoryTarget target{uniqueKey, quoteNumber, 0};
    if (first) {
        connection.run(QStringLiteral("UPDATE QuotationRevision SET DocumentPath = ?, DocumentHash = ?") +
                           revisionKey,
                       QVariantList{path, hash} + key);
    }
    recordDocumentRow(connection, target, path);
    if (first) {
        // The DocumentHash history row is written only with the first document, the one whose hash
        // the revision keeps.
        recordChange(connection, target, QStringLiteral("DocumentHash"),
                     QVariant(QMetaType(QMetaType::QString)), hash);
    }
    transaction.commit();
}

void recordDocument(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                    const QString& path)
{
    StoreConnection connection(definition,
                               QStringLiteral("Recording the document of quotation %1").arg(quoteNumber));
    Transaction transaction(connection);
    // History target item 0 marks a row about the quotation as a whole, not one of its items.
    recordDocumentRow(connection, {uniqueKey, quoteNumber, 0}, path);
    transaction.commit();
}

} // namespace vexa::store
