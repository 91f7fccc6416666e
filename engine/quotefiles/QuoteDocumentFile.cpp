/*
 * Gives the quotation document a file on disk: it builds the whole document in memory from the
 * templates folder, then saves it into the output folder chosen from the settings. A refused or
 * failing build throws before anything is saved.
 */
#include "engine/quotefiles/QuoteDocumentFile.h"

#include "engine/common/OutputFiles.h"
#include "engine/ga/DocumentLayer.h"

#include <QSettings>

namespace vexa::quotefiles {

std::filesystem::path documentFolder()
{
    const QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    // The stored setting, possibly empty, is handed to output::folder, which settles the final
    // folder.
    return output::folder(settings.value(QStringLiteral("Output/Folder")).toString().toStdString());
}

QString writeQuoteDocument(const quotedocs::QuoteDocumentInput& input,
                           const quotedocs::ItemWritten& itemWritten)
{
    const ga::WordDocument document =
        quotedocs::buildQuoteDocument(input, ga::templatesFolder(), itemWritten);
    // The revision from the header decides whether the name carries " Rev <letter>".
    return QString::fromStdString(quotedocs::saveQuoteDocument(document, documentFolder(),
                                                               input.header.quoteNumber,
                                                               input.header.revision)
                                      .string());
}

} // namespace vexa::quotefiles
