#include "data/SeedData.h"

#include "l10n/Translate.h"

#include <array>

namespace hv {
namespace {

constexpr std::array kReports{
    SeedReport{"R01", HV_TEXT("hv", "Cardiovascular and Cerebrovascular"), "A",
               "Circulation readings outside the usual range are worth discussing with a "
               "physician, especially together with chest discomfort, breathlessness or "
               "dizziness.",
               "Regular moderate exercise, little salt, no smoking and enough sleep support "
               "the heart and blood vessels."},
    SeedReport{"R02", HV_TEXT("hv", "Gastrointestinal Function"), "A",
               "Lasting stomach pain, changes in bowel habits or weight loss without a reason "
               "should be examined by a physician.",
               "Regular meals eaten slowly, enough fibre and water, and little alcohol are kind "
               "to digestion."},
    SeedReport{"R03", HV_TEXT("hv", "Liver Function"), "A",
               "Tiredness, yellowish skin or dark urine are reasons to have the liver checked "
               "by a physician.",
               "Limiting alcohol, fatty food and unnecessary medicines eases the work of the "
               "liver."},
    SeedReport{"R04", HV_TEXT("hv", "Gallbladder Function"), "A",
               "Pain in the upper right abdomen after meals should be looked at by a physician.",
               "Regular, not too fatty meals and a healthy body weight support bile flow."},
    SeedReport{"R05", HV_TEXT("hv", "Pancreatic Function"), "A",
               "Strong thirst, frequent urination or upper abdominal pain deserve a medical "
               "check.",
               "Limiting sugar and alcohol and keeping regular meal times support the pancreas."},
    SeedReport{"R06", HV_TEXT("hv", "Kidney Function"), "A",
               "Swelling, changes in urine or raised blood pressure are reasons to have the "
               "kidneys examined.",
               "Drinking enough water and keeping salt and protein intake moderate support the "
               "kidneys."},
    SeedReport{"R07", HV_TEXT("hv", "Lung Function"), "A",
               "A lasting cough or shortness of breath should be examined by a physician.",
               "Fresh air, regular endurance exercise and not smoking keep the lungs working "
               "well."},
    SeedReport{"R08", HV_TEXT("hv", "Brain and Nerves"), "A",
               "Frequent headaches, dizziness or memory complaints are worth discussing with a "
               "physician.",
               "Enough sleep, mental activity and breaks from screens help concentration and "
               "mood."},
    SeedReport{"R09", HV_TEXT("hv", "Spine and Joints"), "A",
               "Back or shoulder pain that radiates or lasts for weeks should be examined by a "
               "physician.",
               "Good posture, regular movement breaks and stretching relieve the spine and "
               "joints."},
    SeedReport{"R10", HV_TEXT("hv", "Bone Mineral Density"), "A",
               "A bone density examination can clarify the state of the bones, especially after "
               "a fracture.",
               "Calcium-rich food, vitamin D from daylight and weight-bearing exercise support "
               "the bones."},
    SeedReport{"R11", HV_TEXT("hv", "Bone and Rheumatism"), "A",
               "Joint swelling or morning stiffness that lasts should be assessed by a physician.",
               "Keeping warm, moving regularly and keeping a healthy weight are good for the "
               "joints."},
    SeedReport{"R12", HV_TEXT("hv", "Blood Sugar"), "A",
               "A blood glucose test by a physician or pharmacy gives a reliable measurement.",
               "Fewer sweets and sugary drinks, whole-grain food and daily activity keep blood "
               "sugar steady."},
    SeedReport{"R13", HV_TEXT("hv", "Basic Physical Condition"), "A",
               "Lasting fatigue or reduced performance can have many causes; a general check-up "
               "helps to find them.",
               "Drinking enough, sleeping regularly and moving daily support general "
               "well-being."},
    SeedReport{"R14", HV_TEXT("hv", "Environmental Exposure"), "A",
               "If you work with chemicals or radiation, follow the occupational health checks "
               "of your workplace.",
               "Reducing tobacco, strong coffee and unnecessary exposure to chemicals lowers "
               "the load on the body."},
    SeedReport{"R15", HV_TEXT("hv", "Trace Elements"), "A",
               "A laboratory test ordered by a physician can determine actual mineral levels.",
               "A varied diet with vegetables, fruit, whole grains, nuts and fish provides most "
               "minerals."},
    SeedReport{"R16", HV_TEXT("hv", "Prostate"), "M",
               "Changes in urination should be examined by a urologist.",
               "Drinking enough, moving regularly and avoiding long sitting are good for the "
               "prostate."},
    SeedReport{"R17", HV_TEXT("hv", "Male Hormones"), "M",
               "Lasting lack of energy or libido can be discussed with a physician.",
               "Enough sleep, exercise and stress reduction support the hormone balance."},
    SeedReport{"R18", HV_TEXT("hv", "Gynaecology"), "F",
               "Unusual bleeding, pain or discharge should be examined by a gynaecologist.",
               "Regular gynaecological check-ups are recommended at every age."},
    SeedReport{"R19", HV_TEXT("hv", "Skin"), "A",
               "Skin changes that grow, itch or bleed should be shown to a dermatologist.",
               "Sun protection, enough water and gentle skin care keep the skin healthy."},
    SeedReport{"R20", HV_TEXT("hv", "Endocrine System"), "A",
               "Unexplained weight change, tiredness or feeling cold or hot can be discussed "
               "with a physician.",
               "A regular daily rhythm with enough sleep supports the hormone glands."},
    SeedReport{"R21", HV_TEXT("hv", "Immune System"), "A",
               "Frequent infections or slow healing are worth discussing with a physician.",
               "Balanced food, sleep, exercise in fresh air and little stress support the "
               "immune system."},
    SeedReport{"R22", HV_TEXT("hv", "Breast"), "F",
               "New lumps or changes of the breast should be examined by a physician without "
               "delay.",
               "Monthly self-examination and the recommended screening examinations help to "
               "notice changes early."},
    SeedReport{"R23", HV_TEXT("hv", "Vitamins"), "A",
               "A blood test ordered by a physician can determine actual vitamin levels.",
               "Fresh vegetables, fruit and whole-grain products supply most vitamins."},
    SeedReport{"R24", HV_TEXT("hv", "Amino Acids"), "A",
               "Marked weight loss or muscle weakness should be clarified by a physician.",
               "Protein from varied sources such as legumes, dairy, fish and eggs covers the "
               "need for amino acids."},
    SeedReport{"R25", HV_TEXT("hv", "Heavy Metals"), "A",
               "If you are exposed to metals at work or at home, ask for a laboratory "
               "examination.",
               "Washing fruit and vegetables and avoiding old water pipes and unknown remedies "
               "reduce exposure."},
    SeedReport{"R26", HV_TEXT("hv", "Allergy"), "A",
               "Allergic reactions with breathing trouble or swelling need medical attention.",
               "Avoiding known triggers and keeping living spaces aired and dust-free can ease "
               "allergies."},
    SeedReport{"R27", HV_TEXT("hv", "Eyes"), "A",
               "Changes in vision or eye pain should be examined by an eye specialist.",
               "Regular breaks from screens, good lighting and enough sleep relieve the eyes."},
    SeedReport{"R28", HV_TEXT("hv", "Body Weight and Metabolism"), "A",
               "Snoring with breathing pauses or strong daytime sleepiness is worth discussing "
               "with a physician.",
               "Regular activity and a balanced diet with fewer calories from fat and sugar "
               "support the metabolism."},
    SeedReport{"R29", HV_TEXT("hv", "Bone Growth"), "A",
               "Questions about a child's growth are best discussed with a paediatrician.",
               "Exercise, enough sleep and food rich in calcium and protein support growth."},
    SeedReport{"R30", HV_TEXT("hv", "Coenzymes"), "A",
               "Lasting tiredness should be clarified by a physician.",
               "A varied diet with whole grains, vegetables and legumes supplies these "
               "substances."},
    SeedReport{"R31", HV_TEXT("hv", "Semen"), "M",
               "Questions about fertility are best discussed with a urologist.",
               "Not smoking, little alcohol and avoiding heat at the groin support sperm "
               "quality."},
    SeedReport{"R32", HV_TEXT("hv", "Inflammation Markers"), "A",
               "Fever, pain or swelling that does not go away should be examined by a physician.",
               "Rest during illness, enough sleep and a balanced diet help the body recover."},
    SeedReport{"R33", HV_TEXT("hv", "Blood Lipids"), "A",
               "A blood lipid test by a physician gives reliable values.",
               "Less saturated fat, more fibre and regular exercise improve blood lipids."},
    SeedReport{"R34", HV_TEXT("hv", "Meridians"), "A",
               "These indices describe a traditional model and are not a medical finding.",
               "Regular exercise, breathing exercises and relaxation support general "
               "well-being."},
    SeedReport{"R35", HV_TEXT("hv", "Heart and Brain Circulation"), "A",
               "Dizziness, palpitations or visual disturbances should be examined by a "
               "physician.",
               "Moderate endurance exercise and enough fluid support circulation."},
    SeedReport{"R36", HV_TEXT("hv", "Body Systems Overview"), "A",
               "This overview cannot replace an examination; discuss lasting complaints with a "
               "physician.",
               "Healthy routines in food, movement and sleep benefit every body system."},
    SeedReport{"R37", HV_TEXT("hv", "Large Intestine"), "A",
               "Blood in the stool or lasting changes in bowel habits need medical examination.",
               "Fibre, enough water and daily movement keep the bowels regular."},
    SeedReport{"R38", HV_TEXT("hv", "Thyroid"), "A",
               "A thyroid blood test by a physician gives reliable values.",
               "Iodised salt and a balanced diet provide the iodine the thyroid needs."},
    SeedReport{"R39", HV_TEXT("hv", "Neurotransmitters"), "A",
               "Questions about attention or mood are best discussed with a physician.",
               "Regular sleep, exercise and daylight support attention and mood."},
    SeedReport{"R99", HV_TEXT("hv", "Body Composition"), "A",
               "Marked underweight or overweight is worth discussing with a physician.",
               "A balanced diet and regular exercise help to reach a healthy body composition."},
};

} // namespace

std::span<const SeedReport> SeedReports() {
    return kReports;
}

} // namespace hv
