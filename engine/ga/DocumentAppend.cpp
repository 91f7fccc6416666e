// Appending one document's body to another, as pasting a whole document at the
// end of the first does: the content comes with its bookmarks (renumbered, and
// dropped where the first document has the name already), its pictures and links.

#include "engine/ga/DocumentError.h"
#include "engine/ga/WordDocument.h"
#include "engine/ga/WordDocumentImpl.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace vexa::ga {

namespace {

using pugi::xml_node;

// Bookmark names are compared without regard to case, so both the receiving document's names and
// the copied names pass through this and "Title" meets "TITLE". Casting through unsigned char
// keeps tolower defined for bytes above 127, which are left as they are.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Picks both ends of a bookmark, so fixBookmarks can renumber starts and ends alike and remove
// both halves of a dropped pair.
bool isMarker(xml_node n)
{
    return xml::name(n) == "w:bookmarkStart" || xml::name(n) == "w:bookmarkEnd";
}

// Namespaces that the appended content uses must be declared in this document too.
void carryNamespaces(xml_node from, xml_node to)
{
    // Each xmlns: prefix that the receiving root lacks is copied over; a prefix it already
    // declares is left as it is.
    for (pugi::xml_attribute a : from.attributes()) {
        const std::string_view n = a.name();
        if (n.rfind("xmlns:", 0) == 0 && !to.attribute(a.name())) {
            to.append_attribute(a.name()) = a.value();
        }
    }
    // mc:Ignorable is a space-separated list of prefixes; each token from the appended document
    // that the receiving list lacks is added at its end, so "w14 wp14" merged into "w14" gives
    // "w14 wp14".
    const std::string ignorable = to.attribute("mc:Ignorable").value();
    std::string merged = ignorable;
    std::string token;
    for (const char* p = from.attribute("mc:Ignorable").value();; ++p) {
        if (*p == ' ' || *p == '\0') {
            // Padding both sides with spaces matches whole tokens only, so "w1" is not found
            // inside "w14".
            if (!token.empty() && (" " + ignorable + " ").find(" " + token + " ") == std::string::npos) {
                merged += (merged.empty() ? "" : " ") + token;
            }
            token.clear();
            if (*p == '\0') {
                break;
            }
        } else {
            token += *p;
        }
    }
    // The attribute is written only when the merged list has something in it, so a document with
    // neither list gets no empty attribute.
    if (!merged.empty()) {
        if (!to.attribute("mc:Ignorable")) {
            to.append_attribute("mc:Ignorable");
        }
        to.attribute("mc:Ignorable") = merged.c_str();
    }
}

// What the receiving document already uses, found in one pass.
UsedNames usedNames(const WordDocument::Impl& doc)
{
    UsedNames used;
    // The callback collects nothing (it returns false); it only visits each element of every story
    // once.
    for (const auto& story : doc.stories) {
        xml::collectText(story->xml, [&used](xml_node n) {
            const std::string_view name = xml::name(n);
            if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") {
                // A missing or non-numeric id reads as 0 and never raises the largest.
                used.largestBookmarkId = std::max(used.largestBookmarkId, n.attribute("w:id").as_int(0));
                if (name == "w:bookmarkStart") {
                    used.bookmarks.insert(lower(n.attribute("w:name").value()));
                }
            } else if (name == "wp:docPr") {
                used.largestDrawingId = std::max(used.largestDrawingId, n.attribute("id").as_int(0));
            }
            return false;
        });
    }
    return used;
}

// Every copied bookmark gets a new id above the receiving document's; one whose name
// is taken there is dropped. The names and ids kept join the used ones.
void fixBookmarks(UsedNames& used, const std::vector<xml_node>& copied)
{
    // All markers are gathered before any is removed, so removing nodes cannot disturb the walk.
    std::vector<xml_node> markers;
    for (xml_node node : copied) {
        for (xml_node m : xml::collectText(node, isMarker)) {
            markers.push_back(m);
        }
    }
    // A dropped bookmark's start and end share its original id, so recording the id here lets the
    // second pass remove both.
    std::set<std::string> dropped;
    std::vector<std::string> kept;
    for (xml_node m : markers) {
        if (xml::name(m) != "w:bookmarkStart") {
            continue;
        }
        std::string name = lower(m.attribute("w:name").value());
        // Only names the receiving document already had are checked; kept names join
        // used.bookmarks at the end, so two copied bookmarks with the same new name both stay.
        if (used.bookmarks.count(name) != 0) {
            dropped.insert(m.attribute("w:id").value());
        } else {
            kept.push_back(std::move(name));
        }
    }
    // Each distinct original id gets the next number in order of first appearance. With a largest
    // used id of 7 and copied ids 0 and 3, where 0's name is taken: both markers of 0 are removed,
    // 3 becomes 8, and largestBookmarkId becomes 8.
    int next = used.largestBookmarkId + 1;
    std::map<std::string, int> renumbered;
    for (xml_node m : markers) {
        const std::string id = m.attribute("w:id").value();
        if (dropped.count(id) != 0) {
            m.parent().remove_child(m);
            continue;
        }
        // The map gives a bookmark's start and end the same new id, whichever comes first.
        if (renumbered.count(id) == 0) {
            renumbered[id] = next++;
        }
        m.attribute("w:id") = renumbered[id];
    }
    used.largestBookmarkId = next - 1;
    used.bookmarks.insert(kept.begin(), kept.end());
}

// Each wp:docPr in the copied content gets a fresh id counting up from the receiving document's
// largest, so with a largest of 12 two pictures get 13 and 14; unlike bookmarks, none is dropped.
void fixDrawingIds(UsedNames& used, const std::vector<xml_node>& copied)
{
    auto isDocPr = [](xml_node n) { return xml::name(n) == "wp:docPr"; };
    std::vector<xml_node> mine;
    for (xml_node node : copied) {
        for (xml_node n : xml::collect(node, isDocPr)) {
            mine.push_back(n);
        }
    }
    int next = used.largestDrawingId + 1;
    for (xml_node n : mine) {
        n.attribute("id") = next++;
    }
    used.largestDrawingId = next - 1;
}

// The element after n in document order within root, or an empty node at the end.
xml_node nextInTree(xml_node n, xml_node root)
{
    // A pre-order step: the first child, else the next sibling of n or of its nearest ancestor
    // below root. Stopping at root keeps the walk inside one copied node and never reaches root's
    // own siblings.
    if (xml_node child = n.first_child()) {
        return child;
    }
    for (; n && n != root; n = n.parent()) {
        if (xml_node sibling = n.next_sibling()) {
            return sibling;
        }
    }
    return {};
}

// Both documents' relationship lists and content type lists are parsed once, here; carry then
// copies each relationship the content refers to, under a new id, with its target part. The
// receiving package is written back only at the end of carry.
class RelationshipCarrier {
public:
    RelationshipCarrier(WordDocument::Impl& to, const WordDocument::Impl& from) : m_to(to), m_from(from)
    {
        load(m_toRels, m_to, m_to.relationshipsPart());
        load(m_fromRels, m_from, m_from.relationshipsPart());
        xml::parse(m_toTypes, m_to.package.part("[Content_Types].xml"), "[Content_Types].xml");
        xml::parse(m_fromTypes, m_from.package.part("[Content_Types].xml"), "[Content_Types].xml");
    }

    void carry(const std::vector<xml_node>& copied)
    {
        // Maps each old id to its new one, so an id used many times is carried once and every use
        // gets the same new id.
        std::map<std::string, std::string> newIds;
        // Every element's attributes, visited in place: a page is thousands of elements.
        for (xml_node node : copied) {
            for (xml_node n = node; n;) {
                for (pugi::xml_attribute a : n.attributes()) {
                    const char* name = a.name();
                    // Any attribute with the r: prefix is taken as a relationship id.
                    if (name[0] != 'r' || name[1] != ':') {
                        continue;
                    }
                    if (newIds.count(a.value()) == 0) {
                        newIds[a.value()] = carryOne(a.value());
                    }
                    a = newIds[a.value()].c_str();
                }
                n = nextInTree(n, node);
            }
        }
        // Package parts are rewritten only when something was carried.
        if (!newIds.empty()) {
            m_to.package.setPart(m_to.relationshipsPart(), xml::toString(m_toRels));
            m_to.package.setPart("[Content_Types].xml", xml::toString(m_toTypes));
        }
    }

private:
    // A document without a relationships part gets an empty Relationships root, so lookups find
    // nothing and appends have a parent.
    static void load(pugi::xml_document& rels, const WordDocument::Impl& doc, const std::string& part)
    {
        if (doc.package.has(part)) {
            xml::parse(rels, doc.package.part(part), part);
        } else {
            rels.append_child("Relationships").append_attribute("xmlns") =
                "http://schemas.openxmlformats.org/package/2006/relationships";
        }
    }

    std::string carryOne(const std::string& id)
    {
        const xml_node rel =
            m_fromRels.child("Relationships").find_child_by_attribute("Relationship", "Id", id.c_str());
        if (!rel) {
            throw DocumentError(DocumentError::Kind::AppendFailed,
                                "The appended document refers to a missing relationship " + id + ".");
        }
        // The copy keeps the relationship's type and target; only its Id changes.
        xml_node added = m_toRels.child("Relationships").append_copy(rel);
        const std::string newId = freeId();
        added.attribute("Id") = newId.c_str();
        // An external target points outside the package, so there is no part to copy.
        if (std::string_view(rel.attribute("TargetMode").value()) == "External") {
            return newId;
        }
        // The target is resolved to a package path, and ownRels is that part's own relationships
        // file: "word/media/image1.png" gives "word/media/_rels/image1.png.rels". A part that has
        // its own relationships is refused, since its references would need carrying too.
        const std::string part = xml::resolveTarget(m_from.mainPart, rel.attribute("Target").value());
        const auto slash = part.find_last_of('/');
        const std::string ownRels = part.substr(0, slash + 1) + "_rels/" + part.substr(slash + 1) + ".rels";
        if (!m_from.package.has(part) || m_from.package.has(ownRels)) {
            throw DocumentError(DocumentError::Kind::AppendFailed,
                                "The appended document's part " + part +
                                    " cannot be carried over; keep continuation documents to text, tables, "
                                    "bookmarks and pictures.");
        }
        // The part is stored under a name free in the receiving package, and the target is
        // rewritten with a leading slash as an absolute package path.
        const std::string newPart = freePartName(part);
        m_to.package.setPart(newPart, m_from.package.part(part));
        added.attribute("Target") = ("/" + newPart).c_str();
        carryContentType(part, newPart);
        return newId;
    }

    std::string freeId() const
    {
        // Tries "rIdA1", "rIdA2" and so on until one is unused; each carried relationship is
        // appended before the next call, so successive calls get distinct ids.
        for (int n = 1;; ++n) {
            const std::string id = "rIdA" + std::to_string(n);
            if (!m_toRels.child("Relationships").find_child_by_attribute("Relationship", "Id", id.c_str())) {
                return id;
            }
        }
    }

    std::string freePartName(const std::string& part) const
    {
        const auto dot = part.find_last_of('.');
        const std::string base = dot == std::string::npos ? part : part.substr(0, dot);
        const std::string extension = dot == std::string::npos ? "" : part.substr(dot);
        std::string name = part;
        // A taken name is numbered before its extension: "word/media/image1.png" tries
        // "word/media/image1_2.png", then "_3"; a free name is kept unchanged.
        for (int n = 2; m_to.package.has(name); ++n) {
            name = base + "_" + std::to_string(n) + extension;
        }
        return name;
    }

    void carryContentType(const std::string& part, const std::string& newPart)
    {
        xml_node types = m_toTypes.child("Types");
        // An Override for the old part is copied under the new name; failing that, the extension's
        // Default is copied from the appended document, but only when the receiving list has none
        // for that extension.
        if (xml_node over = m_fromTypes.child("Types").find_child_by_attribute("Override", "PartName",
                                                                               ("/" + part).c_str())) {
            xml_node added = types.append_copy(over);
            added.attribute("PartName") = ("/" + newPart).c_str();
            return;
        }
        const auto dot = part.find_last_of('.');
        const std::string extension = dot == std::string::npos ? "" : part.substr(dot + 1);
        if (types.find_child_by_attribute("Default", "Extension", extension.c_str())) {
            return;
        }
        if (xml_node def = m_fromTypes.child("Types").find_child_by_attribute("Default", "Extension",
                                                                              extension.c_str())) {
            types.prepend_copy(def);
        }
    }

    WordDocument::Impl& m_to;
    const WordDocument::Impl& m_from;
    pugi::xml_document m_toRels;
    pugi::xml_document m_fromRels;
    pugi::xml_document m_toTypes;
    pugi::xml_document m_fromTypes;
};

} // namespace

namespace {

// The other document's body, without its own last section properties.
std::vector<xml_node> bodyContent(const WordDocument::Impl& doc)
{
    std::vector<xml_node> content;
    for (xml_node child : doc.body().children()) {
        // Only a w:sectPr that is the body's last child is left out.
        if (xml::name(child) == "w:sectPr" && !child.next_sibling()) {
            break;
        }
        content.push_back(child);
    }
    return content;
}

// Makes content from `from`, already placed in its new tree or about to be
// written into `to`, fit `to`: no foreign headers, bookmarks and drawings
// numbered after to's, its relationships carried over.
void fitAppended(WordDocument::Impl& to, const WordDocument::Impl& from, const std::vector<xml_node>& content)
{
    // The carrier reads both relationship lists now, before anything in the receiving package
    // changes.
    RelationshipCarrier carrier(to, from);
    carryNamespaces(from.stories.front()->xml.child("w:document"),
                    to.stories.front()->xml.child("w:document"));
    // usedNames is kept on the receiving document and updated by fixBookmarks and fixDrawingIds,
    // so successive appends keep counting up from the last one.
    if (!to.usedNames) {
        to.materialise();
        to.usedNames = usedNames(to);
    }
    // A section break inside the appended content keeps its page set-up, not the
    // other document's headers and footers.
    for (xml_node node : content) {
        // These references are removed before carry, so their r: ids are never carried and no
        // header or footer part is copied.
        for (xml_node ref : xml::collect(node, [](xml_node n) {
                 return xml::name(n) == "w:headerReference" || xml::name(n) == "w:footerReference";
             })) {
            ref.parent().remove_child(ref);
        }
    }
    fixBookmarks(*to.usedNames, content);
    fixDrawingIds(*to.usedNames, content);
    carrier.carry(content);
}

} // namespace

void WordDocument::append(const WordDocument& other)
{
    // Both documents are materialised before their trees are read or copied.
    m->materialise();
    other.m->materialise();
    xml_node body = m->body();
    xml_node sectPr = body.last_child();
    if (xml::name(sectPr) != "w:sectPr") {
        sectPr = {};
    }
    // Used names must be taken before copying; afterwards the copied bookmarks would count as
    // already used and all be dropped.
    if (!m->usedNames) {
        m->usedNames = usedNames(*m);
    }
    std::vector<xml_node> copied;
    for (xml_node child : bodyContent(*other.m)) {
        // Inserting before the final sectPr keeps it last, so the appended content falls inside
        // this document's last section.
        copied.push_back(sectPr ? body.insert_copy_before(child, sectPr) : body.append_copy(child));
    }
    fitAppended(*m, *other.m, copied);
}

void WordDocument::append(WordDocument&& other)
{
    // Here the content is fixed up in the other document's own tree, then kept as serialised text
    // in pendingPages rather than copied as nodes.
    other.m->materialise();
    const std::vector<xml_node> content = bodyContent(*other.m);
    fitAppended(*m, *other.m, content);
    std::string text;
    for (xml_node node : content) {
        xml::appendXml(text, node);
    }
    // The first pending page places one processing-instruction marker before the final sectPr, or
    // at the body's end; later appends only add text.
    if (m->pendingPages.empty()) {
        xml_node body = m->body();
        xml_node sectPr = body.last_child();
        xml_node marker = xml::name(sectPr) == "w:sectPr" ? body.insert_child_before(pugi::node_pi, sectPr)
                                                          : body.append_child(pugi::node_pi);
        marker.set_name(kPendingPagesMarker);
    }
    m->pendingPages.push_back(std::move(text));
}

} // namespace vexa::ga
