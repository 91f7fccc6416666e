#include "engine/bindata/DryBulbBins.h"

#include "engine/common/NumberText.h"

#include <algorithm>

namespace vexa::BinData {

namespace {

constexpr int kExactDecimals = 9;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

ExactTemperature exactTemperature(std::string_view text, double value_C)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const bool plain = !(whole.empty() && fraction.empty()) && whole.size() <= 4 &&
                       fraction.size() <= static_cast<size_t>(kExactDecimals) &&
                       std::all_of(whole.begin(), whole.end(), isDigit) &&
                       std::all_of(fraction.begin(), fraction.end(), isDigit);
    if (!plain) {
        return static_cast<ExactTemperature>(num::roundHalfAway(value_C * kExactPerDegree, 0));
    }
    ExactTemperature exact = 0;
    for (const char digit : whole) {
        exact = exact * 10 + (digit - '0');
    }
    for (int place = 0; place < kExactDecimals; ++place) {
        const size_t at = static_cast<size_t>(place);
        exact = exact * 10 + (at < fraction.size() ? fraction[at] - '0' : 0);
    }
    return negative ? -exact : exact;
}

DryBulbBins::DryBulbBins(ExactTemperature coldest, ExactTemperature warmest)
    : m_coldest(coldest), m_span(std::max<ExactTemperature>(0, warmest - coldest))
{
}

size_t DryBulbBins::binOf(ExactTemperature dryBulb) const
{
    if (m_span == 0 || dryBulb <= m_coldest) {
        return 0;
    }
    // dryBulb lies in bin k when k x span <= 10 x (dryBulb - coldest) < (k + 1) x span:
    // whole numbers, so an hour on an edge goes up, as [low, high) says.
    constexpr auto kCount = static_cast<ExactTemperature>(kBins);
    const ExactTemperature bin = kCount * (dryBulb - m_coldest) / m_span;
    return static_cast<size_t>(std::min<ExactTemperature>(bin, kCount - 1));
}

float DryBulbBins::label_C(size_t bin) const
{
    // The middle is coldest + (2k + 1) x span / 20; twenty times it is a whole
    // number, and its quotient by 2 x 10^9 (tenths of a degree) is the double
    // nearest the exact middle, halfway only where the middle is.
    const auto twentyTimesMiddle =
        static_cast<double>(20 * m_coldest + (2 * static_cast<ExactTemperature>(bin) + 1) * m_span);
    const double tenths = num::roundHalfAway(twentyTimesMiddle / (20.0 * (kExactPerDegree / 10)), 0);
    return static_cast<float>(tenths / 10);
}

std::array<double, DryBulbBins::kBins> meanDryBulbs_C(const std::vector<float>& hourlyDryBulb_C)
{
    std::array<double, DryBulbBins::kBins> means{};
    if (hourlyDryBulb_C.empty()) {
        return means;
    }
    std::vector<ExactTemperature> exact;
    exact.reserve(hourlyDryBulb_C.size());
    for (const float dryBulb : hourlyDryBulb_C) {
        exact.push_back(exactTemperature(num::shortestText(dryBulb), dryBulb));
    }
    const auto [coldest, warmest] = std::minmax_element(exact.begin(), exact.end());
    const DryBulbBins bins(*coldest, *warmest);
    std::array<ExactTemperature, DryBulbBins::kBins> sums{};
    std::array<int64_t, DryBulbBins::kBins> hours{};
    for (const ExactTemperature dryBulb : exact) {
        const size_t bin = bins.binOf(dryBulb);
        sums[bin] += dryBulb;
        ++hours[bin];
    }
    for (size_t bin = 0; bin < DryBulbBins::kBins; ++bin) {
        if (hours[bin] > 0) {
            means[bin] = static_cast<double>(sums[bin]) / static_cast<double>(hours[bin]) / kExactPerDegree;
        }
    }
    return means;
}

} // namespace vexa::BinData
