/*
 * Tests for choosing the station's language and for looking up translations. ChooseLanguage picks
 * a language from the optional setting, then from the system locale, then falls back to English,
 * and it adds a note when the setting names a code the program does not have. Tr goes through a
 * single process-wide lookup that SetTranslationLookup replaces. The fixture clears that lookup
 * after each test so that no test sees another's lookup.
 */
#include "l10n/Translate.h"

#include "l10n/StationLanguage.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// A setting, a system locale, the language expected from them, and whether a note for the terminal
// is expected.
struct LanguageCase {
    std::optional<std::string> setting;
    const char* locale;
    const char* language;
    bool noted;
};

TEST(StationLanguage, SettingThenSystemLocaleThenEnglish) {
    // An empty setting counts as no setting, so "de_DE" decides. Codes match exactly: "DE" and a
    // bare "zh" are refused. Encoding and "@" modifier parts of the locale are dropped.
    const LanguageCase cases[] = {
        {"de", "es_ES.UTF-8", "de", false},
        {"zh_CN", "C", "zh_CN", false},
        {"en", "de_DE.UTF-8", "en", false},
        {std::nullopt, "de_AT.UTF-8", "de", false},
        {std::nullopt, "es_MX.UTF-8@euro", "es", false},
        {std::nullopt, "zh_CN.UTF-8", "zh_CN", false},
        {std::nullopt, "zh_Hans_SG", "zh_CN", false},
        {std::nullopt, "zh_TW.UTF-8", "en", false},
        {std::nullopt, "fr_FR.UTF-8", "en", false},
        {std::nullopt, "C", "en", false},
        {std::nullopt, "", "en", false},
        {"", "de_DE", "de", false},
        // A code the program does not speak: English, and the terminal is told.
        {"fr", "de_DE.UTF-8", "en", true},
        {"DE", "C", "en", true},
        {"zh", "C", "en", true},
    };
    for (const LanguageCase& c : cases) {
        const hv::LanguageChoice choice = hv::ChooseLanguage(c.setting, c.locale);
        SCOPED_TRACE(c.setting.value_or("(none)") + " / " + c.locale);
        EXPECT_EQ(choice.code, c.language);
        EXPECT_EQ(!choice.note.empty(), c.noted) << choice.note;
    }
}

class TranslateTest : public ::testing::Test {
protected:
    // The lookup is global state, so resetting it here keeps it from reaching later tests.
    void TearDown() override { hv::SetTranslationLookup({}); }
};

TEST_F(TranslateTest, EnglishWithoutALookup) {
    const std::string_view text = "Male";
    // Comparing data pointers shows that Tr hands back the caller's own characters, not a copy.
    EXPECT_EQ(hv::Tr(text).data(), text.data());
}

TEST_F(TranslateTest, TranslationOutlivesTheLookupAndItsCaller) {
    int asked = 0;
    hv::SetTranslationLookup([&asked](const std::string& text) {
        ++asked;
        return text == "Male" ? std::string("Männlich") : std::string();
    });
    std::string_view kept;
    {
        const std::string caller = "Male";
        // The view must stay valid after `caller` is gone, so Tr keeps its own copy of a found
        // translation.
        kept = hv::Tr(caller);
    }
    EXPECT_EQ(kept, "Männlich");
    EXPECT_EQ(hv::Tr("Male"), "Männlich");
    // The second Tr("Male") is answered from what Tr kept, without calling the lookup again.
    EXPECT_EQ(asked, 1) << "a found translation is asked for once";
    // A text without translation is handed back as it is, and never kept.
    const std::string filled = "Register: /tmp/a.mdb";
    EXPECT_EQ(hv::Tr(filled).data(), filled.data());
    hv::SetTranslationLookup({});
    // A kept translation outlives even the lookup that gave it.
    EXPECT_EQ(kept, "Männlich");
    EXPECT_EQ(hv::Tr("Male"), "Male");
}

TEST_F(TranslateTest, ManyThreadsAskAtOnce) {
    // Four threads, each making 2000 calls over 50 texts, reach the same kept translations at
    // once.
    hv::SetTranslationLookup([](const std::string& text) { return "<" + text + ">"; });
    std::vector<std::thread> threads;
    // Each thread counts into its own slot, so the threads share no counter.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 2000; ++i) {
                const std::string text = "text " + std::to_string(i % 50);
                if (hv::Tr(text) != "<" + text + ">")
                    ++wrong[t];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

} // namespace
