#pragma once

// halvoret-admin run as a program on a register with operator accounts, on either engine.
// On a server every account is a login role of the whole cluster, so the names the tests
// use are made unique to the test there, and the roles are dropped at the end.

#include "AdminProgram.h"
#include "AnalysisTestSupport.h"
#include "DatabaseTest.h"
#include "RegisterDump.h"
#include "TempDir.h"
#include "access/ServerAccess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace hv::test {

inline const std::string kAdminPassword = "first admin pass";
inline const std::string kClerkPassword = "clerk's password";

class AdminAccountsTest : public DatabaseTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(AdminProgram())) << "build halvoret-admin first";
        if (!OnServer())
            return;
        // The group roles that the owner's init-db --station-role or upgrade-db grants.
        CAdoDb owner;
        ASSERT_TRUE(owner.Open(install.databaseUrl()));
        std::string error;
        ASSERT_TRUE(GrantGroupRoles(owner, error)) << error;
    }
    ~AdminAccountsTest() override {
        CAdoDb::CloseIdleConnections();
        for (const std::string& name : m_names) {
            install.RunOnServer("DROP OWNED BY " + Quoted(name));
            install.RunOnServer("DROP ROLE IF EXISTS " + Quoted(name));
        }
    }

    // The name of an account for this test: base itself in a file register, base with this
    // test's mark on a server.
    std::string Account(const std::string& base) {
        if (!OnServer())
            return base;
        static int counter = 0;
        const std::string name =
            base + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        m_names.push_back(name);
        return name;
    }

    // The command signed in as name with password (the first line of standard input); more
    // is the rest of the input.
    static int As(const std::string& name, const std::string& password, const std::string& command,
                  const std::string& more = "") {
        return RunAdminWithInput("--operator " + ShellWord(name) + " --password-stdin " + command,
                                 password + "\n" + more);
    }
    // The command without a sign-in, with input as standard input.
    static int Anonymous(const std::string& command, const std::string& input = "") {
        return RunAdminWithInput(command, input);
    }

    // The first account: an administrator.
    void AddFirstAdmin() {
        admin = Account("admin");
        ASSERT_EQ(Anonymous("operator add " + ShellWord(admin) + " --role admin --password-stdin",
                            kAdminPassword + "\n"),
                  0)
            << Err();
    }
    // An operator added by the administrator.
    void AddClerk() {
        clerk = Account("clerk");
        ASSERT_EQ(As(admin, kAdminPassword,
                     "operator add " + ShellWord(clerk) + " --role operator --password-stdin",
                     kClerkPassword + "\n"),
                  0)
            << Err();
    }

    static std::string Err() { return ReadBytes("admin.err"); }
    static std::string Out() { return ReadBytes("admin.out"); }

    // Every row of the register but the trail's, which records sign-ins whatever follows.
    std::string RegisterWithoutTrail() const {
        std::string dump = DumpRegister(install.location());
        const auto trail = dump.find("[Trail]\n");
        if (trail == std::string::npos)
            return dump;
        const auto next = dump.find("\n[", trail + 1);
        return dump.erase(trail, next == std::string::npos ? std::string::npos : next + 1 - trail);
    }

    std::string admin;
    std::string clerk;

private:
    static std::string Quoted(const std::string& name) {
        std::string quoted = "\"";
        for (char c : name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }

    std::vector<std::string> m_names;
};

} // namespace hv::test
