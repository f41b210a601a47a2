#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The languages the program speaks, by the codes of halvoret.ini's [General] Language=.
// English is the language of the source texts; the others have a catalogue each.
const std::vector<std::string>& SupportedLanguages();

// The language a station speaks, and a line for the terminal when its setting was not one
// of the supported codes (empty otherwise).
struct LanguageChoice {
    std::string code;
    std::string note;
};

// The language for a setting (nullopt when there is none) and the system's locale name (as
// in LANG: "de_DE.UTF-8", "zh_CN", "C"): the setting when it is supported; else, with no
// setting, the system's language when it is supported; else English.
LanguageChoice ChooseLanguage(const std::optional<std::string>& setting,
                              std::string_view systemLocale);

// ChooseLanguage for [General] Language= of halvoret.ini in the working folder.
LanguageChoice StationLanguage(std::string_view systemLocale);

// The supported language of a locale name, or nothing: "de_AT.UTF-8" is "de", "zh_CN" and
// "zh_Hans_CN" are "zh_CN", "zh_TW" is none.
std::optional<std::string> LanguageOfLocale(std::string_view locale);

} // namespace hv
