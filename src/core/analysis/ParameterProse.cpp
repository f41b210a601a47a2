/*
 * Holds the fixed explanation texts that ReportTexts prints under the testing-parameter lists,
 * plus two lookups that hand them out as spans. Each table is a constexpr array with static
 * storage, so the spans returned stay valid for the life of the program. kScopeNotes maps a report
 * slot (the report number minus one, so slot 3 is Report 04) to its per-item pairs, with one text
 * for a reading above the scope and one for below it. Slots without notes hold an empty span. The
 * text-valued report has its own table of pairs, one text for the usual reading and one for any
 * other. The texts are passed through Tr only when ReportTexts builds the rows.
 */
#include "analysis/Catalogue.h"
#include "analysis/ReportProse.h"
#include "l10n/Translate.h"

#include <array>
#include <cstddef>

// The explanation rows of the testing-parameter lists: what a reading above or below an
// item's health scope means in general, and what the readings of the text-valued report
// stand for. The words describe a reading, never a person's condition.
namespace hv::prose {
namespace {

using Notes = std::span<const ScopeNote>;

// Report 04
constexpr std::array<ScopeNote, 5> kNotesOfSlot03{{
    {HV_TEXT("hv",
             "The share of the globulin proteins, among them the antibodies, is higher than usual "
             "compared with albumin."),
     HV_TEXT("hv",
             "The share of the globulin proteins is lower than usual compared with albumin.")},
    {HV_TEXT(
         "hv",
         "More bilirubin, the yellow pigment formed when old red blood cells are broken down, is "
         "present than usual."),
     HV_TEXT(
         "hv",
         "Less bilirubin is present than usual; a low reading is in general of little weight.")},
    {HV_TEXT(
         "hv",
         "The activity of alkaline phosphatase, an enzyme found mainly in the liver and the bones, "
         "is higher than usual; it is also higher while the bones are growing."),
     HV_TEXT("hv", "The activity of alkaline phosphatase is lower than usual.")},
    {HV_TEXT(
         "hv",
         "More bile acids circulate in the blood than usual; the liver normally takes them back "
         "from the gut."),
     HV_TEXT("hv", "Fewer bile acids circulate in the blood than usual.")},
    {HV_TEXT(
         "hv",
         "Direct bilirubin, the form already processed by the liver, is counted as present above "
         "its usual amount."),
     HV_TEXT("hv", "Direct bilirubin is counted as not raised.")},
}};

// Report 05
constexpr std::array<ScopeNote, 3> kNotesOfSlot04{{
    {HV_TEXT(
         "hv",
         "More insulin circulates than usual, as happens in general after meals or when the cells "
         "respond less readily to it."),
     HV_TEXT("hv",
             "Less insulin circulates than usual, so less sugar is moved from the blood into the "
             "cells.")},
    {HV_TEXT("hv", "More pancreatic polypeptide is released than usual."),
     HV_TEXT("hv", "Less pancreatic polypeptide is released than usual.")},
    {HV_TEXT("hv", "More glucagon circulates than usual, which tends to raise the blood sugar."),
     HV_TEXT("hv", "Less glucagon circulates than usual, so less stored sugar is released.")},
}};

// Report 07
constexpr std::array<ScopeNote, 4> kNotesOfSlot06{{
    {HV_TEXT("hv",
             "The largest volume of air that can be breathed out after a full breath in is greater "
             "than usual."),
     HV_TEXT("hv",
             "The largest volume of air that can be breathed out after a full breath in is smaller "
             "than usual.")},
    {HV_TEXT("hv", "The lungs hold more air than usual after a full breath in."),
     HV_TEXT("hv", "The lungs hold less air than usual after a full breath in.")},
    {HV_TEXT(
         "hv",
         "The airways offer more resistance to the flow of air than usual, so breathing takes more "
         "effort."),
     HV_TEXT("hv", "The airways offer less resistance to the flow of air than usual.")},
    {HV_TEXT("hv", "The arterial blood carries more oxygen than usual."),
     HV_TEXT("hv", "The arterial blood carries less oxygen than usual.")},
}};

// Report 12
constexpr std::array<ScopeNote, 3> kNotesOfSlot11{{
    {HV_TEXT("hv", "The pancreas releases more insulin than usual."),
     HV_TEXT("hv", "The pancreas releases less insulin than usual.")},
    {HV_TEXT("hv", "The level of sugar in the blood is higher than usual."),
     HV_TEXT("hv", "The level of sugar in the blood is lower than usual.")},
    {HV_TEXT("hv", "Sugar is counted as present in the urine."),
     HV_TEXT("hv", "No sugar is counted in the urine.")},
}};

// Indexed by slot; only the reports made entirely of reference items have an entry.
constexpr std::array<Notes, kReportSlotCount> kScopeNotes{{
    {},
    {},
    {},
    kNotesOfSlot03,
    kNotesOfSlot04,
    {},
    kNotesOfSlot06,
    {},
    {},
    {},
    {},
    kNotesOfSlot11,
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
}};

// Report 09, the text-valued report.
constexpr std::array<TextItemNote, 4> kTextItems{{
    {HV_TEXT(
         "hv",
         "No Direction: the fibres of the lumbar discs keep their place without bulging towards "
         "either side."),
     HV_TEXT("hv", "A named direction describes fibres bulging towards that side.")},
    {HV_TEXT("hv",
             "The degree is given as a u-value; a value below u0.2 lies within the health scope."),
     HV_TEXT(
         "hv",
         "A higher u-value describes the shoulder muscles and their sheaths sticking together more "
         "firmly, which limits movement.")},
    {HV_TEXT("hv", "+: the circulation reaches the hands and feet as usual."),
     HV_TEXT("hv",
             "Another mark describes the circulation reaching the hands and feet less fully than "
             "usual.")},
    {HV_TEXT(
         "hv",
         "The age of the ligaments is given as a share; 10% to 40% lies within the health scope."),
     HV_TEXT("hv",
             "A higher share describes ligaments that have become stiffer and less elastic than "
             "usual.")},
}};

} // namespace

// Pair i belongs to catalogue item i of the slot, and ReferenceListText relies on this order. A
// slot with fewer pairs than items gets note rows only for its first items. For example, slot 3
// yields five pairs, while slot 0 yields an empty span.
std::span<const ScopeNote> ScopeNotes(int slot) {
    // Negative or too-large slots return an empty span rather than indexing past the table.
    // Callers then print headings without note rows, just as for a slot that has no notes.
    if (slot < 0 || slot >= kReportSlotCount)
        return {};
    return kScopeNotes[static_cast<std::size_t>(slot)];
}

// The four pairs follow the order of TextReportItems. TextItemListText prints the usual text as
// row 1 and the other text as row 2 under each item's heading.
std::span<const TextItemNote> TextItemNotes() {
    return kTextItems;
}

} // namespace hv::prose
