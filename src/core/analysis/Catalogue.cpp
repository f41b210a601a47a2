#include "analysis/Catalogue.h"

#include "l10n/Translate.h"

#include <cstddef>

namespace hv {
namespace {

constexpr double kRising = static_cast<double>(static_cast<int>(RangeKind::Rising));
constexpr double kFalling = static_cast<double>(static_cast<int>(RangeKind::Falling));
constexpr double kTwoSided = static_cast<double>(static_cast<int>(RangeKind::TwoSided));
constexpr double kReference = static_cast<double>(static_cast<int>(RangeKind::Reference));

// The item names and band limits of every numeric report, in item order. A record reads
// {normalLow, normalHigh, outer1, outer2, kind}. Rising items: normal, then mild up to
// outer1, moderate up to outer2, severe beyond. Falling items mirror that below the normal
// range. Reference items only tell within, below or above; their outer limits sit just
// outside the normal range and bound the generated values.
//
// One record keeps an order break on purpose: "Total Bilirubin (TBIL)" has outer2 (0.623)
// below normalHigh (0.686); value generation copes with the reversed upper band.

// Report 01
constexpr std::array<std::string_view, 15> kNames00{
    HV_TEXT("hv", "Blood Viscosity"),
    HV_TEXT("hv", "Cholesterol Crystal"),
    HV_TEXT("hv", "Blood Fat"),
    HV_TEXT("hv", "Vascular Resistance"),
    HV_TEXT("hv", "Vascular Elasticity"),
    HV_TEXT("hv", "Myocardial Blood Demand"),
    HV_TEXT("hv", "Myocardial Blood Perfusion Volume"),
    HV_TEXT("hv", "Myocardial Oxygen Consumption"),
    HV_TEXT("hv", "Stroke Volume"),
    HV_TEXT("hv", "Left Ventricular Ejection Impedance"),
    HV_TEXT("hv", "Left Ventricular Effective Pump Power"),
    HV_TEXT("hv", "Coronary Artery Elasticity"),
    HV_TEXT("hv", "Coronary Perfusion Pressure"),
    HV_TEXT("hv", "Cerebral Blood Vessel Elasticity"),
    HV_TEXT("hv", "Brain Tissue Blood Supply Status")};
constexpr std::array<ItemRange, 15> kRanges00{{
    {48.264, 65.371, 69.645, 73.673, kRising},  // Blood Viscosity
    {56.749, 67.522, 69.447, 74.927, kRising},  // Cholesterol Crystal
    {0.481, 1.043, 1.669, 1.892, kRising},      // Blood Fat
    {0.327, 0.937, 1.543, 1.857, kRising},      // Vascular Resistance
    {1.672, 1.978, 1.511, 1.047, kFalling},     // Vascular Elasticity
    {0.192, 0.412, 0.571, 0.716, kRising},      // Myocardial Blood Demand
    {4.832, 5.147, 4.177, 4.029, kFalling},     // Myocardial Blood Perfusion Volume
    {3.321, 4.244, 5.847, 6.472, kRising},      // Myocardial Oxygen Consumption
    {1.338, 1.672, 0.647, 0.139, kFalling},     // Stroke Volume
    {0.669, 1.544, 2.037, 2.417, kRising},      // Left Ventricular Ejection Impedance
    {1.554, 1.988, 1.076, 0.597, kFalling},     // Left Ventricular Effective Pump Power
    {1.553, 2.187, 1.182, 0.983, kFalling},     // Coronary Artery Elasticity
    {11.719, 18.418, 8.481, 21.274, kTwoSided}, // Coronary Perfusion Pressure
    {0.708, 1.942, 0.431, 0.109, kFalling},     // Cerebral Blood Vessel Elasticity
    {6.138, 21.396, 3.219, 1.214, kFalling},    // Brain Tissue Blood Supply Status
}};

// Report 02
constexpr std::array<std::string_view, 5> kNames01{
    HV_TEXT("hv", "Pepsin Secretion Coefficient"),
    HV_TEXT("hv", "Gastric Peristalsis Function Coefficient"),
    HV_TEXT("hv", "Gastric Absorption Function Coefficient"),
    HV_TEXT("hv", "Small Intestine Peristalsis Function Coefficient"),
    HV_TEXT("hv", "Small Intestine Absorption Function Coefficient")};
constexpr std::array<ItemRange, 5> kRanges01{{
    {2.137, 2.891, 1.873, 1.564, kFalling}, // Pepsin Secretion Coefficient
    {3.152, 4.326, 2.659, 2.213, kFalling}, // Gastric Peristalsis Function Coefficient
    {1.424, 2.185, 1.188, 0.967, kFalling}, // Gastric Absorption Function Coefficient
    {2.374, 3.156, 2.077, 1.819, kFalling}, // Small Intestine Peristalsis Function Coefficient
    {2.951, 4.216, 2.635, 2.157, kFalling}, // Small Intestine Absorption Function Coefficient
}};

// Report 03
constexpr std::array<std::string_view, 5> kNames02{
    HV_TEXT("hv", "Protein Metabolism"), HV_TEXT("hv", "Energy Production Function"),
    HV_TEXT("hv", "Detoxification Function"), HV_TEXT("hv", "Bile Secretion Function"),
    HV_TEXT("hv", "Liver Fat Content")};
constexpr std::array<ItemRange, 5> kRanges02{{
    {1.345, 1.892, 1.115, 0.907, kFalling}, // Protein Metabolism
    {0.632, 0.854, 0.563, 0.499, kFalling}, // Energy Production Function
    {1.375, 1.833, 1.201, 1.05, kFalling},  // Detoxification Function
    {0.185, 0.432, 0.152, 0.122, kFalling}, // Bile Secretion Function
    {0.097, 0.419, 0.564, 0.715, kRising},  // Liver Fat Content
}};

// Report 04
constexpr std::array<std::string_view, 5> kNames03{
    HV_TEXT("hv", "Serum Globulin (A/G)"), HV_TEXT("hv", "Total Bilirubin (TBIL)"),
    HV_TEXT("hv", "Alkaline Phosphatase (ALP)"), HV_TEXT("hv", "Serum Total Bile Acid (TBA)"),
    HV_TEXT("hv", "Bilirubin (DBIL)")};
constexpr std::array<ItemRange, 5> kRanges03{{
    {126.0, 159.0, 116.0, 169.0, kReference}, // Serum Globulin (A/G)
    {0.232, 0.686, 0.201, 0.623, kReference}, // Total Bilirubin (TBIL)
    {0.082, 0.342, 0.041, 0.422, kReference}, // Alkaline Phosphatase (ALP)
    {0.317, 0.695, 0.237, 0.812, kReference}, // Serum Total Bile Acid (TBA)
    {0.218, 0.549, 0.122, 0.693, kReference}, // Bilirubin (DBIL)
}};

// Report 05
constexpr std::array<std::string_view, 3> kNames04{HV_TEXT("hv", "Insulin"),
                                                   HV_TEXT("hv", "Pancreatic Polypeptide (PP)"),
                                                   HV_TEXT("hv", "Glucagon")};
constexpr std::array<ItemRange, 3> kRanges04{{
    {2.845, 4.017, 2.634, 4.158, kReference}, // Insulin
    {3.21, 3.576, 3.17, 3.635, kReference},   // Pancreatic Polypeptide (PP)
    {2.124, 3.387, 1.972, 3.501, kReference}, // Glucagon
}};

// Report 06
constexpr std::array<std::string_view, 4> kNames05{
    HV_TEXT("hv", "Urobilinogen Index"), HV_TEXT("hv", "Uric acid Index"),
    HV_TEXT("hv", "Blood urea nitrogen(BUN) Index"), HV_TEXT("hv", "Proteinuria Index")};
constexpr std::array<ItemRange, 4> kRanges05{{
    {2.762, 5.424, 6.09, 7.261, kRising},  // Urobilinogen Index
    {1.435, 5.312, 7.057, 8.879, kRising}, // Uric acid Index
    {4.326, 6.614, 7.369, 8.559, kRising}, // Blood urea nitrogen(BUN) Index
    {1.219, 1.847, 2.023, 2.249, kRising}, // Proteinuria Index
}};

// Report 07
constexpr std::array<std::string_view, 4> kNames06{
    HV_TEXT("hv", "Vital Capacity VC"), HV_TEXT("hv", "Total Lung Capacity TLC"),
    HV_TEXT("hv", "Airway Resistance RAM"), HV_TEXT("hv", "Arterial Oxygen Content PaCO2")};
constexpr std::array<ItemRange, 4> kRanges06{{
    {3350.0, 3960.0, 3277.0, 4015.0, kReference}, // Vital Capacity VC
    {4301.0, 4782.0, 4224.0, 4849.0, kReference}, // Total Lung Capacity TLC
    {1.026, 2.156, 0.924, 2.359, kReference},     // Airway Resistance RAM
    {17.903, 21.012, 17.468, 21.354, kReference}, // Arterial Oxygen Content PaCO2
}};

// Report 08
constexpr std::array<std::string_view, 5> kNames07{
    HV_TEXT("hv", "Status of Brain Tissue Blood Supply"),
    HV_TEXT("hv", "Cerebral Arteriosclerosis"), HV_TEXT("hv", "Functional Status of Cranial Nerve"),
    HV_TEXT("hv", "Sentiment Index"), HV_TEXT("hv", "Memory Index(ZS)")};
constexpr std::array<ItemRange, 5> kRanges07{{
    {8.425, 19.786, 6.15, 4.103, kFalling}, // Status of Brain Tissue Blood Supply
    {0.127, 0.583, 0.711, 0.875, kRising},  // Cerebral Arteriosclerosis
    {2.544, 4.215, 1.959, 1.387, kFalling}, // Functional Status of Cranial Nerve
    {0.631, 1.213, 1.457, 1.678, kRising},  // Sentiment Index
    {0.442, 0.817, 0.34, 0.249, kFalling},  // Memory Index(ZS)
}};

// Report 10
constexpr std::array<std::string_view, 5> kNames09{
    HV_TEXT("hv", "Osteoclast Coefficient"), HV_TEXT("hv", "Amount of Calcium Loss"),
    HV_TEXT("hv", "Degree of Bone Hyperplasia"), HV_TEXT("hv", "Degree of Osteoporosis"),
    HV_TEXT("hv", "Bone Mineral Density")};
constexpr std::array<ItemRange, 5> kRanges09{{
    {0.853, 1.142, 1.243, 1.361, kRising},  // Osteoclast Coefficient
    {0.124, 0.472, 0.618, 0.75, kRising},   // Amount of Calcium Loss
    {0.293, 0.613, 0.712, 0.805, kRising},  // Degree of Bone Hyperplasia
    {1.872, 3.356, 3.92, 4.41, kRising},    // Degree of Osteoporosis
    {1.342, 2.463, 1.062, 0.808, kFalling}, // Bone Mineral Density
}};

// Report 11
constexpr std::array<std::string_view, 5> kNames10{
    HV_TEXT("hv", "Degree of Cervical Calcification"),
    HV_TEXT("hv", "Degree of Lumbar Calcification"), HV_TEXT("hv", "Bone Hyperplasia Coefficient"),
    HV_TEXT("hv", "Osteoporosis Coefficient"), HV_TEXT("hv", "Rheumatism Coefficient")};
constexpr std::array<ItemRange, 5> kRanges10{{
    {421.0, 540.0, 590.0, 635.0, kRising}, // Degree of Cervical Calcification
    {386.0, 497.0, 531.0, 563.0, kRising}, // Degree of Lumbar Calcification
    {0.213, 0.574, 0.711, 0.83, kRising},  // Bone Hyperplasia Coefficient
    {2.176, 3.862, 4.284, 5.026, kRising}, // Osteoporosis Coefficient
    {4.347, 6.218, 7.06, 7.939, kRising},  // Rheumatism Coefficient
}};

// Report 12
constexpr std::array<std::string_view, 3> kNames11{
    HV_TEXT("hv", "Coefficient of Insulin Secretion"), HV_TEXT("hv", "Blood Sugar Coefficient"),
    HV_TEXT("hv", "Urine Sugar Coefficient")};
constexpr std::array<ItemRange, 3> kRanges11{{
    {2.967, 3.528, 2.832, 3.743, kReference}, // Coefficient of Insulin Secretion
    {2.163, 7.321, 1.974, 7.632, kReference}, // Blood Sugar Coefficient
    {2.204, 2.819, 2.062, 3.014, kReference}, // Urine Sugar Coefficient
}};

// Report 13
constexpr std::array<std::string_view, 5> kNames12{
    HV_TEXT("hv", "Response Ability"), HV_TEXT("hv", "Mental Power"),
    HV_TEXT("hv", "Water Shortage"), HV_TEXT("hv", "Hypoxia"), HV_TEXT("hv", "PH")};
constexpr std::array<ItemRange, 5> kRanges12{{
    {59.786, 65.424, 57.331, 54.347, kFalling},     // Response Ability
    {58.715, 63.213, 56.729, 52.743, kFalling},     // Mental Power
    {33.967, 37.642, 31.265, 28.431, kFalling},     // Water Shortage
    {133.642, 141.476, 126.619, 123.321, kFalling}, // Hypoxia
    {7.35, 7.45, 7.34, 7.46, kReference},           // PH
}};

// Report 14
constexpr std::array<std::string_view, 5> kNames13{
    HV_TEXT("hv", "Heavy Metal"), HV_TEXT("hv", "Stimulating Beverage"),
    HV_TEXT("hv", "Electromagnetic Radiation"), HV_TEXT("hv", "Tobacco / Nicotine"),
    HV_TEXT("hv", "Toxic Pesticide Residue")};
constexpr std::array<ItemRange, 5> kRanges13{{
    {0.103, 0.432, 0.514, 0.659, kRising}, // Heavy Metal
    {0.321, 0.856, 1.097, 1.348, kRising}, // Stimulating Beverage
    {0.204, 0.685, 0.844, 1.094, kRising}, // Electromagnetic Radiation
    {0.115, 0.589, 0.722, 0.893, kRising}, // Tobacco / Nicotine
    {0.097, 0.383, 0.483, 0.6, kRising},   // Toxic Pesticide Residue
}};

// Report 15
constexpr std::array<std::string_view, 19> kNames14{
    HV_TEXT("hv", "Calcium"),   HV_TEXT("hv", "Iron"),       HV_TEXT("hv", "Zinc"),
    HV_TEXT("hv", "Selenium"),  HV_TEXT("hv", "Phosphorus"), HV_TEXT("hv", "Potassium"),
    HV_TEXT("hv", "Magnesium"), HV_TEXT("hv", "Copper"),     HV_TEXT("hv", "Cobalt"),
    HV_TEXT("hv", "Manganese"), HV_TEXT("hv", "Iodine"),     HV_TEXT("hv", "Nickel"),
    HV_TEXT("hv", "Fluorine"),  HV_TEXT("hv", "Molybdenum"), HV_TEXT("hv", "Vanadium"),
    HV_TEXT("hv", "Tin"),       HV_TEXT("hv", "Silicon"),    HV_TEXT("hv", "Strontium"),
    HV_TEXT("hv", "Boron")};
constexpr std::array<ItemRange, 19> kRanges14{{
    {1.219, 3.021, 0.914, 0.64, kFalling},  // Calcium
    {1.151, 1.847, 0.944, 0.758, kFalling}, // Iron
    {1.143, 1.989, 0.906, 0.669, kFalling}, // Zinc
    {0.847, 2.045, 0.618, 0.412, kFalling}, // Selenium
    {1.186, 1.847, 0.937, 0.713, kFalling}, // Phosphorus
    {0.689, 0.987, 0.597, 0.511, kFalling}, // Potassium
    {0.568, 0.992, 0.466, 0.374, kFalling}, // Magnesium
    {0.474, 0.749, 0.405, 0.307, kFalling}, // Copper
    {2.316, 4.638, 1.691, 1.128, kFalling}, // Cobalt
    {0.895, 3.668, 0.707, 0.538, kFalling}, // Manganese
    {1.214, 3.453, 0.911, 0.638, kFalling}, // Iodine
    {2.435, 5.614, 1.997, 1.603, kFalling}, // Nickel
    {1.143, 4.168, 0.88, 0.643, kFalling},  // Fluorine
    {0.433, 0.796, 0.32, 0.215, kFalling},  // Molybdenum
    {1.629, 4.237, 1.287, 0.979, kFalling}, // Vanadium
    {1.201, 3.025, 0.901, 0.631, kFalling}, // Tin
    {1.425, 5.326, 1.169, 0.938, kFalling}, // Silicon
    {1.835, 2.864, 1.495, 1.115, kFalling}, // Strontium
    {1.324, 2.185, 1.083, 0.773, kFalling}, // Boron
}};

// Report 16
constexpr std::array<std::string_view, 3> kNames15{
    HV_TEXT("hv", "Degree of Prostatic Hyperplasia"),
    HV_TEXT("hv", "Degree of Prostatic Calcification"), HV_TEXT("hv", "Prostatitis Syndrome")};
constexpr std::array<ItemRange, 3> kRanges15{{
    {1.023, 3.23, 4.258, 6.549, kRising},  // Degree of Prostatic Hyperplasia
    {2.584, 5.326, 6.094, 7.081, kRising}, // Degree of Prostatic Calcification
    {2.227, 3.629, 4.12, 4.695, kRising},  // Prostatitis Syndrome
}};

// Report 17
constexpr std::array<std::string_view, 3> kNames16{HV_TEXT("hv", "Testosterone"),
                                                   HV_TEXT("hv", "Gonadotropin"),
                                                   HV_TEXT("hv", "Erection Transmitter")};
constexpr std::array<ItemRange, 3> kRanges16{{
    {3.586, 6.128, 2.874, 2.132, kFalling},  // Testosterone
    {4.497, 7.195, 3.553, 2.46, kFalling},   // Gonadotropin
    {8.326, 16.739, 6.578, 5.004, kFalling}, // Erection Transmitter
}};

// Report 18
constexpr std::array<std::string_view, 9> kNames17{HV_TEXT("hv", "Female Hormone"),
                                                   HV_TEXT("hv", "Gonadotropin"),
                                                   HV_TEXT("hv", "Prolactin"),
                                                   HV_TEXT("hv", "Progesterone"),
                                                   HV_TEXT("hv", "Vaginitis coefficient"),
                                                   HV_TEXT("hv", "PID coefficient"),
                                                   HV_TEXT("hv", "Appendicitis coefficient"),
                                                   HV_TEXT("hv", "Cervicitis coefficient"),
                                                   HV_TEXT("hv", "Ovarian cyst coefficient")};
constexpr std::array<ItemRange, 9> kRanges17{{
    {3.296, 8.84, 2.406, 1.605, kFalling},   // Female Hormone
    {4.886, 9.357, 3.86, 2.937, kFalling},   // Gonadotropin
    {3.142, 7.869, 2.357, 1.65, kFalling},   // Prolactin
    {6.818, 16.743, 5.591, 4.486, kFalling}, // Progesterone
    {2.052, 3.462, 3.815, 4.435, kRising},   // Vaginitis coefficient
    {2.274, 4.114, 4.942, 5.807, kRising},   // PID coefficient
    {1.158, 2.352, 2.746, 3.367, kRising},   // Appendicitis coefficient
    {2.153, 3.862, 4.341, 4.956, kRising},   // Cervicitis coefficient
    {2.127, 3.624, 4.148, 4.762, kRising},   // Ovarian cyst coefficient
}};

// Report 19
constexpr std::array<std::string_view, 10> kNames18{
    HV_TEXT("hv", "Skin Free Radical Index"),    HV_TEXT("hv", "Skin Collagen Index"),
    HV_TEXT("hv", "Skin Grease Index"),          HV_TEXT("hv", "Skin Immunity Index"),
    HV_TEXT("hv", "Skin Moisture Index"),        HV_TEXT("hv", "Skin Moisture Loss"),
    HV_TEXT("hv", "Skin Red Blood Trace Index"), HV_TEXT("hv", "Skin Elasticity Index"),
    HV_TEXT("hv", "Skin Melanin Index"),         HV_TEXT("hv", "Skin Horniness Index")};
constexpr std::array<ItemRange, 10> kRanges18{{
    {0.346, 0.972, 1.235, 1.473, kRising},     // Skin Free Radical Index
    {4.572, 6.483, 3.98, 3.426, kFalling},     // Skin Collagen Index
    {14.477, 18.326, 19.789, 21.059, kRising}, // Skin Grease Index
    {1.035, 3.23, 3.779, 4.745, kRising},      // Skin Immunity Index
    {0.124, 0.453, 0.601, 0.756, kRising},     // Skin Moisture Index
    {0.218, 0.549, 0.658, 0.83, kRising},      // Skin Moisture Loss
    {0.232, 0.686, 0.813, 0.976, kRising},     // Skin Red Blood Trace Index
    {2.358, 3.421, 1.986, 1.604, kFalling},    // Skin Elasticity Index
    {0.239, 0.769, 0.992, 1.193, kRising},     // Skin Melanin Index
    {0.158, 0.624, 0.768, 0.903, kRising},     // Skin Horniness Index
}};

// Report 20
constexpr std::array<std::string_view, 7> kNames19{
    HV_TEXT("hv", "Thyroid secretion index"), HV_TEXT("hv", "Parathyroid hormone secretion index"),
    HV_TEXT("hv", "Adrenal glands Index"),    HV_TEXT("hv", "Pituitary secretion index"),
    HV_TEXT("hv", "Pineal secretion index"),  HV_TEXT("hv", "Thymus gland secretion index"),
    HV_TEXT("hv", "Gland secretion index")};
constexpr std::array<ItemRange, 7> kRanges19{{
    {2.954, 5.543, 2.216, 1.551, kFalling}, // Thyroid secretion index
    {2.613, 4.231, 2.143, 1.72, kFalling},  // Parathyroid hormone secretion index
    {2.412, 2.974, 2.271, 2.024, kFalling}, // Adrenal glands Index
    {2.315, 2.782, 2.105, 1.886, kFalling}, // Pituitary secretion index
    {2.429, 3.168, 2.185, 1.801, kFalling}, // Pineal secretion index
    {2.571, 3.926, 2.192, 1.704, kFalling}, // Thymus gland secretion index
    {2.036, 2.834, 1.757, 1.43, kFalling},  // Gland secretion index
}};

// Report 21
constexpr std::array<std::string_view, 9> kNames20{HV_TEXT("hv", "Lymph node Index"),
                                                   HV_TEXT("hv", "Tonsil immune Index"),
                                                   HV_TEXT("hv", "Bone marrow Index"),
                                                   HV_TEXT("hv", "Spleen index"),
                                                   HV_TEXT("hv", "Thymus index"),
                                                   HV_TEXT("hv", "Immunoglobulin index"),
                                                   HV_TEXT("hv", "Respiratory immune Index"),
                                                   HV_TEXT("hv", "Gastrointestinal immune Index"),
                                                   HV_TEXT("hv", "Mucosa immune Index")};
constexpr std::array<ItemRange, 9> kRanges20{{
    {0.153, 0.469, 0.589, 0.693, kRising},  // Lymph node Index
    {0.097, 0.356, 0.075, 0.055, kFalling}, // Tonsil immune Index
    {0.582, 1.269, 0.425, 0.284, kFalling}, // Bone marrow Index
    {1.057, 1.766, 0.835, 0.635, kFalling}, // Spleen index
    {0.376, 0.692, 0.288, 0.203, kFalling}, // Thymus index
    {3.015, 4.167, 2.612, 2.14, kFalling},  // Immunoglobulin index
    {3.781, 5.232, 3.172, 2.621, kFalling}, // Respiratory immune Index
    {4.283, 6.562, 3.577, 2.916, kFalling}, // Gastrointestinal immune Index
    {4.159, 5.738, 3.559, 3.038, kFalling}, // Mucosa immune Index
}};

// Report 22
constexpr std::array<std::string_view, 5> kNames21{
    HV_TEXT("hv", "Hyperplasia of mammary glands coefficient"),
    HV_TEXT("hv", "Acute mastitis coefficient"), HV_TEXT("hv", "Chronic mastitis coefficient"),
    HV_TEXT("hv", "Endocrine dyscrasia coefficient"),
    HV_TEXT("hv", "Fibroadenoma of breast coefficient")};
constexpr std::array<ItemRange, 5> kRanges21{{
    {0.168, 0.532, 0.623, 0.783, kRising}, // Hyperplasia of mammary glands coefficient
    {0.236, 0.507, 0.629, 0.756, kRising}, // Acute mastitis coefficient
    {0.427, 0.763, 0.874, 1.049, kRising}, // Chronic mastitis coefficient
    {0.342, 0.716, 0.821, 0.956, kRising}, // Endocrine dyscrasia coefficient
    {0.153, 0.426, 0.522, 0.634, kRising}, // Fibroadenoma of breast coefficient
}};

// Report 23
constexpr std::array<std::string_view, 10> kNames22{
    HV_TEXT("hv", "Vitamin A"),  HV_TEXT("hv", "Vitamin B1"), HV_TEXT("hv", "Vitamin B2"),
    HV_TEXT("hv", "Vitamin B3"), HV_TEXT("hv", "Vitamin B6"), HV_TEXT("hv", "Vitamin B12"),
    HV_TEXT("hv", "Vitamin C"),  HV_TEXT("hv", "Vitamin D3"), HV_TEXT("hv", "Vitamin E"),
    HV_TEXT("hv", "Vitamin K")};
constexpr std::array<ItemRange, 10> kRanges22{{
    {0.346, 0.401, 0.321, 0.295, kFalling},    // Vitamin A
    {4.891, 5.147, 4.807, 4.674, kFalling},    // Vitamin B1
    {1.274, 1.638, 1.172, 1.041, kFalling},    // Vitamin B2
    {14.477, 21.749, 11.932, 9.587, kFalling}, // Vitamin B3
    {0.824, 1.338, 0.634, 0.463, kFalling},    // Vitamin B6
    {6.428, 7.351, 6.142, 5.874, kFalling},    // Vitamin B12
    {4.543, 5.023, 4.361, 4.203, kFalling},    // Vitamin C
    {5.327, 7.109, 4.882, 4.098, kFalling},    // Vitamin D3
    {4.826, 6.013, 4.292, 3.734, kFalling},    // Vitamin E
    {0.717, 1.486, 0.552, 0.404, kFalling},    // Vitamin K
}};

// Report 24
constexpr std::array<std::string_view, 10> kNames23{
    HV_TEXT("hv", "Lysine"),     HV_TEXT("hv", "Tryptophan"), HV_TEXT("hv", "Phenylalanine"),
    HV_TEXT("hv", "Methionine"), HV_TEXT("hv", "Threonine"),  HV_TEXT("hv", "Isoleucine"),
    HV_TEXT("hv", "Leucine"),    HV_TEXT("hv", "Valine"),     HV_TEXT("hv", "Histidine"),
    HV_TEXT("hv", "Arginine")};
constexpr std::array<ItemRange, 10> kRanges23{{
    {0.253, 0.659, 0.793, 1.004, kRising}, // Lysine
    {2.374, 3.709, 4.083, 4.564, kRising}, // Tryptophan
    {1.287, 1.795, 1.973, 2.181, kRising}, // Phenylalanine
    {0.731, 1.307, 1.549, 1.768, kRising}, // Methionine
    {0.474, 0.749, 0.834, 0.914, kRising}, // Threonine
    {2.462, 3.631, 4.075, 4.461, kRising}, // Isoleucine
    {1.794, 2.482, 2.654, 2.957, kRising}, // Leucine
    {2.215, 2.719, 2.946, 3.183, kRising}, // Valine
    {2.426, 3.015, 3.209, 3.515, kRising}, // Histidine
    {0.708, 0.947, 1.014, 1.1, kRising},   // Arginine
}};

// Report 25
constexpr std::array<std::string_view, 7> kNames24{
    HV_TEXT("hv", "Lead"),     HV_TEXT("hv", "Mercury"), HV_TEXT("hv", "Cadmium"),
    HV_TEXT("hv", "Chromium"), HV_TEXT("hv", "Arsenic"), HV_TEXT("hv", "Antimony"),
    HV_TEXT("hv", "Thallium")};
constexpr std::array<ItemRange, 7> kRanges24{{
    {0.052, 0.643, 0.808, 1.021, kRising}, // Lead
    {0.037, 0.285, 0.372, 0.474, kRising}, // Mercury
    {0.029, 0.174, 0.235, 0.29, kRising},  // Cadmium
    {0.126, 0.367, 0.442, 0.512, kRising}, // Chromium
    {0.015, 0.147, 0.197, 0.241, kRising}, // Arsenic
    {0.021, 0.175, 0.214, 0.282, kRising}, // Antimony
    {0.012, 0.083, 0.115, 0.148, kRising}, // Thallium
}};

// Report 26
constexpr std::array<std::string_view, 16> kNames25{HV_TEXT("hv", "Bacterial allergy"),
                                                    HV_TEXT("hv", "Antibiotics"),
                                                    HV_TEXT("hv", "Heterologous serum"),
                                                    HV_TEXT("hv", "Cain mixture"),
                                                    HV_TEXT("hv", "Epoxy"),
                                                    HV_TEXT("hv", "Quinoline mix"),
                                                    HV_TEXT("hv", "Microbial infection"),
                                                    HV_TEXT("hv", "Ionizing radiation"),
                                                    HV_TEXT("hv", "Potassium dichromate"),
                                                    HV_TEXT("hv", "Kaba mixture"),
                                                    HV_TEXT("hv", "Animal hair"),
                                                    HV_TEXT("hv", "Paint"),
                                                    HV_TEXT("hv", "UV"),
                                                    HV_TEXT("hv", "Formaldehyde"),
                                                    HV_TEXT("hv", "Lanolin alcohol"),
                                                    HV_TEXT("hv", "Chloride")};
constexpr std::array<ItemRange, 16> kRanges25{{
    {0.124, 0.453, 0.568, 0.703, kRising}, // Bacterial allergy
    {0.061, 0.33, 0.443, 0.545, kRising},  // Antibiotics
    {0.142, 0.387, 0.463, 0.534, kRising}, // Heterologous serum
    {0.063, 0.324, 0.423, 0.509, kRising}, // Cain mixture
    {0.088, 0.348, 0.413, 0.527, kRising}, // Epoxy
    {0.047, 0.359, 0.499, 0.646, kRising}, // Quinoline mix
    {0.163, 0.421, 0.506, 0.64, kRising},  // Microbial infection
    {0.072, 0.269, 0.324, 0.395, kRising}, // Ionizing radiation
    {0.053, 0.347, 0.45, 0.571, kRising},  // Potassium dichromate
    {0.094, 0.378, 0.497, 0.605, kRising}, // Kaba mixture
    {0.135, 0.446, 0.542, 0.632, kRising}, // Animal hair
    {0.077, 0.362, 0.47, 0.564, kRising},  // Paint
    {0.121, 0.413, 0.486, 0.614, kRising}, // UV
    {0.059, 0.325, 0.445, 0.57, kRising},  // Formaldehyde
    {0.066, 0.311, 0.392, 0.519, kRising}, // Lanolin alcohol
    {0.082, 0.372, 0.453, 0.557, kRising}, // Chloride
}};

// Report 27
constexpr std::array<std::string_view, 8> kNames26{
    HV_TEXT("hv", "Orbicularis muscle hypertrophy (eye index)"),
    HV_TEXT("hv", "Collagen wrinkle eye"),
    HV_TEXT("hv", "Skin pigmentation (dark circles index)"),
    HV_TEXT("hv", "Lymphatic obstruction"),
    HV_TEXT("hv", "Relaxation under the vertical"),
    HV_TEXT("hv", "Edema"),
    HV_TEXT("hv", "Eye cell activity"),
    HV_TEXT("hv", "Visual fatigue")};
constexpr std::array<ItemRange, 8> kRanges26{{
    {0.406, 0.809, 0.978, 1.131, kRising},  // Orbicularis muscle hypertrophy (eye index)
    {4.267, 5.318, 3.941, 3.636, kFalling}, // Collagen wrinkle eye
    {0.286, 0.538, 0.634, 0.717, kRising},  // Skin pigmentation (dark circles index)
    {0.327, 0.594, 0.661, 0.778, kRising},  // Lymphatic obstruction
    {0.241, 0.589, 0.746, 0.91, kRising},   // Relaxation under the vertical
    {0.158, 0.496, 0.608, 0.784, kRising},  // Edema
    {0.372, 0.726, 0.825, 0.952, kRising},  // Eye cell activity
    {2.954, 4.328, 4.809, 5.372, kRising},  // Visual fatigue
}};

// Report 28
constexpr std::array<std::string_view, 5> kNames27{
    HV_TEXT("hv", "Tolerance function"), HV_TEXT("hv", "Lipid metabolism"),
    HV_TEXT("hv", "Brown adipose tissue function"), HV_TEXT("hv", "Sleep Apnea"),
    HV_TEXT("hv", "High insulin")};
constexpr std::array<ItemRange, 5> kRanges27{{
    {0.513, 1.186, 1.395, 1.59, kRising},   // Tolerance function
    {1.992, 3.713, 1.574, 1.198, kFalling}, // Lipid metabolism
    {2.359, 3.174, 2.155, 1.796, kFalling}, // Brown adipose tissue function
    {0.148, 0.429, 0.555, 0.687, kRising},  // Sleep Apnea
    {0.628, 0.957, 1.066, 1.237, kRising},  // High insulin
}};

// Report 29
constexpr std::array<std::string_view, 5> kNames28{
    HV_TEXT("hv", "Bone alkaline phosphatase"), HV_TEXT("hv", "Osteocalcin"),
    HV_TEXT("hv", "Status of long bone healing"),
    HV_TEXT("hv", "Short bone cartilage healing situation"), HV_TEXT("hv", "Epiphyseal line")};
constexpr std::array<ItemRange, 5> kRanges28{{
    {1.342, 1.968, 1.104, 0.897, kFalling}, // Bone alkaline phosphatase
    {2.218, 2.946, 2.036, 1.716, kFalling}, // Osteocalcin
    {3.462, 4.589, 2.955, 2.425, kFalling}, // Status of long bone healing
    {3.356, 4.272, 3.054, 2.578, kFalling}, // Short bone cartilage healing situation
    {0.831, 1.157, 0.74, 0.623, kFalling},  // Epiphyseal line
}};

// Report 30
constexpr std::array<std::string_view, 6> kNames29{
    HV_TEXT("hv", "Nicotinamide"), HV_TEXT("hv", "Biotin"),       HV_TEXT("hv", "Pantothenic acid"),
    HV_TEXT("hv", "Folic acid"),   HV_TEXT("hv", "Coenzyme Q10"), HV_TEXT("hv", "Glutathione")};
constexpr std::array<ItemRange, 6> kRanges29{{
    {2.071, 3.419, 1.734, 1.268, kFalling}, // Nicotinamide
    {1.214, 1.634, 1.025, 0.828, kFalling}, // Biotin
    {1.923, 2.758, 1.647, 1.249, kFalling}, // Pantothenic acid
    {1.148, 1.564, 1.032, 0.882, kFalling}, // Folic acid
    {0.921, 1.524, 0.728, 0.554, kFalling}, // Coenzyme Q10
    {0.575, 0.928, 0.431, 0.302, kFalling}, // Glutathione
}};

// Report 31
constexpr std::array<std::string_view, 5> kNames30{
    HV_TEXT("hv", "Semen volume"), HV_TEXT("hv", "PH"), HV_TEXT("hv", "Liquefying time"),
    HV_TEXT("hv", "Number of sperms"), HV_TEXT("hv", "Sperm motility rate")};
constexpr std::array<ItemRange, 5> kRanges30{{
    {2.014, 5.863, 1.651, 1.325, kFalling},     // Semen volume
    {7.203, 7.987, 6.944, 6.536, kFalling},     // PH
    {12.504, 29.387, 34.114, 40.192, kRising},  // Liquefying time
    {21.236, 59.753, 16.776, 12.762, kFalling}, // Number of sperms
    {0.502, 0.836, 0.377, 0.264, kFalling},     // Sperm motility rate
}};

// Report 32
constexpr std::array<std::string_view, 4> kNames31{
    HV_TEXT("hv", "Beta hormone"), HV_TEXT("hv", "Reflect protein"), HV_TEXT("hv", "Fibrinogen"),
    HV_TEXT("hv", "Sedimentation rate")};
constexpr std::array<ItemRange, 4> kRanges31{{
    {0.517, 0.829, 0.414, 0.307, kFalling}, // Beta hormone
    {2.136, 3.417, 1.777, 1.316, kFalling}, // Reflect protein
    {2.013, 4.012, 4.712, 5.532, kRising},  // Fibrinogen
    {0.321, 0.762, 0.947, 1.115, kRising},  // Sedimentation rate
}};

// Report 33
constexpr std::array<std::string_view, 7> kNames32{
    HV_TEXT("hv", "Blood viscosity"),
    HV_TEXT("hv", "Total cholesterol(TC)"),
    HV_TEXT("hv", "Triglyceride(TG)"),
    HV_TEXT("hv", "High-density lipoprotein(HDL-C)"),
    HV_TEXT("hv", "Low-density lipoprotein(LDL-C)"),
    HV_TEXT("hv", "Meutral fat(MB)"),
    HV_TEXT("hv", "Circulating immune complex(CIC)")};
constexpr std::array<ItemRange, 7> kRanges32{{
    {52.136, 63.852, 67.132, 71.35, kRising},   // Blood viscosity
    {3.106, 5.184, 2.454, 1.867, kFalling},     // Total cholesterol(TC)
    {0.563, 1.681, 2.151, 2.576, kRising},      // Triglyceride(TG)
    {1.082, 1.931, 0.887, 0.712, kFalling},     // High-density lipoprotein(HDL-C)
    {1.547, 3.124, 3.723, 4.243, kRising},      // Low-density lipoprotein(LDL-C)
    {2.105, 3.752, 4.164, 4.889, kRising},      // Meutral fat(MB)
    {13.562, 17.396, 11.837, 10.035, kFalling}, // Circulating immune complex(CIC)
}};

// Report 34
constexpr std::array<std::string_view, 16> kNames33{
    HV_TEXT("hv", "Hand Tai Yin Lung Meridian"),
    HV_TEXT("hv", "Hand Yangming Large Intestine Meridian"),
    HV_TEXT("hv", "Foot Yangming Stomach Meridian"),
    HV_TEXT("hv", "Foot Tai Yin Lung Meridian"),
    HV_TEXT("hv", "Hand Shao Yin Heart Sutra"),
    HV_TEXT("hv", "Hand the small intestine by the sun"),
    HV_TEXT("hv", "Bladder full sun"),
    HV_TEXT("hv", "Foot Shao Yin Kidney"),
    HV_TEXT("hv", "Pericardium by"),
    HV_TEXT("hv", "Hand-Shaoyang triple burner"),
    HV_TEXT("hv", "Foot Gallbladder"),
    HV_TEXT("hv", "Foot Jue Yin Liver"),
    HV_TEXT("hv", "Jen mai"),
    HV_TEXT("hv", "Governor meridian"),
    HV_TEXT("hv", "Vital meridian"),
    HV_TEXT("hv", "Tai mai")};
constexpr std::array<ItemRange, 16> kRanges33{{
    {0.546, 0.916, 1.046, 1.198, kRising}, // Hand Tai Yin Lung Meridian
    {0.613, 0.962, 1.109, 1.242, kRising}, // Hand Yangming Large Intestine Meridian
    {0.587, 0.874, 0.963, 1.046, kRising}, // Foot Yangming Stomach Meridian
    {0.552, 0.938, 1.085, 1.212, kRising}, // Foot Tai Yin Lung Meridian
    {0.604, 0.987, 1.083, 1.252, kRising}, // Hand Shao Yin Heart Sutra
    {0.571, 0.903, 1.052, 1.208, kRising}, // Hand the small intestine by the sun
    {0.628, 0.951, 1.058, 1.226, kRising}, // Bladder full sun
    {0.536, 0.889, 0.988, 1.115, kRising}, // Foot Shao Yin Kidney
    {0.594, 0.926, 1.042, 1.178, kRising}, // Pericardium by
    {0.563, 0.947, 1.108, 1.254, kRising}, // Hand-Shaoyang triple burner
    {0.611, 0.978, 1.092, 1.198, kRising}, // Foot Gallbladder
    {0.549, 0.892, 1.022, 1.135, kRising}, // Foot Jue Yin Liver
    {0.582, 0.935, 1.023, 1.178, kRising}, // Jen mai
    {0.617, 0.969, 1.127, 1.292, kRising}, // Governor meridian
    {0.558, 0.913, 1.03, 1.215, kRising},  // Vital meridian
    {0.596, 0.957, 1.058, 1.188, kRising}, // Tai mai
}};

// Report 35
constexpr std::array<std::string_view, 9> kNames34{
    HV_TEXT("hv", "Stroke index"),
    HV_TEXT("hv", "Stroke volume(SV)"),
    HV_TEXT("hv", "Heart peripheral resistance(TRR)"),
    HV_TEXT("hv", "Vascular resistance"),
    HV_TEXT("hv", "Blood vessel elasticity(AC)"),
    HV_TEXT("hv", "Pulse wave coefficient K"),
    HV_TEXT("hv", "Cerebrovascular blood oxygen saturation(Sa)"),
    HV_TEXT("hv", "Cerebrovascular blood oxygen volume(CaCO2)"),
    HV_TEXT("hv", "Cerebrovascular blood oxygen presure(PaO2)")};
constexpr std::array<ItemRange, 9> kRanges34{{
    {34.573, 51.213, 27.584, 21.261, kFalling},  // Stroke index
    {61.364, 89.451, 98.158, 106.303, kRising},  // Stroke volume(SV)
    {1.036, 1.581, 1.788, 1.968, kRising},       // Heart peripheral resistance(TRR)
    {0.412, 0.953, 1.088, 1.326, kRising},       // Vascular resistance
    {1.024, 1.579, 0.809, 0.615, kFalling},      // Blood vessel elasticity(AC)
    {0.302, 0.496, 0.56, 0.661, kRising},        // Pulse wave coefficient K
    {0.912, 0.958, 0.971, 0.987, kRising},       // Cerebrovascular blood oxygen saturation(Sa)
    {17.426, 20.312, 16.416, 15.233, kFalling},  // Cerebrovascular blood oxygen volume(CaCO2)
    {83.241, 98.652, 105.125, 110.981, kRising}, // Cerebrovascular blood oxygen presure(PaO2)
}};

// Report 36
constexpr std::array<std::string_view, 14> kNames35{HV_TEXT("hv", "Eye"),
                                                    HV_TEXT("hv", "Tooth"),
                                                    HV_TEXT("hv", "Hair and skin"),
                                                    HV_TEXT("hv", "Endocrine system"),
                                                    HV_TEXT("hv", "Circulatory system"),
                                                    HV_TEXT("hv", "Digestive system"),
                                                    HV_TEXT("hv", "Immune system"),
                                                    HV_TEXT("hv", "Motion systems"),
                                                    HV_TEXT("hv", "Muscle Tissue"),
                                                    HV_TEXT("hv", "Fat Metabolism"),
                                                    HV_TEXT("hv", "Detoxification and metabolism"),
                                                    HV_TEXT("hv", "Reproductive system"),
                                                    HV_TEXT("hv", "Nervous system"),
                                                    HV_TEXT("hv", "Skeleton")};
constexpr std::array<ItemRange, 14> kRanges35{{
    {6.352, 7.245, 6.075, 5.816, kFalling}, // Eye
    {6.115, 7.026, 5.769, 5.468, kFalling}, // Tooth
    {4.429, 6.213, 3.983, 3.198, kFalling}, // Hair and skin
    {4.126, 5.873, 3.34, 2.56, kFalling},   // Endocrine system
    {4.538, 6.018, 4.05, 3.28, kFalling},   // Circulatory system
    {4.773, 6.291, 4.348, 3.802, kFalling}, // Digestive system
    {3.956, 5.427, 3.441, 2.838, kFalling}, // Immune system
    {4.354, 5.922, 3.695, 3.099, kFalling}, // Motion systems
    {4.681, 6.112, 4.237, 3.822, kFalling}, // Muscle Tissue
    {3.742, 5.314, 3.145, 2.626, kFalling}, // Fat Metabolism
    {4.237, 5.786, 3.85, 3.168, kFalling},  // Detoxification and metabolism
    {3.318, 4.875, 2.617, 1.93, kFalling},  // Reproductive system
    {4.465, 5.987, 3.963, 3.172, kFalling}, // Nervous system
    {5.163, 6.742, 4.721, 4.153, kFalling}, // Skeleton
}};

// Report 37
constexpr std::array<std::string_view, 4> kNames36{
    HV_TEXT("hv", "Large intestine peristalsis function coefficient"),
    HV_TEXT("hv", "Colonic absorption coefficient"),
    HV_TEXT("hv", "Intestinal bacteria coefficient"),
    HV_TEXT("hv", "Intraluminal pressure coefficient")};
constexpr std::array<ItemRange, 4> kRanges36{{
    {4.572, 5.941, 4.052, 3.6, kFalling},   // Large intestine peristalsis function coefficient
    {3.296, 4.774, 2.927, 2.277, kFalling}, // Colonic absorption coefficient
    {1.753, 2.926, 1.385, 1.054, kFalling}, // Intestinal bacteria coefficient
    {1.208, 1.863, 2.079, 2.42, kRising},   // Intraluminal pressure coefficient
}};

// Report 38
constexpr std::array<std::string_view, 4> kNames37{
    HV_TEXT("hv", "Free thyroxine (FT4)"), HV_TEXT("hv", "Thyroglobulin"),
    HV_TEXT("hv", "Anti-thyroglobulin antibodies"), HV_TEXT("hv", "Three triiodothyronine (T3)")};
constexpr std::array<ItemRange, 4> kRanges37{{
    {0.983, 1.637, 1.801, 2.089, kRising},  // Free thyroxine (FT4)
    {1.273, 2.368, 2.861, 3.376, kRising},  // Thyroglobulin
    {1.426, 2.327, 1.129, 0.808, kFalling}, // Anti-thyroglobulin antibodies
    {0.882, 1.324, 1.448, 1.607, kRising},  // Three triiodothyronine (T3)
}};

// Report 39
constexpr std::array<std::string_view, 4> kNames38{
    HV_TEXT("hv", "An oxygen-hydroxy phenyl ethanol"), HV_TEXT("hv", "GE neurotransmitters"),
    HV_TEXT("hv", "Vanilloid"), HV_TEXT("hv", "Creatine hormone")};
constexpr std::array<ItemRange, 4> kRanges38{{
    {0.433, 0.796, 0.342, 0.26, kFalling},  // An oxygen-hydroxy phenyl ethanol
    {0.617, 0.956, 0.505, 0.366, kFalling}, // GE neurotransmitters
    {1.247, 1.867, 1.073, 0.871, kFalling}, // Vanilloid
    {0.329, 0.582, 0.671, 0.775, kRising},  // Creatine hormone
}};
constexpr std::array<int, kReportSlotCount> kItemCounts{
    15, 5, 5,  5,  3, 4,  4, 5, 4, 5, 5, 3, 5, 5,  19, 3,  3, 9, 10, 7,
    9,  5, 10, 10, 7, 16, 8, 5, 5, 6, 5, 4, 7, 16, 9,  14, 4, 4, 4,  0};

// Indexed by slot; the text-valued and body-composition slots have no entry.
constexpr std::array<ReportItems, kReportSlotCount> kReports{{
    {kNames00, kRanges00},
    {kNames01, kRanges01},
    {kNames02, kRanges02},
    {kNames03, kRanges03},
    {kNames04, kRanges04},
    {kNames05, kRanges05},
    {kNames06, kRanges06},
    {kNames07, kRanges07},
    {},
    {kNames09, kRanges09},
    {kNames10, kRanges10},
    {kNames11, kRanges11},
    {kNames12, kRanges12},
    {kNames13, kRanges13},
    {kNames14, kRanges14},
    {kNames15, kRanges15},
    {kNames16, kRanges16},
    {kNames17, kRanges17},
    {kNames18, kRanges18},
    {kNames19, kRanges19},
    {kNames20, kRanges20},
    {kNames21, kRanges21},
    {kNames22, kRanges22},
    {kNames23, kRanges23},
    {kNames24, kRanges24},
    {kNames25, kRanges25},
    {kNames26, kRanges26},
    {kNames27, kRanges27},
    {kNames28, kRanges28},
    {kNames29, kRanges29},
    {kNames30, kRanges30},
    {kNames31, kRanges31},
    {kNames32, kRanges32},
    {kNames33, kRanges33},
    {kNames34, kRanges34},
    {kNames35, kRanges35},
    {kNames36, kRanges36},
    {kNames37, kRanges37},
    {kNames38, kRanges38},
    {},
}};

constexpr bool TablesMatchCounts() {
    for (std::size_t slot = 0; slot < kReports.size(); ++slot) {
        const auto count = static_cast<std::size_t>(kItemCounts[slot]);
        const bool hasItems = slot != kTextReportSlot && slot != kBodyCompositionSlot;
        const std::size_t expected = hasItems ? count : 0;
        if (kReports[slot].names.size() != expected || kReports[slot].ranges.size() != expected)
            return false;
    }
    return true;
}
static_assert(TablesMatchCounts(), "every numeric report lists as many names and records as "
                                   "its item count");

bool IsSlot(int slot) {
    return slot >= 0 && slot < kReportSlotCount;
}

} // namespace

bool GetReportItems(int slot, ReportItems& items) {
    if (!IsSlot(slot) || slot == kTextReportSlot || slot == kBodyCompositionSlot)
        return false;
    items = kReports[static_cast<std::size_t>(slot)];
    return true;
}

int ItemCount(int slot) {
    return IsSlot(slot) ? kItemCounts[static_cast<std::size_t>(slot)] : 0;
}

int ReportNumber(int slot) {
    return slot == kBodyCompositionSlot ? 99 : slot + 1;
}

int ReferenceLabelBase(int slot, int item) {
    if (slot == kBasicConditionSlot && item == 5)
        return 10; // "PH": Normal, Acid, Alkaline
    if ((slot == kGallbladderSlot && item == 5) || (slot == kBloodSugarSlot && item == 3))
        return 7; // Health Scope, Negative, Positive
    return 4;     // Health Scope, Reduction, Increase
}

const std::array<TextItem, 4> TextReportItems{{
    {HV_TEXT("hv", "Lumbar Fiber Protruding Dimension"), HV_TEXT("hv", "No Direction")},
    {HV_TEXT("hv", "Adhesion Degree of Shoulder Muscle"), "< u0.2"},
    {HV_TEXT("hv", "Limbs Circulation Limit"), "+"},
    {HV_TEXT("hv", "Age of Ligament"), "10%-40%"},
}};

const std::array<std::string_view, 13> GradeLabels{HV_TEXT("hv", "Normal(-)"),
                                                   HV_TEXT("hv", "Mildly Abnormal(+)"),
                                                   HV_TEXT("hv", "Moderately Abnormal(++)"),
                                                   HV_TEXT("hv", "Severely Abnormal(+++)"),
                                                   HV_TEXT("hv", "Health Scope"),
                                                   HV_TEXT("hv", "Reduction"),
                                                   HV_TEXT("hv", "Increase"),
                                                   HV_TEXT("hv", "Health Scope"),
                                                   HV_TEXT("hv", "Negative"),
                                                   HV_TEXT("hv", "Positive"),
                                                   HV_TEXT("hv", "Normal"),
                                                   HV_TEXT("hv", "Acid"),
                                                   HV_TEXT("hv", "Alkaline")};

const std::array<std::string_view, 4> GradeColors{"#339966", "#0000FF", "#FF6600", "#FF0000"};

} // namespace hv
