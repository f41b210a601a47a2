// halvoret-admin backup-key and the sealed restore of halvoret-admin restore, on both
// engines: command lines, passphrases from standard input and from a terminal.

#include "AdminProgram.h"
#include "BackupTestSupport.h"
#include "DatabaseTest.h"
#include "RegisterDump.h"
#include "backup/BackupKey.h"
#include "backup/SealTexts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// The passphrase every case seals and opens key files with; the terminal test also checks that it
// is never shown on screen.
constexpr const char* kKeyPassphrase = "passphrase of the key";

class BackupKeyAdminTest : public DatabaseTest {
protected:
    // Whether the register holds a backup key.
    bool RegisterHasKey() {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        // A read that fails counts as a test failure with its message; the answer is then only
        // whether a key came back.
        const StoredBackupKey stored = ReadBackupKey(db);
        EXPECT_TRUE(stored.ok) << stored.message;
        return stored.key.has_value();
    }

    // Both output files together, so a case can match its text whichever stream the program wrote
    // it to.
    std::string Said() { return ReadBytes("admin.out") + ReadBytes("admin.err"); }
};

HV_ON_BOTH_ENGINES(BackupKeyAdminTest);

TEST_P(BackupKeyAdminTest, CommandLinesMakeAndRemoveTheKey) {
    // One admin run: its arguments, what standard input holds, the exit status, a piece of text it
    // must print, and whether the register holds a key afterwards.
    struct Case {
        const char* arguments;
        std::string input;
        int status;
        const char* says;
        bool keyAfter;
    };
    const std::string line = std::string(kKeyPassphrase) + "\n";
    // The cases run in order on one register and folder, so each depends on the ones before. The
    // first make of k.key succeeds and the identical next line fails because the file exists.
    // Remove then drops the key, and the last line, with the flag before the file name, makes one
    // again. Usage errors end with status 2, other failures with 1.
    const std::vector<Case> cases = {
        {"backup-key", "", 2, "usage: halvoret-admin backup-key", false},
        {"backup-key new", line, 2, "usage:", false},
        {"backup-key make k.key", line, 2, "usage:", false},
        {"backup-key new --passphrase-stdin", line, 2, "usage:", false},
        {"backup-key new a.key b.key --passphrase-stdin", line, 2, "usage:", false},
        {"backup-key remove now", "", 2, "usage:", false},
        {"backup-key new k.key --passphrase-stdin", "", 1, "standard input ended", false},
        {"backup-key new k.key --passphrase-stdin", "\n", 1, "must not be empty", false},
        {"backup-key new k.key", "", 1, "was not given", false},
        {"backup-key new k.key --passphrase-stdin", line, 0, "are sealed", true},
        {"backup-key new k.key --passphrase-stdin", line, 1, "exists already", true},
        {"backup-key remove", "", 0, "plain zip archives", false},
        {"backup-key new --passphrase-stdin second.key", line, 0, "second.key", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(RunAdminWithInput(c.arguments, c.input), c.status) << Said();
        EXPECT_NE(Said().find(c.says), std::string::npos) << Said();
        EXPECT_EQ(RegisterHasKey(), c.keyAfter);
    }
    // Both key files the table made must be readable and writable by their owner only, mode 0600,
    // and must open with the passphrase.
    for (const char* file : {"k.key", "second.key"}) {
        struct stat info {};
        ASSERT_EQ(stat(file, &info), 0) << file;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
        EXPECT_TRUE(OpenBackupKeyFile(file, kKeyPassphrase).key) << file;
    }
    // No command line that failed left a key file behind.
    EXPECT_FALSE(fs::exists("a.key"));
}

TEST_P(BackupKeyAdminTest, TheTerminalAsksForThePassphraseTwice) {
    struct Case {
        const char* label;
        std::vector<std::string> answers;
        int status;
        const char* says;
    };
    // The differing answers leave no t.key behind, so the agreeing run that follows can create it
    // without meeting an existing file.
    const std::vector<Case> cases = {
        {"answers differ", {kKeyPassphrase, "another one"}, 1, "the two passphrases differ"},
        {"answers agree", {kKeyPassphrase, kKeyPassphrase}, 0, "are sealed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The answers are typed at the two passphrase prompts, in order.
        const TerminalRun run = RunAdminOnTerminal({"backup-key", "new", "t.key"}, c.answers);
        EXPECT_EQ(run.status, c.status) << run.shown;
        EXPECT_NE(run.shown.find(c.says), std::string::npos) << run.shown;
        // Nothing typed is echoed: the passphrase never appears in what the terminal showed.
        EXPECT_EQ(run.shown.find(kKeyPassphrase), std::string::npos) << run.shown;
    }
    EXPECT_TRUE(OpenBackupKeyFile("t.key", kKeyPassphrase).key);
}

TEST_P(BackupKeyAdminTest, ASealedArchiveRestoresWithKeyAndPassphrase) {
    // Kept exists before the backup and Later only after it, so the final restore is seen by Kept
    // being there and Later gone.
    AddPersonWithTests("Kept", 1);
    ASSERT_EQ(RunAdminWithInput("backup-key new k.key --passphrase-stdin",
                                std::string(kKeyPassphrase) + "\n"),
              0)
        << Said();
    // With a key in the register, this backup is the sealed archive the cases below try to
    // restore.
    ASSERT_EQ(RunAdmin("backup Sealed.zip"), 0) << Said();
    AddPersonWithTests("Later", 1);
    // Every failing case below is compared against this, so none of them may change the register.
    const std::string changed = DumpRegister(install.location(), DumpTrail::Without);
    struct Case {
        const char* arguments;
        std::string input;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"restore --yes --passphrase-stdin Sealed.zip", "x\n", 2, "usage:"},
        {"restore --yes --key Sealed.zip", "", 2, "usage:"},
        {"restore --yes Sealed.zip", "", 1, std::string(texts::kSealedNeedsKey)},
        {"restore --yes --key k.key --passphrase-stdin Sealed.zip", "wrong\n", 1,
         "The passphrase does not open the key file k.key"},
        {"restore --yes --key k.key --passphrase-stdin Sealed.zip", "", 1, "standard input ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(RunAdminWithInput(c.arguments, c.input), c.status) << Said();
        EXPECT_NE(Said().find(c.says), std::string::npos) << Said();
        EXPECT_EQ(DumpRegister(install.location(), DumpTrail::Without), changed);
    }
    // Key file and right passphrase together open the sealed archive.
    ASSERT_EQ(RunAdminWithInput("restore --yes --key k.key --passphrase-stdin Sealed.zip",
                                std::string(kKeyPassphrase) + "\n"),
              0)
        << Said();
    const std::string restored = DumpRegister(install.location(), DumpTrail::Without);
    EXPECT_NE(restored.find("Kept"), std::string::npos);
    EXPECT_EQ(restored.find("Later"), std::string::npos);
}

} // namespace
