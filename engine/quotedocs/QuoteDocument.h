#pragma once

#include "engine/common/EngineError.h"
#include "engine/ga/WordDocument.h"
#include "engine/quotedocs/QuoteDocumentData.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The quotation document: the offer letter made from the template of the
// quotation type and item kind, holding the header and the first five items, with
// a continuation page of five items appended for every further five.
namespace vexa::quotedocs {

inline constexpr std::string_view kNoItemsMessage = "There are no items with this quote";
inline constexpr std::string_view kMixedKindsMessage = "Please make sure all items are of the same type";
// The price summary holds one line per item, at most this many.
inline constexpr int kMostItems = 201;

// Why no document was made. The description is the text to show; NoItems is an
// information, every other kind an error.
class QuoteDocumentError : public EngineError {
public:
    enum class Kind {
        NoItems,      // the quotation has no items
        MixedKinds,   // items of more than one kind
        TooManyItems, // more than kMostItems
        Template,     // a template missing or unreadable, or without a bookmark the document needs
        Save,         // the finished document could not be saved
    };
    QuoteDocumentError(Kind kind, const std::string& description) : EngineError(description, 0), m_kind(kind)
    {
    }
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

struct QuoteTemplates {
    std::string first;
    std::string continuation;
};

// The template file names for the quotation type and item kind. The continuation
// pages depend on the kind only.
QuoteTemplates quoteTemplates(QuoteType type, Heatpipe kind);

// The kind shared by every item. Throws QuoteDocumentError NoItems, TooManyItems or
// MixedKinds, in that order, before anything is made.
Heatpipe checkItems(const std::vector<Item>& items);

// The quote number as printed: zeros on the left to four digits, only its last four
// kept (7 gives "0007", 12345 gives "2345").
std::string quoteNumberText(int32_t quoteNumber);

// The quote number as a document of revision letter names it: "4017 Rev B"; the
// plain quoteNumberText when letter is empty.
std::string quoteNumberText(int32_t quoteNumber, const std::string& letter);

// Called after each item is written, with the count written so far.
using ItemWritten = std::function<void(int written)>;

// Makes the whole document in memory from the templates in that folder. Throws
// QuoteDocumentError: the refusals of checkItems, and Template naming the file and,
// for a missing bookmark, the bookmark.
ga::WordDocument buildQuoteDocument(const QuoteDocumentInput& input,
                                    const std::filesystem::path& templatesFolder,
                                    const ItemWritten& itemWritten = {});

// Saves the document under a new name "Quotation <number>.docx" ("Quotation <number>
// Rev <letter>.docx" for a revision) in the folder (never over an existing file,
// never half written under that name) and returns the path. Throws
// QuoteDocumentError Save saying where and why.
std::filesystem::path saveQuoteDocument(const ga::WordDocument& document, const std::filesystem::path& folder,
                                        int32_t quoteNumber, const std::string& revision = {});

} // namespace vexa::quotedocs
