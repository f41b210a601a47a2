#pragma once

#include <string>

namespace hv {

// How the core speaks to the operator. The core never shows a window: the GUI installs a
// sink that shows message boxes, the admin tool one that prints, tests one that records.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An information or error text with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A Yes/No question; true means the operator did not answer No.
    virtual bool AskYesNo(const std::string& text) = 0;
    // The register could not be opened: text is what the operator is shown ("Database
    // connection error!"), reason why (the file is not a database, the server refused...).
    // A window shows the text alone; a terminal has room for the reason too.
    virtual void ShowConnectionFailure(const std::string& text, const std::string& reason) {
        (void)reason;
        ShowMessage(text);
    }
};

// Installs the process-wide sink (nullptr restores the default, which prints to stderr and
// answers Yes). Returns the sink that was installed before.
MessageSink* SetMessageSink(MessageSink* sink);

void ShowMessage(const std::string& text);
bool AskYesNo(const std::string& text);

// "Database connection error!", with the reason for a sink that shows it.
void ShowConnectionFailure(const std::string& reason);

// Shows the string-table text of an id.
void ShowMessage(int stringId);
bool AskYesNo(int stringId);

} // namespace hv
