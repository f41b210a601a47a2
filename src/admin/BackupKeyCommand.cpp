/*
 * Makes or removes the key for backups of the configured database. RunBackupKey accepts either
 * "remove" alone, or "new" with a key file and an optional --passphrase-stdin. MakeKey asks for
 * the passphrase, and Report turns each outcome into its message and exit status.
 */
#include "AdminCommands.h"
#include "AdminText.h"
#include "PasswordInput.h"
#include "backup/BackupKey.h"
#include "data/DatabaseLocation.h"

#include <iostream>

namespace {

void PrintBackupKeyUsage() {
    std::cerr << UsageWord()
              << " halvoret-admin backup-key new KEYFILE [--passphrase-stdin]\n"
                 "       halvoret-admin backup-key remove\n";
}

// A failure goes to stderr with status 1, and a success goes to stdout with status 0.
int Report(const hv::Outcome& outcome) {
    if (!outcome) {
        std::cerr << "halvoret-admin: " << outcome.message << '\n';
        return 1;
    }
    std::cout << outcome.message << '\n';
    return 0;
}

int MakeKey(const std::string& keyFile, bool fromInput) {
    const std::optional<std::string> passphrase = NewPassphrase(fromInput);
    if (!passphrase)
        return 1;
    return Report(hv::MakeBackupKey(hv::ConfiguredDatabase(), keyFile, *passphrase));
}

} // namespace

int RunBackupKey(const AdminArgs& args) {
    if (args.size() == 1 && args[0] == "remove")
        return Report(hv::RemoveBackupKey(hv::ConfiguredDatabase()));
    if (args.empty() || args[0] != "new") {
        PrintBackupKeyUsage();
        return 2;
    }
    std::string keyFile;
    bool fromInput = false;
    // The options after "new" may come in any order; a second key file, a repeated flag, or any
    // other word beginning with "--" is a usage error.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--passphrase-stdin" && !fromInput) {
            fromInput = true;
        } else if (keyFile.empty() && !args[i].empty() && !args[i].starts_with("--")) {
            keyFile = args[i];
        } else {
            PrintBackupKeyUsage();
            return 2;
        }
    }
    if (keyFile.empty()) {
        PrintBackupKeyUsage();
        return 2;
    }
    return MakeKey(keyFile, fromInput);
}
