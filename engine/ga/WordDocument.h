#pragma once

#include "engine/ga/WordTable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::ga {

class OoxmlPackage;
class WordDocument;

// A template read once, from which many documents are made: the pages of a long
// document, each from the same continuation template.
class WordTemplate {
public:
    // Reads the file. Throws DocumentError TemplateMissing or TemplateInvalid.
    explicit WordTemplate(const std::filesystem::path& file);
    // A new document, as WordDocument::fromTemplate on the file gives.
    WordDocument newDocument() const;

private:
    std::filesystem::path m_file;
    std::shared_ptr<const OoxmlPackage> m_package;
};

// A word-processing document made from a .dotx template and saved as a .docx:
// the project's own stand-in for driving a word processor. It is held in memory
// until saved; nothing touches the template or any existing file.
//
// Bookmarks are found in the body, in text boxes and shapes, and in headers and
// footers; a name is matched without regard to case, as word processors do. Every
// failure throws DocumentError (ga/DocumentError.h) with a sentence for the user.
class WordDocument {
public:
    // A new document from a template (a .dotx, or any .docx used as one). Throws
    // DocumentError TemplateMissing or TemplateInvalid.
    static WordDocument fromTemplate(const std::filesystem::path& templateFile);

    WordDocument(WordDocument&&) noexcept;
    WordDocument& operator=(WordDocument&&) noexcept;
    ~WordDocument();

    // Distinct bookmark names in document order, as written in the document.
    std::vector<std::string> bookmarkNames() const;
    bool hasBookmark(std::string_view name) const;

    // The text inside the first bookmark of that name (tabs and breaks as '\t' and
    // '\n'; the paragraphs of a range that spans several joined by '\n'). Throws
    // DocumentError BookmarkMissing.
    std::string bookmarkText(std::string_view name) const;

    // Puts the text in place of what every bookmark of that name holds, keeping the
    // look of the text it replaces; the bookmark then holds exactly that text ('\n'
    // gives a line break, '\t' a tab). An empty text empties it. A bookmark whose end
    // is missing gets the text at its start and an end after it. Returns the number
    // of bookmarks written; throws DocumentError BookmarkMissing when there is none.
    int setBookmarkText(std::string_view name, std::string_view text);
    // The same, but a missing bookmark is no error: returns 0.
    int setBookmarkTextIfPresent(std::string_view name, std::string_view text);

    // Writes each text into its bookmark as setBookmarkTextIfPresent does, in order,
    // finding them all in one pass over the document (a page of many bookmarks is
    // written in one go). Returns the names of the bookmarks that are missing.
    std::vector<std::string> setBookmarkTexts(const std::vector<std::pair<std::string, std::string>>& texts);

    // Empties every bookmark of that name and puts the table in its place, before
    // the bookmark's paragraph; the (empty) bookmark stays after the table. Throws
    // DocumentError BookmarkMissing.
    void addTable(std::string_view bookmark, const WordTable& table);

    // Removes every table row that holds a bookmark of that name, with all the row
    // holds (other bookmarks too): a template's row that does not apply. Returns
    // the number of rows removed; a bookmark outside a table removes nothing.
    int removeTableRowsOf(std::string_view bookmark);

    // Appends the body of another document at the end of this one. Its bookmarks
    // come along unless this document already has one of the same name; its
    // pictures and links come along; its styles and numbering do not (its
    // paragraphs take this document's styles of the same name). Throws DocumentError
    // AppendFailed when it refers to parts that cannot be carried over.
    void append(const WordDocument& other);
    // The same, using up the other document: its body is written out once and kept
    // as text until this document is saved or read, so that appending page after
    // page copies no page into this document's tree.
    void append(WordDocument&& other);

    // Saves as "<stem>.docx" in the folder (created when missing), or "<stem> (2).docx"
    // and so on when that name is taken: nothing is ever overwritten. The document is
    // written under a temporary name first, so no half-written file ever carries the
    // final name. Returns the path written. Throws DocumentError OutputFolder or
    // SaveFailed. The document stays usable and can be saved again.
    std::filesystem::path saveAs(const std::filesystem::path& folder, std::string_view stem) const;

    struct Impl;

private:
    friend class WordTemplate;
    explicit WordDocument(std::unique_ptr<Impl> impl);
    static WordDocument fromPackage(OoxmlPackage package, const std::filesystem::path& templateFile);
    std::unique_ptr<Impl> m;
};

} // namespace vexa::ga
