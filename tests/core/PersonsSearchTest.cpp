/*
 * Tests of the person search against rows written through the fixture, with five persons stored
 * before each test. Each test builds SearchCriteria, runs SearchPersons or BuildSearchQuery, and
 * then compares the keys found, the generated statement and parameters, or the formatted result
 * cells. The tests run once per engine parameter. The fixture's sink must stay empty after
 * successful searches and hold exactly one message when the database is missing.
 */
#include "PersonsFixture.h"
#include "persons/PersonSearch.h"

#include <gtest/gtest.h>

using namespace hv;
using hv::test::kConnectionError;

namespace {

class PersonsSearch : public hv::test::PersonsFixture {
protected:
    // The persons are chosen to tell the conditions apart. Ann and Dee share height "170", while
    // Bob's "170.0" and Cid's "171" differ from it. Ann and Cid share weight "60". Bob's and Cid's
    // names hold a quote and a percent sign.
    void SetUp() override {
        PersonsFixture::SetUp();
        const int g = AddGroup("G");
        ann = AddPerson(g, "Ann Smith", false,
                        {{"Height", "170"},
                         {"Weight", "60"},
                         {"Mobile", "0170 111"},
                         {"Telephone", "555-1"},
                         {"Company", "Acme"},
                         {"Job", "Nurse"},
                         {"Address", "1 Elm Road"},
                         {"Birthday", Date(1980, 1, 2)}});
        bob = AddPerson(g, "Bob O'Brien", true,
                        {{"Height", "170.0"},
                         {"Weight", "80"},
                         {"Mobile", "0160 222"},
                         {"Company", "Acme & Sons"},
                         {"Job", "Driver"}});
        cid = AddPerson(g, "Cid 100%", true, {{"Height", "171"}, {"Weight", "60"}});
        dee = AddPerson(g, "Dee_Smith", false, {{"Height", "170"}, {"Address", "2 Oak Road"}});
        lee = AddPerson(g, "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99", true, {{"Height", "165"}});
    }

    // If the search fails, EXPECT flags it and an empty list is returned, so the caller's
    // comparison fails as well instead of reading a missing result.
    std::vector<int> Keys(const SearchCriteria& criteria) {
        const auto hits = SearchPersons(criteria);
        EXPECT_TRUE(hits);
        std::vector<int> keys;
        if (hits)
            for (const SearchHit& hit : *hits)
                keys.push_back(hit.examerId);
        return keys;
    }

    int ann = 0, bob = 0, cid = 0, dee = 0, lee = 0;
};

// Instantiates the parameterised tests once for each engine; GetParam then yields the engine
// passed to BuildSearchQuery.
HV_ON_BOTH_ENGINES(PersonsSearch);

// Text conditions match a fragment anywhere, ignoring ASCII case, while height and weight must
// equal the stored text; given conditions combine with AND. "%" and "_" match only themselves, so
// "%" finds only Cid and "e_S" only Dee_Smith. Each expected list puts the later-inserted person
// first.
TEST_P(PersonsSearch, EveryConditionAndTheirCombinationsFindTheRightPersonsNewestFirst) {
    auto with = [](auto set) {
        SearchCriteria c;
        set(c);
        return c;
    };
    struct Expect {
        const char* what;
        SearchCriteria criteria;
        std::vector<int> keys;
    };
    const Expect cases[] = {
        {"name fragment anywhere", with([](SearchCriteria& c) { c.name = "Smith"; }), {dee, ann}},
        {"name ignores ASCII case", with([](SearchCriteria& c) { c.name = "smith"; }), {dee, ann}},
        {"a quote in a name is found", with([](SearchCriteria& c) { c.name = "O'Brien"; }), {bob}},
        {"a percent sign stands for itself", with([](SearchCriteria& c) { c.name = "0%"; }), {cid}},
        {"an underscore stands for itself", with([](SearchCriteria& c) { c.name = "e_S"; }), {dee}},
        {"a lone percent sign matches only names holding one",
         with([](SearchCriteria& c) { c.name = "%"; }),
         {cid}},
        {"non-Latin letters", with([](SearchCriteria& c) { c.name = "\xE5\xB0\x8F"; }), {lee}},
        {"only women", with([](SearchCriteria& c) { c.sex = SexFilter::Female; }), {dee, ann}},
        {"only men", with([](SearchCriteria& c) { c.sex = SexFilter::Male; }), {lee, cid, bob}},
        {"height equals the stored text exactly",
         with([](SearchCriteria& c) { c.height = "170"; }),
         {dee, ann}},
        {"weight equals", with([](SearchCriteria& c) { c.weight = "60"; }), {cid, ann}},
        {"mobile contains", with([](SearchCriteria& c) { c.mobile = "170 1"; }), {ann}},
        {"telephone contains", with([](SearchCriteria& c) { c.telephone = "55"; }), {ann}},
        {"company contains", with([](SearchCriteria& c) { c.company = "Acme"; }), {bob, ann}},
        {"occupation contains", with([](SearchCriteria& c) { c.occupation = "riv"; }), {bob}},
        {"address contains", with([](SearchCriteria& c) { c.address = "Road"; }), {dee, ann}},
        {"name and sex together",
         with([](SearchCriteria& c) {
             c.name = "i";
             c.sex = SexFilter::Male;
         }),
         {cid, bob}},
        {"height and weight together",
         with([](SearchCriteria& c) {
             c.height = "170";
             c.weight = "60";
         }),
         {ann}},
        {"text that tries to end the statement finds nobody",
         with([](SearchCriteria& c) { c.name = "' or 1=1 --"; }),
         {}},
        {"no match", with([](SearchCriteria& c) { c.company = "Nowhere"; }), {}},
    };
    for (const Expect& c : cases)
        EXPECT_EQ(Keys(c.criteria), c.keys) << c.what;
    EXPECT_TRUE(sink.messages.empty());
}

// Only name, height and address carry values here, giving three parameters in that order, and the
// sex condition adds none. Contains-conditions are wrapped in % on both sides and their single
// backslash is doubled. The exact height is passed unchanged.
TEST_P(PersonsSearch, TypedTextOnlyEverTravelsAsABoundValue) {
    SearchCriteria c;
    c.name = "x'y";
    c.sex = SexFilter::Female;
    c.height = "1'2";
    c.address = "a\\b";
    const SearchQuery query = BuildSearchQuery(c, GetParam());
    // The statement is the same whatever was typed: only which conditions are given shapes it.
    SearchCriteria other = c;
    other.name = "Zoë";
    other.height = "9";
    other.address = "'";
    EXPECT_EQ(BuildSearchQuery(other, GetParam()).sql, query.sql);
    EXPECT_EQ(query.sql.find("x'y"), std::string::npos);
    ASSERT_EQ(query.params.size(), 3u);
    EXPECT_EQ(query.params[0], DbValue("%x'y%"));
    EXPECT_EQ(query.params[1], DbValue("1'2"));
    EXPECT_EQ(query.params[2], DbValue("%a\\\\b%"));
    EXPECT_NE(query.sql.find(" order by ExamerID desc"), std::string::npos);
}

// Names are found as written, whatever the case typed, in every script with letter case;
// the file and the server find the same persons.
TEST_P(PersonsSearch, LetterCaseIsIgnoredInEveryScript) {
    const int g = AddGroup("Scripts");
    const int oberg = AddPerson(g, "Öberg, Åsa");
    const int sofia = AddPerson(g, "Σοφία Παπαδοπούλου", false);
    const int odysseus = AddPerson(g, "ΟΔΥΣΣΕΥΣ ΚΑΡΑΣ");
    const int irina = AddPerson(g, "Ирина Ёлкина", false, {{"Address", "ул. Ленина 5"}});
    const int ilkay = AddPerson(g, "İLKAY ŞAHİN");
    const int strauss = AddPerson(g, "Straße");
    const int micro = AddPerson(g, "µ-Labor"); // the micro sign, not the Greek letter
    struct Case {
        const char* typed;
        std::vector<int> keys;
    };
    const Case names[] = {
        {"öberg", {oberg}},
        {"ÖBERG", {oberg}},
        {"åsa", {oberg}},
        {"oberg", {}}, // a letter with a diacritic is another letter
        {"σοφία", {sofia}},
        {"ΣΟΦΊΑ ΠΑΠΑΔΟΠΟΎΛΟΥ", {sofia}},
        {"Οδυσσεύς", {}}, // the accent still counts
        {"οδυσσευς", {odysseus}},
        {"ΟΔΥΣΣΕΥΣ κ", {odysseus}},
        {"καρασ", {odysseus}}, // a final sigma is a sigma
        {"ирина", {irina}},
        {"ЁЛКИНА", {irina}},
        {"İlkay", {ilkay}},
        {"\u015Fahi\u0307n", {ilkay}},
        {"STRAẞE", {strauss}},
        {"μ-labor", {micro}},
        {"小", {lee}},
    };
    for (const Case& c : names) {
        SearchCriteria criteria;
        criteria.name = c.typed;
        EXPECT_EQ(Keys(criteria), c.keys) << c.typed;
    }
    // The address condition follows the same letter-case rules as the name.
    SearchCriteria address;
    address.address = "ЛЕНИНА";
    EXPECT_EQ(Keys(address), std::vector<int>{irina});
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(PersonsSearch, ABackslashInTypedTextIsFoundToo) {
    const int g = AddGroup("H");
    const int slash = AddPerson(g, "back\\slash");
    SearchCriteria c;
    // The typed backslash is doubled in the bound value, and the search still finds the stored
    // name that holds a single one.
    c.name = "k\\s";
    EXPECT_EQ(Keys(c), std::vector<int>{slash});
}

// Any set condition makes the criteria non-empty, even a lone blank in the address or just a sex
// filter; default-constructed criteria count as empty.
TEST_P(PersonsSearch, EmptyCriteriaAreRecognised) {
    SearchCriteria c;
    EXPECT_TRUE(c.IsEmpty());
    c.sex = SexFilter::Female;
    EXPECT_FALSE(c.IsEmpty());
    c = {};
    c.address = " ";
    EXPECT_FALSE(c.IsEmpty());
}

TEST_P(PersonsSearch, ResultRowsShowTheColumnsWithTheirUnits) {
    SearchCriteria c;
    c.name = "Ann";
    const auto hits = SearchPersons(c);
    ASSERT_TRUE(hits);
    ASSERT_EQ(hits->size(), 1u);
    // The second argument is the row's position from zero, and the first cell shows it plus one,
    // so 4 becomes "5". The cells then give the key, the name, a sex letter, the birthday as
    // year-month-day, the height with " cm", the weight with " kg" and the mobile.
    const auto cells = SearchRowTexts(hits->front(), 0);
    const std::array<std::string, 8> expected{
        "1", std::to_string(ann), "Ann Smith", "F", "1980-01-02", "170 cm", "60 kg", "0170 111"};
    EXPECT_EQ(cells, expected);
    SearchHit man;
    man.examerId = 7;
    man.male = true;
    EXPECT_EQ(SearchRowTexts(man, 4)[0], "5");
    EXPECT_EQ(SearchRowTexts(man, 4)[3], "M");
    EXPECT_EQ(SearchRowTexts(man, 4)[4], ""); // no birthday stored
}

TEST_P(PersonsSearch, AMissingDatabaseGivesNoResultAndOneMessage) {
    // Once the installation is unreachable, the search must return no result and the sink must
    // hold kConnectionError exactly once.
    RemoveDatabase();
    SearchCriteria c;
    c.name = "Ann";
    EXPECT_FALSE(SearchPersons(c));
    EXPECT_EQ(sink.messages, std::vector<std::string>{kConnectionError});
}

} // namespace
