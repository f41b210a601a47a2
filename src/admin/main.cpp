// halvoret-admin: the operator's command-line companion for scripts and scheduled jobs.
// It works in the current folder like the program itself (the register that
// HALVORET_DATABASE or halvoret.ini names, else DataBase/DataBase.mdb; Reports/).

#include "AdminCommands.h"
#include "AdminText.h"
#include "PasswordInput.h"
#include "SignInGate.h"
#include "StationTranslator.h"
#include "TerminalPrompt.h"
#include "common/Version.h"
#include "common/WorkFiles.h"
#include "data/MessageSink.h"

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Gives every entry of kCommands the same kind of action function: the action is fixed by the
// template argument and the arguments are ignored, while ExportAction below looks at them.
template <hv::Action action> hv::Action Always(const AdminArgs&) {
    return action;
}

// The results of one test or one person's history are an operator's to export; a group's
// persons or summary are the register's.
hv::Action ExportAction(const AdminArgs& args) {
    // For example, "export results 12 out.csv" gives ExportTestResults, "export summary G out.csv"
    // gives ExportRegister, and an export with no arguments at all also gives ExportRegister.
    return !args.empty() && (args.front() == "results" || args.front() == "history")
               ? hv::Action::ExportTestResults
               : hv::Action::ExportRegister;
}

using enum hv::Action;

// Each entry holds the name, its usage, the summary, the function that runs it, the gate, and the
// function that tells the action the gate checks; init-db alone has Gate::None and no action
// function. main takes the first entry whose name matches, so the later forms of a command with
// several entries only add lines to the help. The order here is the order of the help.
constexpr std::array kCommands{
    AdminCommand{
        "init-db", "PATH | URL [--station-role NAME]",
        HV_TEXT("hv", "create the delivered database: a new file (never overwrites one), or the "
                      "tables and rows in an empty server database; --station-role grants a server "
                      "role the rights a station needs (also on a register made earlier)"),
        &RunInitDb, Gate::None, nullptr},
    AdminCommand{
        "connect", "URL | --local",
        HV_TEXT("hv", "check that a server holds the register and this role can read it, then "
                      "write its URL to halvoret.ini; --local goes back to DataBase/DataBase.mdb"),
        &RunConnect, Gate::SignInWhereReadable, &Always<ConnectRegister>},
    AdminCommand{
        "migrate", "FILE URL",
        HV_TEXT("hv", "copy the register of a database file into an empty server database in one "
                      "transaction, every key kept, every table's row count checked"),
        &RunMigrate, Gate::SignInWhereReadable, &Always<ConnectRegister>},
    AdminCommand{
        "analyze", "MEASID",
        HV_TEXT("hv", "analyse a test: write its report pages to Reports/ and its summary rows"),
        &RunAnalyze, Gate::SignIn, &Always<Analyse>},
    AdminCommand{
        "pdf", "MEASID FILE.pdf",
        HV_TEXT("hv",
                "analyse a test and write the composite report and all its reports into one "
                "PDF file, with header, footer and page numbers (an existing FILE is replaced "
                "only once the new one is complete)"),
        &RunPdf, Gate::SignIn, &Always<PrintReports>},
    AdminCommand{
        "history", "EXAMERID FILE.pdf [--report N]",
        HV_TEXT("hv",
                "write a person's values across all analysed tests into one PDF file: a page "
                "per report (or only report N) with a chart and a table per item, with header, "
                "footer and page numbers; tests never analysed are left out"),
        &RunHistory, Gate::SignIn, &Always<PrintReports>},
    AdminCommand{
        "print", "MEASID [--printer NAME] [--copies N]",
        HV_TEXT("hv", "analyse a test and print the same document as pdf on a print server queue "
                      "(NAME, else the default one); waits until the server reports the job "
                      "printed, and ends with exit status 1 and the reason when it fails or the "
                      "printer is stopped"),
        &RunPrint, Gate::SignIn, &Always<PrintReports>},
    AdminCommand{"person-record", "EXAMERID FOLDER",
                 HV_TEXT("hv",
                         "write everything stored about a person into a new FOLDER (never over an "
                         "existing one): the person, the tests, every value, the summaries and the "
                         "trail entries as CSV files, and one PDF per analysed test"),
                 &RunPersonRecord, Gate::SignIn, &Always<ExportPersonRecord>},
    AdminCommand{
        "backup", "ZIP",
        HV_TEXT("hv", "write a backup archive of the register (an existing ZIP is replaced only "
                      "once the new one is complete); a damaged database is packed all the same, "
                      "with a warning and exit status 3"),
        &RunBackup, Gate::SignIn, &Always<BackupRegister>},
    AdminCommand{
        "backup", "--scheduled",
        HV_TEXT("hv",
                "make today's backup into the folder set in halvoret.ini ([Backup] Folder=, "
                "Keep=), for a timer or a cron job: nothing is done when today's has been made; "
                "the backup is read back and checked and the oldest beyond Keep are removed; "
                "a failure is printed and said by the program at its next start"),
        &RunBackup, Gate::SignIn, &Always<BackupRegister>},
    AdminCommand{
        "restore", "--yes [--key KEYFILE [--passphrase-stdin]] ZIP",
        HV_TEXT("hv",
                "replace the register by the database in a backup archive; --yes confirms the "
                "replacement (run it while the program is closed); a sealed archive needs "
                "--key and the key file's passphrase, asked on the terminal or read from "
                "standard input"),
        &RunRestore, Gate::SignInWhereReadable, &Always<RestoreRegister>},
    AdminCommand{
        "backup-key", "new KEYFILE [--passphrase-stdin]",
        HV_TEXT("hv", "make a key pair: every backup from now on is sealed to its public key, kept "
                      "in the register; the secret key goes to KEYFILE (a new file), sealed with a "
                      "passphrase asked twice on the terminal or read from standard input"),
        &RunBackupKey, Gate::SignIn, &Always<ManageBackupKey>},
    AdminCommand{"backup-key", "remove",
                 HV_TEXT("hv", "forget the backup key: backups are plain zip archives again"),
                 &RunBackupKey, Gate::SignIn, &Always<ManageBackupKey>},
    AdminCommand{"import-persons", "[--create-group] [--dry-run] GROUP FILE",
                 HV_TEXT("hv",
                         "import the persons of a CSV file into a group (its name, or # and its "
                         "GroupID): every row, or none when any row is not valid"),
                 &RunImportPersons, Gate::SignIn, &Always<ImportPersons>},
    AdminCommand{"export",
                 "persons GROUP FILE | results MEASID FILE | summary GROUP FILE | history "
                 "EXAMERID FILE",
                 HV_TEXT("hv",
                         "write a CSV file: a group's persons, a test's results, the latest "
                         "results of a group's persons, or every stored value of a person's tests"),
                 &RunExport, Gate::SignIn, &ExportAction},
    AdminCommand{
        "upgrade-db", "URL",
        HV_TEXT("hv", "bring a server register made by an earlier version up to this one, in one "
                      "transaction: the tables of accounts and trail, the group roles "
                      "halvoret_operator and halvoret_admin with their rights, and the trail's "
                      "function (run it as the register's owner)"),
        &RunUpgradeDb, Gate::SignInWhereReadable, &Always<ConnectRegister>},
    // Commands with several forms have an entry for each; the first runs them all.
    AdminCommand{
        "erase", "EXAMERID --yes | --dry-run",
        HV_TEXT("hv", "erase a person for good: the person, every test, the values stored under "
                      "them and their report and comparison pages, in one transaction; prints the "
                      "keys and counts erased (--dry-run only lists them)"),
        &RunErase, Gate::SignIn, &Always<ErasePersons>},
    AdminCommand{"erase", "--not-tested-since YYYY-MM-DD --yes | --dry-run",
                 HV_TEXT("hv",
                         "the same for every person whose newest test is older than the day, or, "
                         "without tests, whose first trail entry is; persons with neither are kept "
                         "and listed"),
                 &RunErase, Gate::SignIn, &Always<ErasePersons>},

    AdminCommand{
        "operator", "add NAME --role admin|operator [--password-stdin]",
        HV_TEXT("hv", "add an operator account (the first must be an admin); its password, of at "
                      "least 10 characters, is asked twice on the terminal, or read once from "
                      "standard input with --password-stdin"),
        &RunOperator, Gate::SignIn, &Always<ManageAccounts>},
    AdminCommand{"operator", "list",
                 HV_TEXT("hv", "list the operator accounts with role and state"), &RunOperator,
                 Gate::SignIn, &Always<ManageAccounts>},
    AdminCommand{"operator", "disable NAME | enable NAME",
                 HV_TEXT("hv",
                         "stop an account from signing in, or let it again (accounts are never "
                         "deleted; the last active admin stays)"),
                 &RunOperator, Gate::SignIn, &Always<ManageAccounts>},
    AdminCommand{"operator", "password NAME [--password-stdin]",
                 HV_TEXT("hv", "set a new password for an account, asked as for add"), &RunOperator,
                 Gate::SignIn, &Always<ManageAccounts>},
    AdminCommand{"audit", "[--person EXAMERID] [--since YYYY-MM-DD] [--csv FILE]",
                 HV_TEXT("hv",
                         "list the trail of who did what and when, for one person or from a day on "
                         "(UTC), or write it to a CSV file"),
                 &RunAudit, Gate::SignIn, &Always<ManageAccounts>},
    AdminCommand{
        "audit", "--verify",
        HV_TEXT("hv", "check the chain of every entry of the trail: prints \"intact: N entries\", "
                      "or names the first entry that does not fit and ends with exit status 3"),
        &RunAudit, Gate::SignIn, &Always<ManageAccounts>},
};

// One entry of the help: the tag, then its text wrapped beside it (or below it, when the
// tag is too long to leave room), the way manual-page tools read an option list.
void PrintEntry(std::ostream& out, std::string_view tag, std::string_view text) {
    // The text starts at column 24 and lines are wrapped so they do not pass column 80, counted in
    // bytes of the tag and words.
    constexpr std::size_t kTextColumn = 24, kWidth = 80;
    const std::string indent(kTextColumn, ' ');
    const std::string head = "  " + std::string(tag);
    out << head;
    // The tag shares its line only when at least two blanks are left before the text column: "
    // --help" (8) is padded with 16 blanks, "  --operator NAME" (17) with 7, while "  init-db PATH
    // | URL [--station-role NAME]" goes on its own line and the text starts on the next one.
    if (head.size() + 2 <= kTextColumn)
        out << std::string(kTextColumn - head.size(), ' ');
    else
        out << '\n' << indent;
    // column follows the output position from here on, since both branches above leave it at the
    // text column.
    std::size_t column = kTextColumn;
    bool first = true;
    std::istringstream words{std::string(text)};
    // first is cleared by the loop's step after each word, so only the first word goes without a
    // blank or a wrap before it.
    for (std::string word; words >> word; first = false) {
        // A word wraps when a blank and the word would pass the width: at column 75 a five-letter
        // word needs 75 + 1 + 5 = 81 and starts a new line. The first word is never wrapped, and a
        // word longer than the 56 columns left still goes on a line of its own.
        if (!first && column + 1 + word.size() > kWidth) {
            out << '\n' << indent;
            column = kTextColumn;
        } else if (!first) {
            out << ' ';
            ++column;
        }
        out << word;
        column += word.size();
    }
    out << '\n';
}

// The help goes to stdout when asked for and to stderr with a command line that is not understood,
// so the stream is a parameter.
void PrintUsage(std::ostream& out) {
    out << Say(HV_TEXT("hv", "Usage:"))
        << " halvoret-admin [--operator NAME [--password-stdin]] COMMAND [ARGS]\n"
        << Say(HV_TEXT("hv",
                       "The command-line companion of Halvoret, for operators and scripts. It "
                       "works in\nthe current folder like the program itself "
                       "(DataBase/DataBase.mdb, Reports/).\nOnce the register has operator "
                       "accounts, every command but init-db signs in\nfirst and runs only "
                       "what the operator's role permits."))
        << "\n\n"
        << Say(HV_TEXT("hv", "Options:")) << '\n';
    PrintEntry(out, "--operator NAME",
               Say(HV_TEXT("hv", "sign in as the operator account NAME (given before the "
                                 "command); the password is asked on the terminal")));
    PrintEntry(out, "--password-stdin",
               Say(HV_TEXT("hv", "read the sign-in password from the first line of standard "
                                 "input instead; a command that reads a password of its own "
                                 "from standard input takes the next line")));
    PrintEntry(out, "--help", Say(HV_TEXT("hv", "show this help and exit")));
    PrintEntry(out, "--version", Say(HV_TEXT("hv", "show the version and exit")));
    out << '\n' << Say(HV_TEXT("hv", "Commands:")) << '\n';
    // Each form of a command with several entries gets its own entry, its name joined to that
    // form's usage.
    for (const AdminCommand& c : kCommands)
        PrintEntry(out, std::string(c.name) + ' ' + c.usage, Say(c.summary));
    out << '\n'
        << Say(HV_TEXT("hv", "Exit status:")) << '\n'
        << Say(HV_TEXT("hv", "  0 on success, 1 when the command failed or was refused (the "
                             "reason is\n  printed), 2 for a command line that is not "
                             "understood; a backup of a damaged\n  database that was written "
                             "all the same, and a trail whose chain is broken\n  (audit "
                             "--verify), end with 3."))
        << '\n';
}

// Messages of the core reach the terminal; questions are answered No so that nothing
// destructive happens without the operator's explicit command.
class TerminalSink final : public hv::MessageSink {
public:
    // Messages go to stderr so that stdout carries only what a command reports as its result.
    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    // The program's one message, then the reason on a line of its own.
    void ShowConnectionFailure(const std::string& text, const std::string& reason) override {
        // The reason gets the program's prefix on a line of its own, as other errors in this
        // command do.
        std::cerr << text << "\nhalvoret-admin: " << reason << '\n';
    }
    // Every question is printed with the note that it was answered No, so a log shows what was
    // declined.
    bool AskYesNo(const std::string& text) override {
        std::cerr << text << ' ' << Say(HV_TEXT("hv", "[answered No]")) << '\n';
        return false;
    }
};

// Reads the options before the command into options; the position of the command, or 0
// for a command line that is not understood.
int ReadOptions(int argc, char** argv, SignInOptions& options) {
    // Each option is taken once; a repeated option, an unknown one, or --operator as the last
    // argument ends the loop and is then looked up as the command. For example, "--operator a
    // --operator b list" makes "--operator" the command, which main reports as unknown.
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--operator" && i + 1 < argc && !options.operatorName)
            options.operatorName = argv[++i];
        else if (arg == "--password-stdin" && !options.passwordFromInput)
            options.passwordFromInput = true;
        else
            break;
    }
    // A command must follow the options, --password-stdin needs --operator, and the name may not
    // be empty. For example, "--password-stdin list" and "--operator '' list" both give 0 and the
    // usage, with exit status 2.
    const bool complete = i < argc && (options.operatorName || !options.passwordFromInput) &&
                          (!options.operatorName || !options.operatorName->empty());
    return complete ? i : 0;
}

} // namespace

// The order matters: the options and command name are checked, then the password line is read,
// files are restricted and old work is swept, the sink and prompt are set, the gate admits, and
// only then does the command run.
int main(int argc, char** argv) {
    // The station's language, as the program's windows speak it.
    if (const std::string note = InstallStationLanguage(CatalogueFolder()); !note.empty())
        std::cerr << "halvoret-admin: " << note << '\n';
    SignInOptions options;
    const int at = ReadOptions(argc, argv, options);
    // A command line that is not understood shows the help on stderr and ends with exit status 2,
    // before any file is touched.
    if (at == 0) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string_view name = argv[at];
    // Help and version are answered before the command table, the sign-in and any file work, so
    // they need no register. Options given before them are read but not used.
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "halvoret-admin " << hv::ProgramVersion() << '\n';
        return 0;
    }
    // Only the first entry with the name is kept, even though the loop runs to the end of the
    // table; later forms of the same name are never chosen.
    const AdminCommand* command = nullptr;
    for (const AdminCommand& c : kCommands)
        if (!command && name == c.name)
            command = &c;
    // An unknown command prints its name and then the whole help, both on stderr, with exit status
    // 2.
    if (!command) {
        std::cerr << "halvoret-admin: " << Say(HV_TEXT("hv", "unknown command '%1'"), {name})
                  << '\n';
        PrintUsage(std::cerr);
        return 2;
    }
    // The sign-in's line comes first, whether or not the register asks for it, so a script's
    // lines mean the same on every register.
    if (options.passwordFromInput)
        options.inputLine = ReadInputLine();
    // What the commands write holds persons' data: for the owner only. Work that an earlier
    // run left behind is removed first.
    hv::RestrictNewFiles();
    hv::SweepLeftoverWork();
    TerminalSink sink;
    // sink and prompt are locals of main and are set before the gate and the command run, so
    // anything either shows or asks goes through them while they still exist.
    hv::SetMessageSink(&sink);
    TerminalPasswordPrompt prompt;
    hv::SetPasswordPrompt(&prompt);
    // The command's arguments are everything after its name; the sign-in options before it are not
    // among them.
    const AdminArgs args(argv + at + 1, argv + argc);
    SignInGate gate;
    // A refusal returns the gate's own status at once, so the command never runs and nothing is
    // changed.
    if (const int refused = gate.Admit(*command, args, options))
        return refused;
    // The gate is destroyed only when main returns, after the command has run, so the session's
    // end is written to the trail after everything the command did.
    return command->run(args);
}
