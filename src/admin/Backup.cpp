#include "AdminCommands.h"
#include "AdminText.h"
#include "backup/DatabaseBackup.h"
#include "backup/ScheduledBackup.h"
#include "data/DatabaseLocation.h"
#include "data/StringTable.h"

#include <iostream>

namespace {

// Today's scheduled backup into the folder of the station's settings, for a timer or a cron
// job: 0 when it has been written or had been made already today, 1 with the reason when it
// failed (the program says so too at its next start).
int RunScheduledBackupCommand() {
    const hv::ScheduledBackupResult result = hv::RunScheduledBackup(hv::ConfiguredDatabase());
    (result.ok() ? std::cout : std::cerr) << result.message << '\n';
    return result.ok() ? 0 : 1;
}

} // namespace

int RunBackup(const AdminArgs& args) {
    if (args.size() != 1) {
        std::cerr << UsageWord() << " halvoret-admin backup ZIP | --scheduled\n";
        return 2;
    }
    if (args[0] == "--scheduled")
        return RunScheduledBackupCommand();
    // A failure, or the damage of a database packed all the same, has been printed by the
    // message sink.
    const hv::BackupResult result = hv::BackupDatabase(hv::ConfiguredDatabase(), args[0]);
    if (!result.ok)
        return 1;
    if (result.damaged)
        return 3;
    std::cout << hv::Tr(hv::LoadString(hv::ids::BackupFinished)) << '\n';
    return 0;
}
