#include "data/DatabaseLocation.h"

#include "TempDir.h"
#include "TestDatabase.h"
#include "common/StationSettings.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

// The register is named by the environment, else halvoret.ini in the working folder, else
// the file; an empty entry counts as none.
TEST(DatabaseLocationTest, TheEnvironmentComesFirstThenHalvoretIniThenTheFile) {
    TempDir dir;
    ScopedWorkingDir cwd(dir.path());
    ScopedEnvironment environment(kDatabaseEnvironment, std::nullopt);
    std::string error;
    const auto configured = [] {
        const DatabaseLocation l = ConfiguredDatabase();
        return std::make_pair(l.engine, l.target);
    };
    EXPECT_EQ(configured(), std::make_pair(DbEngine::SQLite, std::string(kLocalDatabasePath)));
    ASSERT_TRUE(WriteStationSetting(kDatabaseSection, kDatabaseUrlKey,
                                    "postgresql://station@server/halvoret", error));
    EXPECT_EQ(configured(), std::make_pair(DbEngine::PostgreSQL,
                                           std::string("postgresql://station@server/halvoret")));
    environment.Set("Elsewhere/Register.mdb");
    EXPECT_EQ(configured(),
              std::make_pair(DbEngine::SQLite, std::string("Elsewhere/Register.mdb")));
    environment.Set("");
    ASSERT_TRUE(WriteStationSetting(kDatabaseSection, kDatabaseUrlKey, "", error));
    EXPECT_EQ(configured(), std::make_pair(DbEngine::SQLite, std::string(kLocalDatabasePath)));
}

TEST(DatabaseLocationTest, TheOperatorSeesTheFileOrTheDatabaseAndItsHost) {
    struct Case {
        std::string target;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"DataBase/DataBase.mdb", "DataBase/DataBase.mdb"},
        {"postgresql://station@db.example.org/halvoret?sslmode=verify-full",
         "halvoret on db.example.org"},
        {"postgres://station:secret@db.example.org:6543/register",
         "register on db.example.org:6543"},
        {"postgresql:///halvoret?host=/run/postgresql", "halvoret on /run/postgresql"},
        {"postgresql://station@/", "station on the local server"},
    };
    for (const Case& c : cases) {
        const std::string shown = DescribeDatabase(LocationOf(c.target));
        EXPECT_EQ(shown, c.shown) << c.target;
        EXPECT_EQ(shown.find("secret"), std::string::npos);
    }
}

TEST(DatabaseLocationTest, UrlsAreCheckedBeforeTheyAreUsed) {
    EXPECT_TRUE(IsServerUrl("postgresql://x/y"));
    EXPECT_TRUE(IsServerUrl("postgres://x/y"));
    EXPECT_FALSE(IsServerUrl("DataBase/postgresql://x"));
    EXPECT_EQ(ServerUrlProblem("postgresql://station@server/halvoret?sslmode=verify-full"),
              std::nullopt);
    EXPECT_NE(ServerUrlProblem("server/halvoret"), std::nullopt);
    EXPECT_NE(ServerUrlProblem("postgresql://server/halvoret?nosuchoption=1"), std::nullopt);
    EXPECT_NE(ServerUrlProblem("postgresql://server:port/halvoret"), std::nullopt);
    EXPECT_TRUE(UrlHoldsPassword("postgresql://station:secret@server/halvoret"));
    EXPECT_TRUE(UrlHoldsPassword("postgresql://station@server/halvoret?password=secret"));
    EXPECT_FALSE(UrlHoldsPassword("postgresql://station@server/halvoret"));
}

TEST(DatabaseLocationTest, UrlsAreShownWithoutTheirPasswords) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"postgresql://station@server:5432/halvoret", "postgresql://station@server:5432/halvoret"},
        {"postgresql://server/halvoret?user=a@b", "postgresql://server/halvoret?user=a@b"},
        {"postgresql://station:secret@server/halvoret", "postgresql://station:***@server/halvoret"},
        {"postgresql://station:se/c?r@et@server:notaport/halvoret",
         "postgresql://station:***@server:notaport/halvoret"},
        {"postgresql://station@server/halvoret?password=secret&sslmode=require",
         "postgresql://station@server/halvoret?password=***&sslmode=require"},
        {"postgresql://server/halvoret?sslmode=require&password=secret",
         "postgresql://server/halvoret?sslmode=require&password=***"},
        {"station:secret@server/halvoret", "station:***@server/halvoret"},
        {"postgresql://server/old_password=1", "postgresql://server/old_password=1"},
    };
    for (const auto& [url, shown] : cases)
        EXPECT_EQ(UrlWithoutPassword(url), shown) << url;
}

} // namespace
} // namespace hv::test
