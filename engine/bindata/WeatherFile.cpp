#include "engine/bindata/WeatherFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

namespace vexa::BinData {

namespace {

constexpr size_t kHeaderLines = 8;
constexpr size_t kLocationFields = 10;
constexpr size_t kHourFields = 35;
// No line of a weather file comes near this; a longer one is junk.
constexpr size_t kLongestLine = 4096;

// A number field of an hourly row: where it is, what it is, the format's range
// (exclusive for temperatures and pressure as the format states them) and the
// value that marks it missing.
struct NumberField {
    size_t index;
    const char* name;
    double lowest;
    double highest;
    double missingMarker;
};

// clang-format off
constexpr NumberField kDryBulb  {6, "dry bulb",           -70,   70,     99.9};
constexpr NumberField kDewPoint {7, "dew point",          -70,   70,     99.9};
constexpr NumberField kHumidity {8, "relative humidity",  0,     110,    999};
constexpr NumberField kPressure {9, "pressure",           31000, 120000, 999999};
// clang-format on

constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

std::string quoted(std::string_view text)
{
    constexpr size_t kShown = 20;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

// The length of the UTF-8 sequence starting at text[at], or 0 when it is not one.
size_t utf8SequenceLength(std::string_view text, size_t at)
{
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned minimum = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    unsigned codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

bool isUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Hands out the lines of the text one by one with their numbers, refusing text
// that is not UTF-8 and lines no weather file has.
class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}

    std::optional<std::string_view> next()
    {
        if (m_at >= m_text.size()) {
            return std::nullopt;
        }
        ++m_number;
        const size_t end = m_text.find('\n', m_at);
        std::string_view line = m_text.substr(m_at, end == std::string_view::npos ? end : end - m_at);
        m_at = end == std::string_view::npos ? m_text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > kLongestLine) {
            throw WeatherFileError(m_number, "longer than 4,096 characters; this is not a weather file");
        }
        if (!isUtf8(line)) {
            throw WeatherFileError(m_number, "the text is not UTF-8");
        }
        return line;
    }

    int64_t number() const { return m_number; }

private:
    std::string_view m_text;
    size_t m_at = 0;
    int64_t m_number = 0;
};

double numberIn(std::string_view field, int64_t line, const char* name)
{
    const std::string_view text = trimmed(field);
    if (text.empty()) {
        throw WeatherFileError(line, std::string("the ") + name + " is empty");
    }
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw WeatherFileError(line, std::string("the ") + name + " is not a number: " + quoted(text));
    }
    return value;
}

double numberWithin(std::string_view field, int64_t line, const char* name, double lowest, double highest)
{
    const double value = numberIn(field, line, name);
    if (!(value >= lowest && value <= highest)) {
        throw WeatherFileError(line, std::string("the ") + name + " " + quoted(trimmed(field)) +
                                         " is out of range");
    }
    return value;
}

// The field's value, or NaN where the file marks it missing.
float measured(const std::vector<std::string_view>& fields, int64_t line, const NumberField& field)
{
    const double value = numberIn(fields[field.index], line, field.name);
    if (value >= field.missingMarker) {
        return kMissing;
    }
    const bool inRange = field.lowest == 0 ? value >= field.lowest && value <= field.highest
                                           : value > field.lowest && value < field.highest;
    if (!inRange) {
        throw WeatherFileError(line, std::string("the ") + field.name + " " +
                                         quoted(trimmed(fields[field.index])) + " is out of range");
    }
    return static_cast<float>(value);
}

void readLocation(std::string_view line, HourlyWeather& weather)
{
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (trimmed(fields[0]) != "LOCATION") {
        throw WeatherFileError(1,
                               "the first line is not the site's LOCATION line; this is not a weather file");
    }
    if (fields.size() != kLocationFields) {
        throw WeatherFileError(1, "the LOCATION line has " + std::to_string(fields.size()) +
                                      " fields; it has 10 in a weather file");
    }
    weather.city = trimmed(fields[1]);
    weather.region = trimmed(fields[2]);
    weather.country = trimmed(fields[3]);
    if (weather.city.empty()) {
        throw WeatherFileError(1, "the LOCATION line names no place");
    }
    weather.latitude_deg = numberWithin(fields[6], 1, "latitude", -90, 90);
    weather.longitude_deg = numberWithin(fields[7], 1, "longitude", -180, 180);
    weather.timeZone_h = numberWithin(fields[8], 1, "time zone", -12, 14);
    weather.elevation_m = numberWithin(fields[9], 1, "elevation", -1000, 9999.9);
}

WeatherHour readHour(std::string_view line, int64_t number, int8_t previousMonth)
{
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != kHourFields) {
        throw WeatherFileError(number, std::to_string(fields.size()) +
                                           " fields; an hourly row of a weather file has 35");
    }
    WeatherHour hour;
    const double month = numberWithin(fields[1], number, "month", 1, 12);
    if (month != std::floor(month) || month < previousMonth) {
        throw WeatherFileError(number, "the month " + quoted(trimmed(fields[1])) +
                                           " is out of order; the hours run from January to December");
    }
    hour.month = static_cast<int8_t>(month);
    hour.dryBulb_C = measured(fields, number, kDryBulb);
    if (std::isnan(hour.dryBulb_C)) {
        throw WeatherFileError(number, "the dry bulb is missing (99.9); every hour needs one");
    }
    hour.dewPoint_C = measured(fields, number, kDewPoint);
    hour.relativeHumidity_pct = measured(fields, number, kHumidity);
    if (std::isnan(hour.dewPoint_C) && std::isnan(hour.relativeHumidity_pct)) {
        throw WeatherFileError(number, "both the dew point and the relative humidity are missing");
    }
    hour.pressure_Pa = measured(fields, number, kPressure);
    return hour;
}

} // namespace

WeatherFileError::WeatherFileError(int64_t line, const std::string& reason)
    : EngineError(line > 0 ? "Line " + std::to_string(line) + ": " + reason : reason, 0), m_line(line),
      m_reason(reason)
{
}

HourlyWeather readWeatherText(std::string_view text)
{
    HourlyWeather weather;
    Lines lines(text);
    for (size_t header = 1; header <= kHeaderLines; ++header) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) {
            throw WeatherFileError(lines.number(), "the file ends within its eight header lines");
        }
        if (header == 1) {
            readLocation(*line, weather);
        } else if (header == kHeaderLines && trimmed(fieldsOf(*line)[0]) != "DATA PERIODS") {
            throw WeatherFileError(lines.number(),
                                   "the eighth line is not the DATA PERIODS line that ends the "
                                   "header of a weather file");
        }
    }
    weather.hours.reserve(kHoursPerYear);
    int8_t month = 1;
    while (const std::optional<std::string_view> line = lines.next()) {
        if (weather.hours.size() == kHoursPerYear) {
            if (trimmed(*line).empty()) {
                continue; // blank lines after the last hour
            }
            throw WeatherFileError(lines.number(), "more than 8,760 hourly rows");
        }
        weather.hours.push_back(readHour(*line, lines.number(), month));
        month = weather.hours.back().month;
    }
    if (weather.hours.size() != kHoursPerYear) {
        throw WeatherFileError(lines.number(), "the file ends after " + std::to_string(weather.hours.size()) +
                                                   " hourly rows; a weather file has 8,760");
    }
    return weather;
}

HourlyWeather readWeatherFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw WeatherFileError(0, path.string() + ": " + error.message());
    }
    if (size > kLargestWeatherFile_bytes) {
        throw WeatherFileError(0, path.string() + ": " + std::to_string(size / (1024 * 1024)) +
                                      " MB; a weather file is at most 8 MB");
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
        throw WeatherFileError(0, path.string() + ": the file cannot be read");
    }
    return readWeatherText(text);
}

} // namespace vexa::BinData
