/*
 * Derives the stored body-composition values from height, weight, sex and age, turns stored values
 * back into the marks of the integrated assessment, and chooses the values for a new test's row.
 * ParseBodyMeasures checks the typed measures. FrameOf turns them into ratios against the standard
 * weight and an average height. ComputeBodyComposition draws part of its values from the shared
 * generator in rng, so NewBodyCompositionRow seeds it from the clock just before computing.
 * Columns are numbered from 1, as in Value01 .. Value28, while the vectors are indexed from 0.
 */
#include "analysis/BodyComposition.h"

#include "analysis/Catalogue.h"
#include "analysis/ReportValues.h"
#include "common/Random.h"
#include "persons/BodyClasses.h"

#include <cmath>

namespace hv {
namespace {

constexpr int kLargestMeasure = 9999;

// Height or weight as the person editor reads them (leading digits, "170cm" is 170); -1
// unless the number is in 1..9999.
int ParseMeasure(std::string_view text) {
    const int value = ParseLeadingInteger(text);
    return value >= 1 && value <= kLargestMeasure ? value : -1;
}

// Ratios and fat-share bounds used by both the computation and the assessment. heightRatio
// compares the height with 169 cm for a man or 158 cm for a woman, and weightRatio compares the
// weight with StandardWeight.
struct Frame {
    double standard;    // S
    double heightRatio; // hr
    double weightRatio; // wr
    double fatLow;
    double fatHigh;
    double fatStandard; // f
};

Frame FrameOf(const BodyMeasures& m) {
    Frame f{};
    f.standard = StandardWeight(m);
    f.heightRatio = m.height / (m.female ? 158.0 : 169.0);
    f.weightRatio = m.weight / f.standard;
    f.fatLow = m.female ? 0.17 : 0.14;
    f.fatHigh = m.female ? 0.24 : 0.20;
    f.fatStandard = m.female ? 0.20 : 0.17;
    return f;
}

int Trunc(double v) {
    return static_cast<int>(std::trunc(v));
}

// Muscle volume against 40% of the weight. Inside 0.9..1.1 the ratio is kept as it is. Outside
// that window it is replaced by a random value in hundredths, starting at 1.10 when high or at
// 0.75 when low, over the truncated hundredths of the span.
double MuscleBarRatio(double muscle, int weight) {
    const double x = muscle / (weight * 0.4);
    if (x > 1.1)
        return 1.10 + (rng::Next() % Trunc((1.25 - 1.1) * 100)) / 100.0;
    if (x < 0.9)
        return 0.75 + (rng::Next() % Trunc((0.9 - 0.75) * 100)) / 100.0;
    return x;
}

// Range of the body form score: 60..70 when either ratio leaves its outer window (height 0.9..1.1,
// weight 0.8..1.2), 85..95 when both lie in the inner window (0.95..1.05 and 0.9..1.1), otherwise
// 70..85. Example: a man of 170 cm and 63 kg has hr about 1.006 and wr 1.0, so he gets 85..95.
void ScoreBand(const Frame& f, int& lo, int& hi) {
    const double hr = f.heightRatio, wr = f.weightRatio;
    if (hr < 0.9 || hr > 1.1 || wr < 0.8 || wr > 1.2) {
        lo = 60, hi = 70;
    } else if (hr >= 0.95 && hr <= 1.05 && wr >= 0.9 && wr <= 1.1) {
        lo = 85, hi = 95;
    } else {
        lo = 70, hi = 85;
    }
}

enum class Level { Low, In, High };

// The bounds themselves count as In: 0.9 and 1.1 are In, while 0.89 is Low.
Level LevelOf(double ratio) {
    if (ratio < 0.9)
        return Level::Low;
    return ratio > 1.1 ? Level::High : Level::In;
}

// column is 1-based; a column beyond the stored row reads as 0.0, which LevelOf then reports as
// Low.
double Stored(const std::vector<DbValue>& stored, int column) {
    const auto k = static_cast<std::size_t>(column - 1);
    return k < stored.size() ? stored[k].AsDouble() : 0.0;
}

// A non-breaking space, so an unmarked HTML cell still holds content.
const char* Mark(bool on) {
    return on ? "#" : "&nbsp;";
}

} // namespace

bool ParseBodyMeasures(std::string_view heightText, std::string_view weightText, bool female,
                       int age, BodyMeasures& measures) {
    const int height = ParseMeasure(heightText);
    const int weight = ParseMeasure(weightText);
    // Example: a man of 80 cm is rejected because his standard weight would be 0 and the ratios
    // divide by it; at 81 cm it is 0.7 kg.
    if (height < 0 || weight < 0 || height <= (female ? 70 : 80))
        return false;
    measures = {height, weight, female, age, std::string(heightText), std::string(weightText)};
    return true;
}

double StandardWeight(const BodyMeasures& m) {
    return m.female ? (m.height - 70) * 0.6 : (m.height - 80) * 0.7;
}

std::vector<DbValue> ComputeBodyComposition(const BodyMeasures& m) {
    const Frame f = FrameOf(m);
    const int W = m.weight, H = m.height;
    // One extra slot, so that v[n] holds column n; v[0] is dropped when the values are copied out.
    std::vector<double> v(kBodyCompositionColumns + 1, 0.0); // v[1] .. v[28]
    v[1] = W * 0.39;
    v[2] = W * 0.21;
    // Inorganic substance is 6.12% of the weight, truncated to hundredths: 63 kg gives 385.56, cut
    // to 385, so 3.85.
    v[4] = std::trunc(W * 6.12) / 100;
    // The fat share is drawn in whole percents from fatLow upwards, staying below fatHigh. It must
    // be drawn before protein, because protein takes whatever weight is left.
    const int k = rng::Next() % Trunc((f.fatHigh - f.fatLow) * 100);
    v[5] = (f.fatLow + k / 100.0) * W;
    // Protein is the remainder, so the five parts add back up to the weight, up to the truncation.
    v[3] = std::trunc((W - v[1] - v[2] - v[4] - v[5]) * 100) / 100;
    v[6] = v[2] + v[1];
    v[7] = v[6] + v[3];
    v[8] = v[7] + v[4];
    // Bar widths in pixels: a ratio of exactly 1.0 gives 200 here, and 0.8 gives 0. Columns 11 to
    // 13 are scaled the same way, so their standard value also gives 200.
    v[10] = f.heightRatio * 1000 - 800;
    v[11] = f.weightRatio * 500 - 300;
    const double x = MuscleBarRatio(v[7], W);
    v[13] = (std::trunc(100 * v[5] / (W * f.fatStandard)) - 20) * 2.5;
    // Fat percentage to one decimal: 10.2 kg of 60 kg is 170 after truncation, so 17.0.
    v[14] = std::trunc(v[5] * 1000 / W) / 10;
    v[15] = (rng::Next() % 15) / 100.0 + 0.85;
    // The integer division before the final /10 keeps one decimal of the BMI: 63 kg at 170 cm is
    // 6300000 / 28900 = 217, so 21.7.
    v[17] = ((W * 100000) / (H * H)) / 10.0;
    v[19] = (rng::Next() % 500) / 100.0 + 35.0;
    const int target = Trunc(f.standard);
    // Positive when the person is under the target. A gain is split 45% fat and 55% muscle, while
    // a loss goes wholly to fat and muscle stays 0. Example: target 63 and weight 60 give 3, so
    // 1.35 and 1.65; weight 70 gives -7 and 0.
    const int control = target - W;
    v[26] = control > 0 ? control * 0.45 : control;
    v[27] = control > 0 ? control - control * 0.45 : 0.0;
    int lo2 = 0, hi2 = 0;
    ScoreBand(f, lo2, hi2);
    // Score in tenths from lo2 up to just below hi2: the range 85..95 gives 85.0 .. 94.9.
    v[28] = lo2 + (rng::Next() % ((hi2 - lo2) * 10)) / 10.0;

    // Drops v[0] so that Value01 sits at index 0. The set calls below then store whole numbers in
    // columns 9, 12, 16, 18, 24 and 25. Column 16 is 60 kg against 63 as 95, and column 18 is the
    // Harris-Benedict basal metabolism truncated (a man of 63 kg, 170 cm and 30 years gets 1579).
    std::vector<DbValue> values(v.begin() + 1, v.end());
    const auto set = [&](int column, DbValue value) {
        values[static_cast<std::size_t>(column - 1)] = std::move(value);
    };
    set(9, W);
    set(12, (Trunc(100 * x) - 60) * 5);
    set(16, Trunc(W * 100 / f.standard));
    set(18, m.female ? Trunc(665.1 + 9.56 * W + 1.85 * H - 4.68 * m.age)
                     : Trunc(66.47 + 13.75 * W + 5 * H - 6.76 * m.age));
    // Columns 20 to 23 are stored as empty values.
    for (int column = 20; column <= 23; ++column)
        set(column, DbValue());
    set(24, target);
    set(25, control);
    return values;
}

std::array<std::string, 18> AssessmentCells(const std::vector<DbValue>& stored,
                                            const BodyMeasures& m) {
    // Each row's ratio is compared with 0.9..1.1 by LevelOf: protein against 18% of the weight,
    // fat against the sex's standard fat share, and inorganic salt against 4.5%.
    const Frame f = FrameOf(m);
    const double W = m.weight;
    // The muscle rows use the muscle volume against 40% of the weight, the ratio the muscle
    // bar is drawn from.
    const Level muscle = LevelOf(Stored(stored, 7) / (0.4 * W));
    const Level weight = LevelOf(f.weightRatio);
    const std::array<Level, 3> others{LevelOf(Stored(stored, 3) / (0.18 * W)),
                                      LevelOf(Stored(stored, 5) / (W * f.fatStandard)),
                                      LevelOf(Stored(stored, 4) / (0.045 * W))};
    constexpr std::array<Level, 3> kColumns{Level::Low, Level::In, Level::High};
    // The first nine cells hold exactly one '#', where the muscle level's row meets the weight
    // level's column. Each of the next three groups of three also holds exactly one '#'.
    std::array<std::string, 18> cells;
    std::size_t i = 0;
    for (Level row : kColumns)
        for (Level column : kColumns)
            cells[i++] = Mark(muscle == row && weight == column);
    for (Level level : others)
        for (Level column : kColumns)
            cells[i++] = Mark(level == column);
    return cells;
}

std::vector<DbValue> NewBodyCompositionRow(const RowLookup& lookup, const BodyMeasures& m) {
    if (lookup.query != RowQuery::Found) {
        // The seeding comes first because ComputeBodyComposition draws from the shared generator.
        SeedGeneratorFromClock();
        return ComputeBodyComposition(m);
    }
    // A found row is copied and padded with empty values or cut to 28 columns. Every non-null
    // value is then turned into a double, while nulls, such as columns 20 to 23, stay null.
    std::vector<DbValue> row = lookup.values;
    row.resize(kBodyCompositionColumns);
    for (DbValue& v : row)
        if (!v.IsNull())
            v = v.AsDouble();
    return row;
}

} // namespace hv
