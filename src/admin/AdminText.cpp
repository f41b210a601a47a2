/*
 * Translates a halvoret-admin text through hv::Tr, then fills its numbered placeholders with the
 * details.
 */
#include "AdminText.h"

#include "data/OperatorTexts.h"

std::string Say(std::string_view text, std::initializer_list<std::string_view> details) {
    return hv::texts::FillText(hv::Tr(text), details);
}

std::string UsageWord() {
    return std::string(hv::Tr(HV_TEXT("hv", "usage:")));
}
