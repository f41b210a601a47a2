#pragma once

#include "access/Roles.h"

#include <cstdint>
#include <string>
#include <vector>

// The commands of halvoret-admin. Each takes its arguments (after the command name) and
// returns the process exit status: 0 only on success. Messages go to stdout, failures to
// stderr.
using AdminArgs = std::vector<std::string>;

// How a command meets a register with operator accounts.
enum class Gate {
    None,   // no sign-in: the command makes a register of its own
    SignIn, // a sign-in whose role permits the command's action
    // The same, but where the register's accounts cannot be read the command goes on: it
    // replaces the register or works on another one.
    SignInWhereReadable,
};

struct AdminCommand {
    const char* name;
    const char* usage;   // the arguments, for the help text
    const char* summary; // one line
    int (*run)(const AdminArgs& args);
    Gate gate;
    // What the command asks of the role signed in (unused where gate is None).
    hv::Action (*action)(const AdminArgs& args);
};

int RunInitDb(const AdminArgs& args);
int RunConnect(const AdminArgs& args);
int RunMigrate(const AdminArgs& args);
int RunAnalyze(const AdminArgs& args);
int RunBackup(const AdminArgs& args);
int RunRestore(const AdminArgs& args);
int RunImportPersons(const AdminArgs& args);
int RunExport(const AdminArgs& args);
int RunPdf(const AdminArgs& args);
int RunPrint(const AdminArgs& args);
int RunPersonRecord(const AdminArgs& args);
int RunHistory(const AdminArgs& args);
int RunOperator(const AdminArgs& args);
int RunAudit(const AdminArgs& args);
int RunUpgradeDb(const AdminArgs& args);
int RunErase(const AdminArgs& args);
int RunBackupKey(const AdminArgs& args);

namespace hv {
class CAdoDb;
class CAnalysisRun;
} // namespace hv

// Opens the configured register for a command, keeping its failures; false (the reason on
// stderr) when it cannot be reached.
bool OpenConfiguredRegister(hv::CAdoDb& db);
// Opens the database at url for a command, keeping its failures; false (the reason on
// stderr) when it cannot be reached.
bool OpenServerRegister(hv::CAdoDb& db, const std::string& url);
// Checks a server URI as typed; false, with the reason on stderr, when libpq cannot read it.
// The URI is shown without anything that could be a password.
bool CheckServerUrl(const std::string& url);
// Runs the analysis of a test as "Get Report" does. False when it could not start, or a
// value or a page could not be stored (the reason is on stderr).
bool AnalyseTest(hv::CAnalysisRun& run, std::int32_t measId);

// A key as typed (a test's MeasID, a person's ExamerID): a whole positive number and nothing
// else.
bool ParseKey(const std::string& text, std::int32_t& key);
// A day of the calendar written YYYY-MM-DD.
bool IsDay(const std::string& text);
