/*
 * Prints a picture of a window. tryPrintWindowImage grabs the window's image and, when a printer
 * is set up, shows the print dialog and paints the image onto the chosen printer. With no printer
 * it writes the image to a new PDF file at a path from newOutputPath and tells the user where it
 * went. printWindowImage adds a failure message on top and returns the PDF path, which is empty
 * when the output went to a printer or nothing was written.
 */
#include "app/common/WindowPrinter.h"

#include "app/common/MessageBoxes.h"
#include "app/common/OutputFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace vexa::app {

namespace {

// The image as large as the page allows, keeping its proportions.
bool paintOnto(QPrinter& printer, const QPixmap& image)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is drawn at the page's top-left corner, not centred; only its size is fitted to
    // the page.
    painter.drawPixmap(QRect(QPoint(page.x(), page.y()), size), image);
    return painter.end();
}

void reportFailure(QWidget* window, const QString& failureText)
{
    messageBoxes().show(window, MessageRequest{QString(), failureText, MessageIcon::None, MessageButtons::Ok,
                                               MessageAnswer::Ok});
}

} // namespace

bool tryPrintWindowImage(QWidget* window, QString* pdfPath)
{
    const QPixmap image = window->grab();
    if (image.isNull()) {
        return false;
    }
    // The page turns to match the image: 1200x800 prints landscape, while 800x1200 and a square
    // image print portrait.
    const QPageLayout::Orientation orientation =
        image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(orientation);
        QPrintDialog dialog(&printer, window);
        if (dialog.exec() != QDialog::Accepted) {
            // Cancelling the dialog counts as success, so no failure message is shown.
            return true;
        }
        return paintOnto(printer, image);
    }

    const QString path = newOutputPath(QStringLiteral("ArdelVexa-window"), QStringLiteral("pdf"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(orientation);
    // A missing or empty file counts as failure even when the painter ended without error.
    if (!paintOnto(printer, image) || !QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        return false;
    }
    inform(window, QStringLiteral("Print Current Window"),
           QStringLiteral("No printer is set up, so the window has been saved as a PDF file:\n%1")
               .arg(QDir::toNativeSeparators(path)));
    // The path is passed back only for the PDF case; a caller may pass nullptr to skip it.
    if (pdfPath != nullptr) {
        *pdfPath = path;
    }
    return true;
}

QString printWindowImage(QWidget* window, const QString& failureText)
{
    QString pdfPath;
    if (!tryPrintWindowImage(window, &pdfPath)) {
        reportFailure(window, failureText);
    }
    return pdfPath;
}

} // namespace vexa::app
