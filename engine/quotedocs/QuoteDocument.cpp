/*
 * Builds a quotation letter as an in-memory word-processing document from bookmarked templates,
 * then saves it under a numbered name. buildQuoteDocument first validates the items with
 * checkItems, then fills the first template through a Page and writes up to five items per page.
 * It writes a further page for each later group of five, each made from one shared PageTemplate
 * and appended to the first page. Every template or bookmark failure becomes a QuoteDocumentError
 * of kind Template naming the file, and a failed save becomes kind Save.
 */
#include "engine/quotedocs/QuoteDocument.h"

#include "engine/ga/DocumentError.h"
#include "engine/ga/GaDocument.h"
#include "engine/quotedocs/CompanyIdentity.h"
#include "engine/quotedocs/ItemBookmarks.h"
#include "engine/quotedocs/PriceSummary.h"
#include "engine/quotedocs/SalesContacts.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace vexa::quotedocs {

namespace {

using ga::DocumentError;
using ga::WordDocument;
using Kind = QuoteDocumentError::Kind;

// Items are numbered 1 to 5 within each page's bookmarks, so this must match the number of item
// bookmark sets in both the first and continuation templates.
constexpr int kItemsPerPage = 5;

// Heat_Pipe_Only and any value not listed fall through to "HorseShoe".
const char* kindStem(Heatpipe kind)
{
    switch (kind) {
    case Heatpipe::Chilled_Water:
        return "ChilledWater";
    case Heatpipe::Refrigerant:
        return "Ref";
    case Heatpipe::Heat_Pipe_Only:
        break;
    }
    return "HorseShoe";
}

// Wraps a document-layer failure so the message names the template file that caused it.
[[noreturn]] void templateFailed(const std::string& file, const DocumentError& e)
{
    throw QuoteDocumentError(Kind::Template,
                             "The quotation cannot be made from the template " + file + ": " + e.what());
}

// A template read once for the pages made from it.
class PageTemplate {
public:
    // The template is read here, once; a missing or unreadable file throws Template at
    // construction, before any page is made from it.
    PageTemplate(const std::filesystem::path& folder, std::string file) : m_file(std::move(file))
    {
        try {
            m_template.emplace(folder / m_file);
        } catch (const DocumentError& e) {
            templateFailed(m_file, e);
        }
    }
    const std::string& file() const { return m_file; }
    const ga::WordTemplate& source() const { return *m_template; }

private:
    std::string m_file;
    // Held in an optional so the constructor can catch the read failure, and the member stays
    // empty only when the constructor throws.
    std::optional<ga::WordTemplate> m_template;
};

// A template document of the run, which names its file in every failure.
class Page {
public:
    // Opens a new document straight from the template file, used for the first page, which is made
    // only once.
    Page(const std::filesystem::path& folder, const std::string& file) : m_file(file)
    {
        try {
            m_document.emplace(WordDocument::fromTemplate(folder / file));
        } catch (const DocumentError& e) {
            templateFailed(file, e);
        }
    }
    // Makes a page from a template already read, so repeated continuation pages do not re-read the
    // file.
    explicit Page(const PageTemplate& source) : m_file(source.file())
    {
        try {
            m_document.emplace(source.source().newDocument());
        } catch (const DocumentError& e) {
            templateFailed(m_file, e);
        }
    }

    void write(const std::string& bookmark, const std::string& text)
    {
        // A return of 0 means no bookmark of that name was set, which is a template fault rather
        // than a skipped field.
        if (m_document->setBookmarkTextIfPresent(bookmark, text) == 0) {
            missing(bookmark);
        }
    }
    // Sets all the bookmarks in one call on the document; only the first missing name is reported,
    // though setBookmarkTexts returns every miss.
    void write(const std::vector<Bookmark>& bookmarks)
    {
        std::vector<std::pair<std::string, std::string>> texts;
        texts.reserve(bookmarks.size());
        for (const Bookmark& b : bookmarks) {
            texts.emplace_back(b.name, b.text);
        }
        const std::vector<std::string> missed = m_document->setBookmarkTexts(texts);
        if (!missed.empty()) {
            missing(missed.front());
        }
    }
    // Unlike write, an absent bookmark is ignored, so a template may leave out labels that another
    // kind needs.
    void writeIfPresent(const std::vector<Bookmark>& bookmarks)
    {
        for (const Bookmark& b : bookmarks) {
            m_document->setBookmarkTextIfPresent(b.name, b.text);
        }
    }
    // Deletes the table rows holding each named bookmark; names the template lacks are passed on
    // without a check here.
    void removeRowsIfPresent(const std::vector<std::string>& bookmarks)
    {
        for (const std::string& b : bookmarks) {
            m_document->removeTableRowsOf(b);
        }
    }
    void addTable(const std::string& bookmark, const ga::WordTable& table)
    {
        // Checked before adding so the failure names the bookmark and template instead of
        // surfacing as a document-layer error.
        if (!m_document->hasBookmark(bookmark)) {
            missing(bookmark);
        }
        m_document->addTable(bookmark, table);
    }
    // Moves the other page's document into this one; the other page must not be used afterwards.
    void append(Page&& other)
    {
        try {
            m_document->append(std::move(*other.m_document));
        } catch (const DocumentError& e) {
            throw QuoteDocumentError(Kind::Template, "The page of the template " + other.m_file +
                                                         " cannot be appended: " + e.what());
        }
    }
    // Moves the document out, leaving this page empty, so it is the last call on a page.
    WordDocument take() { return std::move(*m_document); }

private:
    [[noreturn]] void missing(const std::string& bookmark) const
    {
        throw QuoteDocumentError(Kind::Template,
                                 "The template " + m_file + " has no bookmark " + bookmark + ".");
    }

    std::string m_file;
    std::optional<WordDocument> m_document;
};

void writeHeader(Page& page, const QuoteHeader& h)
{
    // The date is today's when the document is built, not a date stored with the quotation. All
    // twelve bookmarks must exist in the first template, or write throws.
    page.write({{"Date", ga::todayText()},
                {"ContactName", h.contactName},
                {"Telephone", h.telephone},
                {"Fax", h.fax},
                {"CompanyName", h.companyName},
                {"AddressLine1", h.addressLines[0]},
                {"AddressLine2", h.addressLines[1]},
                {"AddressLine3", h.addressLines[2]},
                {"AddressLine4", h.addressLines[3]},
                {"ProjectRef", h.projectRef},
                {"QuoteNumber", quoteNumberText(h.quoteNumber, h.revision)},
                {"DeliveryWeek", h.deliveryWeek}});
}

// The company's name above its address and numbers, and its name under the
// signature.
void writeCompany(Page& page, const CompanyIdentity& company)
{
    // The first letterhead line is left out; the rest are joined with newlines, so lines {n, a, b}
    // give the address "a\nb".
    const std::vector<std::string> lines = letterheadLines(company);
    std::string address;
    for (size_t i = 1; i < lines.size(); ++i) {
        address += (i > 1 ? "\n" : "") + lines[i];
    }
    page.write({{"OfficeName", company.name}, {"OfficeAddress", address}, {"OfficeSignature", company.name}});
}

// Dubai letters carry the signing contact, a summary table at the Summary bookmark and the total
// sentence instead of the company letterhead.
void writeDubaiPrices(Page& page, const QuoteDocumentInput& input, const PriceLines& lines)
{
    page.write(contactBookmarks(input.contact));
    page.addTable("Summary", summaryTable(lines, input.prices));
    page.write("Price", priceSentence(lines.totalQuantity, input.prices.totalPrice));
}

} // namespace

QuoteTemplates quoteTemplates(QuoteType type, Heatpipe kind)
{
    const std::string stem = kindStem(kind);
    // The United Kingdom first page has one fixed file for every kind; a Dubai Refrigerant quote
    // starts from "RefQuoteDubai.dotx". Continuation pages use the kind's Dubai continuation file
    // for both types.
    return {type == QuoteType::United_Kingdom ? "quoteVexahead.dotx" : stem + "QuoteDubai.dotx",
            stem + "QuoteDubaiCont.dotx"};
}

Heatpipe checkItems(const std::vector<Item>& items)
{
    if (items.empty()) {
        throw QuoteDocumentError(Kind::NoItems, std::string(kNoItemsMessage));
    }
    // More than kMostItems items are refused, for example 202, before any template is opened.
    if (items.size() > static_cast<size_t>(kMostItems)) {
        throw QuoteDocumentError(Kind::TooManyItems, "This quotation has " + std::to_string(items.size()) +
                                                         " items; a quotation document holds at most " +
                                                         std::to_string(kMostItems) +
                                                         ". Split the items over more than one quotation.");
    }
    // The first item's kind is the reference; one item of another kind anywhere refuses the whole
    // quotation.
    const Heatpipe kind = items.front().OptHeatpipeType();
    for (const Item& item : items) {
        if (item.OptHeatpipeType() != kind) {
            throw QuoteDocumentError(Kind::MixedKinds, std::string(kMixedKindsMessage));
        }
    }
    return kind;
}

std::string quoteNumberText(int32_t quoteNumber)
{
    // Padding with four zeros and keeping the last four characters gives four digits: 4017 becomes
    // "00004017" and then "4017".
    const std::string padded = "0000" + std::to_string(quoteNumber);
    return padded.substr(padded.size() - 4);
}

std::string quoteNumberText(int32_t quoteNumber, const std::string& letter)
{
    // With letter "B" and number 4017 this gives "4017 Rev B".
    return letter.empty() ? quoteNumberText(quoteNumber) : quoteNumberText(quoteNumber) + " Rev " + letter;
}

WordDocument buildQuoteDocument(const QuoteDocumentInput& input, const std::filesystem::path& templatesFolder,
                                const ItemWritten& itemWritten)
{
    // Validation comes first, so a refused quotation opens no template.
    const Heatpipe kind = checkItems(input.items);
    const PriceLines lines = priceLines(input.items);
    const QuoteTemplates files = quoteTemplates(input.type, kind);

    // The first template is opened before any item is written; its failure ends the build with no
    // partial document.
    Page first(templatesFolder, files.first);
    writeHeader(first, input.header);
    // Any type other than Dubai takes the United Kingdom letter branch.
    if (input.type == QuoteType::Dubai) {
        writeDubaiPrices(first, input, lines);
    } else {
        writeCompany(first, input.company);
        first.writeIfPresent(coilLabels(kind));
        first.removeRowsIfPresent(unusedScheduleRows(kind));
    }

    // Each page's items are written in one pass over the page, and the
    // continuation template is read once for all its pages.
    std::optional<PageTemplate> continuation;
    const size_t count = input.items.size();
    // With 12 items the pages cover items 0–4, 5–9 and 10–11; to is capped at count so the last
    // page may hold fewer than five.
    for (size_t from = 0; from < count; from += kItemsPerPage) {
        const size_t to = std::min(count, from + kItemsPerPage);
        std::vector<Bookmark> bookmarks;
        for (size_t k = from; k < to; ++k) {
            // Bookmark numbers restart at 1 on each page: item 7 (k = 6, from = 5) is item 2 of
            // its page.
            std::vector<Bookmark> item = itemBookmarks(input.items[k], static_cast<int>(k - from) + 1);
            bookmarks.insert(bookmarks.end(), std::make_move_iterator(item.begin()),
                             std::make_move_iterator(item.end()));
        }
        if (from == 0) {
            first.write(bookmarks);
        } else {
            // The continuation template is read only once a second page is needed, so a quotation
            // of five items or fewer never opens it.
            if (!continuation) {
                continuation.emplace(templatesFolder, files.continuation);
            }
            Page page(*continuation);
            page.write(bookmarks);
            // Pages are appended in loop order, so items keep their quotation order across pages.
            first.append(std::move(page));
        }
        // Reports the running count across all pages (1 to 12 for 12 items), and only after the
        // page holding those items has been written and appended.
        for (size_t k = from; itemWritten && k < to; ++k) {
            itemWritten(static_cast<int>(k) + 1);
        }
    }
    // The first page now holds the appended continuation pages; the returned document is the whole
    // quotation.
    return first.take();
}

std::filesystem::path saveQuoteDocument(const WordDocument& document, const std::filesystem::path& folder,
                                        int32_t quoteNumber, const std::string& revision)
{
    try {
        // The name stem is "Quotation " plus the printed number, with " Rev <letter>" when a
        // revision is given; the extension and free-name choice are left to saveAs.
        return document.saveAs(folder, "Quotation " + quoteNumberText(quoteNumber, revision));
    } catch (const DocumentError& e) {
        throw QuoteDocumentError(Kind::Save,
                                 std::string("The quotation document could not be saved. ") + e.what());
    }
}

} // namespace vexa::quotedocs
