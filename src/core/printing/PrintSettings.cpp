/*
 * Stores whether backgrounds are printed as the station setting Backgrounds in section Print,
 * written as "1" or "0". A missing value reads as off.
 */
#include "printing/PrintSettings.h"

#include "common/CaseFolding.h"

#include <algorithm>
#include <array>

namespace hv {
namespace {

constexpr const char* kSection = "Print";
constexpr const char* kBackgrounds = "Backgrounds";

// Matches "1", "yes", "true" or "on" regardless of ASCII case; anything else is off.
bool IsYes(std::string_view value) {
    constexpr std::array<std::string_view, 4> kYes{"1", "yes", "true", "on"};
    return std::ranges::any_of(
        kYes, [&](std::string_view yes) { return AsciiEqualIgnoringCase(value, yes); });
}

} // namespace

bool PrintsBackgrounds(const std::filesystem::path& file) {
    const auto value = ReadStationSetting(kSection, kBackgrounds, file);
    return value && IsYes(*value);
}

bool SetPrintsBackgrounds(bool on, std::string& error, const std::filesystem::path& file) {
    return WriteStationSetting(kSection, kBackgrounds, on ? "1" : "0", error, file);
}

} // namespace hv
