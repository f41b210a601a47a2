#include "common/WorkFiles.h"

#include "TempDir.h"
#include "analysis/PageSet.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hv {
namespace {
namespace fs = std::filesystem;

unsigned Mode(const fs::path& path) {
    struct stat s {};
    ::stat(path.c_str(), &s);
    return s.st_mode & 0777;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ino_t Inode(const fs::path& path) {
    struct stat s {};
    ::stat(path.c_str(), &s);
    return s.st_ino;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class WorkFilesTest : public ::testing::Test {
protected:
    WorkFilesTest() : m_cwd(m_dir.path()) { m_umask = ::umask(022); }
    ~WorkFilesTest() override { ::umask(m_umask); }

    // Runs work in a child process that ends at once, without cleaning up, as a killed one.
    template <typename Work> void InProcessThatDies(Work work) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            work();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
    }

    test::TempDir m_dir;
    test::ScopedWorkingDir m_cwd;
    mode_t m_umask;
};

TEST_F(WorkFilesTest, WhatIsWrittenIsTheOwnersOnlyWhateverTheUmask) {
    std::string error;
    ASSERT_TRUE(WriteWholeFile("whole.txt", "text", error)) << error;
    WorkFile work;
    ASSERT_TRUE(work.Create("target", "tag", error)) << error;
    WorkFolder folder;
    ASSERT_TRUE(folder.Create("target", "folder", error)) << error;
    ASSERT_TRUE(WriteNewFile(folder.path() / "new.txt", "text", error)) << error;
    struct Case {
        fs::path path;
        unsigned mode;
    };
    for (const Case& c : std::vector<Case>{{"whole.txt", 0600},
                                           {work.path(), 0600},
                                           {folder.path(), 0700},
                                           {folder.path() / "new.txt", 0600}})
        EXPECT_EQ(Mode(c.path), c.mode) << c.path;
}

TEST_F(WorkFilesTest, AWholeFileReplacesTheOldOneAndLeavesNothingBeside) {
    std::ofstream("settings.ini") << "old";
    std::string error;
    ASSERT_TRUE(WriteWholeFile("settings.ini", "new", error)) << error;
    EXPECT_EQ(Read("settings.ini"), "new");
    EXPECT_EQ(Names("."), std::vector<std::string>{"settings.ini"});
}

TEST_F(WorkFilesTest, AFileThatCannotBeWrittenLeavesTheOldOneAndNothingElse) {
    std::ofstream("page.htm") << "old";
    std::string error;
    EXPECT_FALSE(WriteWholeFile("missing-folder/page.htm", "new", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read("page.htm"), "old");
    EXPECT_EQ(Names("."), std::vector<std::string>{"page.htm"});
}

TEST_F(WorkFilesTest, AFileWrittenOverIsCutToItsBytesAndNoOtherNameOfItChanges) {
    const std::string other = "another file's text";
    struct Case {
        const char* what;
        std::function<void()> before; // what has the name page.htm
        bool inPlace;                 // the file that was there is written
    };
    const std::vector<Case> cases = {
        {"a longer file", [] { std::ofstream("page.htm") << std::string(4096, 'o'); }, true},
        {"a shorter file", [] { std::ofstream("page.htm") << "o"; }, true},
        {"nothing", [] {}, false},
        {"a file with a second name", [] { fs::create_hard_link("other.txt", "page.htm"); }, false},
        {"a link to another file", [] { fs::create_symlink("other.txt", "page.htm"); }, false},
        {"a folder", [] { fs::create_directories("page.htm/inside"); }, false},
    };
    for (const Case& c : cases) {
        std::ofstream("other.txt") << other;
        c.before();
        const ino_t before = Inode("page.htm");
        std::string error;
        ASSERT_TRUE(OverwriteFile("page.htm", "new text", error)) << c.what << ": " << error;
        EXPECT_EQ(Read("page.htm"), "new text") << c.what;
        EXPECT_EQ(Mode("page.htm"), 0600u) << c.what;
        EXPECT_FALSE(fs::is_symlink("page.htm")) << c.what;
        EXPECT_EQ(Read("other.txt"), other) << c.what;
        if (c.inPlace) {
            EXPECT_EQ(Inode("page.htm"), before) << c.what;
        }
        fs::remove("page.htm");
        fs::remove("other.txt");
    }
}

TEST_F(WorkFilesTest, AWriteThatStopsHalfWayLeavesNoFileAndSaysWhy) {
    using Writer = bool (*)(const fs::path&, std::string_view, std::string&, WriteThrough,
                            std::optional<std::size_t>);
    struct Case {
        const char* what;
        Writer write;
        std::size_t stopAfter;
    };
    for (const Case& c : {Case{"new file", WriteNewFile, 4}, Case{"written over", OverwriteFile, 4},
                          Case{"written over, nothing written", OverwriteFile, 0}}) {
        if (c.write == OverwriteFile)
            std::ofstream("page.htm") << "an old page's text";
        std::string error;
        EXPECT_FALSE(c.write("page.htm", "new text", error, WriteThrough::Now, c.stopAfter))
            << c.what;
        EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(fs::exists("page.htm")) << c.what;
    }
}

TEST_F(WorkFilesTest, WorkOfAProcessThatDiedIsSweptWorkInProgressIsNot) {
    fs::path theirs, mine;
    InProcessThatDies([&] {
        std::string error;
        auto* file = new WorkFile; // never ended: the process dies with it
        file->Create("Backup.zip", "partial", error);
        std::ofstream("died.txt") << file->path().string();
    });
    theirs = Read("died.txt");
    ASSERT_TRUE(fs::exists(theirs));
    WorkFile live;
    std::string error;
    ASSERT_TRUE(live.Create("Backup.zip", "partial", error)) << error;
    SweepLeftoverWork();
    EXPECT_FALSE(fs::exists(theirs));
    EXPECT_TRUE(fs::exists(live.path()));
    live.Discard();
    EXPECT_FALSE(fs::exists(WorkLedgerFolder())); // an empty ledger goes
}

TEST_F(WorkFilesTest, ASweepPutsBackWhatWasMovedAsideOnlyWhileTheConditionHolds) {
    struct Case {
        const char* what;
        bool conditionExists;
        bool putBack;
    };
    for (const Case& c : {Case{"the replacement was not done", true, true},
                          Case{"the replacement was done", false, false}}) {
        std::ofstream("log") << "committed rows";
        if (c.conditionExists)
            std::ofstream("copy") << "";
        InProcessThatDies([] {
            std::string error;
            auto* note = new WorkRecord;
            note->Open({{"log.aside", "log", "copy"}}, error);
            fs::rename("log", "log.aside");
        });
        SweepLeftoverWork();
        EXPECT_EQ(fs::exists("log"), c.putBack) << c.what;
        EXPECT_FALSE(fs::exists("log.aside")) << c.what;
        fs::remove("log");
        fs::remove("copy");
    }
}

class PageSetTest : public WorkFilesTest {
protected:
    PageSetTest() {
        fs::create_directory("Reports");
        std::ofstream("Reports/Pagebg.jpg") << "picture";
        std::ofstream("Reports/01-Old.htm") << "old page";
        std::ofstream("Reports/02-Gone.htm") << "old page";
    }
};

TEST_F(PageSetTest, ANewSetTakesThePlaceOfTheOldKeepingThePictures) {
    PageSet pages{"Reports"};
    std::string error;
    ASSERT_TRUE(pages.Begin(error)) << error;
    ASSERT_TRUE(pages.Write("01-Old", "<html>new</html>", error)) << error;
    ASSERT_TRUE(pages.Write("03-Empty", "", error)) << error;
    ASSERT_TRUE(pages.Commit(error)) << error;
    EXPECT_EQ(Names("Reports"), (std::vector<std::string>{"01-Old.htm", "Pagebg.jpg"}));
    EXPECT_EQ(Read("Reports/Pagebg.jpg"), "picture");
    EXPECT_TRUE(Read("Reports/01-Old.htm").starts_with(std::string_view("\xFF\xFE<\0h", 5)));
    EXPECT_EQ(Names("."), std::vector<std::string>{"Reports"});
}

TEST_F(PageSetTest, ASetNotCommittedLeavesTheOldPagesAndNoWorkFolder) {
    {
        PageSet pages{"Reports"};
        std::string error;
        ASSERT_TRUE(pages.Begin(error)) << error;
        ASSERT_TRUE(pages.Write("01-Old", "<html>new</html>", error)) << error;
    }
    EXPECT_EQ(Names("Reports"),
              (std::vector<std::string>{"01-Old.htm", "02-Gone.htm", "Pagebg.jpg"}));
    EXPECT_EQ(Read("Reports/01-Old.htm"), "old page");
    EXPECT_EQ(Names("."), std::vector<std::string>{"Reports"});
}

TEST_F(PageSetTest, AKilledAnalysisLeavesTheOldSetAndTheSweepRemovesItsWork) {
    InProcessThatDies([] {
        auto* pages = new PageSet{"Reports"};
        std::string error;
        pages->Begin(error);
        pages->Write("01-Old", "<html>new</html>", error);
    });
    EXPECT_EQ(Names(".").size(), 3u); // Reports, its work folder and the ledger
    SweepLeftoverWork();
    EXPECT_EQ(Read("Reports/01-Old.htm"), "old page");
    EXPECT_EQ(Names("."), (std::vector<std::string>{".work", "Reports"}));
}

TEST(PageNameTest, PagesAreTwoDigitsADashAndHtm) {
    for (const char* page :
         {"01-Heart.htm", "99-Body Composition.htm", "00-Compositive Report.htm", "39-.htm"})
        EXPECT_TRUE(IsPageFileName(page)) << page;
    for (const char* other : {"Pagebg.jpg", "YC01.gif", "1-Heart.htm", "01-Heart.html", "01.htm"})
        EXPECT_FALSE(IsPageFileName(other)) << other;
}

} // namespace
} // namespace hv
