#pragma once

#include "l10n/Translate.h"

#include <initializer_list>
#include <string>
#include <string_view>

// A text of halvoret-admin in the station's language, with "%1", "%2" .. filled in by
// details (taken literally). The text is marked with HV_TEXT where it is written down.
std::string Say(std::string_view text, std::initializer_list<std::string_view> details = {});

// "usage:", translated, before a command's own syntax (which stays as it is typed).
std::string UsageWord();
