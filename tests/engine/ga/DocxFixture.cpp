/*
 * Builds and inspects Word packages for the GA tests. writeTemplate wraps a caller's body XML in
 * content types, relationships and a document.xml, then passes the name-to-bytes map to writeZip.
 * partNames, readPart and parsePart open a saved package read-only, and bookmarkTexts and
 * paragraphText pull text out of the parsed XML. TempFolder gives each test its own folder, which
 * is removed on destruction. ScopedEnv sets or clears one environment variable for its lifetime
 * and restores the previous state afterwards.
 */
#include "tests/engine/ga/DocxFixture.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace vexa::ga::test {

// Each declaration starts with a space, so the string can follow "<w:document" directly and the
// body XML may use any of these prefixes.
const char* const kNamespaces =
    R"( xmlns:wpc="http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas")"
    R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:v="urn:schemas-microsoft-com:vml")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
    R"( xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture")"
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape")";

TempFolder::TempFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must sit in a writable buffer;
    // m_path is taken only after it has been filled in.
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-ga-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // A test may leave the folder read-only; giving the owner all rights back first lets
    // remove_all delete what is inside. Both calls report into ec, so the destructor does not
    // throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(m_path, ec);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name)
{
    // The old value is copied into m_old at once, because the pointer from getenv may not stay
    // valid after the setenv below.
    if (const char* old = std::getenv(name)) {
        m_old = old;
    }
    // A null value means the variable is unset for the scope, not set to an empty string.
    if (value != nullptr) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv()
{
    // Restores the value seen at construction, or removes the variable if there was none then,
    // whatever was set in between.
    if (m_old) {
        ::setenv(m_name, m_old->c_str(), 1);
    } else {
        ::unsetenv(m_name);
    }
}

std::vector<std::string> TempFolder::fileNames() const
{
    std::vector<std::string> names;
    // Lists only the folder's own entries, without descending into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so names are sorted byte-wise to compare them with a fixed
    // vector; "Small (2).docx" sorts before "Small.docx" because a space is lower than a dot.
    std::sort(names.begin(), names.end());
    return names;
}

void writeZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries)
{
    int code = 0;
    // ZIP_TRUNCATE replaces any file already at the path, so each call starts from an empty
    // archive.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        throw std::runtime_error("cannot create " + file.string());
    }
    for (const auto& [name, bytes] : entries) {
        // With freep set to 0 libzip does not take the buffer and reads it only when the archive
        // is closed, so the strings in entries must outlive zip_close, as they do while the
        // caller's map lives.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // On failure zip_file_add leaves the source with the caller, so it is freed here
            // before the unfinished archive is dropped.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it is discarded to release it.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::filesystem::path writeTemplate(const std::filesystem::path& file, const std::string& bodyXml,
                                    const std::map<std::string, ExtraPart>& extraParts)
{
    // The main part is declared with the template content type, so the package is a .dotx and can
    // be used as a template file.
    std::string types =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Default Extension="png" ContentType="image/png"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"/>)";
    std::string rels =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    std::map<std::string, std::string> entries;
    // Each extra part is stored under its full name. An empty contentType leaves it to the
    // Defaults above by extension, and an empty relationship leaves the part unreferenced.
    for (const auto& [name, part] : extraParts) {
        entries[name] = part.bytes;
        if (!part.contentType.empty()) {
            types += "<Override PartName=\"/" + name + "\" ContentType=\"" + part.contentType + "\"/>";
        }
        if (!part.relationship.empty()) {
            // Targets are relative to word/, so substr(5) drops that prefix: word/media/logo.png
            // becomes media/logo.png. Any name given a relationship must therefore start with
            // word/.
            rels += "<Relationship Id=\"" + part.id + "\" Type=\"" + part.relationship + "\" Target=\"" +
                    name.substr(5) + "\"/>"; // relative to word/
        }
    }
    // The fixed parts are written after the extra ones, so an extra part with one of these names
    // is overwritten.
    entries["[Content_Types].xml"] = types + "</Types>";
    entries["_rels/.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        R"(</Relationships>)";
    entries["word/_rels/document.xml.rels"] = rels + "</Relationships>";
    entries["word/document.xml"] = std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") +
                                   "<w:document" + kNamespaces + " mc:Ignorable=\"w14\"><w:body>" + bodyXml +
                                   R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>)"
                                   R"(<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440"/>)"
                                   "</w:sectPr></w:body></w:document>";
    writeZip(file, entries);
    return file;
}

std::vector<std::string> partNames(const std::filesystem::path& docx)
{
    int code = 0;
    // ZIP_RDONLY leaves the file unchanged; zip_discard below closes it without writing.
    zip_t* archive = zip_open(docx.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        throw std::runtime_error("not a zip: " + docx.string());
    }
    std::vector<std::string> names;
    // Names come back in the archive's index order, not sorted.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    }
    zip_discard(archive);
    return names;
}

std::string readPart(const std::filesystem::path& docx, const std::string& part)
{
    int code = 0;
    zip_t* archive = zip_open(docx.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        throw std::runtime_error("not a zip: " + docx.string());
    }
    zip_stat_t stat;
    zip_file_t* entry = nullptr;
    // The stat gives the uncompressed size used for the buffer. A missing part fails either here
    // or at zip_fopen, and both give the same error.
    if (zip_stat(archive, part.c_str(), 0, &stat) != 0 ||
        (entry = zip_fopen(archive, part.c_str(), 0)) == nullptr) {
        zip_discard(archive);
        throw std::runtime_error("no part " + part + " in " + docx.string());
    }
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    zip_fread(entry, bytes.data(), stat.size);
    zip_fclose(entry);
    zip_discard(archive);
    return bytes;
}

void parsePart(pugi::xml_document& doc, const std::filesystem::path& docx, const std::string& part)
{
    const std::string bytes = readPart(docx, part);
    const auto result =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw std::runtime_error(part + " is not valid XML: " + result.description());
    }
}

namespace {

// Walks the tree depth first in document order. open holds each open bookmark with the wanted name
// as its w:id and its slot in texts, so text is gathered even when a bookmark starts and ends in
// different paragraphs.
void walk(pugi::xml_node node, const std::string& name, std::vector<std::string>& texts,
          std::vector<std::pair<std::string, size_t>>& open)
{
    for (pugi::xml_node child : node.children()) {
        const std::string element = child.name();
        // Each start with the name opens a new slot, so a name used twice gives two texts.
        if (element == "w:bookmarkStart" && child.attribute("w:name").value() == name) {
            open.emplace_back(child.attribute("w:id").value(), texts.size());
            texts.emplace_back();
        } else if (element == "w:bookmarkEnd") {
            // Ends are matched by w:id only; the end of a bookmark with another name finds nothing
            // in open and changes nothing.
            open.erase(
                std::remove_if(open.begin(), open.end(),
                               [&](const auto& o) { return o.first == child.attribute("w:id").value(); }),
                open.end());
        } else if (element == "w:t") {
            // A run inside several overlapping bookmarks of this name adds its text to each of
            // them.
            for (const auto& o : open) {
                texts[o.second] += child.text().get();
            }
        } else {
            // Other elements, including starts of bookmarks with other names, are searched for
            // nested ones; a w:t is not descended into.
            walk(child, name, texts, open);
        }
    }
}

} // namespace

// Returns one string per start of the bookmark, in document order. It gives an empty vector if
// there is none, and an empty string for a bookmark holding no text. A bookmark that is never
// ended gathers text to the end of root.
std::vector<std::string> bookmarkTexts(const pugi::xml_node root, const std::string& name)
{
    std::vector<std::string> texts;
    std::vector<std::pair<std::string, size_t>> open;
    walk(root, name, texts, open);
    return texts;
}

std::string paragraphText(pugi::xml_node paragraph)
{
    std::string text;
    // pugixml compares element names as written, prefix included, so this finds w:t elements at
    // any depth and joins their text in document order with nothing between runs.
    for (pugi::xpath_node t : paragraph.select_nodes(".//w:t")) {
        text += t.node().text().get();
    }
    return text;
}

} // namespace vexa::ga::test
