#pragma once

// Inside of WordDocument, shared by the files that implement it; not installed.

#include "engine/ga/OoxmlPackage.h"
#include "engine/ga/WordDocument.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::ga {

// Marks where pending appended pages stand in the body (WordDocument::Impl).
constexpr const char* kPendingPagesMarker = "vexa-pending-pages";

// Parse and save so that nothing of the document changes but what is edited.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
constexpr unsigned kSaveFlags = pugi::format_raw | pugi::format_no_declaration;

// One XML part that holds text: the main document, a header or a footer.
struct Story {
    std::string part;
    pugi::xml_document xml;
};

// What a document already uses that appended content must not clash with: its
// bookmark names (in lower case) and its largest bookmark and drawing ids.
struct UsedNames {
    std::set<std::string> bookmarks;
    int largestBookmarkId = 0;
    int largestDrawingId = 0;
};

struct WordDocument::Impl {
    OoxmlPackage package;
    std::string mainPart;                        // "word/document.xml"
    std::vector<std::unique_ptr<Story>> stories; // the main document first
    // Found by the first append and kept up to date by the appends after it, so
    // that appending page after page does not walk the whole document each time;
    // every other change drops it (changed()).
    std::optional<UsedNames> usedNames;

    // The bodies of documents appended with append(WordDocument&&), as XML text in
    // order, standing at the place of the marker processing instruction in the
    // body until they are read into the tree (materialise) or written out.
    std::vector<std::string> pendingPages;

    void changed() { usedNames.reset(); }
    // Reads the pending pages into the tree: before any use of the tree but saving.
    void materialise();

    pugi::xml_node body() const;
    std::vector<pugi::xml_node> bookmarkStarts(std::string_view name) const;
    // Serialises the stories back into the package.
    void storeStories();
    std::string relationshipsPart() const; // "word/_rels/document.xml.rels"
};

namespace xml {

bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string_view name(pugi::xml_node node);
// Every element under root (root included) in document order that passes the test.
std::vector<pugi::xml_node> collect(pugi::xml_node root, const std::function<bool(pugi::xml_node)>& test);
// The same, without looking into shape properties (geometry, outline and fill of a
// drawing), which never hold text but make up most of a drawing's XML.
std::vector<pugi::xml_node> collectText(pugi::xml_node root, const std::function<bool(pugi::xml_node)>& test);
// The nearest ancestor (or the node itself) of that element name, or an empty node.
pugi::xml_node ancestor(pugi::xml_node node, std::string_view elementName);
std::string toString(const pugi::xml_document& doc);
// Adds the node's XML, as saving writes it, to the end of text.
void appendXml(std::string& text, pugi::xml_node node);
void parse(pugi::xml_document& doc, const std::string& bytes, const std::string& partName);
// A folder-relative relationship target resolved against the part that owns it.
std::string resolveTarget(const std::string& ownerPart, const std::string& target);

} // namespace xml

// Replaces what the bookmark starting at start holds with text (BookmarkRange.cpp).
void replaceBookmarkRange(pugi::xml_node start, std::string_view text);
// Whether the bookmark starting at start has its end and no other bookmark's start
// or end inside: replacing its range then removes no node but its own content.
bool rangeHoldsOnlyText(pugi::xml_node start);
// The text that the bookmark starting at start holds.
std::string bookmarkRangeText(pugi::xml_node start);
// Writes the table's XML as the child of parent before the node `before` (TableXml.cpp).
void insertTableXml(pugi::xml_node parent, pugi::xml_node before, const WordTable& table,
                    int textWidth_twips);

} // namespace vexa::ga
