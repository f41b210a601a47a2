#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

// Saves the whole screen as <folder>/<name>.png when HALVORET_SCREENSHOTS names a folder, so
// that a developer can look at what a test shows on a real display (tests/ui/on-desktop.sh).
// Nothing happens otherwise. A browser paints its page a moment after loading it; that moment
// is waited for only when a picture is taken.
inline void SaveScreenWhenAsked(const QString& name, int paintMs = 800) {
    const QString folder = qEnvironmentVariable("HALVORET_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(paintMs);
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
}
