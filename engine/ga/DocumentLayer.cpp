/*
 * Finds the templates folder from an environment variable or the engine library's own location,
 * checks that the templates and output folders can be used, and hands a saved document to the
 * desktop. checkDocumentLayer checks templates first and returns at the first failure; each
 * failure comes back as a sentence in LayerStatus, not as an exception.
 */
#include "engine/ga/DocumentLayer.h"

#include "engine/common/OutputFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>

namespace vexa::ga {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one both come back as "", so callers treat an empty setting
    // as unset.
    return value != nullptr ? value : "";
}

std::string savedAs(const std::filesystem::path& document)
{
    return "The document was saved as " + document.string();
}

} // namespace

std::filesystem::path templatesFolder()
{
    if (std::string folder = environment("ARDELVEXA_TEMPLATES_DIR"); !folder.empty()) {
        return folder;
    }
    Dl_info info{};
    // dladdr on this function's own address names the shared object that holds it; canonical
    // resolves links, so parent_path is the library's real folder.
    if (::dladdr(reinterpret_cast<void*>(&templatesFolder), &info) != 0 && info.dli_fname != nullptr) {
        std::error_code ec;
        const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, ec);
        if (!ec) {
            // The build tree keeps the templates beside the library; an installed
            // prefix keeps them in its data folder.
            const std::filesystem::path beside = library.parent_path() / "templates";
            if (std::filesystem::is_directory(beside, ec)) {
                return beside;
            }
            // This path is returned without checking that it exists; lexically_normal folds the
            // ".." steps.
            return (library.parent_path() / VEXA_DATA_FROM_LIBDIR / "templates").lexically_normal();
        }
    }
    // When the library cannot be located, the folder is taken relative to the working directory.
    return std::filesystem::current_path() / "templates";
}

std::filesystem::path outputFolder(std::string_view configuredFolder)
{
    return output::folder(std::filesystem::path(configuredFolder));
}

LayerStatus checkDocumentLayer(const std::filesystem::path& templates, const std::filesystem::path& output)
{
    if (LayerStatus status = checkTemplatesFolder(templates); !status.canStart) {
        return status;
    }
    if (std::string problem = output::checkWritable(output); !problem.empty()) {
        return {false, problem};
    }
    return {true, {}};
}

LayerStatus checkTemplatesFolder(const std::filesystem::path& templates)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(templates, ec)) {
        return {false, "The templates folder " + templates.string() + " does not exist."};
    }
    // Opening the folder tests that it can be read, not only that it exists, and errno then gives
    // the reason.
    if (DIR* dir = ::opendir(templates.c_str()); dir != nullptr) {
        ::closedir(dir);
    } else {
        return {false, "The templates folder " + templates.string() +
                           " cannot be read: " + std::strerror(errno) + "."};
    }
    return {true, {}};
}

ShowResult showDocument(const std::filesystem::path& document)
{
    // Only the exact value "1" suppresses opening.
    if (environment("ARDELVEXA_NO_OPEN") == "1") {
        return {false, savedAs(document) + "."};
    }
    if (output::openWithDesktop(document)) {
        return {true, {}};
    }
    return {false, "No application could show the document. " + savedAs(document) + "."};
}

} // namespace vexa::ga
