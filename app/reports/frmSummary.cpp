/*
 * Shows the selection/rating summary as plain text in a fixed-pitch editor, and lets the user add
 * comments, save it as rich text and print it. The constructor first reformats the main window's
 * number boxes, then takes the date from a settable clock and builds the text from the main and
 * costing windows. Tests can redirect Save and the date line through two process-wide settings, a
 * file chooser and a clock. Each is held in a function-local static that setSaveFileChooser and
 * setClock replace; when one is empty, the real save dialog or the system clock is used. Print
 * writes a PDF to the output folder when the system lists no printers.
 */
#include "app/reports/frmSummary.h"

#include "app/common/MessageBoxes.h"
#include "app/common/OutputFolder.h"
#include "app/reports/SummaryLayout.h"
#include "app/reports/SummaryPrint.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace vexa::app {

namespace {

// One chooser shared by every summary dialog in the process; it stays empty until
// setSaveFileChooser sets it.
frmSummary::FileChooser& fileChooser()
{
    static frmSummary::FileChooser chooser;
    return chooser;
}

// The date source for every summary; while it is empty, the constructor reads the system clock.
std::function<QDateTime()>& summaryClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// Returns the chosen path, or an empty string when the choice is cancelled.
QString askForFile(QWidget* parent)
{
    // A chooser that has been put in place answers alone, and no dialog is shown.
    if (fileChooser()) {
        return fileChooser()(parent);
    }
    QFileDialog dialog(parent, QStringLiteral("Save Summary"));
    dialog.setObjectName(QStringLiteral("dlgSaveSummary"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Rich Text Format (*.rtf)"));
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    // It opens where the program keeps its documents, on a name not taken yet.
    const QString suggested = newOutputPath(QStringLiteral("Summary"), QStringLiteral("rtf"));
    // The folder is created first so the dialog can open in it even when it does not exist yet.
    QDir().mkpath(QFileInfo(suggested).absolutePath());
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    // A cancelled dialog and an accepted one with no file both return an empty path, which save
    // treats as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

} // namespace

frmSummary::frmSummary(const SummarySources& sources, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSummary"));
    setWindowTitle(QStringLiteral(" Coil Selection / Rating Summary"));
    setModal(true);
    resize(900, 680);

    m_summary = new QTextEdit;
    m_summary->setObjectName(QStringLiteral("rtfSummary"));
    // Plain text only, so pasted formatting never enters the text that save and print read back
    // with toPlainText.
    m_summary->setAcceptRichText(false);
    m_summary->setLineWrapMode(QTextEdit::NoWrap);
    // A fixed-pitch font, so that the blanks of the labels line the values up.
    m_summary->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A tab stop every eight blank widths. For example, a blank 7 pixels wide gives stops every 56
    // pixels, so the tab-separated columns of the summary line up.
    m_summary->setTabStopDistance(QFontMetricsF(m_summary->font()).horizontalAdvance(QLatin1Char(' ')) * 8);

    m_comment = new QPlainTextEdit;
    m_comment->setObjectName(QStringLiteral("txtComment"));
    m_comment->setToolTip(QStringLiteral("Place comment here to be added to end of summary"));
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Capped at 90 pixels so the summary keeps most of the dialog's height.
    m_comment->setMaximumHeight(90);

    auto* add = new QPushButton(QStringLiteral(
        "To add comment to end of summary place text in text box to left and press this button"));
    add->setObjectName(QStringLiteral("cmdAddComment"));
    add->setToolTip(QStringLiteral("Press this button to add comment to summary"));
    auto* saveButton = new QPushButton(QStringLiteral("Save"));
    saveButton->setObjectName(QStringLiteral("cmdSave"));
    saveButton->setToolTip(QStringLiteral("Save file as rtf for viewing in word processor software"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* printButton = new QPushButton(QStringLiteral("Print"));
    printButton->setObjectName(QStringLiteral("cmdPrint"));
    printButton->setToolTip(QStringLiteral("Send a copy of the summary to a printer"));
    // None of the buttons becomes the default through focus, so Enter does not trigger whichever
    // one was last focused.
    for (QPushButton* button : {add, saveButton, close, printButton}) {
        button->setAutoDefault(false);
    }
    connect(add, &QPushButton::clicked, this, &frmSummary::addComment);
    connect(saveButton, &QPushButton::clicked, this, &frmSummary::save);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The path that print returns is dropped when it is started from the button.
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_summary, 0, 0, 1, 5);
    layout->addWidget(m_comment, 1, 0);
    layout->addWidget(add, 1, 1);
    layout->addWidget(saveButton, 1, 2);
    layout->addWidget(close, 1, 3);
    layout->addWidget(printButton, 1, 4);
    layout->setColumnStretch(0, 1);

    // The boxes are reformatted before the text is built, so the summary reads them in their
    // display patterns.
    reformatMainWindowBoxes(sources.mainWindow);
    // A clock that returns a fixed time gives a repeatable date line.
    const QDateTime now = summaryClock() ? summaryClock()() : QDateTime::currentDateTime();
    m_summary->setPlainText(buildSummaryText(sources, now));
}

void frmSummary::addComment()
{
    // The whole text is replaced, so the cursor, any selection and the scroll position are reset.
    // An empty comment still adds an empty line.
    m_summary->setPlainText(m_summary->toPlainText() + QLatin1Char('\n') + m_comment->toPlainText());
    inform(this, QStringLiteral("Comment Added"),
           QStringLiteral("A comment has been added to the end of the summary."));
    m_comment->clear();
}

void frmSummary::save()
{
    const QString path = askForFile(this);
    if (path.isEmpty()) {
        return;
    }
    // The file is replaced only once it has been written completely.
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded. If any step fails, commit is never
    // reached, so a file already at that path stays as it was, and errorString gives the reason.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(summaryToRtf(m_summary->toPlainText()) + "\r\n") >= 0 && file.commit();
    const QString where = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!saved) {
        inform(this, QStringLiteral("Summary Not Saved"),
               QStringLiteral("The summary could not be saved as %1: %2").arg(where, file.errorString()));
        return;
    }
    inform(this, QStringLiteral("Summary Saved"), QStringLiteral("The summary was saved as %1.").arg(where));
}

QString frmSummary::print()
{
    // When text is selected, only the selection is printed; otherwise the whole summary is.
    const QTextCursor cursor = m_summary->textCursor();
    const QString text = cursor.hasSelection() ? cursor.selection().toPlainText() : m_summary->toPlainText();

    QPrinter printer(QPrinter::HighResolution);
    setUpSummaryPage(printer);
    // When the system lists any printer, the print dialog decides; otherwise the PDF route below
    // runs.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        QPrintDialog dialog(&printer, this);
        // Page ranges are switched off. The Selection choice is offered only when text is
        // selected, and is then chosen in advance.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, cursor.hasSelection());
        if (cursor.hasSelection()) {
            dialog.setPrintRange(QAbstractPrintDialog::Selection);
        }
        if (dialog.exec() == QDialog::Accepted) {
            summaryPrintDocument(text, printer)->print(&printer);
        }
        // Printing to a printer, or cancelling the dialog, returns an empty path because no PDF
        // was written.
        return {};
    }

    // No printer: the summary goes to a PDF in the output folder instead.
    const QString path = newOutputPath(QStringLiteral("Summary"), QStringLiteral("pdf"));
    // If the output folder cannot be created, nothing is printed and an empty path is returned.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return {};
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    summaryPrintDocument(text, printer)->print(&printer);
    // The existence of the file is the only success check; without it, no message is shown and no
    // path is returned.
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    inform(this, QStringLiteral("Print"),
           QStringLiteral("No printer is set up, so the summary has been saved as a PDF file:\n%1")
               .arg(QDir::toNativeSeparators(path)));
    return path;
}

void frmSummary::setSaveFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

void frmSummary::setClock(std::function<QDateTime()> clock)
{
    summaryClock() = std::move(clock);
}

void openSummary(QWidget* parent, QWidget* mainWindow, QWidget* costingWindow, bool costingDone)
{
    SummarySources sources;
    sources.mainWindow = mainWindow;
    sources.costingWindow = costingWindow;
    // The unit counts as costed only when there is a costing window; for example, costingDone true
    // with a null costing window gives false.
    sources.costingDone = costingWindow != nullptr && costingDone;
    // Without a parent the active window is used. exec blocks until the dialog closes, and the
    // dialog on the stack is destroyed when this function returns.
    frmSummary summary(sources, parent != nullptr ? parent : QApplication::activeWindow());
    summary.exec();
}

} // namespace vexa::app
