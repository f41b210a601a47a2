// A register made by the first version met by halvoret-admin: a file is upgraded before the
// command runs, with a copy kept; a server register is refused until its owner runs
// upgrade-db, which then brings it forward.

#include "AdminAccountsFixture.h"
#include "FirstVersionRegister.h"
#include "access/RegisterVersion.h"
#include "data/Schema.h"

#include <gtest/gtest.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

class UpgradeAdminTest : public AdminAccountsTest {
protected:
    // Takes from the register what the first version did not have.
    void MakeFirstVersion() {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.location()));
        hv::test::MakeFirstVersion(db);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(db.AddRow("Examer", {{"Name", "Kim Lee"}}));
    }

    std::optional<int> Version() const {
        CAdoDb db;
        EXPECT_TRUE(db.Open(install.location()));
        return ReadRegisterVersion(db);
    }
};

HV_ON_BOTH_ENGINES(UpgradeAdminTest);

TEST_P(UpgradeAdminTest, AnOlderRegisterIsBroughtForwardBeforeItIsUsed) {
    MakeFirstVersion();
    if (!OnServer()) {
        // The file: upgraded as the command starts, the copy named, the command run.
        ASSERT_EQ(Anonymous("operator list"), 0) << Err();
        EXPECT_NE(Err().find("was upgraded to version " + std::to_string(kRegisterVersion)),
                  std::string::npos)
            << Err();
        EXPECT_NE(Err().find("DataBase.mdb.before-upgrade-"), std::string::npos) << Err();
        EXPECT_EQ(Version(), kRegisterVersion);
        EXPECT_EQ(Anonymous("upgrade-db DataBase/DataBase.mdb"), 2);
        return;
    }
    // The server: a command on its data is refused and names the owner's command.
    EXPECT_EQ(Anonymous("operator list"), 1);
    EXPECT_NE(Err().find("halvoret-admin upgrade-db URL"), std::string::npos) << Err();
    EXPECT_EQ(Version(), 1);

    const std::string url = ShellWord(install.databaseUrl());
    ASSERT_EQ(Anonymous("upgrade-db " + url), 0) << Err();
    EXPECT_NE(Out().find("was upgraded from version 1 to " + std::to_string(kRegisterVersion)),
              std::string::npos)
        << Out();
    EXPECT_EQ(Version(), kRegisterVersion);
    EXPECT_EQ(Anonymous("operator list"), 0) << Err();
    EXPECT_EQ(CountRows("SELECT count(*) FROM Examer"), 1);

    // Once more: only the rights are granted anew.
    ASSERT_EQ(Anonymous("upgrade-db " + url), 0) << Err();
    EXPECT_NE(Out().find("granted their rights anew"), std::string::npos) << Out();
}

TEST_P(UpgradeAdminTest, ANewerRegisterIsRefusedAndLeftAsItIs) {
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.location()));
        ASSERT_TRUE(db.Execute("UPDATE RegisterVersion SET Version=?", {kRegisterVersion + 1}));
    }
    EXPECT_EQ(Anonymous("operator list"), 1);
    EXPECT_NE(Err().find("made by a newer program"), std::string::npos) << Err();
    if (OnServer()) {
        EXPECT_EQ(Anonymous("upgrade-db " + ShellWord(install.databaseUrl())), 1);
        EXPECT_NE(Err().find("made by a newer program"), std::string::npos) << Err();
    }
    EXPECT_EQ(Version(), kRegisterVersion + 1);
}

} // namespace
