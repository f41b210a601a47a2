/*
 * Loads the program's compiled-in pictures by id, choosing the variant in the station's language
 * when one exists. Loaded pictures are kept in QPixmapCache under a key made of the language and
 * the English path. A later request in the same language is then served from the cache without
 * looking for the variant again. Id 0 gives a null pixmap without any lookup.
 */
#include "ui/widgets/Pictures.h"

#include "StationTranslator.h"

#include <QFileInfo>
#include <QPixmapCache>

namespace {

const QString kEnglish = QStringLiteral("en");

// Cached by the English path and the language, so a picture's variant is looked for once.
QPixmap CachedPicture(const QString& path) {
    const QString language = StationLanguageCode();
    const QString key = language + u'|' + path;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // A failed load is not cached, so it is retried on the next request and gives a null pixmap
    // each time.
    if (picture.load(LocalPicturePath(path, language)))
        QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

QString LocalPicturePath(const QString& path) {
    return LocalPicturePath(path, StationLanguageCode());
}

QString LocalPicturePath(const QString& path, const QString& language) {
    if (language.isEmpty() || language == kEnglish)
        return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    // Example: in Image/11-2.000 the dot comes after the last slash, so .de goes in before it,
    // giving Image/11-2.de.000. In a.b/file the only dot lies in a folder name, so the path is
    // returned unchanged.
    if (dot <= path.lastIndexOf(u'/') + 1)
        return path; // no extension to put the code before
    QString variant = path;
    variant.insert(dot, u'.' + language);
    // The variant is used only when it exists, so a language without its own picture falls back to
    // the English one.
    return QFileInfo::exists(variant) ? variant : path;
}

QPixmap BitmapPicture(int id) {
    if (id == 0)
        return {};
    return CachedPicture(QStringLiteral(":/bitmaps/%1.png").arg(id));
}

QPixmap IconPicture(int id) {
    if (id == 0)
        return {};
    return CachedPicture(QStringLiteral(":/icons/%1.png").arg(id));
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/128.png"));
    icon.addFile(QStringLiteral(":/icons/128-32.png"));
    return icon;
}
