/*
 * Converts a page header or footer between its aligned form and the single text column stored in
 * SetValue, where the alignment is kept as a marker before, after or around the text.
 * LoadPageTexts decodes the first settings row, and SavePageTexts encodes both texts and hands
 * them to UpdateSettingsRow.
 */
#include "settings/PageHeadFoot.h"

namespace hv {
namespace {

bool StartsWithMarker(std::string_view s) {
    return s.starts_with(kAlignmentMarker);
}
bool EndsWithMarker(std::string_view s) {
    return s.ends_with(kAlignmentMarker);
}

// A NULL column gives a default-constructed value and is not decoded.
AlignedText ReadColumn(const CAdoDb& db, std::string_view column) {
    if (db.IsNull(column))
        return {};
    return DecodeAlignedText(db.GetText(column));
}

} // namespace

std::string EncodeAlignedText(const AlignedText& value) {
    // Empty text is stored as an empty string whatever its alignment, so it reads back with
    // alignment None.
    if (value.text.empty())
        return {};
    const std::string marker(kAlignmentMarker);
    switch (value.alignment) {
    case TextAlignment::Left:
        return value.text + marker;
    case TextAlignment::Center:
        return marker + value.text + marker;
    case TextAlignment::Right:
    case TextAlignment::None:
        break;
    }
    // Right and None both put the marker in front, so a None value reads back as Right.
    return marker + value.text;
}

AlignedText DecodeAlignedText(std::string_view stored) {
    const std::size_t m = kAlignmentMarker.size();
    // The two-sided test must come first, because a centred value also passes each one-sided test.
    if (StartsWithMarker(stored) && EndsWithMarker(stored)) {
        // "&b" alone, or "&b&b", is a centred empty text.
        const std::string_view inner =
            stored.size() <= 2 * m ? std::string_view() : stored.substr(m, stored.size() - 2 * m);
        return {TextAlignment::Center, std::string(inner)};
    }
    if (EndsWithMarker(stored))
        return {TextAlignment::Left, std::string(stored.substr(0, stored.size() - m))};
    if (StartsWithMarker(stored))
        return {TextAlignment::Right, std::string(stored.substr(m))};
    return {TextAlignment::None, std::string(stored)};
}

PageTexts LoadPageTexts() {
    CAdoDb db;
    // Only the first row is read; a failed open or an empty table gives empty texts.
    if (!db.Open() || !db.OpenRecordset("select PageHead,PageFoot from SetValue") || db.IsEOF())
        return {};
    return {ReadColumn(db, "PageHead"), ReadColumn(db, "PageFoot")};
}

SaveResult SavePageTexts(const PageTexts& texts) {
    return UpdateSettingsRow("page header and footer", "PageHead=?,PageFoot=?",
                             {EncodeAlignedText(texts.head), EncodeAlignedText(texts.foot)});
}

} // namespace hv
