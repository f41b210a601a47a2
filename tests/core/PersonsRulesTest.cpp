/*
 * Unit tests for the person rules, with no database involved. They cover reading the leading
 * integer of typed height and weight text, the height and weight classes, and the checks
 * PrepareForSave runs before a person is stored. They also cover the question about implausible
 * body measures, the birthday and age rules, and the group entry check. Most tests list their
 * cases in a table, loop over them and tag each failure with its case. Every date rule is given a
 * fixed today or now, so no result depends on the clock.
 */
#include "common/OleDate.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "persons/BodyClasses.h"
#include "persons/PersonRules.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

using namespace hv;

namespace {

// Leading whitespace and one sign are accepted, and reading stops at the first non-digit. Text
// without leading digits gives 0, and values beyond the int range are clamped to INT_MAX or
// INT_MIN instead of wrapping.
TEST(PersonsParseLeadingInteger, ReadsLeadingDigitsOnly) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"170", 170},
        {"170cm", 170},
        {"12.5", 12},
        {"abc", 0},
        {"", 0},
        {"0", 0},
        {"000", 0},
        {"  42", 42},
        {"+7", 7},
        {"-5", -5},
        {"cm170", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"\xEF\xBC\x91\xEF\xBC\x97\xEF\xBC\x90", 0}, // full-width digits are not digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingInteger(c.text), c.value) << '"' << c.text << '"';
}

// The cases sit on either side of each bound. A height at or below the standard is ZP, up to 5 %
// above it QP, up to 20 % BZ, up to 30 % QS, and beyond that ZS. For a man, 177 stays QP because
// 177 <= 177.45, while 178 is already BZ.
TEST(PersonsHeightClass, ComparesAgainstTheStandardOfTheSex) {
    struct Case {
        int height;
        bool male;
        const char* code;
    };
    const Case cases[] = {
        // men: standard 169, 5 % = 177.45, 20 % = 202.8, 30 % = 219.7
        {150, true, "ZP"},
        {169, true, "ZP"},
        {170, true, "QP"},
        {177, true, "QP"},
        {178, true, "BZ"},
        {202, true, "BZ"},
        {203, true, "QS"},
        {219, true, "QS"},
        {220, true, "ZS"},
        // women: standard 158, 5 % = 165.9, 20 % = 189.6, 30 % = 205.4
        {158, false, "ZP"},
        {159, false, "QP"},
        {165, false, "QP"},
        {166, false, "BZ"},
        {189, false, "BZ"},
        {190, false, "QS"},
        {205, false, "QS"},
        {206, false, "ZS"},
        // a man of a woman's standard height is still short for his sex
        {160, true, "ZP"},
        {170, false, "BZ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeightClassCode(c.height, c.male), c.code)
            << c.height << (c.male ? " male" : " female");
}

// The bounds are 80 %, 90 %, 110 % and 120 % of the standard weight; for 63 that gives 50.4, 56.7,
// 69.3 and 75.6. A weight at or below 80 % is severe underweight, below 90 % mild, up to 110 %
// standard, up to 120 % slightly heavier, and above that severe partial fat. So 57 kg for a man of
// 170 is standard because it exceeds 56.7.
TEST(PersonsWeightClass, ComparesAgainstTheStandardWeightOfTheHeight) {
    struct Case {
        int height;
        int weight;
        bool male;
        int id;
    };
    const Case cases[] = {
        // a man of 170: standard 63, bounds 50.4, 56.7, 69.3, 75.6
        {170, 50, true, ids::SevereUnderweight},
        {170, 51, true, ids::MildUnderweight},
        {170, 56, true, ids::MildUnderweight},
        {170, 57, true, ids::StandardWeight},
        {170, 63, true, ids::StandardWeight},
        {170, 69, true, ids::StandardWeight},
        {170, 70, true, ids::SlightlyHeavier},
        {170, 75, true, ids::SlightlyHeavier},
        {170, 76, true, ids::SeverePartialFat},
        // a woman of 160: standard 54, bounds 43.2, 48.6, 59.4, 64.8
        {160, 43, false, ids::SevereUnderweight},
        {160, 44, false, ids::MildUnderweight},
        {160, 49, false, ids::StandardWeight},
        {160, 54, false, ids::StandardWeight},
        {160, 59, false, ids::StandardWeight},
        {160, 60, false, ids::SlightlyHeavier},
        {160, 64, false, ids::SlightlyHeavier},
        {160, 65, false, ids::SeverePartialFat},
        // a height of 60 gives a negative standard: every positive weight is far above it
        {60, 1, true, ids::SeverePartialFat},
        {60, 200, true, ids::SeverePartialFat},
        // extreme inputs stay defined
        {INT_MIN, 1, true, ids::SeverePartialFat},
        {INT_MAX, 1, false, ids::SevereUnderweight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeightClassId(c.height, c.weight, c.male), c.id)
            << c.height << "/" << c.weight << (c.male ? " male" : " female");
    // WeightClassText gives the readable text for the same class, and these texts are what
    // PrepareForSave stores in result.
    EXPECT_EQ(WeightClassText(170, 63, true), "Standard body weight");
    EXPECT_EQ(WeightClassText(170, 76, true), "Severe partial fat");
}

// Valid passes every check. Each case spoils or changes one copy of it and is judged against the
// fixed date today.
class PersonsPrepareForSave : public ::testing::Test {
protected:
    // A valid entry, checked on 10 March 2024.
    PersonRecord Valid() const {
        PersonRecord p;
        p.groupId = 3;
        p.name = "Ada";
        p.male = true;
        p.birthday = ToOleDate({1980, 7, 15});
        p.height = "170";
        p.weight = "63";
        return p;
    }
    const DateTime today{2024, 3, 10, 9, 30, 0};
};

// For the woman, "160cm" is read as 160, 2 cm above her standard of 158 and within 5 %, so her
// class is QP. Her 54 kg equals the standard weight for 160. An accepted entry returns no problem.
TEST_F(PersonsPrepareForSave, DerivesTheClassesAndTheBirthYearAndMonth) {
    PersonRecord p = Valid();
    EXPECT_FALSE(PrepareForSave(p, today));
    EXPECT_EQ(p.bzHW, "QP");
    EXPECT_EQ(p.result, "Standard body weight");
    EXPECT_EQ(p.bzY, 1980);
    EXPECT_EQ(p.bzM, 7);
    // The typed texts are kept as typed.
    EXPECT_EQ(p.height, "170");

    PersonRecord woman = Valid();
    woman.male = false;
    woman.height = "160cm";
    woman.weight = "54";
    woman.birthday = ToOleDate({2001, 12, 31});
    EXPECT_FALSE(PrepareForSave(woman, today));
    EXPECT_EQ(woman.bzHW, "QP");
    EXPECT_EQ(woman.result, "Standard body weight");
    EXPECT_EQ(woman.height, "160cm");
    EXPECT_EQ(woman.bzY, 2001);
    EXPECT_EQ(woman.bzM, 12);
}

// The checks run in the order group, name, birthday, height, weight and stop at the first failure,
// so a record with several faults reports only the earliest. The first case shows that a missing
// group outranks an empty name and a zero height.
TEST_F(PersonsPrepareForSave, ReportsTheFirstProblemInFieldOrder) {
    struct Case {
        const char* what;
        void (*spoil)(PersonRecord&);
        PersonField field;
        std::string message;
    };
    const std::string noGroup(texts::kNoGroupForPerson);
    const Case cases[] = {
        {"no group, and everything else wrong too",
         [](PersonRecord& p) {
             p.groupId = 0;
             p.name.clear();
             p.height = "0";
         },
         PersonField::Group, noGroup},
        {"empty name before a bad birthday",
         [](PersonRecord& p) {
             p.name.clear();
             p.birthday = ToOleDate({2024, 1, 1});
         },
         PersonField::Name, "The name can not be null!"},
        {"a name of spaces", [](PersonRecord& p) { p.name = "   "; }, PersonField::Name,
         "The name can not be null!"},
        {"a name of tabs, line breaks and wide blanks",
         [](PersonRecord& p) { p.name = "\t\r\n\xC2\xA0\xE3\x80\x80 "; }, PersonField::Name,
         "The name can not be null!"},
        {"birthday this year before a bad height",
         [](PersonRecord& p) {
             p.birthday = ToOleDate({2024, 1, 1});
             p.height = "abc";
         },
         PersonField::Birthday, "The birthday is error(less than 1 years old can not be tested)!"},
        {"birthday in a later year",
         [](PersonRecord& p) {
             p.birthday = ToOleDate({2030, 5, 5});
         },
         PersonField::Birthday, "The birthday is error(less than 1 years old can not be tested)!"},
        {"no birthday", [](PersonRecord& p) { p.birthday.reset(); }, PersonField::Birthday,
         "The birthday is error(less than 1 years old can not be tested)!"},
        {"height of letters before a bad weight",
         [](PersonRecord& p) {
             p.height = "abc";
             p.weight = "0";
         },
         PersonField::Height, "The height can not be null!"},
        {"height 0", [](PersonRecord& p) { p.height = "0"; }, PersonField::Height,
         "The height can not be null!"},
        {"height empty", [](PersonRecord& p) { p.height.clear(); }, PersonField::Height,
         "The height can not be null!"},
        {"weight 0", [](PersonRecord& p) { p.weight = "0"; }, PersonField::Weight,
         "The weight can not be null!"},
        {"weight of letters", [](PersonRecord& p) { p.weight = "kg"; }, PersonField::Weight,
         "The weight can not be null!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PersonRecord p = Valid();
        c.spoil(p);
        // The copy is taken after spoiling, so the comparison below shows that a refused entry
        // leaves bzHW and result as they were.
        const PersonRecord before = p;
        const auto problem = PrepareForSave(p, today);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->message, c.message);
        // Nothing is derived from a refused entry.
        EXPECT_EQ(p.bzHW, before.bzHW);
        EXPECT_EQ(p.result, before.result);
    }
}

// A name with blanks around it is not blank. A height of -170 still has a non-zero leading integer
// and passes. The birthday is judged by calendar year, so 31 December 2023 is accepted on 10 March
// 2024, although the person is then only ten weeks old.
TEST_F(PersonsPrepareForSave, AcceptsWhatOnlyLooksOdd) {
    struct Case {
        const char* what;
        void (*change)(PersonRecord&);
    };
    const Case cases[] = {
        {"a name with blanks around it", [](PersonRecord& p) { p.name = "  Ada\xC2\xA0"; }},
        {"a name of one letter", [](PersonRecord& p) { p.name = "A"; }},
        {"a height with its unit", [](PersonRecord& p) { p.height = "170cm"; }},
        {"a negative height", [](PersonRecord& p) { p.height = "-170"; }},
        {"a birthday last year",
         [](PersonRecord& p) {
             p.birthday = ToOleDate({2023, 12, 31});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PersonRecord p = Valid();
        c.change(p);
        EXPECT_FALSE(PrepareForSave(p, today));
    }
}

// Height and weight are asked about outside 30 to 250 cm and 2 to 400 kg, read as the checks
// read them (leading digits), the height first.
TEST_F(PersonsPrepareForSave, AsksAboutImplausibleBodyMeasures) {
    struct Case {
        const char* height;
        const char* weight;
        std::optional<PersonField> asked;
        std::string question;
    };
    const Case cases[] = {
        {"30", "2", std::nullopt, ""},
        {"250", "400", std::nullopt, ""},
        {"170cm", "63kg", std::nullopt, ""},
        {"29", "63", PersonField::Height,
         "The height is 29 cm, outside the usual 30 to 250 cm. Is this right?"},
        {"251", "63", PersonField::Height,
         "The height is 251 cm, outside the usual 30 to 250 cm. Is this right?"},
        {"500", "715", PersonField::Height,
         "The height is 500 cm, outside the usual 30 to 250 cm. Is this right?"},
        {"170", "1", PersonField::Weight,
         "The weight is 1 kg, outside the usual 2 to 400 kg. Is this right?"},
        {"170", "401", PersonField::Weight,
         "The weight is 401 kg, outside the usual 2 to 400 kg. Is this right?"},
        {"170", "715", PersonField::Weight,
         "The weight is 715 kg, outside the usual 2 to 400 kg. Is this right?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " / " + c.weight);
        PersonRecord p = Valid();
        p.height = c.height;
        p.weight = c.weight;
        // A question is asked about at most one field. With "500" and "715" both out of range, it
        // is about the height. The number in the message is the parsed value, so "170cm" counts as
        // 170 and passes. The bounds are inclusive: 30 cm, 250 cm, 2 kg and 400 kg raise no
        // question.
        const auto question = UnusualBodyMeasure(p);
        ASSERT_EQ(question.has_value(), c.asked.has_value());
        if (!question)
            continue;
        EXPECT_EQ(question->field, *c.asked);
        EXPECT_EQ(question->message, c.question);
    }
}

// Only the years are compared. A birthday in an earlier calendar year is accepted even one second
// after New Year, and one in the current year is refused even on its last evening.
TEST(PersonsBirthdayRule, ComparesCalendarYearsOnly) {
    const DateTime newYear{2024, 1, 1, 0, 0, 1};
    EXPECT_TRUE(IsBirthdayAccepted(ToOleDate({2023, 12, 31, 23, 59, 59}), newYear));
    EXPECT_FALSE(IsBirthdayAccepted(ToOleDate({2024, 1, 1}), newYear));
    const DateTime newYearsEve{2024, 12, 31, 23, 0, 0};
    EXPECT_TRUE(IsBirthdayAccepted(ToOleDate({2023, 1, 1}), newYearsEve));
    EXPECT_FALSE(IsBirthdayAccepted(ToOleDate({2024, 1, 1}), newYearsEve));
}

// The cases expect the span to be rounded to the nearest second before whole days are counted. At
// 0.4 s short of 365 days it reaches 365 and gives 1, while at 0.6 s short it stays at 364 days
// and gives 0. Division by 365 truncates toward zero, so 364 days ahead gives 0 and 365 ahead
// gives -1. Also, 40 x 365 = 14600 days gives 40 although the ten leap days of 40 calendar years
// have not passed.
TEST(PersonsAgeRule, CountsWholeDaysDividedBy365) {
    const double now = ToOleDate({2024, 3, 10, 15, 45, 0});
    const double second = 1.0 / 86400.0;
    struct Case {
        const char* what;
        double birthday;
        int age;
    };
    const Case cases[] = {
        {"364 days ago", now - 364, 0},
        {"365 days ago", now - 365, 1},
        {"0.4 s short of 365 days rounds up", now - 365 + 0.4 * second, 1},
        {"0.6 s short of 365 days stays at 364", now - 365 + 0.6 * second, 0},
        {"730 days ago", now - 730, 2},
        {"leap days are not counted apart: 40 x 365 days", now - 40 * 365, 40},
        {"a birthday still to come this year", ToOleDate({1990, 12, 24}), 33},
        {"today", now, 0},
        {"364 days ahead", now + 364, 0},
        {"365 days ahead", now + 365, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AgeInWholeYears(c.birthday, now), c.age) << c.what;
}

// Unlike a person name, a group name of spaces is accepted; only an empty name returns the
// message, and the remark plays no part.
TEST(PersonsGroupEntry, RefusesOnlyAnEmptyName) {
    EXPECT_EQ(CheckGroupEntry({0, "", "remark"}), "The name can not be null!");
    EXPECT_FALSE(CheckGroupEntry({0, "  ", ""}));
    EXPECT_FALSE(CheckGroupEntry({0, "Morning", ""}));
}

} // namespace
