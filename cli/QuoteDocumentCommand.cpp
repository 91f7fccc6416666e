/*
 * Makes one quotation document for an order. It checks the type, the key and any given user name
 * against the sales contacts, then builds the document's input from the quotation's live items or
 * from a frozen revision. What writeQuoteDocument returns is printed and, unless the store is read
 * only, recorded in the quotation's history. It is then passed to the PDF export, whose result or
 * problem is printed.
 */
#include "cli/QuoteDocumentCommand.h"

#include "cli/CoreApplication.h"
#include "cli/ExitStatus.h"
#include "engine/common/EngineError.h"
#include "engine/quotedocs/ItemBookmarks.h"
#include "engine/quotefiles/PdfExport.h"
#include "engine/quotefiles/QuoteDocumentFile.h"
#include "engine/quotefiles/QuoteFromStore.h"
#include "engine/quotefiles/RevisionDocument.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/SalesContactSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <ostream>

namespace vexa::cli {

namespace {

// The user names of the sales contacts, as the "Quotation Type" dialog lists them.
std::string namesText(const std::vector<quotedocs::SalesContact>& contacts)
{
    // Each name starts on its own line with two spaces, so the list follows the message's colon;
    // an empty list gives empty text.
    std::string text;
    for (const quotedocs::SalesContact& contact : contacts) {
        text += "\n  " + contact.userName;
    }
    return text;
}

} // namespace

int runQuoteDocument(int32_t key, const QuoteDocumentOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string& type = options.type;
    const std::string& revision = options.revision;
    // The type is checked before the key and before the application is made.
    if (type != "uk" && type != "dubai") {
        err << "vexa: the quotation type is uk or dubai, not \"" << type << "\"\n";
        return 2;
    }
    if (!isOrderKey(key, err)) {
        return kExitBadInput;
    }
    const auto application = coreApplication();
    const std::string user = quotedocs::trimmed(options.user);
    // A given name is trimmed and must equal a contact's user name exactly. An empty option skips
    // the check and passes an empty user on.
    if (!options.user.empty()) {
        const std::vector<quotedocs::SalesContact> contacts = store::salesContacts();
        if (std::none_of(contacts.begin(), contacts.end(),
                         [&](const quotedocs::SalesContact& c) { return c.userName == user; })) {
            err << "vexa: no sales contact has the user name \"" << user
                << "\"; the user names are:" << namesText(contacts) << "\n";
            return 2;
        }
    }
    QString document;
    try {
        Quotation quotation;
        quotation.setUniqueKey(key);
        const quotedocs::QuoteType quoteType =
            type == "uk" ? quotedocs::QuoteType::United_Kingdom : quotedocs::QuoteType::Dubai;
        quotedocs::QuoteDocumentInput input;
        if (revision.empty()) {
            quotation.loadLiveItems();
            input = quotefiles::quoteDocumentInput(quotation, quoteType, user, options.customer);
        } else {
            // The revision letter is trimmed and uppercased, so " b " loads revision B.
            const store::QuotationRevision frozen =
                store::loadRevision(quotation.definition(), key, quotation.QuoteNumber(),
                                    QString::fromStdString(revision).trimmed().toUpper());
            input = quotefiles::revisionDocumentInput(quotation, frozen, quoteType, user, options.customer);
        }
        document = quotefiles::writeQuoteDocument(input);
        out << document.toStdString() << "\n";
        // On a read-only store the document is still printed and the status stays 0; only a note
        // goes to standard error.
        if (quotation.readOnly()) {
            err << "vexa: the document is not recorded in the quotation's history: the store may only be "
                   "read\n";
        } else {
            quotefiles::recordQuoteDocument(quotation.definition(), key, quotation.QuoteNumber(),
                                            input.header.revision, document);
        }
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
    QString problem;
    // The PDF export runs after the store work. A failed export prints its problem, if there is
    // one, and the status stays 0.
    const QString pdf = quotefiles::exportPdf(document, 120000, &problem);
    if (!pdf.isEmpty()) {
        out << pdf.toStdString() << "\n";
    } else if (!problem.isEmpty()) {
        err << "vexa: " << problem.toStdString() << "\n";
    }
    return 0;
}

} // namespace vexa::cli
