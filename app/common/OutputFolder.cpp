/*
 * Chooses the folder that output files go to and a fresh, time-stamped file name inside it. The
 * folder comes from the ARDELVEXA_OUTPUT_DIR environment variable, then the Output/Folder setting,
 * then an ArdelVexa folder under Documents; the first one that is not empty wins. Nothing here
 * creates the folder.
 */
#include "app/common/OutputFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vexa::app {

QString outputFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ARDELVEXA_OUTPUT_DIR");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    const QString fromSettings = settings.value(QStringLiteral("Output/Folder")).toString();
    if (!fromSettings.isEmpty()) {
        return fromSettings;
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("ArdelVexa"));
}

QString newOutputPath(const QString& baseName, const QString& suffix)
{
    const QDir folder(outputFolder());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(baseName + QLatin1Char('-') + stamp + QLatin1Char('.') + suffix);
    // Two saves within the same second give base-stamp.suffix and then base-stamp-2.suffix, then
    // -3, and so on, until a free name is found.
    for (int counter = 2; QFileInfo::exists(path); ++counter) {
        path = folder.filePath(baseName + QLatin1Char('-') + stamp + QLatin1Char('-') +
                               QString::number(counter) + QLatin1Char('.') + suffix);
    }
    return path;
}

} // namespace vexa::app
