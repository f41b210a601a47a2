#pragma once

#include <functional>
#include <string>
#include <string_view>

// Marks a text for the translation catalogue where it is written down; the text itself is
// unchanged, so the English stays the source. lupdate finds the mark (it reads HV_TEXT as
// QT_TRANSLATE_NOOP). Every text of the core lives in the one context "hv", so a text is
// found again by its English words alone, wherever it is shown.
#define HV_TEXT(context, text) text

namespace hv {

// The catalogue context of every text marked with HV_TEXT.
inline constexpr const char* kTextContext = "hv";

// Looks up the translation of an English text of context "hv"; returns an empty string when
// there is none. The windows and the admin tool install one backed by Qt's translator.
using TranslationLookup = std::function<std::string(const std::string& text)>;

// Installs the lookup (or none: English). Translations Tr returned before stay valid.
void SetTranslationLookup(TranslationLookup lookup);

// The text in the station's language: its translation, or the text itself when there is
// none or no lookup is installed. A translation stays valid for the life of the program; the
// text itself, as long as the caller's. Safe to call from any thread. Translate a text before
// filling in its details (FillText(Tr(kText), ...)), never the filled text.
std::string_view Tr(std::string_view text);

// Counts the lookups installed so far: a text built from translations and kept may be used
// again while this is unchanged.
unsigned TranslationGeneration();

} // namespace hv
