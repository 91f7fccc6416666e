/*
 * Carries out vexa db check and vexa db backup on the connection that
 * store::connectionFromSettings builds. Each runner keeps a Qt core application alive for the
 * whole call, talks to the store, and writes findings to out and complaints to err. Engine errors
 * are caught and turned into an exit status by reportFailure.
 */
#include "cli/StoreMaintenance.h"

#include "cli/CoreApplication.h"
#include "cli/ExitStatus.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/StoreCheck.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>
#include <ostream>

namespace vexa::cli {

int runDbCheck(std::ostream& out, std::ostream& err)
{
    // Kept until the function returns, so the Qt application exists for every store call below.
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    const store::ConnectionDefinition definition = store::connectionFromSettings();
    try {
        const std::vector<store::CheckResult> results = store::checkStore(definition);
        // Counts break lines, not broken invariants: one invariant with two breaks gives 2 and
        // "the store has 2 breaks".
        int broken = 0;
        out << "Checking " << definition.describe().toStdString() << "\n";
        for (const store::CheckResult& result : results) {
            out << (result.breaks.isEmpty() ? "ok      " : "BROKEN  ") << result.invariant.toStdString()
                << "\n";
            for (const QString& line : result.breaks) {
                out << "        " << line.toStdString() << "\n";
                ++broken;
            }
        }
        if (broken > 0) {
            err << "vexa: the store has " << broken << (broken == 1 ? " break" : " breaks") << "\n";
            return kExitRefused;
        }
        return 0;
    } catch (const EngineError& e) {
        const int status = reportFailure(e, err);
        // A refusal becomes status 3, so status 1 from check always means breaks were found.
        return status == kExitRefused ? kExitStoreFailure : status;
    }
}

int runDbBackup(const std::string& file, std::ostream& out, std::ostream& err)
{
    if (file.empty()) {
        err << "vexa: db backup needs the FILE the copy goes to\n";
        return kExitBadInput;
    }
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    const store::ConnectionDefinition definition = store::connectionFromSettings();
    // A relative FILE is made absolute against the current directory, so both the printed pg_dump
    // command and the SQLite copy name a full path.
    const QString target = QDir::current().absoluteFilePath(QString::fromStdString(file));
    if (!definition.isSqlite()) {
        out << store::postgresBackupCommand(definition, target).toStdString() << "\n";
        return 0;
    }
    try {
        for (const QString& written : store::backupSqliteStore(definition, target)) {
            out << written.toStdString() << "\n";
        }
        return 0;
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
}

} // namespace vexa::cli
