/*
 * Computes a SHA-256 fingerprint of a revision's stored rows and writes it to the revision's
 * ContentHash. revisionContentHash hashes the header's frozen columns and then the item rows in
 * Item order, each row as lowercase name=base64 value lines ended by a separator. sealRevision
 * stores that hash on the same connection, and sealEarlierRevisions applies it to every revision
 * whose hash is still null.
 */
#include "engine/quotestore/RevisionSeal.h"

#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <utility>
#include <vector>

namespace vexa::store {

namespace {

// The parameters bind in the order unique key, quotation number, revision letter.
const QString kRevisionKey = QStringLiteral(" WHERE PrimaryKey = ? AND QuotationNumber = ? AND Revision = ?");

// Everything but the document, which is recorded after the issue.
const QString kFrozenHeaderColumns = QStringLiteral(
    "PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion, Date, QuoteNote, "
    "DeliveryWeek, DeliveryAddress, Carriage, Discount, Installation, Username, Status, ValidUntil");

// One row as "name=value" lines of its columns that hold a value; names in lower
// case because PostgreSQL reports them so.
void addRow(QCryptographicHash& hash, const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    for (int index = 0; index < record.count(); ++index) {
        // Columns without history text are left out of the hash entirely, not written as an empty
        // value.
        const std::optional<std::string> text = historyText(query.value(index));
        if (!text) {
            continue;
        }
        hash.addData(record.fieldName(index).toLower().toUtf8());
        hash.addData(QByteArrayView("="));
        // Values are base64-encoded so a value holding "=" or a newline cannot run into the next
        // name or line.
        hash.addData(QByteArray::fromStdString(*text).toBase64());
        hash.addData(QByteArrayView("\n"));
    }
    // The row separator makes the same values split differently across rows hash differently.
    hash.addData(QByteArrayView("--\n"));
}

} // namespace

QString revisionContentHash(StoreConnection& connection, int32_t uniqueKey, int32_t quoteNumber,
                            const QString& letter)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QVariantList key = {uniqueKey, quoteNumber, letter};
    QSqlQuery header = connection.run(
        QStringLiteral("SELECT %1 FROM QuotationRevision").arg(kFrozenHeaderColumns) + kRevisionKey, key);
    while (header.next()) {
        addRow(hash, header);
    }
    // Each query is finished before the next statement runs on the same connection.
    header.finish();
    QSqlQuery items = connection.run(
        QStringLiteral("SELECT * FROM NewItemRevision") + kRevisionKey + " ORDER BY Item", key);
    while (items.next()) {
        addRow(hash, items);
    }
    items.finish();
    return QString::fromLatin1(hash.result().toHex());
}

void sealRevision(StoreConnection& connection, int32_t uniqueKey, int32_t quoteNumber, const QString& letter)
{
    const QString hash = revisionContentHash(connection, uniqueKey, quoteNumber, letter);
    connection.run(QStringLiteral("UPDATE QuotationRevision SET ContentHash = ?") + kRevisionKey,
                   {hash, uniqueKey, quoteNumber, letter});
}

void sealEarlierRevisions(StoreConnection& connection)
{
    // The unsealed keys are read first and the reading query is closed at the end of the block, so
    // no update runs while the select is still open.
    std::vector<std::pair<std::pair<int32_t, int32_t>, QString>> unsealed;
    {
        QSqlQuery query = connection.run(QStringLiteral(
            "SELECT PrimaryKey, QuotationNumber, Revision FROM QuotationRevision WHERE ContentHash IS NULL"));
        while (query.next()) {
            unsealed.push_back({{query.value(0).toInt(), query.value(1).toInt()}, query.value(2).toString()});
        }
    }
    for (const auto& [key, letter] : unsealed) {
        sealRevision(connection, key.first, key.second, letter);
    }
}

} // namespace vexa::store
