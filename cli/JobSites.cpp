#include "cli/JobSites.h"

#include "cli/CoreApplication.h"
#include "engine/common/EngineError.h"
#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Sites.h"

#include <QCoreApplication>

namespace vexa::cli {

namespace {

// Set on the main thread before the workers start and put back after they have
// ended: the workers only read it.
const JobSites* g_current = nullptr;

std::shared_ptr<const BinData::SiteWeather> readFromStore(const std::string& name)
{
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    return std::make_shared<const BinData::SiteWeather>(
        store::readSite(store::connectionFromSettings(), QString::fromStdString(name)));
}

// The site names of a job's "Bin": {"Site": NAME}; a value that is not a text is
// the job's own input problem, reported when the job runs.
void addSiteName(const Json& job, std::map<std::string, JobSites::Entry>& sites)
{
    if (!job.is_object() || !job.contains("Bin") || !job.at("Bin").is_object()) {
        return;
    }
    const Json& bin = job.at("Bin");
    if (bin.contains("Site") && bin.at("Site").is_string()) {
        sites.try_emplace(bin.at("Site").get<std::string>());
    }
}

} // namespace

JobSites::JobSites(const Json& jobs) : m_before(g_current)
{
    if (jobs.is_array()) {
        for (const Json& job : jobs) {
            addSiteName(job, m_sites);
        }
    } else {
        addSiteName(jobs, m_sites);
    }
    if (m_sites.empty()) {
        g_current = this;
        return;
    }
    // One application object for all the reads, made on this (the main) thread.
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    for (auto& [name, entry] : m_sites) {
        try {
            entry.site = readFromStore(name);
        } catch (const EngineError& error) {
            entry.errorNumber = error.number();
            entry.errorDescription = error.description();
        }
    }
    g_current = this;
}

JobSites::~JobSites()
{
    g_current = m_before;
}

const JobSites::Entry* JobSites::find(const std::string& name) const
{
    const auto found = m_sites.find(name);
    return found == m_sites.end() ? nullptr : &found->second;
}

const JobSites* JobSites::current()
{
    return g_current;
}

std::shared_ptr<const BinData::SiteWeather> siteForJob(const std::string& name)
{
    const JobSites::Entry* entry = JobSites::current() != nullptr ? JobSites::current()->find(name) : nullptr;
    if (entry == nullptr) {
        return readFromStore(name);
    }
    if (!entry->site) {
        throw EngineError(entry->errorDescription, entry->errorNumber);
    }
    return entry->site;
}

} // namespace vexa::cli
