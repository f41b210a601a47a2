#pragma once

#include <QDir>
#include <QString>

// The help page for a language: Help.<code>.html in the folder when it is there (the pictures
// in help/ are shared by every language), else Help.html. The page's path, whether or not the
// file exists.
QString HelpPageIn(const QDir& folder, const QString& languageCode);
