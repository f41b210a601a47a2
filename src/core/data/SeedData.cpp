/*
 * Holds a fixed table of report entries, built at compile time, and hands it out read-only through
 * SeedReports. Each entry pairs a code with a translatable title, a single letter and two
 * translatable passages of advice text. The table lives for the whole run, so callers may keep the
 * span they receive without copying anything.
 */
#include "data/SeedData.h"

#include "l10n/Translate.h"

#include <array>

namespace hv {
namespace {

// Forty entries in this order: codes R01 to R39 without a gap, then R99 last. The letter field is
// "A" for thirty-five entries, "M" for R16, R17 and R31, and "F" for R18 and R22. Nothing here
// checks that codes are distinct or that letters come from this set, so a new entry must keep to
// what the readers of the table expect. All human-readable texts go through HV_TEXT under the "hv"
// context, while codes and letters stay plain literals. Because the array is constexpr, every
// HV_TEXT use must yield a constant expression.
constexpr std::array kReports{
    SeedReport{
        "R01", HV_TEXT("hv", "Cardiovascular and Cerebrovascular"), "A",
        HV_TEXT("hv", "Circulation readings outside the usual range are worth discussing with a "
                      "physician, especially together with chest discomfort, breathlessness or "
                      "dizziness."),
        HV_TEXT("hv", "Regular moderate exercise, little salt, no smoking and enough sleep support "
                      "the heart and blood vessels.")},
    SeedReport{
        "R02", HV_TEXT("hv", "Gastrointestinal Function"), "A",
        HV_TEXT("hv",
                "Lasting stomach pain, changes in bowel habits or weight loss without a reason "
                "should be examined by a physician."),
        HV_TEXT("hv",
                "Regular meals eaten slowly, enough fibre and water, and little alcohol are kind "
                "to digestion.")},
    SeedReport{
        "R03", HV_TEXT("hv", "Liver Function"), "A",
        HV_TEXT("hv",
                "Tiredness, yellowish skin or dark urine are reasons to have the liver checked "
                "by a physician."),
        HV_TEXT("hv",
                "Limiting alcohol, fatty food and unnecessary medicines eases the work of the "
                "liver.")},
    SeedReport{
        "R04", HV_TEXT("hv", "Gallbladder Function"), "A",
        HV_TEXT("hv",
                "Pain in the upper right abdomen after meals should be looked at by a physician."),
        HV_TEXT("hv", "Regular, not too fatty meals and a healthy body weight support bile flow.")},
    SeedReport{
        "R05", HV_TEXT("hv", "Pancreatic Function"), "A",
        HV_TEXT("hv", "Strong thirst, frequent urination or upper abdominal pain deserve a medical "
                      "check."),
        HV_TEXT("hv",
                "Limiting sugar and alcohol and keeping regular meal times support the pancreas.")},
    SeedReport{
        "R06", HV_TEXT("hv", "Kidney Function"), "A",
        HV_TEXT("hv", "Swelling, changes in urine or raised blood pressure are reasons to have the "
                      "kidneys examined."),
        HV_TEXT("hv",
                "Drinking enough water and keeping salt and protein intake moderate support the "
                "kidneys.")},
    SeedReport{
        "R07", HV_TEXT("hv", "Lung Function"), "A",
        HV_TEXT("hv", "A lasting cough or shortness of breath should be examined by a physician."),
        HV_TEXT("hv",
                "Fresh air, regular endurance exercise and not smoking keep the lungs working "
                "well.")},
    SeedReport{
        "R08", HV_TEXT("hv", "Brain and Nerves"), "A",
        HV_TEXT("hv",
                "Frequent headaches, dizziness or memory complaints are worth discussing with a "
                "physician."),
        HV_TEXT("hv",
                "Enough sleep, mental activity and breaks from screens help concentration and "
                "mood.")},
    SeedReport{
        "R09", HV_TEXT("hv", "Spine and Joints"), "A",
        HV_TEXT("hv",
                "Back or shoulder pain that radiates or lasts for weeks should be examined by a "
                "physician."),
        HV_TEXT("hv", "Good posture, regular movement breaks and stretching relieve the spine and "
                      "joints.")},
    SeedReport{
        "R10", HV_TEXT("hv", "Bone Mineral Density"), "A",
        HV_TEXT("hv",
                "A bone density examination can clarify the state of the bones, especially after "
                "a fracture."),
        HV_TEXT("hv",
                "Calcium-rich food, vitamin D from daylight and weight-bearing exercise support "
                "the bones.")},
    SeedReport{
        "R11", HV_TEXT("hv", "Bone and Rheumatism"), "A",
        HV_TEXT(
            "hv",
            "Joint swelling or morning stiffness that lasts should be assessed by a physician."),
        HV_TEXT("hv",
                "Keeping warm, moving regularly and keeping a healthy weight are good for the "
                "joints.")},
    SeedReport{
        "R12", HV_TEXT("hv", "Blood Sugar"), "A",
        HV_TEXT("hv",
                "A blood glucose test by a physician or pharmacy gives a reliable measurement."),
        HV_TEXT("hv",
                "Fewer sweets and sugary drinks, whole-grain food and daily activity keep blood "
                "sugar steady.")},
    SeedReport{
        "R13", HV_TEXT("hv", "Basic Physical Condition"), "A",
        HV_TEXT("hv",
                "Lasting fatigue or reduced performance can have many causes; a general check-up "
                "helps to find them."),
        HV_TEXT("hv", "Drinking enough, sleeping regularly and moving daily support general "
                      "well-being.")},
    SeedReport{
        "R14", HV_TEXT("hv", "Environmental Exposure"), "A",
        HV_TEXT("hv",
                "If you work with chemicals or radiation, follow the occupational health checks "
                "of your workplace."),
        HV_TEXT("hv",
                "Reducing tobacco, strong coffee and unnecessary exposure to chemicals lowers "
                "the load on the body.")},
    SeedReport{
        "R15", HV_TEXT("hv", "Trace Elements"), "A",
        HV_TEXT("hv",
                "A laboratory test ordered by a physician can determine actual mineral levels."),
        HV_TEXT("hv",
                "A varied diet with vegetables, fruit, whole grains, nuts and fish provides most "
                "minerals.")},
    SeedReport{
        "R16", HV_TEXT("hv", "Prostate"), "M",
        HV_TEXT("hv", "Changes in urination should be examined by a urologist."),
        HV_TEXT("hv",
                "Drinking enough, moving regularly and avoiding long sitting are good for the "
                "prostate.")},
    SeedReport{
        "R17", HV_TEXT("hv", "Male Hormones"), "M",
        HV_TEXT("hv", "Lasting lack of energy or libido can be discussed with a physician."),
        HV_TEXT("hv", "Enough sleep, exercise and stress reduction support the hormone balance.")},
    SeedReport{
        "R18", HV_TEXT("hv", "Gynaecology"), "F",
        HV_TEXT("hv", "Unusual bleeding, pain or discharge should be examined by a gynaecologist."),
        HV_TEXT("hv", "Regular gynaecological check-ups are recommended at every age.")},
    SeedReport{
        "R19", HV_TEXT("hv", "Skin"), "A",
        HV_TEXT("hv", "Skin changes that grow, itch or bleed should be shown to a dermatologist."),
        HV_TEXT("hv", "Sun protection, enough water and gentle skin care keep the skin healthy.")},
    SeedReport{
        "R20", HV_TEXT("hv", "Endocrine System"), "A",
        HV_TEXT("hv",
                "Unexplained weight change, tiredness or feeling cold or hot can be discussed "
                "with a physician."),
        HV_TEXT("hv", "A regular daily rhythm with enough sleep supports the hormone glands.")},
    SeedReport{
        "R21", HV_TEXT("hv", "Immune System"), "A",
        HV_TEXT("hv", "Frequent infections or slow healing are worth discussing with a physician."),
        HV_TEXT("hv", "Balanced food, sleep, exercise in fresh air and little stress support the "
                      "immune system.")},
    SeedReport{
        "R22", HV_TEXT("hv", "Breast"), "F",
        HV_TEXT("hv",
                "New lumps or changes of the breast should be examined by a physician without "
                "delay."),
        HV_TEXT("hv", "Monthly self-examination and the recommended screening examinations help to "
                      "notice changes early.")},
    SeedReport{
        "R23", HV_TEXT("hv", "Vitamins"), "A",
        HV_TEXT("hv", "A blood test ordered by a physician can determine actual vitamin levels."),
        HV_TEXT("hv", "Fresh vegetables, fruit and whole-grain products supply most vitamins.")},
    SeedReport{
        "R24", HV_TEXT("hv", "Amino Acids"), "A",
        HV_TEXT("hv", "Marked weight loss or muscle weakness should be clarified by a physician."),
        HV_TEXT("hv",
                "Protein from varied sources such as legumes, dairy, fish and eggs covers the "
                "need for amino acids.")},
    SeedReport{
        "R25", HV_TEXT("hv", "Heavy Metals"), "A",
        HV_TEXT("hv", "If you are exposed to metals at work or at home, ask for a laboratory "
                      "examination."),
        HV_TEXT("hv",
                "Washing fruit and vegetables and avoiding old water pipes and unknown remedies "
                "reduce exposure.")},
    SeedReport{
        "R26", HV_TEXT("hv", "Allergy"), "A",
        HV_TEXT("hv",
                "Allergic reactions with breathing trouble or swelling need medical attention."),
        HV_TEXT("hv",
                "Avoiding known triggers and keeping living spaces aired and dust-free can ease "
                "allergies.")},
    SeedReport{
        "R27", HV_TEXT("hv", "Eyes"), "A",
        HV_TEXT("hv", "Changes in vision or eye pain should be examined by an eye specialist."),
        HV_TEXT("hv",
                "Regular breaks from screens, good lighting and enough sleep relieve the eyes.")},
    SeedReport{
        "R28", HV_TEXT("hv", "Body Weight and Metabolism"), "A",
        HV_TEXT("hv",
                "Snoring with breathing pauses or strong daytime sleepiness is worth discussing "
                "with a physician."),
        HV_TEXT("hv", "Regular activity and a balanced diet with fewer calories from fat and sugar "
                      "support the metabolism.")},
    SeedReport{
        "R29", HV_TEXT("hv", "Bone Growth"), "A",
        HV_TEXT("hv", "Questions about a child's growth are best discussed with a paediatrician."),
        HV_TEXT("hv",
                "Exercise, enough sleep and food rich in calcium and protein support growth.")},
    SeedReport{"R30", HV_TEXT("hv", "Coenzymes"), "A",
               HV_TEXT("hv", "Lasting tiredness should be clarified by a physician."),
               HV_TEXT("hv",
                       "A varied diet with whole grains, vegetables and legumes supplies these "
                       "substances.")},
    SeedReport{"R31", HV_TEXT("hv", "Semen"), "M",
               HV_TEXT("hv", "Questions about fertility are best discussed with a urologist."),
               HV_TEXT("hv",
                       "Not smoking, little alcohol and avoiding heat at the groin support sperm "
                       "quality.")},
    SeedReport{
        "R32", HV_TEXT("hv", "Inflammation Markers"), "A",
        HV_TEXT("hv",
                "Fever, pain or swelling that does not go away should be examined by a physician."),
        HV_TEXT("hv",
                "Rest during illness, enough sleep and a balanced diet help the body recover.")},
    SeedReport{
        "R33", HV_TEXT("hv", "Blood Lipids"), "A",
        HV_TEXT("hv", "A blood lipid test by a physician gives reliable values."),
        HV_TEXT("hv", "Less saturated fat, more fibre and regular exercise improve blood lipids.")},
    SeedReport{
        "R34", HV_TEXT("hv", "Meridians"), "A",
        HV_TEXT("hv", "These indices describe a traditional model and are not a medical finding."),
        HV_TEXT("hv", "Regular exercise, breathing exercises and relaxation support general "
                      "well-being.")},
    SeedReport{"R35", HV_TEXT("hv", "Heart and Brain Circulation"), "A",
               HV_TEXT("hv",
                       "Dizziness, palpitations or visual disturbances should be examined by a "
                       "physician."),
               HV_TEXT("hv", "Moderate endurance exercise and enough fluid support circulation.")},
    SeedReport{
        "R36", HV_TEXT("hv", "Body Systems Overview"), "A",
        HV_TEXT("hv",
                "This overview cannot replace an examination; discuss lasting complaints with a "
                "physician."),
        HV_TEXT("hv", "Healthy routines in food, movement and sleep benefit every body system.")},
    SeedReport{
        "R37", HV_TEXT("hv", "Large Intestine"), "A",
        HV_TEXT("hv",
                "Blood in the stool or lasting changes in bowel habits need medical examination."),
        HV_TEXT("hv", "Fibre, enough water and daily movement keep the bowels regular.")},
    SeedReport{
        "R38", HV_TEXT("hv", "Thyroid"), "A",
        HV_TEXT("hv", "A thyroid blood test by a physician gives reliable values."),
        HV_TEXT("hv", "Iodised salt and a balanced diet provide the iodine the thyroid needs.")},
    SeedReport{
        "R39", HV_TEXT("hv", "Neurotransmitters"), "A",
        HV_TEXT("hv", "Questions about attention or mood are best discussed with a physician."),
        HV_TEXT("hv", "Regular sleep, exercise and daylight support attention and mood.")},
    SeedReport{
        "R99", HV_TEXT("hv", "Body Composition"), "A",
        HV_TEXT("hv", "Marked underweight or overweight is worth discussing with a physician."),
        HV_TEXT("hv",
                "A balanced diet and regular exercise help to reach a healthy body composition.")},
};

} // namespace

// Returns a view of all forty entries in table order. The array has static storage in this file,
// so the span never dangles and costs no copy. It is read-only: the entries change only by editing
// the table and rebuilding.
std::span<const SeedReport> SeedReports() {
    // The std::array converts implicitly to a span of const elements whose length is that of the
    // array.
    return kReports;
}

} // namespace hv
