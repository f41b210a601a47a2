/*
 * Turns a person record into display texts. Automation dates go through FromOleDate to date or
 * time-of-day strings, and the sex becomes a translated string-table text. FormatBasicInfo copies
 * the contact fields unchanged and adds units to height and weight.
 */
#include "persons/PersonText.h"

#include "common/OleDate.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"

namespace hv {

std::string FormatOleDate(double oleDate) {
    return FormatDate(FromOleDate(oleDate));
}

std::string FormatOleTime(double oleDate) {
    return FormatTimeOfDay(FromOleDate(oleDate));
}

std::string SexText(bool male) {
    return std::string(Tr(LoadString(male ? ids::Male : ids::Female)));
}

BasicInfoTexts FormatBasicInfo(const PersonRecord& person) {
    BasicInfoTexts texts;
    texts.name = person.name;
    texts.sex = SexText(person.male);
    if (person.birthday)
        texts.birthday = FormatOleDate(*person.birthday);
    // An empty height or weight leaves its text empty instead of showing a bare unit.
    if (!person.height.empty())
        texts.height = person.height + " cm";
    // The translated result follows in brackets, e.g. weight "70" gives "70Kg(" plus that text and
    // ")".
    if (!person.weight.empty())
        texts.weight = person.weight + "Kg(" + std::string(Tr(person.result)) + ")";
    texts.mobile = person.mobile;
    texts.telephone = person.telephone;
    texts.email = person.email;
    texts.company = person.company;
    texts.job = person.job;
    texts.address = person.address;
    texts.remark = person.remark;
    return texts;
}

} // namespace hv
