#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// With HALVORET_SCREENSHOTS naming a folder, a test saves the window it checks there as a
// picture, "<name>.png", and on a real display the whole screen too, "<name>-screen.png":
// the window as the window manager placed it, with any tool tip over it.
inline void SaveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("HALVORET_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QVERIFY(window.grab().save(QDir(folder).filePath(name + ".png")));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTest::qWait(500); // let the window manager map and the windows paint
        QVERIFY(window.screen()->grabWindow(0).save(QDir(folder).filePath(name + "-screen.png")));
    }
}
