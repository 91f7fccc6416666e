#include "cli/ParallelJobs.h"

#include "cli/JobRunner.h"
#include "engine/state/CalculationContext.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>
#include <thread>

namespace vexa::cli {

namespace {

// An element of an array dumped with an indent of 2 sits one level in: every line
// after its first gains two spaces. A dumped string never holds a raw line break.
std::string asArrayElement(const Json& result, bool compact)
{
    if (compact) {
        return result.dump();
    }
    const std::string own = result.dump(2);
    std::string text;
    text.reserve(own.size() + own.size() / 8);
    for (const char c : own) {
        text += c;
        if (c == '\n') {
            text += "  ";
        }
    }
    return text;
}

// The text of each element of a JSON array, for text known to be valid JSON; none
// when the text is not an array.
std::optional<std::vector<std::string_view>> arrayElements(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    size_t at = text.find_first_not_of(kBlanks);
    if (at == std::string_view::npos || text[at] != '[') {
        return std::nullopt;
    }
    std::vector<std::string_view> elements;
    size_t start = std::string_view::npos;
    int depth = 0;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (start == std::string_view::npos && kBlanks.find(c) == std::string_view::npos && c != ']') {
            start = at;
        }
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                at += text[at] == '\\' ? 1 : 0;
            }
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ',' || c == ']') && depth == 0) {
            if (start != std::string_view::npos) {
                elements.push_back(text.substr(start, at - start));
            }
            start = std::string_view::npos;
            if (c == ']') {
                return elements;
            }
        }
    }
    return std::nullopt;
}

// Runs `work(index)` for every index below `count` on `workers` threads (the
// calling thread alone for one), each thread with a calculation context of its own.
void forEachIndex(size_t count, size_t workers, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next{0};
    const auto share = [&] {
        for (size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    workers = std::clamp<size_t>(workers, 1, std::max<size_t>(1, count));
    if (workers == 1) {
        share();
        return;
    }
    std::vector<std::jthread> threads;
    threads.reserve(workers);
    for (size_t worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&] {
            CalculationContext context;
            const ContextScope scope(context);
            share();
        });
    }
}

} // namespace

std::optional<Json> parseArrayInParallel(const std::string& text, size_t workers)
{
    const std::optional<std::vector<std::string_view>> elements = arrayElements(text);
    if (!elements) {
        return std::nullopt;
    }
    std::vector<Json> jobs(elements->size());
    std::atomic<bool> failed{false};
    forEachIndex(jobs.size(), workers, [&](size_t index) {
        const std::string_view element = (*elements)[index];
        jobs[index] = Json::parse(element.begin(), element.end(), nullptr, false);
        if (jobs[index].is_discarded()) {
            failed = true;
        }
    });
    if (failed) {
        return std::nullopt;
    }
    Json array = Json::array();
    array.get_ref<Json::array_t&>() = std::move(jobs);
    return array;
}

std::vector<JobText> runJobsInParallel(Json&& jobs, size_t workers, bool compact)
{
    std::vector<JobText> results(jobs.size());
    forEachIndex(results.size(), workers, [&](size_t index) {
        // Taken out of the array: the job's own thread also frees it.
        const Json job = std::move(jobs[index]);
        JobOutcome outcome = runJob(job);
        results[index] = {asArrayElement(outcome.result, compact), std::move(outcome.inputProblems)};
    });
    return results;
}

void printArray(std::ostream& out, const std::vector<JobText>& results, bool compact)
{
    if (results.empty()) {
        out << "[]";
        return;
    }
    out << (compact ? "[" : "[\n  ");
    for (size_t index = 0; index < results.size(); ++index) {
        if (index > 0) {
            out << (compact ? "," : ",\n  ");
        }
        out << results[index].text;
    }
    out << (compact ? "]" : "\n]");
}

} // namespace vexa::cli
