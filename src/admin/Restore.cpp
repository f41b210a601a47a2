/*
 * Restores the configured database from a backup archive, and only when --yes was given. A sealed
 * archive needs --key and a passphrase read from the terminal or standard input. While the restore
 * runs, ConfirmedSink stands in as the message sink, so every yes-or-no question is answered Yes
 * and messages go to stderr.
 */
#include "AdminCommands.h"
#include "AdminText.h"
#include "PasswordInput.h"
#include "backup/DatabaseRestore.h"
#include "data/DatabaseLocation.h"
#include "data/MessageSink.h"

#include <iostream>

namespace {

// The operator confirmed on the command line: the replacement question is answered Yes,
// and messages still reach the terminal.
class ConfirmedSink final : public hv::MessageSink {
public:
    // The sink installed before is kept and put back by the destructor. Copying is deleted so that
    // only one object puts it back.
    ConfirmedSink() : m_previous(hv::SetMessageSink(this)) {}
    ~ConfirmedSink() override { hv::SetMessageSink(m_previous); }
    ConfirmedSink(const ConfirmedSink&) = delete;
    ConfirmedSink& operator=(const ConfirmedSink&) = delete;

    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    bool AskYesNo(const std::string& text) override {
        std::cerr << text << ' ' << Say(HV_TEXT("hv", "[Yes: --yes given]")) << '\n';
        return true;
    }

private:
    hv::MessageSink* m_previous;
};

void PrintRestoreUsage() {
    std::cerr << UsageWord()
              << " halvoret-admin restore --yes [--key KEYFILE [--passphrase-stdin]] ZIP\n";
}

} // namespace

int RunRestore(const AdminArgs& args) {
    bool confirmed = false, passphraseFromInput = false;
    std::string archive, keyFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--yes") {
            confirmed = true;
        } else if (arg == "--key" && keyFile.empty() && i + 1 < args.size() &&
                   !args[i + 1].empty()) {
            keyFile = args[++i];
        } else if (arg == "--passphrase-stdin" && !passphraseFromInput) {
            passphraseFromInput = true;
        } else if (archive.empty() && !arg.starts_with("--")) {
            archive = arg;
        } else {
            PrintRestoreUsage();
            return 2;
        }
    }
    // --passphrase-stdin without --key is a usage error, since there is no key file for the
    // passphrase.
    if (archive.empty() || (passphraseFromInput && keyFile.empty())) {
        PrintRestoreUsage();
        return 2;
    }
    const hv::DatabaseLocation database = hv::ConfiguredDatabase();
    const std::string where = hv::DescribeDatabase(database);
    // Without --yes, nothing is restored and the status is 2.
    if (!confirmed) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "restore replaces %1 with the database in %2; nothing was "
                                       "changed. Run it again with --yes to confirm."),
                         {where, archive})
                  << '\n';
        return 2;
    }
    hv::BackupOptions options;
    if (!keyFile.empty()) {
        // The passphrase is obtained before the restore starts. A missing one ends with 1 before
        // anything is replaced.
        const std::optional<std::string> passphrase =
            KeyFilePassphrase(keyFile, passphraseFromInput);
        if (!passphrase)
            return 1;
        options.unsealWith = hv::BackupOptions::KeyFileAndPassphrase{keyFile, *passphrase};
    }
    ConfirmedSink sink;
    const hv::RestoreResult result = hv::RestoreDatabase(archive, database, options);
    // Any outcome but Restored returns 1, with no message printed here.
    if (result.outcome != hv::RestoreOutcome::Restored)
        return 1;
    std::cout << Say(HV_TEXT("hv", "Restore finished: %1 now holds the database of %2."),
                     {where, archive})
              << '\n';
    return 0;
}
