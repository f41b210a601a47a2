/*
 * Chooses the station's interface language from the Language setting in General, or, when that is
 * absent or empty, from the system locale. The result falls back to English when neither names a
 * supported language.
 */
#include "l10n/StationLanguage.h"

#include "common/StationSettings.h"

#include <algorithm>

namespace hv {
namespace {

bool IsSupported(std::string_view code) {
    const auto& all = SupportedLanguages();
    return std::find(all.begin(), all.end(), code) != all.end();
}

} // namespace

const std::vector<std::string>& SupportedLanguages() {
    static const std::vector<std::string> languages{"en", "de", "es", "zh_CN"};
    return languages;
}

std::optional<std::string> LanguageOfLocale(std::string_view locale) {
    // Strips the codeset and modifier; for example, "de_DE.UTF-8" becomes "de_DE" and then the
    // language "de". A missing '.' or '@' gives npos, which keeps the whole string.
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    const std::string_view language = locale.substr(0, locale.find('_'));
    if (language == "zh") {
        // Simplified Chinese is the mainland's and Singapore's script; a locale that names
        // the script says so itself.
        const bool simplified = locale == "zh_CN" || locale == "zh_SG" ||
                                locale.starts_with("zh_Hans") || locale == "zh";
        // Other Chinese locales, such as "zh_TW", have no supported language and fall back to
        // English in ChooseLanguage.
        return simplified ? std::optional<std::string>("zh_CN") : std::nullopt;
    }
    if (language == "en" || language == "de" || language == "es")
        return std::string(language);
    return std::nullopt;
}

LanguageChoice ChooseLanguage(const std::optional<std::string>& setting,
                              std::string_view systemLocale) {
    // A non-empty setting always wins over the locale. An unsupported setting still gives English,
    // together with a warning for the operator.
    if (setting && !setting->empty()) {
        if (IsSupported(*setting))
            return {*setting, {}};
        return {"en", "the language \"" + *setting +
                          "\" of halvoret.ini is not one of en, de, es, zh_CN; using English"};
    }
    return {LanguageOfLocale(systemLocale).value_or("en"), {}};
}

LanguageChoice StationLanguage(std::string_view systemLocale) {
    return ChooseLanguage(ReadStationSetting("General", "Language"), systemLocale);
}

} // namespace hv
