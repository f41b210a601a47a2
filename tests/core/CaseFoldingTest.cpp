/*
 * Tests the case folding of UTF-8 text and of single code points. It runs sample strings across
 * scripts, including malformed bytes that must pass unchanged, and checks over every code point
 * that folding is stable. It also checks the pairing between the characters lower() keeps and
 * their folds.
 */
#include "common/CaseFolding.h"

#include <gtest/gtest.h>

using namespace hv;

namespace {

TEST(CaseFolding, FoldsEveryScriptWithCaseAndLeavesTheOthers) {
    struct Case {
        const char* what;
        std::string text;
        std::string folded;
    };
    // Most scripts fold to small letters, but Cherokee folds to capitals. Final ς becomes σ, İ
    // becomes i followed by a combining dot above, and bytes that are not valid UTF-8 are copied
    // while the ASCII around them still folds.
    const Case cases[] = {
        {"ASCII", "Anna SMITH-Jones 42", "anna smith-jones 42"},
        {"Latin with diacritics", "ÖBERG Öberg Åsa ÉLODIE Łukasz", "öberg öberg åsa élodie łukasz"},
        {"every second code point of a run", "ĀāĂă Ÿ", "āāăă ÿ"},
        {"sharp s stays, its capital folds to it", "Straße STRAẞE", "straße straße"},
        {"title-case digraph", "ǅuro ǄURO", "ǆuro ǆuro"},
        {"Kelvin sign and Ångström sign", "\u212A \u212B", "k å"},
        {"capital I with dot above", "İlkay", "i\u0307lkay"},
        {"Greek, with a final sigma", "ΣΟΦΊΑ Οδυσσεύς", "σοφία οδυσσεύσ"},
        {"Greek symbol variants", "ϐ ϑ ϕ ϖ ϰ ϱ ϵ µ", "β θ φ π κ ρ ε μ"},
        {"Cyrillic", "ИРИНА Ёлкина Ўсэ", "ирина ёлкина ўсэ"},
        {"Armenian", "ԱՐԱՄ", "արամ"},
        {"Cherokee folds to its capitals", "ᏣᎳᎩ ꮳꮃꭹ", "ᏣᎳᎩ ᏣᎳᎩ"},
        {"outside the first plane (Deseret)", "\U00010400\U00010428", "\U00010428\U00010428"},
        {"scripts without case", "李小龙 さくら 김민준 محمد", "李小龙 さくら 김민준 محمد"},
        {"empty", "", ""},
        {"bytes that are not UTF-8 pass",
         "A\xFF"
         "B\xC3",
         "a\xFF"
         "b\xC3"},
        {"an overlong sequence passes",
         "\xC0\xAF"
         "Z",
         "\xC0\xAF"
         "z"},
        {"an encoded surrogate passes",
         "\xED\xA0\x80"
         "Q",
         "\xED\xA0\x80"
         "q"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldCase(c.text), c.folded) << c.what;
}

TEST(CaseFolding, FoldingTwiceChangesNothing) {
    // Covers every Unicode scalar value, skipping surrogates because text cannot encode them as
    // characters. A fold must fold to itself.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const char32_t once = FoldCodePoint(c);
        ASSERT_EQ(FoldCodePoint(once), once) << std::hex << static_cast<unsigned>(c);
    }
}

// The server lowers a text and then replaces, character for character, what lower() keeps:
// the two lists pair each such character with its fold.
TEST(CaseFolding, WhatLowerKeepsPairsWithItsFold) {
    // Folding the whole kept list must give the folds list exactly, in the same order.
    EXPECT_EQ(FoldCase(std::string(CharactersKeptByLower())), FoldsOfCharactersKeptByLower());
    // Characters that lower() leaves unchanged but that fold to something else must all be listed.
    for (const char* kept : {"ς", "µ", "ſ", "ϐ", "ꭰ"})
        EXPECT_NE(CharactersKeptByLower().find(kept), std::string_view::npos) << kept;
    // Capitals and letters lower() already gives as folded are not in the list.
    for (const char* other : {"a", "ö", "σ", "и", "Ö", "Σ", "Ꭰ"})
        EXPECT_EQ(CharactersKeptByLower().find(other), std::string_view::npos) << other;
}

} // namespace
