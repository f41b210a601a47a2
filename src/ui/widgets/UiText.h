#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

// How windows get the texts they show: a text of the string table by its id, or one of the
// program's own texts (data/OperatorTexts.h), both in the station's language. Fill in a
// text's details after UiText, never before (the filled text has no translation).
QString UiText(int stringId);
QString UiText(std::string_view text);

// One of the program's own texts in the station's language with its details (data) put in
// for "%1", "%2" ...: the text is translated first, then filled.
QString UiFilled(std::string_view text, std::initializer_list<std::string_view> details);

// Data as it is (a name, a path, a reason the system gave): UTF-8 into a QString, never
// translated.
QString DataText(std::string_view text);

// "Version " and the program's version, as the about box and the status strip show it.
QString VersionLine();

// "Register: " and the register in use (the file, or the server database), as the about box
// and the status strip show it.
QString RegisterLine();
