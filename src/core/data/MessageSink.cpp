/*
 * Sends the core's operator messages to one process-wide sink held in an atomic pointer, so
 * another thread can replace the sink while messages are being shown. Until a sink is installed,
 * and again after nullptr is installed, the stderr sink prints each text and answers Yes. The id
 * overloads load the string-table text and translate it, then pass it on like any other text.
 */
#include "data/MessageSink.h"

#include "data/StringTable.h"
#include "l10n/Translate.h"

#include <atomic>
#include <iostream>

namespace hv {
namespace {

class StderrSink final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    bool AskYesNo(const std::string& text) override {
        std::cerr << text << " [Yes]\n";
        return true;
    }
};

StderrSink g_stderrSink;
std::atomic<MessageSink*> g_sink{&g_stderrSink};

} // namespace

MessageSink* SetMessageSink(MessageSink* sink) {
    // Passing nullptr installs the stderr default. The default comes back as nullptr, so giving
    // the returned value back to SetMessageSink restores whatever was installed before, the
    // default included.
    MessageSink* previous = g_sink.exchange(sink ? sink : &g_stderrSink);
    return previous == &g_stderrSink ? nullptr : previous;
}

void ShowMessage(const std::string& text) {
    g_sink.load()->ShowMessage(text);
}
bool AskYesNo(const std::string& text) {
    return g_sink.load()->AskYesNo(text);
}
void ShowConnectionFailure(const std::string& reason) {
    g_sink.load()->ShowConnectionFailure(std::string(Tr(LoadString(ids::DatabaseConnectionError))),
                                         reason);
}
void ShowMessage(int stringId) {
    ShowMessage(std::string(Tr(LoadString(stringId))));
}
bool AskYesNo(int stringId) {
    return AskYesNo(std::string(Tr(LoadString(stringId))));
}

} // namespace hv
