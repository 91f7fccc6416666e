#pragma once

#include <QString>

#include <functional>

namespace vexa::quotefiles {

// A PDF of a saved document, made by LibreOffice (soffice --headless --convert-to
// pdf) when it is installed. It runs in a profile of its own, so that a LibreOffice
// the user has open is not disturbed, and writes into a hidden folder beside the
// document; the PDF then takes the document's name with ".pdf", numbered when
// taken, so that no file is ever replaced. Without LibreOffice there is no PDF and
// no message: the document itself is the result.

// The LibreOffice program on PATH, or empty.
QString officeProgram();

// Makes the PDF and waits for it (at most timeout_ms). Returns its path, or empty
// when none was made; problem then says why (empty when LibreOffice is missing).
QString exportPdf(const QString& document, int timeout_ms = 120000, QString* problem = nullptr);

// Starts making the PDF and returns at once; done receives its path (empty when
// none was made) once LibreOffice has finished. Returns false when LibreOffice is
// not installed (done is then not called).
bool exportPdfInBackground(const QString& document, std::function<void(const QString& pdf)> done = {});

} // namespace vexa::quotefiles
