#pragma once

#include "cli/JsonValues.h"
#include "engine/bindata/SiteWeather.h"

#include <map>
#include <memory>
#include <string>

namespace vexa::cli {

// The imported sites that a run's jobs name ("Bin": {"Site": NAME}), each read
// from the quotation store once, on the thread that makes this object, before
// any job runs. While it lives the jobs of every thread take their site from it,
// read-only: a worker thread never touches Qt or the store (Qt's application
// object and the database connections belong to the main thread).
class JobSites {
public:
    // Reads every site named by the job or the array of jobs. A site that cannot
    // be read keeps the store's error for each job that names it.
    explicit JobSites(const Json& jobs);
    ~JobSites();
    JobSites(const JobSites&) = delete;
    JobSites& operator=(const JobSites&) = delete;

    // The site read for that name, or the error reading it gave.
    struct Entry {
        std::shared_ptr<const BinData::SiteWeather> site;
        int32_t errorNumber = 0;
        std::string errorDescription;
    };

    // The entry read for that name; nullptr when no job of the run names it.
    const Entry* find(const std::string& name) const;

    // The sites of the run that the calling thread is part of; nullptr when none.
    static const JobSites* current();

private:
    std::map<std::string, Entry> m_sites;
    const JobSites* m_before;
};

// The imported site of that name (as vexa site list shows it) for the job that
// runs now: the one its run read before the jobs started; a command that read
// none reads it from the store here, on the calling thread. Throws EngineError
// with the store's reason when it cannot be read.
std::shared_ptr<const BinData::SiteWeather> siteForJob(const std::string& name);

} // namespace vexa::cli
