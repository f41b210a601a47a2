#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, compiled into it and addressed by their resource ids.

// Bitmap <id> (:/bitmaps/<id>.png), in the station's language where the picture carries
// words; a null pixmap for id 0 or an unknown id.
QPixmap BitmapPicture(int id);

// Icon picture <id> (:/icons/<id>.png); a null pixmap for id 0 or an unknown id.
QPixmap IconPicture(int id);

// The program's own icon (icon 128) in every size it is drawn in.
QIcon ProgramIcon();

// A picture with words is also drawn in each language whose catalogue translates them, the
// language's code put before the last extension: :/bitmaps/232.de.png beside
// :/bitmaps/232.png, Image/11-2.zh_CN.000 beside Image/11-2.000. These return the path of
// the variant in `language` (by default the station's) when it exists, compiled in or as a
// file, else `path` itself: English is never missing.
QString LocalPicturePath(const QString& path);
QString LocalPicturePath(const QString& path, const QString& language);
