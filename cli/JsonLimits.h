#pragma once

#include "cli/JsonValues.h"

#include <optional>
#include <string>

// Bounds on the JSON vexa reads, checked in one linear pass before the document
// is built: a job is a few kilobytes, and a document far beyond these bounds
// would exhaust the stack (deep nesting) or take minutes (an object's keys are
// kept in order and looked up one by one).
namespace vexa::cli {

inline constexpr size_t kMostInputBytes = 16u * 1024u * 1024u;
inline constexpr int kMostNesting = 64;
inline constexpr size_t kMostKeysPerObject = 1000;

// The parsed document, or the reason it is refused (malformed or out of bounds).
struct ParsedInput {
    std::optional<Json> json;
    std::string problem;
};
ParsedInput parseBounded(const std::string& text);

// Why the text is refused before it is built (too long, malformed, too deep, too
// many keys), or empty. Built after it, the document may still be refused for a
// number no double holds.
std::string boundsProblem(const std::string& text);

} // namespace vexa::cli
