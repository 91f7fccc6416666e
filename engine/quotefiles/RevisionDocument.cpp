/*
 * Builds the document input for an issued revision by starting from the live quotation's input and
 * overwriting what the revision froze, and records each made document in the store, either on the
 * quotation alone or also on its revision with a hash of the file.
 */
#include "engine/quotefiles/RevisionDocument.h"

#include "engine/common/NumberText.h"
#include "engine/quotedocs/ItemBookmarks.h"
#include "engine/quotedocs/QuotationTotals.h"
#include "engine/quotefiles/QuoteFromStore.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Revisions.h"

namespace vexa::quotefiles {

quotedocs::QuoteDocumentInput revisionDocumentInput(Quotation& quotation,
                                                    const store::QuotationRevision& revision,
                                                    quotedocs::QuoteType type, const std::string& userName,
                                                    const CustomerChoice& choice)
{
    const store::RevisionHeader& frozen = revision.header;
    // An explicit user name wins, otherwise the revision's own user signs; if both are empty,
    // quoteDocumentInput falls back to the quotation's user name.
    const std::string signer = userName.empty() ? frozen.username.toStdString() : userName;
    quotedocs::QuoteDocumentInput input = quoteDocumentInput(quotation, type, signer, choice);
    // The frozen items replace the live ones before the totals are worked out, so the prices come
    // from the revision's items alone.
    input.items.assign(revision.items.begin(), revision.items.end());
    // The charges are whole pounds and percent, kept in the revision as stored.
    input.prices =
        quotedocs::quotationTotals(input.items, num::toInt32(frozen.discount), num::toInt32(frozen.carriage),
                                   num::toInt32(frozen.installation));
    input.header.deliveryWeek = quotedocs::trimmed(frozen.deliveryWeek.toStdString());
    input.header.revision = frozen.letter.toStdString();
    return input;
}

void recordQuoteDocument(const store::ConnectionDefinition& definition, int32_t uniqueKey,
                         int32_t quoteNumber, const std::string& revision, const QString& path)
{
    // An empty letter means the live quotation, which gets only the history row and no hash.
    if (revision.empty()) {
        store::recordDocument(definition, uniqueKey, quoteNumber, path);
        return;
    }
    store::recordRevisionDocument(definition, uniqueKey, quoteNumber, QString::fromStdString(revision), path,
                                  store::fileHash(path));
}

} // namespace vexa::quotefiles
