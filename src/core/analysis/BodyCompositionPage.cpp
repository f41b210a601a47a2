// The page body of the body-composition report: six sections of fixed tables filled with
// the stored values.

#include "analysis/BodyComposition.h"
#include "analysis/PageFragments.h"
#include "analysis/ValueText.h"
#include "l10n/Translate.h"

#include <cmath>
#include <span>

namespace hv {
namespace {

using Values = std::vector<DbValue>;

// Reads a 1-based column as a double. A column past the end yields 0.0, so a short stored row
// shows zeros instead of failing.
double At(const Values& v, int column) {
    const auto k = static_cast<std::size_t>(column - 1);
    return k < v.size() ? v[k].AsDouble() : 0.0;
}

// A column's value as ValueText formats it for the page.
std::string TextOf(const Values& v, int column) {
    return ValueText(At(v, column));
}

// A translated section title in bold, followed by an empty 12-pixel-high table that spaces it from
// the section's content.
std::string Heading(std::string_view text) {
    std::string out = "<TABLE width=590 align=center border=0><TR><TD><Font size=3><STRONG>";
    out += Tr(text);
    out += "</STRONG></Font></TD></TR></TABLE>";
    out += "<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td "
           "height=12></td></tr></table>\n";
    return out;
}

// One table row per line, each line translated on its own and shown in the small class.
std::string Note(std::span<const std::string_view> lines) {
    std::string out = "<TABLE width=590 align=center border=0 cellpadding=2 cellspacing=0>";
    for (std::string_view line : lines) {
        out += "<TR><TD class=small>";
        out += Tr(line);
        out += "</TD></TR>";
    }
    out += "</TABLE>\n";
    return out;
}

// Two tables. The first is a header of four fixed words whose cell widths add up to 600. The
// second has a row of '|' marks and a row of tick labels, one 50-pixel cell per tick after a
// 100-pixel blank, so ten ticks also make 600.
std::string Scale(std::span<const std::string_view> ticks) {
    std::string out = "<TABLE cellSpacing=0 cellPadding=0 width=600 align=center border=1 "
                      "bordercolor=#c0c0c0><TR>";
    const std::array<std::pair<std::string_view, std::string_view>, 4> columns{{
        {"124", HV_TEXT("hv", "Property")},
        {"150", HV_TEXT("hv", "Substandard")},
        {"100", HV_TEXT("hv", "Standard")},
        {"226", HV_TEXT("hv", "Over stander")},
    }};
    // Each word is translated, while its width is written into the cell as the given text.
    for (const auto& [width, word] : columns) {
        out += "<TD width=";
        out += width;
        out += " align=center><FONT size=2><B>";
        out += Tr(word);
        out += "</B></FONT></TD>";
    }
    out += "</TR></TABLE>\n"
           "<TABLE cellSpacing=0 cellPadding=0 width=600 align=center border=0><TR><TD "
           "width=100>&nbsp;</TD>";
    // The '|' row has as many cells as the label row below it, so each mark stands over its label.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        out += "<TD width=50 align=center>|</TD>";
    out += "</TR><TR><TD width=100>&nbsp;</TD>";
    for (std::string_view tick : ticks) {
        out += "<TD width=50 align=center><FONT size=2>";
        out += tick;
        out += "</FONT></TD>";
    }
    out += "</TR></TABLE>\n";
    return out;
}

// width is the pixel width of the Mark.jpg bar, passed as text. value is inserted as it stands,
// which is why FatAnalysis escapes the typed height and weight before passing them.
std::string BarRow(std::string_view label, const std::string& width, const std::string& value) {
    std::string out = "<TABLE align=center cellSpacing=0 cellPadding=0 width=600 border=0><TR>"
                      "<TD width=125 align=center><FONT size=2>";
    out += Tr(label);
    out += "</FONT></TD><TD align=left width=475 colSpan=10 valign=center><img src=Mark.jpg "
           "width=";
    out += width;
    out += " height=15 border=0/>&nbsp;<FONT size=3>";
    out += value;
    out += "</FONT></TD></TR></TABLE>\n";
    return out;
}

// text is inserted as it stands. attributes, when given, follow the class after one space:
// Cell("x", "colspan=2") gives <TD class=td colspan=2>x</TD>.
std::string Cell(std::string_view text, std::string_view attributes = {}) {
    std::string out = "<TD class=td";
    if (!attributes.empty()) {
        out += ' ';
        out += attributes;
    }
    out += '>';
    out += text;
    out += "</TD>";
    return out;
}

// Openings shared by the tables of sections 1, 3, 4 and 5. Head rows and value rows differ only in
// background colour and height.
constexpr std::string_view kTableOpen =
    "<TABLE class=table cellSpacing=0 cellPadding=3 width=590 align=center border=0>";
constexpr std::string_view kHeadRowOpen = "<TR class=td align=middle bgcolor=b3d9ed height=28>";
constexpr std::string_view kRowOpen = "<TR class=td align=middle bgcolor=ebf5fb>";

// Section 1 has six columns: the part, its value, and up to four staircase cells for the running
// sums.
std::string CompositionTable(const Values& v) {
    std::string out = Heading(HV_TEXT("hv", "1.The componential analysis of body"));
    out += kTableOpen;
    out += kHeadRowOpen;
    for (std::string_view head :
         {HV_TEXT("hv", "Componential classification"), HV_TEXT("hv", "Measurements"),
          HV_TEXT("hv", "Body moisture"), HV_TEXT("hv", "Muscle volume"),
          HV_TEXT("hv", "Lean body weight"), HV_TEXT("hv", "Weight")})
        out += Cell("<STRONG>" + std::string(Tr(head)) + "</STRONG>");
    out += "</TR>";
    // A staircase: each sum starts on the row of its last part and spans the rows below.
    struct Row {
        std::string_view part;
        int column;
        std::string sum;
        int sumColumn;
    };
    const std::array<Row, 5> rows{{
        {HV_TEXT("hv", "(1)Intracellular Fluid (L)"), 1, {}, 0},
        {HV_TEXT("hv", "(2)Extracellular Fluid(L)"), 2, HV_TEXT("hv", "(6)Body moisture=(1)+(2)="),
         6},
        {HV_TEXT("hv", "(3)Protein(Kg)"), 3, HV_TEXT("hv", "(7)Muscle volume=(6)+(3)="), 7},
        {HV_TEXT("hv", "(4)Inorganic substance(Kg)"), 4,
         HV_TEXT("hv", "(8)Lean body weight=(7)+(4)="), 8},
        {HV_TEXT("hv", "(5)Body fat(Kg)"), 5, HV_TEXT("hv", "&nbsp;(9)Weight=(8)+(5)="), 9},
    }};
    // Row i leaves 4 - i columns blank. Row 0 has the fluid and four blanks. Row 1 adds (6) with
    // rowspan 4 and three blanks. Row 2 lies under (6) and adds (7) with rowspan 3 and two blanks.
    // Row 3 adds (8) with rowspan 2 and one blank. Row 4 adds (9) with no span and no blank, so
    // every row fills six columns.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const int blanks = 4 - static_cast<int>(i);
        out += kRowOpen;
        out += Cell(Tr(row.part));
        out += Cell(TextOf(v, row.column));
        if (row.sumColumn)
            out += Cell(std::string(Tr(row.sum)) + TextOf(v, row.sumColumn),
                        i < 4 ? "rowspan=" + std::to_string(5 - i) : std::string());
        if (blanks > 0)
            out += Cell("&nbsp;", "colspan=" + std::to_string(blanks));
        out += "</TR>";
    }
    out += "</TABLE>\n";
    return out;
}

// Tick labels of the bar scales, ten each, so every scale is 600 pixels wide.
constexpr std::array<std::string_view, 10> kHeightTicks{"80%",  "85%",  "90%",  "95%",  "100%",
                                                        "105%", "110%", "115%", "120%", "125%"};
constexpr std::array<std::string_view, 10> kWeightTicks{"60%",  "70%",  "80%",  "90%",  "100%",
                                                        "110%", "120%", "130%", "140%", "150%"};
constexpr std::array<std::string_view, 10> kMuscleTicks{"20%",  "40%",  "60%",  "80%",  "100%",
                                                        "120%", "140%", "160%", "180%", "200%"};
constexpr std::array<std::string_view, 10> kFatTicks{"0%",  "5%",  "10%", "15%", "20%",
                                                     "25%", "30%", "35%", "40%", "45%"};
constexpr std::array<std::string_view, 10> kRatioTicks{"0.65", "0.70", "0.75", "0.80", "0.85",
                                                       "0.90", "0.95", "1.00", "1.05", "1.10"};

// Six bars, each drawn under a scale and followed by a note. The bar widths come from columns 10
// to 15, where a value at its standard gives about 200 pixels. Beside the bars stand the typed
// height and weight and the stored muscle volume, fat, fat percentage and waist-hip ratio.
std::string FatAnalysis(const Values& v, const BodyMeasures& m) {
    // Escaped because these texts come from the person's record as typed and BarRow inserts its
    // value unescaped.
    const std::string heightText = page::HtmlEscape(m.heightText);
    const std::string weightText = page::HtmlEscape(m.weightText);
    std::string out = Heading(HV_TEXT("hv", "2.Fat analysis"));
    out += Scale(kHeightTicks);                                                     // 2
    out += BarRow(HV_TEXT("hv", "1.Height(Cm)"), TextOf(v, 10), heightText + "cm"); // 3
    constexpr std::array<std::string_view, 3> kHeightNote{
        HV_TEXT("hv", "The average of height of male adult is 169cm, and of female is 158cm."),
        HV_TEXT("hv",
                "A common estimate of a son's adult height: (father's height + mother's height) x "
                "1.08 / 2 (cm)."),
        HV_TEXT(
            "hv",
            "A common estimate of a daughter's adult height: (father's height x 0.923 + mother's "
            "height) / 2 (cm).")};
    out += Note(kHeightNote);
    out += Scale(kWeightTicks);                                                     // 4
    out += BarRow(HV_TEXT("hv", "2.Weight(Kg)"), TextOf(v, 11), weightText + "kg"); // 5
    constexpr std::array<std::string_view, 3> kWeightNote{
        HV_TEXT("hv", "The way to calculate the standard body weight in World Health Organization"),
        HV_TEXT("hv", "Male:(height(cm)-80)*70% "), HV_TEXT("hv", "Female:(height(cm)-70)*60%.")};
    out += Note(kWeightNote); // 6
    out += Scale(kWeightTicks);
    out += BarRow(HV_TEXT("hv", "3.Muscle mass"), TextOf(v, 12), TextOf(v, 7) + "Kg"); // 7
    constexpr std::array<std::string_view, 2> kMuscleNote{
        HV_TEXT("hv", "The muscle is 35%-48% of weight."),
        HV_TEXT("hv",
                "Muscle uses energy even at rest, so more muscle raises the basal metabolism, the "
                "energy the body needs to keep its functions going while resting.")};
    out += Note(kMuscleNote); // 8
    out += Scale(kMuscleTicks);
    out += BarRow(HV_TEXT("hv", "4.Body fat content"), TextOf(v, 13), TextOf(v, 5) + "Kg"); // 9
    constexpr std::array<std::string_view, 1> kFatNote{
        HV_TEXT("hv", "Body fat content in healthy human: male 14%~20% , female 17%~24%.")};
    out += Note(kFatNote); // 10
    out += Scale(kFatTicks);
    // Ten pixels per percent: 17.0% gives 170.
    const std::string percentWidth = std::to_string(static_cast<int>(std::trunc(At(v, 14) * 10)));
    out += BarRow(HV_TEXT("hv", "5.Body fat percentage"), percentWidth, TextOf(v, 14) + "%"); // 11
    constexpr std::array<std::string_view, 2> kPercentNote{
        HV_TEXT("hv",
                "The body fat percentage is the share of fat in the body weight; it is usually "
                "14~20% for men and 17%~24% for women."),
        HV_TEXT(
            "hv",
            "Above 25% for men or 30% for women is commonly counted as overweight, and above 30% "
            "for men or 35% for women as obesity.")};
    out += Note(kPercentNote); // 12
    out += Scale(kRatioTicks);
    // A thousand pixels per unit above 0.65; a ratio of 0.85 gives about 200 after truncation.
    const std::string ratioWidth =
        std::to_string(static_cast<int>(std::trunc((At(v, 15) - 0.65) * 1000)));
    out += BarRow(HV_TEXT("hv", "6.Ratio of abdominal fat"), ratioWidth, TextOf(v, 15)); // 13
    constexpr std::array<std::string_view, 1> kRatioNote{HV_TEXT(
        "hv", "The waist-hip ratio is the waist girth divided by the hip girth; a ratio above 1.0 "
              "for men or above 0.85 for women means that fat is stored mainly around the "
              "abdomen.")};
    out += Note(kRatioNote);
    return out;
}

// Section 3 has no bars: a value table of columns 16 to 19, then the BMI class table and the basal
// metabolism note.
std::string Nourishment(const Values& v) {
    std::string out = Heading(HV_TEXT("hv", "3.Nourishment"));
    out += kTableOpen;
    const std::array<std::pair<std::string_view, std::string>, 4> rows{{
        {HV_TEXT("hv", "Obesity degree of body(ODB)"), TextOf(v, 16) + "%"},
        {HV_TEXT("hv", "Body mass index (BMI)"), TextOf(v, 17) + " Kg/M<sup>2</sup>"},
        {HV_TEXT("hv", "Basal metabolism rate(BMR)"), TextOf(v, 18) + " kcal"},
        {HV_TEXT("hv", "Body cell mass (BCM)"), TextOf(v, 19) + " Kg"},
    }};
    // Each label gets a fixed 295-pixel cell, and the value cell with its unit takes the rest of
    // the row.
    for (const auto& [label, value] : rows) {
        out += kRowOpen;
        out += Cell(Tr(label), "width=295");
        out += Cell(value);
        out += "</TR>";
    }
    out += "</TABLE>\n";
    // The BMI heading goes through Note, so it is translated like the other notes.
    out += Note(std::array<std::string_view, 1>{HV_TEXT("hv", "BMI-- body mass index:")});
    constexpr std::array<std::string_view, 7> kClasses{
        HV_TEXT("hv", "Low weight"),         HV_TEXT("hv", "Standard"),
        HV_TEXT("hv", "Overweight"),         HV_TEXT("hv", "Early obesity"),
        HV_TEXT("hv", "One-level obesity"),  HV_TEXT("hv", "Two-level obesity"),
        HV_TEXT("hv", "Three-level obesity")};
    // The limits are not translated, and they write < and > as HTML entities because Cell inserts
    // text as it stands. Each limit pairs with the class at the same index.
    constexpr std::array<std::string_view, 7> kLimits{"&lt;18.5", "18.5~22.9", "&gt;=23", "23~24.9",
                                                      "25~29.9",  "&gt;30",    "&gt;=40"};
    out += kTableOpen;
    out += kHeadRowOpen;
    for (std::string_view c : kClasses)
        out += Cell(Tr(c));
    out += "</TR>";
    out += kRowOpen;
    for (std::string_view l : kLimits)
        out += Cell(l);
    out += "</TR></TABLE>\n";
    // 15
    constexpr std::array<std::string_view, 2> kBmrNote{
        HV_TEXT("hv", "BMR (unit:Calorie)"),
        HV_TEXT(
            "hv",
            "The basal metabolism rate is the energy the body uses in a day at complete rest to "
            "keep breathing, circulation and body temperature going. It grows with weight and "
            "height and falls slowly with age.")};
    out += Note(kBmrNote);
    return out;
}

std::string Assessment(const Values& v, const BodyMeasures& m) {
    const std::array<std::string, 18> cells = AssessmentCells(v, m);
    std::string out = Heading(HV_TEXT("hv", "4.Integrated Assessment"));
    out += kTableOpen;
    const auto head = [&](std::array<std::string_view, 3> columns) {
        out += kHeadRowOpen;
        out += Cell("&nbsp;", "width=170");
        for (std::string_view c : columns)
            out += Cell("<STRONG>" + std::string(Tr(c)) + "</STRONG>", "width=140");
        out += "</TR>";
    };
    // Appends three rows, each with a translated label and the three marks of that row.
    const auto rows = [&](std::array<std::string_view, 3> labels, std::size_t first) {
        for (std::size_t r = 0; r < labels.size(); ++r) {
            out += kRowOpen;
            out += Cell(Tr(labels[r]));
            for (std::size_t c = 0; c < 3; ++c)
                out += Cell(cells[first + r * 3 + c]);
            out += "</TR>";
        }
    };
    head({HV_TEXT("hv", "Low weight"), HV_TEXT("hv", "Standard"), HV_TEXT("hv", "High weight")});
    rows({HV_TEXT("hv", "Low muscles type"), HV_TEXT("hv", "Ordinary"),
          HV_TEXT("hv", "Muscles type")},
         0);
    head({HV_TEXT("hv", "Absent"), HV_TEXT("hv", "Well"), HV_TEXT("hv", "Excess")});
    rows({HV_TEXT("hv", "Protein"), HV_TEXT("hv", "Fattiness"), HV_TEXT("hv", "Inorganic salt")},
         9);
    // The balance and symmetry rows are fixed text with a '#' mark and do not depend on the stored
    // values.
    out += kRowOpen;
    out += Cell(Tr(HV_TEXT("hv", "Upper and lower balance")));
    out += Cell("#&nbsp;" + std::string(Tr(HV_TEXT("hv", "Standard"))), "colspan=3");
    out += "</TR>";
    out += kRowOpen;
    out += Cell(Tr(HV_TEXT("hv", "Symmetery")));
    out += Cell("#&nbsp;" + std::string(Tr(HV_TEXT("hv", "Balanced"))), "colspan=3");
    out += "</TR></TABLE>\n";
    return out;
}

// Section 5 shows columns 24 to 27 in kilograms. The sign of the weight control carries the
// direction, as the notes explain.
std::string WeightControl(const Values& v) {
    std::string out = Heading(HV_TEXT("hv", "5.Weight control"));
    out += kTableOpen;
    const std::array<std::pair<std::string_view, int>, 4> rows{
        {{HV_TEXT("hv", "Target weight"), 24},
         {HV_TEXT("hv", "Weight control"), 25},
         {HV_TEXT("hv", "Fat control"), 26},
         {HV_TEXT("hv", "Muscle control"), 27}}};
    for (const auto& [label, column] : rows) {
        out += kRowOpen;
        out += Cell(Tr(label), "width=295");
        out += Cell(TextOf(v, column) + " Kg");
        out += "</TR>";
    }
    out += "</TABLE>\n";
    constexpr std::array<std::string_view, 4> kNotes{
        HV_TEXT("hv", "1. The target weight is the standard weight for the height."),
        HV_TEXT("hv",
                "2. The weight control is the difference between the target weight and the present "
                "weight: a negative figure is weight to lose, a positive one weight to gain."),
        HV_TEXT("hv", "3. The fat control is the part of that difference that concerns body fat."),
        HV_TEXT("hv",
                "4. The muscle control is the part of that difference that concerns muscle.")};
    out += Note(kNotes);
    return out;
}

// Column 28, the body form score, printed inline before the fixed pass, fine and excellent
// thresholds.
std::string BodyForm(const Values& v) {
    std::string out = Heading(HV_TEXT("hv", "6.Body form Assessment"));
    out += "<TABLE width=590 align=center border=0><TR><TD>";
    out += Tr(HV_TEXT("hv", "Body form Assessment"));
    out += ':';
    out += TextOf(v, 28);
    out += ' ';
    out += Tr(HV_TEXT(
        "hv", "Standard declaration: >=70 means pass,>=80 means fine ,>=90 means excellent."));
    out += "</TD></TR></TABLE>\n";
    return out;
}

} // namespace

// Sections are appended in the order of their numbered headings, 1 to 6. Each reads stored by
// 1-based column, and the fat analysis and assessment also take the measures, for the typed texts
// and the ratios.
std::string BodyCompositionBody(const std::vector<DbValue>& stored, const BodyMeasures& m) {
    std::string body = CompositionTable(stored);
    body += FatAnalysis(stored, m);
    body += Nourishment(stored);
    body += Assessment(stored, m);
    body += WeightControl(stored);
    body += BodyForm(stored);
    return body;
}

} // namespace hv
