/*
 * Keeps the program's user-visible message texts in one compile-time table keyed by integer ids
 * from ids::, finds them by binary search, and fills in one kind of placeholder. Callers fetch a
 * text with LoadString and, for texts holding "%s" such as the delete questions, pass it to
 * SubstitutePercentS with the value to show. The binary search is only correct because the table
 * is sorted by id, which the static_assert enforces when building.
 */
#include "data/StringTable.h"

#include "l10n/Translate.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hv {
namespace {

// One id and its text. A constexpr string_view must point at storage with static duration, so
// every view handed out stays valid for the whole run.
struct Entry {
    int id;
    std::string_view text;
};

// Sorted by id.
constexpr std::array kStrings{
    Entry{ids::OleInitFailed, HV_TEXT("hv", "OLE initialization failed.  Make sure that the OLE "
                                            "libraries are the correct version.")},
    Entry{ids::DatabaseConnectionError, HV_TEXT("hv", "Database connection error!")},
    Entry{ids::MainTitle, "Halvoret"},
    Entry{ids::AppTitle, "Pelmora"},
    Entry{ids::ExitQuestion, HV_TEXT("hv", "Are you sure you want to exit the system?")},
    Entry{ids::SelectPersonBeforeTesting,
          HV_TEXT("hv", "Please select the tested person, And then point 'testing' button!")},
    Entry{ids::Male, HV_TEXT("hv", "Male")},
    Entry{ids::Female, HV_TEXT("hv", "Female")},
    Entry{ids::TabBasicInfo, HV_TEXT("hv", "Basic Info")},
    Entry{ids::TabTestedRecord, HV_TEXT("hv", "Tested Record")},
    Entry{ids::DeletePersonQuestion,
          HV_TEXT("hv",
                  "Whether to delete the name:<<%s>>?\r\n(Note:Test data will also be deleted!)")},
    Entry{ids::GroupHasPersons,
          HV_TEXT("hv", "Has tested person under the current group, Please delete all "
                        "of\r\ntested person, And then delete the group!")},
    Entry{ids::DeleteGroupQuestion, HV_TEXT("hv", "Whether to delete the group of:<<%s>>?")},
    Entry{ids::NameEmpty, HV_TEXT("hv", "The name can not be null!")},
    Entry{ids::BirthdayError,
          HV_TEXT("hv", "The birthday is error(less than 1 years old can not be tested)!")},
    Entry{ids::HeightEmpty, HV_TEXT("hv", "The height can not be null!")},
    Entry{ids::WeightEmpty, HV_TEXT("hv", "The weight can not be null!")},
    Entry{ids::SevereUnderweight, HV_TEXT("hv", "Severe underweight")},
    Entry{ids::MildUnderweight, HV_TEXT("hv", "Mild underweight")},
    Entry{ids::StandardWeight, HV_TEXT("hv", "Standard body weight")},
    Entry{ids::SlightlyHeavier, HV_TEXT("hv", "Slightly heavier than the standard")},
    Entry{ids::SeverePartialFat, HV_TEXT("hv", "Severe partial fat")},
    Entry{ids::ColName, HV_TEXT("hv", "Name")},
    Entry{ids::ColSex, HV_TEXT("hv", "Sex")},
    Entry{ids::ColBirthday, HV_TEXT("hv", "Birthday")},
    Entry{ids::ColHeight, HV_TEXT("hv", "Height")},
    Entry{ids::ColWeight, HV_TEXT("hv", "Weight")},
    Entry{ids::ColMobile, HV_TEXT("hv", "Mobile")},
    Entry{ids::SexLetterMale, HV_TEXT("hv", "M")},
    Entry{ids::SexLetterFemale, HV_TEXT("hv", "F")},
    Entry{ids::ColSelect, HV_TEXT("hv", "Select")},
    Entry{ids::ColTestDate, HV_TEXT("hv", "Test date")},
    Entry{ids::ColTestTime, HV_TEXT("hv", "Test time")},
    Entry{ids::ColAge, HV_TEXT("hv", "Age")},
    Entry{ids::SelectRecordForReport,
          HV_TEXT(
              "hv",
              "Please select the appropriate detection of the tested person's\r\nrecord, And then "
              "point 'Get Report' button!")},
    Entry{ids::SelectRecordsToDelete,
          HV_TEXT("hv", "Please select the records you want to delete!")},
    Entry{ids::DeleteRecordsQuestion, HV_TEXT("hv", "Whether to delete the selected records?")},
    Entry{ids::TestingComplete, HV_TEXT("hv", "Testing complete.Please save the record.")},
    Entry{ids::HardwareNotFound,
          HV_TEXT("hv",
                  "Sorry, Did not find your hardware\r\nVerify that you have inserted the USB port "
                  "detector!")},
    Entry{ids::ColSystem, HV_TEXT("hv", "System")},
    Entry{ids::ColExpertAdvice, HV_TEXT("hv", "Expert Advice")},
    Entry{ids::BackupFinished, HV_TEXT("hv", "Backup finished!")},
    Entry{ids::BackupFileTo, HV_TEXT("hv", "Backup file to")},
    Entry{ids::OpenBackupFile, HV_TEXT("hv", "Open backup file")},
    Entry{ids::BackupDatabaseNotFound, HV_TEXT("hv", "Can not find the backup database")},
    Entry{ids::DatabaseWillBeReplaced,
          HV_TEXT("hv", "The database will be replaced, do you want to go on?")},
    Entry{ids::RestoreFinished,
          HV_TEXT("hv",
                  "Restore finished! The application will exit after you click the 'OK' button and "
                  "restart the application please")},
    Entry{ids::ColNo, HV_TEXT("hv", "No.")},
    Entry{ids::ColReportName, HV_TEXT("hv", "Report Name")},
    Entry{ids::ColIndicate, HV_TEXT("hv", "Indicate")},
    Entry{ids::SaveSuccessfully, HV_TEXT("hv", "Save Successfully!")},
    Entry{
        ids::SensitivityDescription,
        HV_TEXT(
            "hv",
            "Sensitivity adjustment refers to the adjustment device detection rod sensitivity. For "
            "example: the special sensitive instrument will automatically take the value that can "
            "be properly lowered sensitivity; be detected for some people more difficult to detect "
            "when the apparatus may be appropriately increased sensitivity.")},
    Entry{ids::SelectTwoRecords,
          HV_TEXT("hv",
                  "Comparative analysis of two test records to be selected, please re-select!")},
};

// The build fails when an entry is added out of id order, because otherwise LoadString's
// lower_bound would silently miss ids. Equal ids pass this check, and LoadString then returns the
// first of them.
static_assert(std::is_sorted(kStrings.begin(), kStrings.end(),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }),
              "the string table is kept sorted by id");

} // namespace

// Returns the text for id, or an empty view for an id not in the table. Example: an id that falls
// between two entries makes lower_bound stop at the next larger one, whose id differs, so the
// result is empty.
std::string_view LoadString(int id) {
    auto it = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                               [](const Entry& e, int key) { return e.id < key; });
    // Both tests are needed. lower_bound gives end for an id above every entry, and otherwise
    // gives the first entry not less than id, which may be a larger one.
    return it != kStrings.end() && it->id == id ? it->text : std::string_view{};
}

// Replaces every occurrence of "%s" with value, not only the first, and copies everything else
// unchanged. No other printf directive and no escape is understood. Example: "delete:<<%s>>?" with
// "Ann" gives "delete:<<Ann>>?", and "%%s" gives "%" followed by the value. The inserted value is
// not scanned again, so a "%s" inside it stays literal.
std::string SubstitutePercentS(std::string_view text, std::string_view value) {
    std::string out;
    // This leaves room for one substitution; further occurrences make the string grow as usual.
    out.reserve(text.size() + value.size());
    for (std::size_t i = 0; i < text.size();) {
        // A compare count that runs past the end is shortened, so a lone '%' at the end compares
        // unequal and is copied as it is. i stays below the size, so compare never throws.
        if (text.compare(i, 2, "%s") == 0) {
            out.append(value);
            i += 2;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

} // namespace hv
