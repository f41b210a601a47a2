/*
 * Prefers Help.<code>.html when that file exists; an empty code or a missing file gives Help.html
 * in the same folder.
 */
#include "ui/app/HelpPage.h"

#include <QFileInfo>

QString HelpPageIn(const QDir& folder, const QString& languageCode) {
    if (!languageCode.isEmpty()) {
        const QString translated =
            folder.absoluteFilePath(QStringLiteral("Help.%1.html").arg(languageCode));
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return folder.absoluteFilePath(QStringLiteral("Help.html"));
}
