#pragma once

#include <QApplication>
#include <memory>

// What the program says on the terminal when it starts: Qt's notes only when asked for.

// Turns off the debug and informational notes of Qt's libraries (the browser engine's report
// of its graphics set-up when the first page opens, its note that the sandbox is off when the
// program runs as root); warnings and errors stay. The program writes no such notes of its
// own. Rules given in QT_LOGGING_RULES or QT_LOGGING_CONF come after these and win, so a
// developer who asks still sees everything.
void KeepQtNotesQuiet();

// Makes the application object. Without a graphical display Qt would end the process with
// an abort and a page of advice; instead the program says in one line that it needs a
// display, and exits with status 1. What Qt says while the object is made is held back and
// passed on once the object exists.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);
