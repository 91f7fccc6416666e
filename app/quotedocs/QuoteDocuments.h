#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"

#include <QString>

class QWidget;

// Making the quotation document for the customer: the entry point of the quote
// manager's "Quotation Type" dialog and of "vexa quote document".
namespace vexa::app {

struct QuoteDocumentOutcome {
    QString document; // the saved .docx; empty when none was made
    QString message;  // what went wrong, as shown to the user; empty on success
};

// Makes the document with the progress window "Please wait, Quotation Generation in
// progress" over parent, saves it under a new name in the output folder, opens it
// with the desktop's application (unless ARDELVEXA_NO_OPEN=1) and starts its PDF in
// the background when LibreOffice is installed. A quotation without items, with
// items of more than one kind or with too many, and a template, bookmark or save
// that fails, each get their message box; the progress window is closed on every path.
QuoteDocumentOutcome createQuoteDocument(QWidget* parent, const quotedocs::QuoteDocumentInput& input);

// The caption of the message boxes of the quotation document.
inline constexpr const char* kQuoteDocumentTitle = "Quotation Document";

} // namespace vexa::app
