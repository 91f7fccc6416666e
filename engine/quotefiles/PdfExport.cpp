/*
 * Converts a saved document to PDF by running soffice headless, either waiting for it or in the
 * background. A Conversion owns the process and two temporary folders: a hidden output folder
 * beside the document and a throwaway user profile. Both folders are removed when the Conversion
 * is destroyed. After the process ends, finish moves the PDF out and gives it a free name beside
 * the document, so the caller receives only the final path.
 */
#include "engine/quotefiles/PdfExport.h"

#include "engine/common/OutputFiles.h"
#include "engine/quotestore/ConnectionSecrets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace vexa::quotefiles {

namespace {

// The conversion of one document: its process, its hidden output folder and its
// private LibreOffice profile, both removed when it is done.
struct Conversion {
    // The output folder is created in the document's own folder, so the later rename stays on one
    // file system. The profile folder is in the default temporary location.
    explicit Conversion(const QString& document)
        : source(document), work(QFileInfo(document).absolutePath() + QStringLiteral("/.~pdf-XXXXXX")),
          process(std::make_unique<QProcess>())
    {
        process->setProgram(officeProgram());
        process->setArguments(
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), work.path(), document});
        // Merged channels let finish report stdout and stderr together as one problem text.
        process->setProcessChannelMode(QProcess::MergedChannels);
        // LibreOffice has no business with the database password.
        process->setProcessEnvironment(store::childEnvironment());
    }

    // Gives the finished PDF its free name beside the document.
    QString finish(QString* problem)
    {
        // completeBaseName drops only the last suffix: "/q/Quotation 4017.docx" gives "Quotation
        // 4017.pdf" in the work folder.
        const QFileInfo info(source);
        const QString made = work.filePath(info.completeBaseName() + QStringLiteral(".pdf"));
        // A zero exit code alone is not trusted; the PDF must also exist.
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0 ||
            !QFileInfo::exists(made)) {
            if (problem != nullptr) {
                *problem = QStringLiteral("LibreOffice made no PDF of %1: %2")
                               .arg(source, QString::fromLocal8Bit(process->readAll()).trimmed());
            }
            return {};
        }
        // Moved out of the hidden folder first, so that the free name is taken in
        // the document's own folder.
        const QString beside = info.absolutePath() + QStringLiteral("/.~") + info.completeBaseName() +
                               QStringLiteral(".pdf.part");
        // The part file keeps a hidden name so a half-placed PDF is not mistaken for a finished
        // one.
        if (!QFile::rename(made, beside)) {
            if (problem != nullptr) {
                *problem = QStringLiteral("The PDF cannot be moved into %1.").arg(info.absolutePath());
            }
            return {};
        }
        try {
            return QString::fromStdString(output::moveToFreeName(beside.toStdString(),
                                                                 info.absolutePath().toStdString(),
                                                                 info.completeBaseName().toStdString(), "pdf")
                                              .string());
        } catch (const std::exception& e) {
            // The part file is removed when naming fails, so nothing is left beside the document.
            QFile::remove(beside);
            if (problem != nullptr) {
                *problem = QString::fromStdString(e.what());
            }
            return {};
        }
    }

    QString source;
    QTemporaryDir work;
    QTemporaryDir profile;
    // Declared last, so it is destroyed before the two folders are removed.
    std::unique_ptr<QProcess> process;
};

} // namespace

QString officeProgram()
{
    // soffice is tried before libreoffice; the first found on PATH is used.
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

QString exportPdf(const QString& document, int timeout_ms, QString* problem)
{
    // Without the program, problem is left untouched and no Conversion is made.
    if (officeProgram().isEmpty()) {
        return {};
    }
    Conversion conversion(document);
    conversion.process->start();
    // On timeout the process is killed and waited for before the Conversion and its folders are
    // destroyed.
    if (!conversion.process->waitForFinished(timeout_ms)) {
        conversion.process->kill();
        conversion.process->waitForFinished();
        if (problem != nullptr) {
            *problem = QStringLiteral("LibreOffice did not finish the PDF of %1 in time.").arg(document);
        }
        return {};
    }
    return conversion.finish(problem);
}

bool exportPdfInBackground(const QString& document, std::function<void(const QString& pdf)> done)
{
    if (officeProgram().isEmpty()) {
        return false;
    }
    // Heap-owned, since it must outlive this call; end deletes it exactly once.
    auto* conversion = new Conversion(document);
    // The process is let go of only after its own signal has been handled.
    auto end = [conversion, done = std::move(done)](bool finished) {
        const QString pdf = finished ? conversion->finish(nullptr) : QString();
        conversion->process->disconnect();
        // The QProcess is deleted later through the event loop, because end runs inside one of its
        // own signals.
        conversion->process.release()->deleteLater();
        delete conversion;
        if (done) {
            done(pdf);
        }
    };
    QObject::connect(conversion->process.get(), &QProcess::finished, QCoreApplication::instance(),
                     [end](int, QProcess::ExitStatus) { end(true); });
    QObject::connect(conversion->process.get(), &QProcess::errorOccurred, QCoreApplication::instance(),
                     [end](QProcess::ProcessError error) {
                         // Only a failure to start ends the conversion here, since a process that
                         // never started sends no finished signal.
                         if (error == QProcess::FailedToStart) {
                             end(false);
                         }
                     });
    conversion->process->start();
    return true;
}

} // namespace vexa::quotefiles
