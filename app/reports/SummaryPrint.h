#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;

namespace vexa::app {

// Puts the printer on the summary's page: A4 portrait with its margins.
void setUpSummaryPage(QPrinter& printer);

// The summary text laid out for the printer's page as the saved rich text is:
// the same font, line height, tab stops and state columns, no page numbers.
std::unique_ptr<QTextDocument> summaryPrintDocument(const QString& text, QPrinter& printer);

} // namespace vexa::app
