#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vexa::store {

// One invariant of the store and what was found against it.
struct CheckResult {
    QString invariant;  // what is checked, as a sentence
    QStringList breaks; // one line per break; empty when it holds
};

// Checks the invariants the store keeps, reading only: SQLite's integrity check
// of each file; item numbers 1..n without duplicates; NoOfItems equal to the
// items added (live and deleted); the kept register totals equal to a recount;
// the latest history value of each recorded field equal to the stored value;
// every issued revision unchanged since its issue (its content hash); every
// frozen item under a revision header; the letters of each quotation's revisions
// without gaps; each revision's document as its history recorded it and, where
// the file is at hand, with its recorded hash.
std::vector<CheckResult> checkStore(const ConnectionDefinition& definition);

// SQLite: copies the store and its two attached databases while other programs
// may use them, each file consistent as of one moment (VACUUM INTO): the store to
// file, the order and customer databases beside it as file + ".ArdelQuoteProg"
// and file + ".goldmine". Nothing is overwritten; the copies are readable by
// their owner only. Returns the files written.
QStringList backupSqliteStore(const ConnectionDefinition& definition, const QString& file);

// PostgreSQL: the pg_dump command line that backs up the store's database
// (quotation tables and the ardelquoteprog and goldmine schemas) to file.
QString postgresBackupCommand(const ConnectionDefinition& definition, const QString& file);

} // namespace vexa::store
