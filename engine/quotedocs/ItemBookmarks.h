#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"

#include <string>
#include <string_view>
#include <vector>

// What one item writes into its place on a page: its number, mark and data,
// bookmarks named by the item's letter (A to E for the five places of a page) and
// a number, as A1 or E37.
namespace vexa::quotedocs {

struct Bookmark {
    std::string name;
    std::string text;
};

// Place p (1 to 5) on a page of five: "A" to "E".
char itemLetter(int place);

// Item<p>, Mark<p> and the item data of its kind, in bookmark order.
std::vector<Bookmark> itemBookmarks(const Item& item, int place);

// The labels and units of the cooling coil rows (CoilLabel30 to 37, CoilUnit30 to
// 37) of the letter that serves every kind of item; empty for a heat-pipe-only item.
std::vector<Bookmark> coilLabels(Heatpipe kind);

// The rows of the United Kingdom letter's schedule that do not apply to the item
// kind, each named by a bookmark it holds: the cooling coil heading and rows of a
// heat-pipe-only quotation, the eighth coil row a refrigerant coil does not use,
// and the orientation a combination unit does not have.
std::vector<std::string> unusedScheduleRows(Heatpipe kind);

// The drain pan as printed: "No Drainpan", "Flat Drainpan", "Sloping Drainpan" or
// "Perforated Base".
std::string drainpanName(Drainpan type);

// Blanks and tabs taken off both ends.
std::string trimmed(std::string_view text);

} // namespace vexa::quotedocs
