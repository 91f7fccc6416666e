/*
 * Opens a word-processing package, finds its main document and the header, footer, footnote and
 * endnote parts it relates to (the stories), and edits their XML in memory. The edits are bookmark
 * reading and replacement, tables placed at bookmarks, and removal of table rows. Appended pages
 * wait as text in pendingPages behind a processing-instruction marker in the body. Each bookmark
 * and table method first calls materialise to parse them into the body, while storeStories splices
 * them in as plain text when saving. saveAs writes each story back into the package, makes sure
 * the content types name the main part as a document, and writes through a temporary file in the
 * output folder.
 */
#include "engine/ga/WordDocument.h"

#include "engine/common/OutputFiles.h"
#include "engine/ga/DocumentError.h"
#include "engine/ga/WordDocumentImpl.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::ga {

namespace {

// The relationship type that marks the main document among the package-level relationships; it is
// compared as a whole string.
constexpr std::string_view kRelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// The content type given to the main part in saveAs, whatever the template had, so a package read
// from a template is saved as a document.
constexpr std::string_view kDocumentContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
// A4 with 25.4 mm margins: the text width when a document gives none, in twentieths of a point.
constexpr int kDefaultTextWidth_twips = 9026;

bool endsWith(std::string_view text, std::string_view tail)
{
    // A tail longer than the text gives false before substr is reached, so substr never gets an
    // out-of-range start.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The first relationship of the main-document type wins. Its target is resolved from the package
// root, so both /word/document.xml and word/document.xml give word/document.xml.
std::string findMainPart(const OoxmlPackage& package)
{
    if (!package.has("[Content_Types].xml") || !package.has("_rels/.rels")) {
        throw DocumentError(
            DocumentError::Kind::TemplateInvalid,
            "The file is not a word-processing document: it has no content types or relationships.");
    }
    pugi::xml_document rels;
    xml::parse(rels, package.part("_rels/.rels"), "_rels/.rels");
    for (pugi::xml_node rel : rels.first_element_by_path("Relationships").children("Relationship")) {
        if (rel.attribute("Type").value() == kRelOfficeDocument) {
            return xml::resolveTarget("", rel.attribute("Target").value());
        }
    }
    throw DocumentError(DocumentError::Kind::TemplateInvalid,
                        "The file is not a word-processing document: it names no main document.");
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Removes characters that XML 1.0 cannot carry; tabs and line ends stay.
std::string xmlSafe(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Every byte at or above 0x20 is kept, so multibyte UTF-8 passes through unchanged. Only
        // control characters other than tab, line feed and carriage return are dropped.
        if (u >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
            safe += c;
        }
    }
    return safe;
}

// Page width less the left and right margins, all in twips, from the body's own section
// properties. A missing attribute reads as 0, so a body with no page size, or with margins as wide
// as the page, falls back to the default. Example: 11906 − 1440 − 1440 = 9026.
int textWidth(const pugi::xml_node body)
{
    const pugi::xml_node sectPr = body.child("w:sectPr");
    const int page = sectPr.child("w:pgSz").attribute("w:w").as_int(0);
    const int left = sectPr.child("w:pgMar").attribute("w:left").as_int(0);
    const int right = sectPr.child("w:pgMar").attribute("w:right").as_int(0);
    return page - left - right > 0 ? page - left - right : kDefaultTextWidth_twips;
}

// Slashes and control characters become underscores, so the stem cannot name a subfolder; "A/B"
// gives "A_B". An empty stem, ".", or ".." becomes Document.
std::string stemSafe(std::string_view stem)
{
    std::string safe;
    for (char c : stem) {
        safe += (c == '/' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    }
    if (safe.empty() || safe == "." || safe == "..") {
        safe = "Document";
    }
    return safe;
}

} // namespace

namespace xml {

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    // Lengths must match first; then bytes are compared after tolower, so only letters differing
    // in case count as equal.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view name(pugi::xml_node node)
{
    return node.name();
}

namespace {

// Matches any prefixed name ending in :spPr, such as a:spPr; the size test requires at least one
// prefix character.
bool isShapeProperties(pugi::xml_node node)
{
    const std::string_view n = node.name();
    return n.size() > 6 && n.substr(n.size() - 6) == ":spPr";
}

// Depth-first with an explicit stack instead of recursion, and root itself is tested too. With
// skipShapeProperties, a shape-properties element and everything inside it are never visited.
std::vector<pugi::xml_node> walk(pugi::xml_node root, const std::function<bool(pugi::xml_node)>& test,
                                 bool skipShapeProperties)
{
    std::vector<pugi::xml_node> found;
    std::vector<pugi::xml_node> stack{root};
    while (!stack.empty()) {
        pugi::xml_node node = stack.back();
        stack.pop_back();
        if (node.type() == pugi::node_element && test(node)) {
            found.push_back(node);
        }
        // Children pushed last first, so that they come out in document order.
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element && !(skipShapeProperties && isShapeProperties(child))) {
                stack.push_back(child);
            }
        }
    }
    return found;
}

} // namespace

std::vector<pugi::xml_node> collect(pugi::xml_node root, const std::function<bool(pugi::xml_node)>& test)
{
    return walk(root, test, false);
}

// Bookmark searches use this form, so bookmarks inside shape property elements are not found.
std::vector<pugi::xml_node> collectText(pugi::xml_node root, const std::function<bool(pugi::xml_node)>& test)
{
    return walk(root, test, true);
}

// Starts with node itself, so a node of the asked name is its own ancestor; the result is a null
// node when nothing up to the root matches.
pugi::xml_node ancestor(pugi::xml_node node, std::string_view elementName)
{
    for (; node; node = node.parent()) {
        if (name(node) == elementName) {
            return node;
        }
    }
    return {};
}

namespace {

// Appends pugixml's output to a string: a page of a long document is megabytes,
// which a string stream would copy each time it outgrows its buffer and once more
// at the end.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& text) : m_text(text) {}
    void write(const void* data, size_t size) override
    {
        m_text.append(static_cast<const char*>(data), size);
    }

private:
    std::string& m_text;
};

} // namespace

std::string toString(const pugi::xml_document& doc)
{
    std::string text;
    StringWriter writer(text);
    doc.save(writer, "", kSaveFlags, pugi::encoding_utf8);
    return text;
}

void appendXml(std::string& text, pugi::xml_node node)
{
    StringWriter writer(text);
    node.print(writer, "", kSaveFlags, pugi::encoding_utf8);
}

// Any parse failure becomes TemplateInvalid naming the part; fromPackage then puts the template's
// path in front of the message.
void parse(pugi::xml_document& doc, const std::string& bytes, const std::string& partName)
{
    const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size(), kParseFlags);
    if (!result) {
        throw DocumentError(DocumentError::Kind::TemplateInvalid,
                            "The part " + partName +
                                " of the document is not valid XML: " + result.description() + ".");
    }
}

// A target starting with / counts from the package root; any other target is relative to the owner
// part's folder. Each leading ../ climbs one folder and stops at the root. Example: owner
// word/document.xml with target ../customXml/item1.xml gives customXml/item1.xml, and with target
// header1.xml gives word/header1.xml.
std::string resolveTarget(const std::string& ownerPart, const std::string& target)
{
    if (!target.empty() && target.front() == '/') {
        return target.substr(1);
    }
    std::string folder = ownerPart.substr(
        0, ownerPart.find_last_of('/') == std::string::npos ? 0 : ownerPart.find_last_of('/') + 1);
    std::string rest = target;
    while (rest.rfind("../", 0) == 0) {
        rest = rest.substr(3);
        if (!folder.empty()) {
            folder.pop_back();
            const auto slash = folder.find_last_of('/');
            folder = slash == std::string::npos ? "" : folder.substr(0, slash + 1);
        }
    }
    if (rest.rfind("./", 0) == 0) {
        rest = rest.substr(2);
    }
    return folder + rest;
}

} // namespace xml

pugi::xml_node WordDocument::Impl::body() const
{
    // fromPackage pushes the main story before any other, so the front of stories is always the
    // main document.
    return stories.front()->xml.child("w:document").child("w:body");
}

// Searches every story, main first, ignoring case; a name may be found more than once, in one
// story or in several.
std::vector<pugi::xml_node> WordDocument::Impl::bookmarkStarts(std::string_view name) const
{
    std::vector<pugi::xml_node> starts;
    for (const auto& story : stories) {
        for (pugi::xml_node node : xml::collectText(story->xml, [&](pugi::xml_node n) {
                 return xml::name(n) == "w:bookmarkStart" &&
                        xml::equalsIgnoreCase(n.attribute("w:name").value(), name);
             })) {
            starts.push_back(node);
        }
    }
    return starts;
}

void WordDocument::Impl::storeStories()
{
    for (const auto& story : stories) {
        std::string text = xml::toString(story->xml);
        // Pending pages are spliced in as text at the marker, without being parsed into the tree.
        // A main part whose marker has gone fails the save rather than dropping the pages.
        if (story == stories.front() && !pendingPages.empty()) {
            const std::string marker = std::string("<?") + kPendingPagesMarker + "?>";
            const size_t at = text.find(marker);
            if (at == std::string::npos) {
                throw DocumentError(DocumentError::Kind::SaveFailed,
                                    "The appended pages have lost their place in the document.");
            }
            // The final size is reserved first, so each page text, which can be megabytes, is
            // copied only once.
            size_t size = text.size() - marker.size();
            for (const std::string& page : pendingPages) {
                size += page.size();
            }
            std::string whole;
            whole.reserve(size);
            whole.append(text, 0, at);
            for (const std::string& page : pendingPages) {
                whole += page;
            }
            whole.append(text, at + marker.size());
            text = std::move(whole);
        }
        package.setPart(story->part, std::move(text));
    }
}

// Parses each pending page onto the end of the body, then moves the section properties that
// followed the marker back to the end, since they must stay last in the body, and drops the
// marker. A page that fails to parse throws AppendFailed with pendingPages kept.
void WordDocument::Impl::materialise()
{
    if (pendingPages.empty()) {
        return;
    }
    pugi::xml_node content = body();
    pugi::xml_node marker = content.find_child([](pugi::xml_node n) {
        return n.type() == pugi::node_pi && std::string_view(n.name()) == kPendingPagesMarker;
    });
    const pugi::xml_node sectPr = marker.next_sibling();
    for (const std::string& page : pendingPages) {
        const pugi::xml_parse_result result = content.append_buffer(page.data(), page.size(), kParseFlags);
        if (!result) {
            throw DocumentError(DocumentError::Kind::AppendFailed,
                                std::string("An appended page cannot be read back: ") + result.description() +
                                    ".");
        }
    }
    if (sectPr) {
        content.append_move(sectPr);
    }
    content.remove_child(marker);
    pendingPages.clear();
}

// Example: word/document.xml gives word/_rels/document.xml.rels, and a part at the root such as
// document.xml gives _rels/document.xml.rels.
std::string WordDocument::Impl::relationshipsPart() const
{
    const auto slash = mainPart.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : mainPart.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? mainPart : mainPart.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

WordDocument::WordDocument(std::unique_ptr<Impl> impl) : m(std::move(impl))
{
}
WordDocument::WordDocument(WordDocument&&) noexcept = default;
WordDocument& WordDocument::operator=(WordDocument&&) noexcept = default;
WordDocument::~WordDocument() = default;

// The package is read from disk once and shared. newDocument passes it by value to fromPackage, so
// each document edits its own copy.
WordTemplate::WordTemplate(const std::filesystem::path& file)
    : m_file(file), m_package(std::make_shared<const OoxmlPackage>(OoxmlPackage::read(file)))
{
}

WordDocument WordTemplate::newDocument() const
{
    return WordDocument::fromPackage(*m_package, m_file);
}

WordDocument WordDocument::fromTemplate(const std::filesystem::path& templateFile)
{
    return fromPackage(OoxmlPackage::read(templateFile), templateFile);
}

// Only header, footer, footnote and endnote relationships of the main part become stories, matched
// by how the type ends. External targets and targets the package lacks are skipped.
// TemplateInvalid errors are thrown again with the template's path in front; other kinds pass
// unchanged.
WordDocument WordDocument::fromPackage(OoxmlPackage package, const std::filesystem::path& templateFile)
{
    auto impl = std::make_unique<Impl>();
    impl->package = std::move(package);
    try {
        impl->mainPart = findMainPart(impl->package);
        auto main = std::make_unique<Story>();
        main->part = impl->mainPart;
        xml::parse(main->xml, impl->package.part(impl->mainPart), impl->mainPart);
        if (!main->xml.child("w:document").child("w:body")) {
            throw DocumentError(DocumentError::Kind::TemplateInvalid, "The main part has no document body.");
        }
        impl->stories.push_back(std::move(main));
        const std::string relsPart = impl->relationshipsPart();
        if (impl->package.has(relsPart)) {
            pugi::xml_document rels;
            xml::parse(rels, impl->package.part(relsPart), relsPart);
            for (pugi::xml_node rel : rels.child("Relationships").children("Relationship")) {
                const std::string_view type = rel.attribute("Type").value();
                if (std::string_view(rel.attribute("TargetMode").value()) == "External" ||
                    !(endsWith(type, "/header") || endsWith(type, "/footer") ||
                      endsWith(type, "/footnotes") || endsWith(type, "/endnotes"))) {
                    continue;
                }
                auto story = std::make_unique<Story>();
                story->part = xml::resolveTarget(impl->mainPart, rel.attribute("Target").value());
                if (impl->package.has(story->part)) {
                    xml::parse(story->xml, impl->package.part(story->part), story->part);
                    impl->stories.push_back(std::move(story));
                }
            }
        }
    } catch (const DocumentError& error) {
        if (error.kind() != DocumentError::Kind::TemplateInvalid) {
            throw;
        }
        throw DocumentError(DocumentError::Kind::TemplateInvalid, "The template " + templateFile.string() +
                                                                      " is not a valid document. " +
                                                                      error.what());
    }
    return WordDocument(std::move(impl));
}

// Each name appears once, in order of first appearance; a later name that differs only in case is
// left out.
std::vector<std::string> WordDocument::bookmarkNames() const
{
    m->materialise();
    std::vector<std::string> names;
    for (const auto& story : m->stories) {
        for (pugi::xml_node node : xml::collectText(
                 story->xml, [](pugi::xml_node n) { return xml::name(n) == "w:bookmarkStart"; })) {
            const std::string name = node.attribute("w:name").value();
            if (std::none_of(names.begin(), names.end(),
                             [&](const std::string& n) { return xml::equalsIgnoreCase(n, name); })) {
                names.push_back(name);
            }
        }
    }
    return names;
}

bool WordDocument::hasBookmark(std::string_view name) const
{
    m->materialise();
    return !m->bookmarkStarts(name).empty();
}

std::string WordDocument::bookmarkText(std::string_view name) const
{
    m->materialise();
    const auto starts = m->bookmarkStarts(name);
    if (starts.empty()) {
        throw DocumentError(DocumentError::Kind::BookmarkMissing,
                            "The document has no bookmark " + std::string(name) + ".");
    }
    // With several bookmarks of the name, the first one found, searching the main story first,
    // gives the text.
    return bookmarkRangeText(starts.front());
}

int WordDocument::setBookmarkText(std::string_view name, std::string_view text)
{
    // Throws only when no bookmark of the name exists; otherwise returns how many ranges were
    // written.
    const int written = setBookmarkTextIfPresent(name, text);
    if (written == 0) {
        throw DocumentError(DocumentError::Kind::BookmarkMissing,
                            "The document has no bookmark " + std::string(name) + ".");
    }
    return written;
}

int WordDocument::setBookmarkTextIfPresent(std::string_view name, std::string_view text)
{
    m->materialise();
    m->changed();
    // Control characters are stripped once, before any write, because XML cannot carry them.
    const std::string safe = xmlSafe(text);
    auto starts = m->bookmarkStarts(name);
    // A single start needs no second search.
    if (starts.size() == 1) {
        replaceBookmarkRange(starts.front(), safe);
        return 1;
    }
    // Found again after each write: a range may hold (and so remove) another
    // bookmark of the same name, whose node would then be gone.
    int written = 0;
    // The count is of writes made, which can be fewer than the starts first found when a range
    // took others of the same name with it.
    for (; static_cast<size_t>(written) < starts.size(); ++written) {
        replaceBookmarkRange(starts[static_cast<size_t>(written)], safe);
        starts = m->bookmarkStarts(name);
    }
    return written;
}

std::vector<std::string>
WordDocument::setBookmarkTexts(const std::vector<std::pair<std::string, std::string>>& texts)
{
    m->materialise();
    m->changed();
    // Starts are keyed by lower-cased name so that lookups ignore case, as bookmarkStarts does.
    std::map<std::string, std::vector<pugi::xml_node>> starts;
    auto index = [&] {
        starts.clear();
        for (const auto& story : m->stories) {
            for (pugi::xml_node n : xml::collectText(
                     story->xml, [](pugi::xml_node x) { return xml::name(x) == "w:bookmarkStart"; })) {
                starts[lowerCase(n.attribute("w:name").value())].push_back(n);
            }
        }
    };
    index();
    std::vector<std::string> missing;
    for (const auto& [name, text] : texts) {
        // Names with no bookmark are collected and returned instead of thrown.
        const auto found = starts.find(lowerCase(name));
        if (found == starts.end()) {
            missing.push_back(name);
        } else if (found->second.size() == 1 && rangeHoldsOnlyText(found->second.front())) {
            replaceBookmarkRange(found->second.front(), xmlSafe(text));
        } else {
            // The range may hold other bookmarks, whose nodes go with it: write it
            // the careful way and find the rest again.
            setBookmarkTextIfPresent(name, text);
            // Rebuilt because the write may have removed nodes the index still points to.
            index();
        }
    }
    return missing;
}

// The bookmark is emptied first, which throws when it is missing. A table then goes before the
// paragraph holding each start of the name, or before the start itself outside a paragraph. Widths
// come from the main body's page even for bookmarks in headers or footers.
void WordDocument::addTable(std::string_view bookmark, const WordTable& table)
{
    m->materialise();
    m->changed();
    setBookmarkText(bookmark, "");
    const int width = textWidth(m->body());
    for (pugi::xml_node start : m->bookmarkStarts(bookmark)) {
        const pugi::xml_node paragraph = xml::ancestor(start, "w:p");
        const pugi::xml_node before = paragraph ? paragraph : start;
        insertTableXml(before.parent(), before, table, width);
    }
}

// Each row holding a start of the name is removed once, however many starts it holds, and starts
// outside a table are ignored. Returns the number of rows removed, 0 when none are.
int WordDocument::removeTableRowsOf(std::string_view bookmark)
{
    m->materialise();
    m->changed();
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node start : m->bookmarkStarts(bookmark)) {
        const pugi::xml_node row = xml::ancestor(start, "w:tr");
        if (row && std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(row);
        }
    }
    for (pugi::xml_node row : rows) {
        pugi::xml_node table = row.parent();
        table.remove_child(row);
        // A table without rows is no table: it goes too.
        if (!table.child("w:tr")) {
            table.parent().remove_child(table);
        }
    }
    return static_cast<int>(rows.size());
}

// The folder is made first, so a folder that cannot be made fails before the package is touched.
// The file is written under a hidden temporary name and then moved to a free name from the stem
// with .docx. On failure the temporary file is removed, and a runtime error that is not a
// DocumentError becomes SaveFailed.
std::filesystem::path WordDocument::saveAs(const std::filesystem::path& folder, std::string_view stem) const
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        throw DocumentError(DocumentError::Kind::OutputFolder,
                            "The output folder " + folder.string() + " cannot be created: " +
                                (ec ? ec.message() : std::string("a file of that name is in the way")) + ".");
    }

    // Writes every story, with any pending pages spliced in, back into the package before the
    // content types and the file are written.
    m->storeStories();
    OoxmlPackage& package = m->package;
    pugi::xml_document types;
    xml::parse(types, package.part("[Content_Types].xml"), "[Content_Types].xml");
    pugi::xml_node typesRoot = types.child("Types");
    // Part names in the content types are absolute, so the leading slash is added to the main
    // part's name.
    pugi::xml_node override =
        typesRoot.find_child_by_attribute("Override", "PartName", ("/" + m->mainPart).c_str());
    if (!override) {
        override = typesRoot.append_child("Override");
        override.append_attribute("PartName") = ("/" + m->mainPart).c_str();
    }
    if (!override.attribute("ContentType")) {
        override.append_attribute("ContentType");
    }
    // The content type is set whatever the template gave, so a template's main part is saved as a
    // document's.
    override.attribute("ContentType") = std::string(kDocumentContentType).c_str();
    package.setPart("[Content_Types].xml", xml::toString(types));

    const std::string safeStem = stemSafe(stem);
    // Example: stem Report gives .~Report.XXXXXX in the folder, and mkstemp replaces the six X
    // with a unique suffix.
    std::string temporary = (folder / (".~" + safeStem + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        throw DocumentError(DocumentError::Kind::OutputFolder,
                            "The output folder " + folder.string() +
                                " is not writable: " + std::strerror(errno) + ".");
    }
    // The umask can only be read by setting it, so it is set to 0 and restored at once. The file
    // then gets the permissions a normally created file would, instead of mkstemp's owner-only
    // mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    try {
        package.write(temporary);
        // Returns the path the file finally has, which may differ from the stem when that name is
        // taken.
        return output::moveToFreeName(temporary, folder, safeStem, "docx");
    } catch (const DocumentError&) {
        std::filesystem::remove(temporary, ec);
        throw;
    } catch (const std::runtime_error& failure) {
        std::filesystem::remove(temporary, ec);
        throw DocumentError(DocumentError::Kind::SaveFailed, failure.what());
    } catch (...) {
        std::filesystem::remove(temporary, ec);
        throw;
    }
}

} // namespace vexa::ga
