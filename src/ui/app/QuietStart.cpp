/*
 * While the application object is built, Qt's messages are collected in a global list instead of
 * being printed. A fatal message prints one line about the missing display and exits at once.
 * Otherwise the earlier handler is put back and the held messages are passed to it in their
 * original order.
 */
#include "ui/app/QuietStart.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A message of Qt held back while the application object is made.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> g_held;
QtMessageHandler g_previousHandler = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        // A null category is stored as an empty string.
        g_held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // The platform layer found no display to connect to. Its own last note says which one.
    std::string line = "halvoret: a graphical display is needed, and none could be opened";
    // The search runs from the newest message backwards, so the last "qt.qpa" note is the one
    // quoted.
    for (auto it = g_held.rbegin(); it != g_held.rend(); ++it)
        if (it->category.starts_with("qt.qpa")) {
            line += " (" + it->text.trimmed().toStdString() + ")";
            break;
        }
    std::fprintf(stderr, "%s.\n", line.c_str());
    // _Exit ends the process here without running exit handlers.
    std::_Exit(EXIT_FAILURE);
}

void PassOnHeldMessages() {
    for (const HeldMessage& held : g_held) {
        // Only the category survives; file, line and function are passed as empty.
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        if (g_previousHandler)
            g_previousHandler(held.type, context, held.text);
    }
    g_held.clear();
}

} // namespace

void KeepQtNotesQuiet() {
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
    g_previousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    // The earlier handler is restored before the replay, so the replayed messages do not land in
    // g_held again.
    qInstallMessageHandler(g_previousHandler);
    PassOnHeldMessages();
    return application;
}
