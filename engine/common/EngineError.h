#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// The one family of errors the engine hands to its callers. Windows and vexa catch
// EngineError where the user acted and show its description as it is.
namespace vexa {

// The base of the family: a number and a description, the text a window shows in
// its message box. A refused property value carries number 13 (type mismatch).
class EngineError : public std::runtime_error {
public:
    static constexpr int32_t kTypeMismatch = 13;

    explicit EngineError(const std::string& description, int32_t number = kTypeMismatch)
        : std::runtime_error(description), m_number(number)
    {
    }

    int32_t number() const noexcept { return m_number; }
    std::string description() const { return what(); }

private:
    int32_t m_number;
};

// A calculation step that cannot produce a meaningful result; the description
// names the step and the reason.
class CalculationError : public EngineError {
public:
    explicit CalculationError(const std::string& description) : EngineError(description, 0) {}
};

// A file or folder the program writes that cannot be written: the path, the
// system's reason, and the whole sentence for the user naming both.
class OutputError : public EngineError {
public:
    // 75: the number of a path or file access error.
    static constexpr int32_t kPathAccess = 75;

    OutputError(std::filesystem::path path, std::string reason, const std::string& description)
        : EngineError(description, kPathAccess), m_path(std::move(path)), m_reason(std::move(reason))
    {
    }

    const std::filesystem::path& path() const noexcept { return m_path; }
    const std::string& reason() const noexcept { return m_reason; }

private:
    std::filesystem::path m_path;
    std::string m_reason;
};

} // namespace vexa
