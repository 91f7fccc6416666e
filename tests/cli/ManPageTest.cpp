// vexa(1) keeps up with vexa: every command and action that the help of vexa
// and of its commands lists has its paragraph in the man page, every environment
// variable the helps name is under ENVIRONMENT, and every exit status is under
// EXIT STATUS.

#include "cli/ExitStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string helpOf(const std::string& command)
{
    const std::string line =
        std::string(VEXA_CLI_PATH) + (command.empty() ? "" : " " + command) + " --help 2>&1";
    std::string text;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, n);
        }
        pclose(pipe);
    }
    return text;
}

std::string upper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The lines of a help section ("SUBCOMMANDS:", "POSITIONALS:") up to the next
// empty line, in any letter case of the heading.
std::vector<std::string> sectionLines(const std::string& help, const std::string& heading)
{
    std::vector<std::string> lines;
    std::istringstream in(help);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = upper(line) == heading;
        } else if (line.find_first_not_of(' ') == std::string::npos) {
            break;
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

// Every command path ("calc", "quote show", "db check") with the help texts met
// on the way down: a command's subcommands, and the choices of a positional
// ACTION such as db's {init,demo,check,backup}.
void walk(const std::string& path, std::set<std::string>& commands, std::string& helps)
{
    const std::string help = helpOf(path);
    helps += help + "\n";
    for (const std::string& line : sectionLines(help, "SUBCOMMANDS:")) {
        if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') {
            continue; // a description carried on to the next line
        }
        std::istringstream words(line);
        std::string name;
        words >> name;
        const std::string sub = path.empty() ? name : path + " " + name;
        if (commands.insert(sub).second) {
            walk(sub, commands, helps);
        }
    }
    static const std::regex choices(R"(:\{([a-z,]+)\})");
    for (const std::string& line : sectionLines(help, "POSITIONALS:")) {
        std::smatch m;
        if (std::regex_search(line, m, choices)) {
            std::istringstream list(m[1].str());
            for (std::string choice; std::getline(list, choice, ',');) {
                commands.insert(path + " " + choice);
            }
        }
    }
}

// The environment variables a help names; "ARDELVEXA_DB_DRIVER, _SERVER" names
// ARDELVEXA_DB_SERVER too.
std::set<std::string> variables(const std::string& helps)
{
    std::set<std::string> names;
    static const std::regex name(R"(\b(ARDELVEXA_[A-Z_]*[A-Z]|PG[A-Z]+)\b|(^|[\s(,])_([A-Z]+)\b)");
    std::string prefix;
    for (std::sregex_iterator it(helps.begin(), helps.end(), name), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[1].matched) {
            const std::string full = m[1].str();
            names.insert(full);
            if (full.rfind("ARDELVEXA_", 0) == 0) {
                prefix = full.substr(0, full.rfind('_') + 1);
            }
        } else if (!prefix.empty()) {
            names.insert(prefix + m[3].str());
        }
    }
    return names;
}

struct ManPage {
    std::vector<std::string> tags; // of each .TP paragraph, as printed
    std::string environment;       // the ENVIRONMENT section's source
    std::vector<std::string> exitTags;
};

// A tag line as the reader sees it: no macro, quotes, font changes or escapes.
std::string tagText(std::string line)
{
    if (!line.empty() && line[0] == '.') {
        const size_t space = line.find(' ');
        line = space == std::string::npos ? "" : line.substr(space + 1);
    }
    for (const char* code : {"\\fR", "\\fI", "\\fB", "\\c", "\""}) {
        for (size_t at; (at = line.find(code)) != std::string::npos;) {
            line.erase(at, std::string(code).size());
        }
    }
    for (size_t at; (at = line.find("\\-")) != std::string::npos;) {
        line.replace(at, 2, "-");
    }
    std::istringstream words(line);
    std::string text;
    for (std::string word; words >> word;) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

ManPage readManPage()
{
    std::ifstream in(VEXA_MAN_PAGE);
    ManPage page;
    std::string section;
    bool tagNext = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".SH ", 0) == 0) {
            section = line.substr(4);
            continue;
        }
        if (tagNext) {
            (section == "EXIT STATUS" ? page.exitTags : page.tags).push_back(tagText(line));
        }
        tagNext = line == ".TP";
        if (section == "ENVIRONMENT") {
            page.environment += line + "\n";
        }
    }
    return page;
}

bool hasParagraph(const ManPage& page, const std::string& command)
{
    for (const std::string& tag : page.tags) {
        if (tag == command || tag.rfind(command + " ", 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(ManPage, NamesEveryCommandAndVariableTheHelpKnows)
{
    std::set<std::string> commands;
    std::string helps;
    walk("", commands, helps);
    // The walk itself reached the commands (a help it cannot read finds nothing).
    for (const char* known :
         {"calc", "db check", "db backup", "quote new", "quote status", "quote copy", "site list"}) {
        EXPECT_EQ(commands.count(known), 1U) << known << " not found in the helps:\n" << helps;
    }
    const ManPage page = readManPage();
    for (const std::string& command : commands) {
        if (command == "quote" || command == "site" || command == "db") {
            continue; // a group: its commands have the paragraphs
        }
        EXPECT_TRUE(hasParagraph(page, command)) << "vexa(1) has no paragraph for " << command;
    }

    const std::set<std::string> names = variables(helps);
    for (const char* known : {"ARDELVEXA_DB_SSLROOTCERT", "ARDELVEXA_DB_READONLY", "PGPASSFILE"}) {
        EXPECT_EQ(names.count(known), 1U) << known << " not found in the helps";
    }
    for (const std::string& name : names) {
        EXPECT_NE(page.environment.find(name), std::string::npos) << "vexa(1) ENVIRONMENT has no " << name;
    }

    for (const int status :
         {0, vexa::cli::kExitRefused, vexa::cli::kExitBadInput, vexa::cli::kExitStoreFailure}) {
        EXPECT_NE(std::find(page.exitTags.begin(), page.exitTags.end(), std::to_string(status)),
                  page.exitTags.end())
            << "vexa(1) EXIT STATUS has no " << status;
    }
}

} // namespace
