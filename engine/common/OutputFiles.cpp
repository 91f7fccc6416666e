/*
 * Decides where written documents go, checks that folder can be written, gives each new file a
 * name no other file holds, and hands finished files to the desktop. writeNew checks the folder
 * first, lets the writer fill a hidden temporary file in it, then moveToFreeName gives that file
 * the first free numbered name. An existing file is never replaced. The folder comes from
 * folder(), which reads the environment, an explicit argument and the folder stored by
 * setConfiguredFolder, in that order.
 */
#include "engine/common/OutputFiles.h"

#include "engine/common/EngineError.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Passed to posix_spawnp so the opener starts with this process's environment, including the
// desktop session variables.
extern char** environ;

namespace vexa::output {

namespace {

// Stored by setConfiguredFolder; folder() uses it only when the environment variable and the
// explicit argument are both empty.
std::filesystem::path g_configuredFolder;

// An opener hands the file to the application and returns; one still running after
// this long is showing it itself (a fallback viewer run in the foreground).
constexpr auto kOpenerVerdictWait = std::chrono::seconds(5);

// True only for an exact match. An unset variable is false, and so is "true" when "1" is asked
// for.
bool environmentIs(const char* name, const char* value)
{
    const char* actual = std::getenv(name);
    return actual != nullptr && std::strcmp(actual, value) == 0;
}

// Number 1 gives the bare name and any other number is bracketed: stem "Quote", extension "pdf"
// and 3 give "Quote (3).pdf".
std::filesystem::path candidateName(const std::string& stem, const std::string& extension, int number)
{
    const std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
    return stem + suffix + "." + extension;
}

// Runs an opener and waits briefly for its verdict: a quick non-zero exit means it
// found nothing to open the file with; still running means it is showing it.
bool runOpener(const char* program, const std::filesystem::path& file)
{
    // argv points into the strings held by arguments, so arguments must not change or be destroyed
    // before the spawn.
    const std::string path = file.string();
    std::vector<std::string> arguments = {program};
    // gio needs the "open" subcommand before the path; xdg-open takes the path alone.
    if (std::strcmp(program, "gio") == 0) {
        arguments.emplace_back("open");
    }
    arguments.push_back(path);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from /dev/null, so an opener that asks a question cannot wait on this
    // program's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return false;
    }
    // Polls every 20 ms for up to 5 s. An exit with status 0 in that time is success. A non-zero
    // status, death by a signal or a waitpid error is failure.
    const auto deadline = std::chrono::steady_clock::now() + kOpenerVerdictWait;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Still running: it is showing the file. Reap it when it ends.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

// The system's reason is errno's at the moment of the failure.
OutputError fileNotWritten(const std::filesystem::path& target)
{
    const std::string reason = std::strerror(errno);
    return OutputError(target, reason,
                       "The file " + target.string() + " could not be written: " + reason + ".");
}

} // namespace

std::filesystem::path folder(const std::filesystem::path& configured)
{
    // An empty ARDELVEXA_OUTPUT_DIR counts as unset.
    if (const char* fromEnvironment = std::getenv("ARDELVEXA_OUTPUT_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    if (!configured.empty()) {
        return configured;
    }
    if (!g_configuredFolder.empty()) {
        return g_configuredFolder;
    }
    // Without a usable HOME, the password entry's home directory is used. With neither, the folder
    // goes under the system temporary directory.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / "Documents" / "ArdelVexa";
    }
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return std::filesystem::path(user->pw_dir) / "Documents" / "ArdelVexa";
    }
    return std::filesystem::temp_directory_path() / "ArdelVexa";
}

void setConfiguredFolder(const std::filesystem::path& configured)
{
    g_configuredFolder = configured;
}

std::optional<OutputError> writableProblem(const std::filesystem::path& wanted)
{
    // An empty argument means the output folder. create_directories does nothing when the folder
    // already exists.
    const std::filesystem::path dir = wanted.empty() ? folder() : wanted;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        // No error, but not a directory: something that is not a folder already has that path.
        const std::string reason = error ? error.message() : std::string("a file of that name is in the way");
        return OutputError(dir, reason,
                           "The output folder " + dir.string() + " cannot be created: " + reason + ".");
    }
    // Writing a file is the only sure test: permission bits say nothing to root or
    // on a read-only file system.
    std::string probe = (dir / ".~probe.XXXXXX").string();
    // mkstemp replaces the XXXXXX in place and creates the file exclusively, so no existing file
    // is touched. The probe is removed straight away.
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        const std::string reason = std::strerror(errno);
        return OutputError(dir, reason,
                           "The output folder " + dir.string() + " is not writable: " + reason + ".");
    }
    close(fd);
    unlink(probe.c_str());
    return std::nullopt;
}

std::string checkWritable(const std::filesystem::path& wanted)
{
    const std::optional<OutputError> problem = writableProblem(wanted);
    return problem ? problem->description() : std::string();
}

void requireWritable(const std::filesystem::path& wanted)
{
    if (std::optional<OutputError> problem = writableProblem(wanted)) {
        throw *problem;
    }
}

std::filesystem::path writeNew(const std::string& stem, const std::string& extension,
                               const std::function<void(const std::filesystem::path&)>& writer)
{
    requireWritable();
    const std::filesystem::path dir = folder();
    // The process id in the name keeps two running instances from writing the same temporary file.
    const std::filesystem::path temporary =
        dir / (".~" + stem + "." + std::to_string(getpid()) + ".tmp." + extension);
    try {
        writer(temporary);
    } catch (...) {
        // A writer that fails leaves no temporary file behind, and its exception passes through
        // unchanged.
        std::filesystem::remove(temporary);
        throw;
    }
    try {
        return moveToFreeName(temporary, dir, stem, extension);
    } catch (...) {
        std::filesystem::remove(temporary);
        throw;
    }
}

std::filesystem::path moveToFreeName(const std::filesystem::path& temporary,
                                     const std::filesystem::path& folder, const std::string& stem,
                                     const std::string& extension)
{
    constexpr int kMostNames = 10000;
    // Tries numbers 1 to 9999. A name that is taken moves on to the next number.
    for (int number = 1; number < kMostNames; ++number) {
        const std::filesystem::path target = folder / candidateName(stem, extension, number);
        // RENAME_NOREPLACE fails with EEXIST instead of replacing, so the check and the move
        // happen in one step.
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            return target;
        }
        if (errno == EEXIST) {
            continue;
        }
        // Only these three errors mean the file system lacks the flag; any other error ends the
        // search.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            throw fileNotWritten(target);
        }
        // A file system without an atomic no-replace rename: a hard link fails on
        // an existing name just the same.
        if (link(temporary.c_str(), target.c_str()) == 0) {
            // The file now has its final name as a hard link, so removing the temporary name keeps
            // exactly one name.
            unlink(temporary.c_str());
            return target;
        }
        if (errno != EEXIST) {
            throw fileNotWritten(target);
        }
    }
    throw OutputError(folder, "no free name left",
                      "The output folder " + folder.string() + " has no free name left for " + stem + ".");
}

bool openWithDesktop(const std::filesystem::path& file)
{
    if (environmentIs("ARDELVEXA_NO_OPEN", "1")) {
        return false;
    }
    if (!std::filesystem::exists(file)) {
        return false;
    }
    // gio is tried only when xdg-open cannot be started or reports failure.
    for (const char* opener : {"xdg-open", "gio"}) {
        if (runOpener(opener, file)) {
            return true;
        }
    }
    return false;
}

} // namespace vexa::output
