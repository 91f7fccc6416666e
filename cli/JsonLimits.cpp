#include "cli/JsonLimits.h"

#include <vector>

namespace vexa::cli {

namespace {

// Counts nesting and keys as the parser goes and stops it at the first bound
// passed; builds nothing.
class BoundsCheck : public nlohmann::json_sax<Json> {
public:
    std::string problem;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        m_keys.push_back(0);
        return enter();
    }
    bool key(string_t&) override
    {
        if (++m_keys.back() > kMostKeysPerObject) {
            problem = "an object has more than " + std::to_string(kMostKeysPerObject) + " keys";
            return false;
        }
        return true;
    }
    bool end_object() override
    {
        m_keys.pop_back();
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) override
    {
        m_keys.push_back(0);
        return enter();
    }
    bool end_array() override
    {
        m_keys.pop_back();
        --m_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override
    {
        problem = std::string("the input is not valid JSON: ") + e.what();
        return false;
    }

private:
    bool enter()
    {
        if (++m_depth > kMostNesting) {
            problem = "the input nests deeper than " + std::to_string(kMostNesting) + " levels";
            return false;
        }
        return true;
    }

    int m_depth = 0;
    std::vector<size_t> m_keys;
};

} // namespace

std::string boundsProblem(const std::string& text)
{
    if (text.size() > kMostInputBytes) {
        // The text is read only one byte past the bound: its size says "more", not how much.
        return "the input is larger than 16 MB; at most " + std::to_string(kMostInputBytes) +
               " bytes are read";
    }
    BoundsCheck check;
    if (!Json::sax_parse(text, &check) || !check.problem.empty()) {
        return check.problem.empty() ? std::string("the input is not valid JSON") : check.problem;
    }
    return {};
}

ParsedInput parseBounded(const std::string& text)
{
    if (std::string problem = boundsProblem(text); !problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    try {
        return {Json::parse(text), {}};
    } catch (const Json::exception& e) {
        // Also a number beyond the range of a double, which JSON allows but no engine
        // value can hold.
        return {std::nullopt, std::string("the input is not valid JSON: ") + e.what()};
    }
}

} // namespace vexa::cli
