#pragma once

#include "engine/quotedocs/QuoteDocument.h"

#include <QString>

#include <filesystem>

// The quotation document as a file, without windows: made from the templates
// beside the engine, saved in the output folder.
namespace vexa::quotefiles {

// ARDELVEXA_OUTPUT_DIR when set, else the setting Output/Folder, else
// ~/Documents/ArdelVexa.
std::filesystem::path documentFolder();

// Makes and saves the document; returns its path. Throws
// quotedocs::QuoteDocumentError (refusals, templates, the save).
QString writeQuoteDocument(const quotedocs::QuoteDocumentInput& input,
                           const quotedocs::ItemWritten& itemWritten = {});

} // namespace vexa::quotefiles
