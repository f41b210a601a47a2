/*
 * Grades a measured value against an item's bands and turns the grade code into the text the
 * report pages show. GradeValue picks one of four band rules by the range's kind. Its code then
 * feeds GradeMark for the result cell, or GradeToType and GradeSeverity for the abnormal-item
 * summary. GradeSeverity reads GradeToType's class letter, so the two always agree.
 */
#include "analysis/Grading.h"

#include "analysis/PageFragments.h"
#include "l10n/Translate.h"

#include <cstdio>
#include <cstdlib>

namespace hv {
namespace {

int GradeRising(const ItemRange& r, double v) {
    if (r.normalLow <= v && v < r.normalHigh)
        return 4;
    if (r.normalHigh <= v && v < r.outer1)
        return 5;
    if (r.outer1 <= v && v < r.outer2)
        return 6;
    return 7;
}

// Here outer1 and outer2 lie below normalLow in descending order, so lower values earn lower
// codes: a value in (outer1, normalLow] gives 3.
int GradeFalling(const ItemRange& r, double v) {
    if (r.normalLow < v && v <= r.normalHigh)
        return 4;
    if (r.outer1 < v && v <= r.normalLow)
        return 3;
    if (r.outer2 < v && v <= r.outer1)
        return 2;
    return 1;
}

// outer1 bounds the low side and outer2 the high side, so this rule never yields the mild codes 3
// or 5.
int GradeTwoSided(const ItemRange& r, double v) {
    if (r.normalLow <= v && v < r.normalHigh)
        return 4;
    if (r.outer1 <= v && v < r.normalLow)
        return 2;
    if (r.normalHigh <= v && v < r.outer2)
        return 6;
    if (v < r.outer1)
        return 1;
    return 7;
}

// With normalLow 1 and normalHigh 2, a value of 2 gives 8 and 2.5 gives 10.
int GradeReference(const ItemRange& r, double v) {
    if (v < r.normalLow)
        return 9;
    if (v > r.normalHigh)
        return 10;
    return 8;
}

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

std::string NormalRangeText(const ItemRange& r) {
    return page::FormatFixed3(r.normalLow) + " - " + page::FormatFixed3(r.normalHigh);
}

int GradeValue(const ItemRange& range, double value) {
    if (IsKind(range, RangeKind::Rising))
        return GradeRising(range, value);
    if (IsKind(range, RangeKind::Falling))
        return GradeFalling(range, value);
    if (IsKind(range, RangeKind::TwoSided))
        return GradeTwoSided(range, value);
    return GradeReference(range, value);
}

int GradeColorIndex(int code) {
    // Mirrored grades share a colour: codes 2 and 6 both give index 2, and code 7 gives 3.
    if (code >= 1 && code <= 7)
        return std::abs(4 - code);
    if (code == 9 || code == 10)
        return 3;
    return 0;
}

int GradeLabelIndex(int code, int slot, int item) {
    if (code >= 1 && code <= 7)
        return std::abs(4 - code);
    // Codes 8 to 10 take consecutive words from the slot's base, so code 9 gives base plus 1.
    if (code >= 8 && code <= 10)
        return ReferenceLabelBase(slot, item) + (code - 8);
    return 0;
}

std::string GradeMark(bool graph, int code, int slot, int item) {
    if (graph) {
        char buffer[48];
        // The code is zero-padded to two digits, so code 4 names YC04.gif.
        std::snprintf(buffer, sizeof buffer, "<image src=YC%02d.gif border=0>", code);
        return buffer;
    }
    std::string mark = "<font color=";
    mark += GradeColors[Index(GradeColorIndex(code))];
    mark += '>';
    mark += Tr(GradeLabels[Index(GradeLabelIndex(code, slot, item))]);
    mark += "</font>";
    return mark;
}

GradeClass GradeToType(int code) {
    switch (code) {
    case 1:
    case 7:
        return {"A", GradeLabels[3]};
    case 2:
    case 6:
        return {"B", GradeLabels[2]};
    case 3:
    case 5:
    case 9:
    case 10:
        return {"C", GradeLabels[1]};
    default:
        return {"D", GradeLabels[0]};
    }
}

int GradeSeverity(int code) {
    // Code 10 falls in class C, so its severity is 1.
    switch (GradeToType(code).type[0]) {
    case 'A':
        return 3;
    case 'B':
        return 2;
    case 'C':
        return 1;
    default:
        return 0;
    }
}

} // namespace hv
