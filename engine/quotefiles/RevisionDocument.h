#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"
#include "engine/quotefiles/QuoteFromStore.h"
#include "engine/quotestore/ConnectionDefinition.h"

#include <QString>

#include <cstdint>
#include <string>

namespace vexa {
class Quotation;
namespace store {
struct QuotationRevision;
}
} // namespace vexa

// The quotation document of an issued revision, and the record every made
// document leaves in the store.
namespace vexa::quotefiles {

// The input for the document of a revision: the customer and project of the
// quotation as quoteDocumentInput reads them; the delivery week, charges and items
// as the revision froze them, and its letter. The sales contact is userName's, or
// that of the revision's user name when empty. Throws CustomerChoiceError and
// StoreError.
quotedocs::QuoteDocumentInput revisionDocumentInput(Quotation& quotation,
                                                    const store::QuotationRevision& revision,
                                                    quotedocs::QuoteType type, const std::string& userName,
                                                    const CustomerChoice& choice = {});

// Records a made document: a history row of the quotation naming its path and,
// for a document of revision `revision` (a letter; empty for the live quotation),
// the path and the SHA-256 of its bytes on the revision. Throws StoreError.
void recordQuoteDocument(const store::ConnectionDefinition& definition, int32_t uniqueKey,
                         int32_t quoteNumber, const std::string& revision, const QString& path);

} // namespace vexa::quotefiles
