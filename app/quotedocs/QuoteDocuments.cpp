/*
 * Makes a quotation document while a progress window is shown, and reports any failure in a
 * message box. On success it opens the document with the desktop and starts a PDF export in the
 * background. createQuoteDocument returns the document's path on success, or the message shown on
 * failure.
 */
#include "app/quotedocs/QuoteDocuments.h"

#include "app/common/MessageBoxes.h"
#include "app/gadialogs/Progress.h"
#include "engine/common/OutputFiles.h"
#include "engine/quotedocs/QuoteDocument.h"
#include "engine/quotefiles/PdfExport.h"
#include "engine/quotefiles/QuoteDocumentFile.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace vexa::app {

namespace {

using quotedocs::QuoteDocumentError;

// The progress window of one generation, closed however the generation ends.
class ProgressWindow {
public:
    // The bar reads 0 of 1 until the item count is known; the repaint draws the window at once,
    // before the generation work begins.
    explicit ProgressWindow(QWidget* parent) : m_window(parent)
    {
        m_window.label()->setText(QStringLiteral("Please wait, Quotation Generation in progress"));
        m_window.bar()->setRange(0, 1);
        m_window.bar()->setValue(0);
        m_window.show();
        m_window.raise();
        m_window.repaint();
    }
    // Closing in the destructor covers a normal end and a thrown error alike.
    ~ProgressWindow() { m_window.close(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void setItems(int count) { m_window.bar()->setRange(0, count); }
    void setWritten(int written)
    {
        m_window.bar()->setValue(written);
        m_window.bar()->repaint();
    }

private:
    Progress m_window;
};

MessageIcon iconOf(QuoteDocumentError::Kind kind)
{
    // An empty item list is reported as information; every other kind of error as critical.
    return kind == QuoteDocumentError::Kind::NoItems ? MessageIcon::Information : MessageIcon::Critical;
}

} // namespace

QuoteDocumentOutcome createQuoteDocument(QWidget* parent, const quotedocs::QuoteDocumentInput& input)
{
    QuoteDocumentOutcome outcome;
    try {
        // Scoped to the try block, so the progress window is closed before any error message
        // appears.
        ProgressWindow progress(parent);
        quotedocs::checkItems(input.items);
        progress.setItems(static_cast<int>(input.items.size()));
        outcome.document =
            quotefiles::writeQuoteDocument(input, [&progress](int written) { progress.setWritten(written); });
    } catch (const QuoteDocumentError& e) {
        outcome.message = QString::fromStdString(e.what());
        messageBoxes().show(parent, {QLatin1String(kQuoteDocumentTitle), outcome.message, iconOf(e.kind())});
        return outcome;
    } catch (const std::exception& e) {
        outcome.message = QStringLiteral("The quotation document could not be made: %1")
                              .arg(QString::fromStdString(e.what()));
        messageBoxes().show(parent,
                            {QLatin1String(kQuoteDocumentTitle), outcome.message, MessageIcon::Critical});
        return outcome;
    }

    // If the desktop cannot open the document, the user is told its path, unless ARDELVEXA_NO_OPEN
    // is "1".
    if (!output::openWithDesktop(outcome.document.toStdString()) && qgetenv("ARDELVEXA_NO_OPEN") != "1") {
        inform(parent, QLatin1String(kQuoteDocumentTitle),
               QStringLiteral("The quotation document was saved as %1.").arg(outcome.document));
    }
    quotefiles::exportPdfInBackground(outcome.document);
    return outcome;
}

} // namespace vexa::app
