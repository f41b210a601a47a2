/*
 * Turns string-table ids and the program's own texts into QStrings in the station's language
 * through hv::Tr, filling in details only after translating. DataText converts UTF-8 data as it
 * is, without translation.
 */
#include "ui/widgets/UiText.h"

#include "common/Version.h"
#include "data/DatabaseLocation.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"

QString UiText(int stringId) {
    return UiText(hv::LoadString(stringId));
}

QString UiText(std::string_view text) {
    return DataText(hv::Tr(text));
}

QString UiFilled(std::string_view text, std::initializer_list<std::string_view> details) {
    return DataText(hv::texts::FillText(hv::Tr(text), details));
}

QString DataText(std::string_view text) {
    // The explicit length means the view needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString VersionLine() {
    return UiText(hv::texts::kVersionWord) + DataText(hv::ProgramVersion());
}

QString RegisterLine() {
    return UiFilled(hv::texts::kRegisterInUse, {hv::DescribeDatabase(hv::ConfiguredDatabase())});
}
