/*
 * Parses the text of an EnergyPlus-format hourly weather file into HourlyWeather. readWeatherText
 * drops a byte-order mark, then decides once whether the whole text is UTF-8 or is to be read as
 * Windows-1252. Lines hands the lines out one by one; it numbers them for error messages and
 * refuses overlong lines and bytes the chosen encoding lacks. The first line goes to readLocation,
 * lines two to seven are skipped, the eighth must be DATA PERIODS, and every later line goes to
 * readHour, which splits on commas and checks each field's range and missing marker. Each failure
 * is a WeatherFileError naming the line at fault.
 */
#include "engine/bindata/WeatherFile.h"

#include <algorithm>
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
    // Position among the comma-separated fields of an hourly row, counting from 0.
    size_t index;
    const char* name;
    double lowest;
    double highest;
    // In measured any value at or above this counts as missing, not only one equal to it, so 1000
    // relative humidity is missing as well.
    double missingMarker;
};

// clang-format off
constexpr NumberField kDryBulb  {6, "dry bulb",           -70,   70,     99.9};
constexpr NumberField kDewPoint {7, "dew point",          -70,   70,     99.9};
constexpr NumberField kHumidity {8, "relative humidity",  0,     110,    999};
// In pascals; 31000 and 120000 themselves are out of range.
constexpr NumberField kPressure {9, "pressure",           31000, 120000, 999999};
// clang-format on

constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

std::string quoted(std::string_view text)
{
    // Long fields are cut to 20 characters followed by ..., so a junk field cannot swamp the
    // message.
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
    // 0x7F >> length keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    unsigned codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // An overlong form (a code point under the minimum for its length, such as C0 80 giving 0), a
    // value past U+10FFFF or a UTF-16 surrogate makes the sequence invalid.
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

bool isUtf8(std::string_view text)
{
    // A single invalid sequence anywhere sends the whole text to Windows-1252; pure ASCII counts
    // as UTF-8.
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// The characters Windows-1252 puts at 0x80 to 0x9F (0: none); every other byte is
// the Latin-1 character of its number.
// clang-format off
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

char32_t windows1252Character(unsigned char byte)
{
    // Only 0x80 to 0x9F go through the table; every other byte is its own code point.
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80U] : byte;
}

std::string utf8FromWindows1252(std::string_view text)
{
    std::string utf8;
    // Each byte yields at most three UTF-8 bytes, so twice the size is only a first reserve and
    // the string grows when needed.
    utf8.reserve(text.size() * 2);
    for (const char c : text) {
        const char32_t character = windows1252Character(static_cast<unsigned char>(c));
        // Every character here is below U+10000, either a byte value or a table entry, so one to
        // three bytes always suffice. A table 0 never gets here, because Lines refuses those bytes
        // before readLocation converts any name.
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
        } else if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | (character >> 6));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (character >> 12));
            utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return utf8;
}

bool sameIgnoringCase(std::string_view text, std::string_view upperCase)
{
    // Only text is uppercased, so upperCase must already be in capitals; only ASCII letters fold.
    return text.size() == upperCase.size() &&
           std::equal(text.begin(), text.end(), upperCase.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
           });
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    // A plain split that ignores quotes: "a,,b" gives three fields, and a line without commas,
    // even an empty one, gives one.
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string_view trimmed(std::string_view text)
{
    // Only spaces and tabs are trimmed; Lines has already removed the '\r' of a CRLF ending.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// A comma after a line's last field, which some programs write, adds blank fields.
void dropBlankFieldsBeyond(std::vector<std::string_view>& fields, size_t count)
{
    // Only blank fields past count are dropped. A short row is not padded, and a blank field
    // within the count stays for numberIn to refuse as empty.
    while (fields.size() > count && trimmed(fields.back()).empty()) {
        fields.pop_back();
    }
}

// The fields of the LOCATION line, where a place name may stand between double
// quotes with commas inside ("Sao Paulo, SP"; "" is a quote within the name).
std::vector<std::string> locationFieldsOf(std::string_view line)
{
    // Starts with one empty field so that even a line without commas has fields[0] for
    // readLocation.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        // Inside quotes a doubled quote is one literal quote, and the second one is skipped.
        if (c == '"' && quoted && at + 1 < line.size() && line[at + 1] == '"') {
            fields.back() += '"';
            ++at;
        } else if (c == '"' && (quoted || trimmed(fields.back()).empty())) {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Hands out the lines of the text one by one with their numbers, refusing bytes
// the text's encoding does not have and lines no weather file has.
class Lines {
public:
    // utf8: the whole text is UTF-8; otherwise it is read as Windows-1252.
    Lines(std::string_view text, bool utf8) : m_text(text), m_utf8(utf8) {}

    std::optional<std::string_view> next()
    {
        // A text ending in '\n' yields no extra empty line, because m_at then equals the size.
        if (m_at >= m_text.size()) {
            return std::nullopt;
        }
        // Counted before the checks, so each error names this line; the LOCATION line is 1.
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
        // Only in Windows-1252 mode, since isUtf8 has already checked the whole text in UTF-8
        // mode. A NUL byte also maps to 0 but is let through by the c != '\0' test.
        if (!m_utf8 && std::any_of(line.begin(), line.end(), [](char c) {
                return windows1252Character(static_cast<unsigned char>(c)) == 0 && c != '\0';
            })) {
            throw WeatherFileError(m_number, "the text is neither UTF-8 nor Windows-1252 (Latin-1)");
        }
        return line;
    }

    // The number of the last line handed out; 0 before the first.
    int64_t number() const { return m_number; }

private:
    std::string_view m_text;
    bool m_utf8;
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
    // from_chars refuses a leading '+', which the format allows (for example "+20"), so it is
    // skipped here; leading blanks are gone through trimmed.
    if (*first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    // Trailing text such as "12a" leaves end short of last, and "inf" or "nan" parse but fail
    // isfinite.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw WeatherFileError(line, std::string("the ") + name + " is not a number: " + quoted(text));
    }
    return value;
}

double numberWithin(std::string_view field, int64_t line, const char* name, double lowest, double highest)
{
    const double value = numberIn(field, line, name);
    // Both ends are inclusive, so a latitude of 90 passes.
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
    // The missing check comes first, so a dry bulb of 99.9 reads as missing rather than out of
    // range.
    if (value >= field.missingMarker) {
        return kMissing;
    }
    // A lowest of 0 marks relative humidity, whose range is inclusive (0 and 110 pass). The other
    // fields are exclusive, so a dry bulb of exactly 70 is refused.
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
    std::vector<std::string> fields = locationFieldsOf(line);
    if (!sameIgnoringCase(trimmed(fields[0]), "LOCATION")) {
        throw WeatherFileError(1,
                               "the first line is not the site's LOCATION line; this is not a weather file");
    }
    // Trailing blank fields are dropped first, so a trailing comma is not taken for part of an
    // unquoted name.
    while (fields.size() > kLocationFields && trimmed(fields.back()).empty()) {
        fields.pop_back();
    }
    // A place name with commas and no quotes: the region, country and the six
    // numbers are the line's last eight fields, the name all before them.
    if (fields.size() > kLocationFields) {
        // For a 12-field line nameFields is 3: fields 2 and 3 are appended to field 1 with their
        // commas and then erased, which leaves ten.
        const size_t nameFields = fields.size() - kLocationFields + 1;
        for (size_t extra = 2; extra <= nameFields; ++extra) {
            fields[1] += "," + fields[extra];
        }
        fields.erase(fields.begin() + 2, fields.begin() + static_cast<std::ptrdiff_t>(nameFields + 1));
    }
    if (fields.size() != kLocationFields) {
        throw WeatherFileError(1, "the LOCATION line has " + std::to_string(fields.size()) +
                                      " fields; it has 10 in a weather file");
    }
    const auto text = [&weather](std::string_view field) {
        // Names are converted in Windows-1252 mode, so HourlyWeather holds UTF-8 either way.
        return weather.readAsWindows1252 ? utf8FromWindows1252(trimmed(field)) : std::string(trimmed(field));
    };
    weather.city = text(fields[1]);
    weather.region = text(fields[2]);
    weather.country = text(fields[3]);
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
    std::vector<std::string_view> fields = fieldsOf(line);
    dropBlankFieldsBeyond(fields, kHourFields);
    if (fields.size() != kHourFields) {
        throw WeatherFileError(number, std::to_string(fields.size()) +
                                           " fields; an hourly row of a weather file has 35");
    }
    WeatherHour hour;
    const double month = numberWithin(fields[1], number, "month", 1, 12);
    // Months may repeat or rise but never fall, and previousMonth starts at 1; a non-whole month
    // such as 2.5 is refused too.
    if (month != std::floor(month) || month < previousMonth) {
        throw WeatherFileError(number, "the month " + quoted(trimmed(fields[1])) +
                                           " is out of order; the hours run from January to December");
    }
    hour.month = static_cast<int8_t>(month);
    // The day is checked only against 1 to 31, not against the length of its month, apart from 29
    // February, which readWeatherText leaves out.
    const double day = numberWithin(fields[2], number, "day", 1, 31);
    if (day != std::floor(day)) {
        throw WeatherFileError(number, "the day " + quoted(trimmed(fields[2])) + " is not a whole number");
    }
    hour.day = static_cast<int8_t>(day);
    hour.dryBulb_C = measured(fields, number, kDryBulb);
    if (std::isnan(hour.dryBulb_C)) {
        throw WeatherFileError(number, "the dry bulb is missing (99.9); every hour needs one");
    }
    const std::string_view dryBulbText = trimmed(fields[kDryBulb.index]);
    // exactTemperature gets both the text and its number; per its header it uses the number only
    // for text with an exponent or more than nine decimals.
    hour.dryBulbExact = exactTemperature(dryBulbText, numberIn(dryBulbText, number, kDryBulb.name));
    hour.dewPoint_C = measured(fields, number, kDewPoint);
    hour.relativeHumidity_pct = measured(fields, number, kHumidity);
    if (std::isnan(hour.dewPoint_C) && std::isnan(hour.relativeHumidity_pct)) {
        throw WeatherFileError(number, "both the dew point and the relative humidity are missing");
    }
    // Pressure may be missing; humidityOf then falls back to the standard pressure of the
    // elevation.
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
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    HourlyWeather weather;
    weather.readAsWindows1252 = !isUtf8(text);
    Lines lines(text, !weather.readAsWindows1252);
    // Only the first and eighth header lines are checked; the six between are read past unparsed.
    for (size_t header = 1; header <= kHeaderLines; ++header) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) {
            throw WeatherFileError(lines.number(), "the file ends within its eight header lines");
        }
        if (header == 1) {
            readLocation(*line, weather);
        } else if (header == kHeaderLines && !sameIgnoringCase(trimmed(fieldsOf(*line)[0]), "DATA PERIODS")) {
            throw WeatherFileError(lines.number(),
                                   "the eighth line is not the DATA PERIODS line that ends the "
                                   "header of a weather file");
        }
    }
    weather.hours.reserve(kHoursPerYear);
    int8_t month = 1;
    while (const std::optional<std::string_view> line = lines.next()) {
        // Blank lines are tolerated only after all 8,760 hours. An earlier blank line reaches
        // readHour and fails as a row of one field.
        if (weather.hours.size() == kHoursPerYear && trimmed(*line).empty()) {
            continue; // blank lines after the last hour
        }
        const WeatherHour hour = readHour(*line, lines.number(), month);
        // Carried to the next row so that a later row cannot go back to an earlier month.
        month = hour.month;
        // A leap year's file (of an actual year) holds 29 February; the bins and
        // the hour-by-hour savings count a standard year.
        if (hour.month == 2 && hour.day == 29) {
            // Counted and skipped before the count check, so a leap year's 8,784 rows leave
            // exactly 8,760.
            ++weather.leapDayHoursLeftOut;
            continue;
        }
        // Checked before the push, so the error names the first row past the year.
        if (weather.hours.size() == kHoursPerYear) {
            throw WeatherFileError(lines.number(),
                                   "more than 8,760 hourly rows (8,784 in a leap year, with 29 "
                                   "February); a weather file holds one year");
        }
        weather.hours.push_back(hour);
    }
    if (weather.hours.size() != kHoursPerYear) {
        // The line named is the last one read, the file's end.
        throw WeatherFileError(
            lines.number(), "the file ends after " + std::to_string(weather.hours.size()) + " hourly rows" +
                                (weather.leapDayHoursLeftOut > 0 ? " besides 29 February's" : "") +
                                "; a weather file has 8,760 (8,784 in a leap year)");
    }
    return weather;
}

HourlyWeather readWeatherFile(const std::filesystem::path& path)
{
    std::error_code error;
    // The size is taken first, to apply the size limit and to size the buffer for one read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw WeatherFileError(0, error.message());
    }
    if (size > kLargestWeatherFile_bytes) {
        throw WeatherFileError(0,
                               std::to_string(size / (1024 * 1024)) + " MB; a weather file is at most 8 MB");
    }
    // Binary mode hands Lines and isUtf8 the bytes unchanged, including '\r'.
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
        throw WeatherFileError(0, "the file cannot be read");
    }
    return readWeatherText(text);
}

} // namespace vexa::BinData
