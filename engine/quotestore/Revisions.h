#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Item.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

// Revisions of a quotation: the offer as it went to the customer, frozen. Issuing
// copies the header values a document shows and every live item into the revision
// tables; later edits of the live quotation (the draft of the next revision) leave
// a revision as it was issued.
namespace vexa::store {

// The letter of the revision issued after `issued` others: A, B, ..., Z, AA, AB, ...
QString revisionLetter(int issued);
// The place of a revision's letter in that order, from 1 (A); 0 for a text that
// is no revision letter.
int revisionNumber(const QString& letter);

// One line of a quotation's list of revisions.
struct RevisionSummary {
    QString letter;
    QString issuedAt; // UTC, ISO 8601 with milliseconds
    QString issuedBy;
    int32_t itemCount = 0;
    double total = 0;     // the items' total prices, as the register adds them
    QString documentPath; // the first document made for the revision (the one sent); empty when none
    QString documentHash; // SHA-256 of that document's bytes, lower-case hex
};

// The frozen header values of a revision.
struct RevisionHeader {
    QString letter;
    QString issuedAt;
    QString issuedBy;
    QString programVersion;
    QDate date;
    QString quoteNote;
    QString deliveryWeek;
    QString deliveryAddress;
    double carriage = 0;
    double discount = 0;
    double installation = 0;
    QString username;
    QString status;
    QDate validUntil;
    QString documentPath;
    QString documentHash;
};

struct QuotationRevision {
    RevisionHeader header;
    std::vector<Item> items; // in item-number order, read as live items are read
};

// Freezes the quotation's header and live items as its next revision, in one
// transaction with its history row (item 0, field "Revision", the letter): a
// program editing the quotation meanwhile changes it wholly before or wholly
// after the copy. A Draft quotation becomes Issued with its "valid until" date
// (as writeStatus sets it); Issued, Won and Lost stay as they are. Returns the
// letter. StoreError, with nothing written, when the quotation is missing, has no
// live items, or any step fails.
QString issueRevision(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                      const QDate& today = QDate::currentDate());

// The quotation's revisions, oldest first.
std::vector<RevisionSummary> listRevisions(const ConnectionDefinition& definition, int32_t uniqueKey,
                                           int32_t quoteNumber);

// One revision with its items; StoreError when the quotation has no such revision.
QuotationRevision loadRevision(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                               const QString& letter);

// The SHA-256 of a file's bytes in lower-case hex; empty when it cannot be read.
QString fileHash(const QString& path);

// Records a document made for revision `letter`, in one transaction: the first
// one's path and the hash of its bytes on the revision (written once: the
// fingerprint of what was sent) with history rows (item 0, fields "Document",
// the path, and "DocumentHash", the hash); a later one as a history row
// "Document" only. StoreError when the quotation has no such revision.
void recordRevisionDocument(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                            const QString& letter, const QString& path, const QString& hash);

// Records a document made from the live quotation: a history row (item 0, field
// "Document", the path).
void recordDocument(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                    const QString& path);

} // namespace vexa::store
