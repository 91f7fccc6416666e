#pragma once

#include <iosfwd>
#include <string>

// vexa db check and vexa db backup on the store of the settings and environment.
namespace vexa::cli {

// Prints each invariant of the store with "ok" or its breaks; exit status 0 when
// all hold, 1 when any is broken, 3 when the store cannot be read.
int runDbCheck(std::ostream& out, std::ostream& err);

// SQLite: copies the store to file (and its order and customer databases beside
// it) and prints the files; PostgreSQL: prints the pg_dump command to run.
int runDbBackup(const std::string& file, std::ostream& out, std::ostream& err);

} // namespace vexa::cli
