/*
 * Builds the HTML pieces of a report page as UTF-8 strings, each with fixed markup and words put
 * into the station's language through Tr. Callers join them in order: FormatPageHead, then a
 * section banner or table head followed by rows, then a closing constant, then PageFoot or
 * PageFootWithNotice. Several pieces leave a table open on purpose, so the caller's rows land
 * inside it, and kRangeRowsEnd, kParameterListEnd or the caller's own "</TABLE>" closes it. Values
 * that come from a test pass through EscapeMarkup or HtmlEscape, while the row builders insert
 * their texts unchanged.
 */
#include "analysis/PageFragments.h"

#include "analysis/Catalogue.h"
#include "common/Utf16Text.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <system_error>

namespace hv::page {

// Adjacent literals join into one line with no line feed; FormatPageHead adds the '\n' after it.
const std::string_view kStyleSheet =
    "<STYLE>.title { FONT-SIZE: 18px; FONT-FAMILY: \"Arial\" } TD { FONT-SIZE: 11pt } .small { "
    "FONT-SIZE: 9pt } a:link { color: #000000; text-decoration: none; } a:visited { color: "
    "#000000; text-decoration: none; } a:hover { color: #FF0000;  text-decoration: underline;} "
    ".table { BORDER-RIGHT: #000000 0px; BORDER-TOP: #000000 1px solid; BORDER-LEFT: #000000 1px "
    "solid; BORDER-BOTTOM: #000000 0px } .td { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: "
    "#ffffff 0px; FONT-SIZE: 14px; BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid }  "
    ".td2 { BORDER-RIGHT:  #ffffff 0px; BORDER-TOP: #ffffff 0px; FONT-SIZE: 14px; BORDER-LEFT: "
    "#ffffff 0px; BORDER-BOTTOM: #000000 1px solid }  .NOPRINT { FONT-SIZE: 9pt; FONT-FAMILY: "
    "\"Arial\" } .wtable { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #000000 1px solid; "
    "BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 1px solid } .lineone { BORDER-RIGHT: "
    "#ffffff 0px; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 "
    "1px solid } .lineone1 { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #000000 1px solid;  "
    "BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid } .three { BORDER-RIGHT: #ffffff "
    "0px; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 "
    "1px solid } .right { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: "
    "#ffffff 0px; BORDER-BOTTOM: #ffffff 0px } .leftright { BORDER-RIGHT:  #000000 1px solid; "
    "BORDER-TOP: #ffffff 0px; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #ffffff 0px } .xtable "
    "{ BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: #000000 1px solid; "
    "BORDER-BOTTOM: #000000 1px solid } </STYLE>";

// A bare file name with no folder; FormatPageHead places it inside the body's url(...) through
// EscapeMarkup.
const std::string_view kPageBackground = "Pagebg.jpg";

namespace {

// The words of the fixed pieces, each shown in the station's language.
constexpr std::string_view kFootNote =
    HV_TEXT("hv", "The test results are for reference only and not as a diagnostic conclusion.");
// These words stay in their source form here; T or Tr puts them into the station's language each
// time a piece is built.
constexpr std::string_view kWordSystem = HV_TEXT("hv", "System");
constexpr std::string_view kWordTestingItem = HV_TEXT("hv", "Testing Item");
constexpr std::string_view kWordNormalRange = HV_TEXT("hv", "Normal Range");
constexpr std::string_view kWordMeasurementValue = HV_TEXT("hv", "Actual Measurement Value");
constexpr std::string_view kWordTestingResult = HV_TEXT("hv", "Testing Result");
constexpr std::string_view kWordExpertAdvice = HV_TEXT("hv", "Expert advice");
constexpr std::string_view kSubHealthHeading =
    HV_TEXT("hv", "About the problems of sub-health trends");
constexpr std::string_view kResultsHeading = HV_TEXT("hv", "Actual Testing Results");
constexpr std::string_view kReferenceStandard = HV_TEXT("hv", "Reference Standard");
constexpr std::string_view kParameterDescription = HV_TEXT("hv", "Parameter Description");
constexpr std::string_view kTestingParameters = HV_TEXT("hv", "Testing Parameter Description");
constexpr std::string_view kHealthScope = HV_TEXT("hv", "Health Scope");
constexpr std::string_view kReportCardTitle = HV_TEXT("hv", "(%1) Analysis Report Card");
constexpr std::string_view kPageHeadTitle = HV_TEXT("hv", "Test Report");

// No line feed after "</html>", which is why neither PageFoot nor PageFootWithNotice ends with
// one.
constexpr std::string_view kPageEnd = "</body>\n</html>";

// A text in the station's language, as a string to append to.
std::string T(std::string_view text) {
    // Turns Tr's result into a std::string so the builders below can join pieces with +.
    return std::string(Tr(text));
}

// The head cell of a table column.
std::string HeadCell(std::string_view word) {
    return "<TD class=td><STRONG>" + T(word) + "</STRONG></TD>";
}

// The heading above a result table, a table of its own.
std::string TableHeading(std::string_view heading) {
    return "<TABLE width=590 align=center border=0><TR><TD><Font size=3><STRONG>" + T(heading) +
           "</STRONG></Font></TD></TR></TABLE>";
}

// A result table's head row, its columns named by words.
std::string TableHeadRow(std::initializer_list<std::string_view> words) {
    // The TABLE is left open, with no "</TABLE>", so the caller's rows follow. Class table draws
    // only the top and left borders and each td cell draws its right and bottom borders, so
    // together they make a full grid.
    std::string row = "<TABLE class=table cellSpacing=0 cellPadding=3 width=590 align=center "
                      "border=0><TR class=td align=middle bgcolor=b3d9ed height=28>";
    // One head cell per word, in the given order; ResultsTableHead(false) passes three words and
    // so gets three columns.
    for (std::string_view word : words)
        row += HeadCell(word);
    return row + "</TR>";
}

// The page foot's tables, without the end of the page.
std::string FootTables() {
    // Three tables, each followed by a line feed: a 12-pixel spacer, an orange rule and the
    // right-aligned foot note. The trailing line feed is what puts kPageEnd on lines of its own.
    return "<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td "
           "height=12></td></tr></table>\n"
           "<table cellSpacing=0 cellPadding=0 width=600 align=Center border=0><tr><td><hr "
           "color=#FF9933 size=2></td></tr></table>\n"
           "<TABLE cellSpacing=0 cellPadding=0 width=590 align=center border=0><TR "
           "height=5><TD></TD></TR><TR align=right><TD colSpan=2>" +
           T(kFootNote) + "</TD></TR></table>\n";
}

} // namespace

std::string PageFoot() {
    return FootTables() + std::string(kPageEnd);
}

// The head row of a result table is the first row of its body: shown as a head group, the
// engine repeats it on every page the table runs over.
const std::string_view kPrintStyle =
    "<STYLE media=print>TR { break-inside: avoid; page-break-inside: avoid } TABLE.table > TBODY "
    "{ display: contents } TABLE.table > TBODY > TR:first-child { display: table-header-group } "
    "* { font-variant-ligatures: none; font-feature-settings: \"liga\" 0, \"clig\" 0 }</STYLE>";

// The notice goes through HtmlEscape, so a translation in a right-to-left language is wrapped in
// <bdi>. Class small sets it in 9pt.
std::string GeneratedValuesLine() {
    return "<TABLE cellSpacing=0 cellPadding=0 width=590 align=center border=0><TR "
           "align=right><TD class=small>" +
           HtmlEscape(Tr(texts::kGeneratedValuesNotice)) + "</TD></TR></table>";
}

std::string PageNotice() {
    return std::string(kPrintStyle) + '\n' + GeneratedValuesLine() + '\n';
}

std::string PageFootWithNotice() {
    // The notice comes after the foot note and before "</body>", in that order.
    return FootTables() + PageNotice() + std::string(kPageEnd);
}

// Five columns starting with System, and no heading table above them, unlike AdviceTableHead.
std::string SystemTableHead() {
    return TableHeadRow({kWordSystem, kWordTestingItem, kWordNormalRange, kWordMeasurementValue,
                         kWordTestingResult});
}

std::string AdviceTableHead() {
    // The heading table comes first. The last column is Expert advice, where SystemTableHead has
    // Testing Result.
    return TableHeading(kSubHealthHeading) +
           TableHeadRow({kWordSystem, kWordTestingItem, kWordNormalRange, kWordMeasurementValue,
                         kWordExpertAdvice});
}

// colspan=3 matches the three cells of each RangeRows row. It adds a spacer row and then closes
// the table that ReferenceLegend left open.
const std::string_view kRangeRowsEnd = "<TR><TD colspan=3 height=8> </TD></TR></TABLE>\n";

// colspan=2 matches the two-column table that TestingParametersBanner left open.
const std::string_view kParameterListEnd = "<TR><TD colspan=2 height=8> </TD></TR></TABLE>\n";

namespace {

// The spacer table that opens a section, height pixels high, and its line feed.
std::string Spacer(int height) {
    // Spacer(20), for example, yields "...<td height=20></td></tr></table>\n".
    return "<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td height=" +
           std::to_string(height) + "></td></tr></table>\n";
}

// One mark picture of the reference legend with its grade word.
std::string LegendMark(int picture, std::size_t grade) {
    // The picture number runs opposite to the grade index: ReferenceLegend pairs picture 4 with
    // grade 0 and picture 1 with grade 3.
    return "<TD><img src=YCMark" + std::to_string(picture) + ".jpg border=0>&nbsp;</TD><TD><B>" +
           T(GradeLabels[grade]) + "</B></TD>";
}

std::string ReferenceLegend() {
    // The outer row is a label cell plus a colspan=2 cell, three columns in all, matching
    // RangeRows. The legend marks sit two per row in a nested table, and the outer table stays
    // open.
    return Spacer(20) +
           "<TABLE cellSpacing=0 cellPadding=3 width=590 align=center border=0><TR "
           "align=middle><TD><STRONG>" +
           T(kReferenceStandard) +
           ":</STRONG></TD><TD colspan=2><TABLE cellSpacing=0 cellPadding=0 border=0><TR>" +
           LegendMark(4, 0) + LegendMark(3, 1) + "</TR><TR>" + LegendMark(2, 2) + LegendMark(1, 3) +
           "</TR></TABLE></TD></TR>";
}

std::string DescriptionBanner() {
    // This banner closes its table. The DescriptionBox tables that follow are separate tables.
    return Spacer(30) +
           "<TABLE class=wtable cellSpacing=4 cellPadding=3 width=590 align=center border=0 "
           "bgcolor=b3d9ed><TR><TD align=center><B>" +
           T(kParameterDescription) + "</B></TD></TABLE>";
}

std::string TestingParametersBanner() {
    // Left open with two columns, so that ParameterHeading and ParameterNoteRow rows can follow.
    return Spacer(20) +
           "<TABLE cellSpacing=0 cellPadding=3 width=590 align=center border=0><TR><TD "
           "colspan=2><STRONG>" +
           T(kTestingParameters) + ":</STRONG></TD></TR>";
}

// The page head up to the style sheet, and the lines after it up to the body.
constexpr std::string_view kHeadTop =
    "<html>\n"
    "<head>\n"
    "<meta http-equiv=\"Content-Type\"; content = \"text/html; charset=Windows-1252\" >\n"
    "<title>";
constexpr std::string_view kHeadTitleEnd = "</title>\n";
constexpr std::string_view kHeadAfterStyle = "</head>\n";
// kBodyOpen and kBodyOpenEnd enclose the background name in url(...) inside the style attribute.
constexpr std::string_view kBodyOpen = "<body style=\"background-image:url(";
constexpr std::string_view kBodyOpenEnd = ");background-position:center\">\n";

// The person block, cut at its six values: title, name, sex, age, figure, test time. Each
// value but the title follows its label and ": ".
constexpr std::array<std::string_view, 7> kPersonBlock{
    "<table cellSpacing=4 cellPadding=0 width=600 align=Center border=0><tr><td align=middle "
    "colspan=3><font size=6>",
    "</font></td></tr><tr><td width=100% colspan=3><hr color=#FF9933 size=2></td></tr><tr><td "
    "width=30%>",
    "</td><td width=30% align=center>",
    "</td><td width=30% align=center>",
    "</td></tr><tr><td colspan=3><table width=100% cellSpacing=0 cellPadding=0 ><tr><td width=50% "
    "align=left>",
    "</td><td width=50% align=right>",
    "</td></tr></table></td></tr><tr><td width=100% colspan=3><hr color=#FF9933 "
    "size=2></td></tr></table>",
};
// The entry at index i labels value i. The first entry is empty, so the title stands alone without
// "label: ".
constexpr std::array<std::string_view, 6> kPersonLabels{
    std::string_view{},   HV_TEXT("hv", "Name"),   HV_TEXT("hv", "Sex"),
    HV_TEXT("hv", "Age"), HV_TEXT("hv", "Figure"), HV_TEXT("hv", "Testing Time")};

// text with &, <, > and " replaced by their HTML entities and NUL characters dropped.
std::string EscapeMarkup(std::string_view text) {
    std::string out;
    // The result is at least as long as the input unless NULs are dropped; entities only make it
    // longer.
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\0':
            break;
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // The quote has to be escaped because FormatPageHead places the background inside
        // style="..."; a bare " there would end the attribute.
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Letters written from right to left: Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan and
// Mandaic, their presentation forms, and the right-to-left scripts beyond the first plane.
bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

// The marks, embeddings, overrides and isolates that change the direction of text.
bool IsDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

// Any k outside 0..2, for example 3 or -1, gives an empty string.
std::string SectionBanner(int k) {
    switch (k) {
    case 0:
        return ReferenceLegend();
    case 1:
        return DescriptionBanner();
    case 2:
        return TestingParametersBanner();
    default:
        return {};
    }
}

std::string ResultsTableHead(bool withResultColumn) {
    // Spacer, heading table, then the open head row. With true the head has four columns, and with
    // false it has three.
    std::string head = Spacer(8) + TableHeading(kResultsHeading);
    if (withResultColumn)
        return head + TableHeadRow({kWordTestingItem, kWordNormalRange, kWordMeasurementValue,
                                    kWordTestingResult});
    return head + TableHeadRow({kWordTestingItem, kWordNormalRange, kWordMeasurementValue});
}

// With keepTitle false, %1 is filled with the name, so "Blood" becomes "(Blood) Analysis Report
// Card" in English. The name is not escaped here; FormatPageHead escapes it when it arrives as
// fields.title.
std::string PageTitle(std::string_view reportName, bool keepTitle) {
    if (keepTitle)
        return std::string(reportName);
    return texts::FillText(Tr(kReportCardTitle), {reportName});
}

std::string FormatPageHead(const PageHeadFields& fields) {
    // The lines come out as: three from kHeadTop, the title line, the style sheet, "</head>", the
    // body line and the person block, eight in all.
    std::string head;
    head += kHeadTop;
    head += Tr(kPageHeadTitle);
    head += kHeadTitleEnd;
    head += kStyleSheet;
    head += '\n';
    head += kHeadAfterStyle;
    head += kBodyOpen;
    // EscapeMarkup and not HtmlEscape, because a <bdi> wrapper would put markup inside the style
    // attribute's url(...).
    head += EscapeMarkup(fields.background);
    head += kBodyOpenEnd;
    // Age is the only value that is not text. std::to_string needs no escaping, and the default 0
    // prints as "0".
    const std::array<std::string, 6> values{HtmlEscape(fields.title),  HtmlEscape(fields.name),
                                            HtmlEscape(fields.sex),    std::to_string(fields.age),
                                            HtmlEscape(fields.figure), HtmlEscape(fields.testTime)};
    // Piece i of kPersonBlock comes before value i. The seventh piece closes the block after the
    // loop, which is why there are seven pieces for six values.
    for (std::size_t i = 0; i < values.size(); ++i) {
        head += kPersonBlock[i];
        if (!kPersonLabels[i].empty()) {
            head += Tr(kPersonLabels[i]);
            head += ": ";
        }
        head += values[i];
    }
    head += kPersonBlock.back();
    head += '\n';
    return head;
}

std::string HtmlEscape(std::string_view text) {
    std::string out = EscapeMarkup(text);
    // The wrapping happens after escaping so that the <bdi> tags themselves are not escaped. The
    // entities added are ASCII and never change the bidirectional check.
    if (HoldsBidirectionalText(out))
        out = "<bdi>" + out + "</bdi>";
    return out;
}

bool HoldsBidirectionalText(std::string_view text) {
    // The loop has no step of its own; only DecodeUtf8 moves at forward.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = DecodeUtf8(text, at);
        // The first match ends the scan. Empty text has nothing to decode and yields false.
        if (IsRightToLeft(c) || IsDirectionControl(c))
            return true;
    }
    return false;
}

std::string FormatFixed3(double value) {
    // to_chars ignores the locale, so 2.5 always gives "2.500". A value whose fixed form does not
    // fit 64 characters, such as 1e300, fails, and the result is then empty.
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 3);
    if (ec != std::errc())
        return {};
    return std::string(buffer.data(), end);
}

std::string RomanNumeral(int n) {
    struct Symbol {
        int value;
        std::string_view text;
    };
    // Largest first, with the subtractive pairs included, so taking greedily from the top gives
    // the standard form.
    static constexpr std::array<Symbol, 13> kSymbols{{{1000, "M"},
                                                      {900, "CM"},
                                                      {500, "D"},
                                                      {400, "CD"},
                                                      {100, "C"},
                                                      {90, "XC"},
                                                      {50, "L"},
                                                      {40, "XL"},
                                                      {10, "X"},
                                                      {9, "IX"},
                                                      {5, "V"},
                                                      {4, "IV"},
                                                      {1, "I"}}};
    // Zero, negative values and values above 3999 all return an empty string.
    if (n < 1 || n > 3999)
        return {};
    std::string out;
    // Take 1994: M leaves 994, CM leaves 94, XC leaves 4 and IV leaves 0, giving "MCMXCIV".
    for (const Symbol& s : kSymbols) {
        for (; n >= s.value; n -= s.value)
            out += s.text;
    }
    return out;
}

std::string RangeRows(std::string_view name, const RangeCells& cells) {
    // A spacer row, then two rows of three cells, with the grade mark after each value. The second
    // row's name cell is blank. The name and the cells are inserted unchanged, so any markup in
    // them is kept.
    std::string rows = "<TR><TD colspan=3 height=8> </TD></TR><TR align=middle><TD>";
    rows += name;
    rows += ":</TD><TD>";
    rows += cells.normal;
    rows += "(-)</TD><TD>";
    rows += cells.mild;
    rows += "(+)</TD></TR><TR align=middle><TD>&nbsp;</TD><TD>";
    rows += cells.moderate;
    rows += "(++)</TD><TD>";
    rows += cells.severe;
    rows += "(+++)</TD></TR>";
    return rows;
}

std::string ParameterHeading(int ordinal, std::string_view name, std::string_view scope) {
    // Ordinal 4 gives "IV. ". An ordinal outside 1..3999 leaves only ". " before the name. Name
    // and scope go in unchanged.
    std::string row = "<TR><TD colspan=2 height=8> </TD></TR><TR><TD colspan=2>";
    row += RomanNumeral(ordinal);
    row += ". ";
    row += name;
    row += ": &nbsp;&nbsp;&nbsp;&nbsp; ";
    row += Tr(kHealthScope);
    row += ": ";
    row += scope;
    row += "</TD></TR>";
    return row;
}

std::string ParameterNoteRow(std::string_view text) {
    // The blank first cell indents the text under its parameter heading.
    std::string row = "<TR><TD>&nbsp;</TD><TD>";
    row += text;
    row += "</TD></TR>";
    return row;
}

std::string DescriptionBox(std::string_view name, std::string_view unit, std::string_view lead,
                           std::span<const std::string_view> paragraphs) {
    // The name and unit are joined with no separator, so the caller supplies any space or bracket.
    // The lead follows ":</B>" directly. An empty paragraphs span leaves only the name row.
    std::string box = "<TABLE class=xtable cellSpacing=4 cellPadding=0 width=590 align=center "
                      "border=0 bgcolor=ebf5fb><TR><TD><B>";
    box += name;
    box += unit;
    box += ":</B>";
    box += lead;
    box += "</TD></TR>";
    for (std::string_view paragraph : paragraphs) {
        box += "<TR><TD>";
        box += paragraph;
        box += "</TD></TR>";
    }
    box += "</TABLE>\n";
    return box;
}

} // namespace hv::page
