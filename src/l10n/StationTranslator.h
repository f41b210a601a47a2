#pragma once

#include <QString>
#include <string>

// Puts the station's language in place for a program: reads [General] Language= (or the
// system's locale), loads the program's catalogue halvoret_<code>.qm from folder and Qt's own
// qtbase_<code>.qm, and backs the core's text lookup with them. A QApplication, when there is
// one, gets both translators too, so its windows and Qt's dialogs speak the same language.
//
// Returns a line for the terminal when the language could not be used as set: a code that
// is not supported, or a catalogue that is missing or unreadable (English is used then).
// An empty string when all went well.
std::string InstallStationLanguage(const QString& folder);

// The language in use after InstallStationLanguage: "en", "de", "es" or "zh_CN".
QString StationLanguageCode();

// The folder of the program's catalogues: "translations" beside the running program.
QString CatalogueFolder();
