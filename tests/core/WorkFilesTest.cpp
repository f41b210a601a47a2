/*
 * Checks the work-file helpers and PageSet. The tests show that a failed write leaves the old file
 * and nothing beside it, and that written files are owner-only. PageSet writes a set of report
 * pages in a work folder and then commits it into Reports. A commit keeps the replaced set's
 * folder as a spare for the next set to write over, but only when that set named a test through
 * Own, and only for the same Reports. SweepLeftoverWork removes the work of processes that died
 * and puts back files moved aside under a WorkRecord. The fixture works in a temporary directory
 * with umask 022, and forked children stand in for killed or ended processes.
 */
#include "common/WorkFiles.h"

#include "FullDisk.h"
#include "TempDir.h"
#include "analysis/PageOwner.h"
#include "analysis/PageSet.h"
#include "common/Utf16Text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hv {
namespace {
namespace fs = std::filesystem;

// Only the permission bits; when stat fails the zeroed struct gives 0.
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

// The inode tells whether a name still refers to the same file, which shows a write in place; a
// missing path gives 0.
ino_t Inode(const fs::path& path) {
    struct stat s {};
    ::stat(path.c_str(), &s);
    return s.st_ino;
}

// Sorted because directory order is unspecified.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class WorkFilesTest : public ::testing::Test {
protected:
    // m_dir is declared before m_cwd, so it exists when its path is passed on. Under umask 022 new
    // files would normally be 0644, so owner-only modes below come from the writers themselves.
    // The old umask is restored on destruction.
    WorkFilesTest() : m_cwd(m_dir.path()) { m_umask = ::umask(022); }
    ~WorkFilesTest() override { ::umask(m_umask); }

    // Runs work in a child process that ends at once, without cleaning up, as a killed one.
    template <typename Work> void InProcessThatDies(Work work) {
        // _exit skips atexit handlers, static destructors and stdio flushing, so the child leaves
        // its work behind as a killed process would.
        const pid_t pid = ::fork();
        if (pid == 0) {
            work();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Only a normal exit is required; what the work left behind is checked by the parent
        // afterwards.
        ASSERT_TRUE(WIFEXITED(status));
    }

    // Runs work in a child process that then ends normally, its static objects ended.
    template <typename Work> void InProcessThatEnds(Work work) {
        // Flushed first so buffered output is not written once by each process.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            work();
            // std::exit runs static destructors, so whatever a process cleans up at its end is
            // cleaned up here.
            std::exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        // A nonzero status means the child's own work failed.
        ASSERT_EQ(WEXITSTATUS(status), 0);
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
    // Under umask 022 these would be 0644 and 0755 if the writers left modes to the umask.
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
    // No temporary file is left beside the replaced one.
    EXPECT_EQ(Names("."), std::vector<std::string>{"settings.ini"});
}

TEST_F(WorkFilesTest, AFileThatCannotBeWrittenLeavesTheOldOneAndNothingElse) {
    std::ofstream("page.htm") << "old";
    std::string error;
    // The folder does not exist, so the write fails with a reason and the file of the same name
    // here is left alone.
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
    // Where inPlace is false a new file is needed: a hard link or symlink must not carry the new
    // text into other.txt, and a folder must give way to a file.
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
        // For a missing name the inode is 0 and is not compared.
        const ino_t before = Inode("page.htm");
        std::string error;
        ASSERT_TRUE(OverwriteFile("page.htm", "new text", error)) << c.what << ": " << error;
        EXPECT_EQ(Read("page.htm"), "new text") << c.what;
        // Even a file written in place ends up owner-only.
        EXPECT_EQ(Mode("page.htm"), 0600u) << c.what;
        EXPECT_FALSE(fs::is_symlink("page.htm")) << c.what;
        EXPECT_EQ(Read("other.txt"), other) << c.what;
        if (c.inPlace) {
            // The same inode shows the old file was written over and cut to its new length, with
            // no tail of the 4096-byte text left.
            EXPECT_EQ(Inode("page.htm"), before) << c.what;
        }
        // Both names are removed so the next case starts from nothing.
        fs::remove("page.htm");
        fs::remove("other.txt");
    }
}

TEST_F(WorkFilesTest, AWriteOnAFullDiskLeavesNoFileAndSaysWhy) {
    fs::create_directory("disk");
    // Skipped where the 1 MiB test disk cannot be set up.
    test::FullDisk disk("disk", 1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem();
    using Writer = bool (*)(const fs::path&, std::string_view, std::string&, WriteThrough);
    struct Case {
        const char* what;
        Writer write;
        bool oldFile;      // an old one-page file is written over
        std::size_t leave; // bytes left free
    };
    // Three pages to write: each case runs out of room before the end.
    const std::string bytes(3 * 4096, 'n');
    for (const Case& c : {Case{"a new file, no room at all", WriteNewFile, false, 0},
                          Case{"a new file, half-way", WriteNewFile, false, 4096},
                          Case{"written over, half-way", OverwriteFile, true, 0}}) {
        if (c.oldFile)
            std::ofstream("disk/page.htm") << "an old page's text";
        // Leaves c.leave bytes free: none, or one page.
        disk.Fill(c.leave);
        std::string error;
        EXPECT_FALSE(c.write("disk/page.htm", bytes, error, WriteThrough::Now)) << c.what;
        EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << c.what << ": " << error;
        // Not even the old file of the written-over case is left, so a failed write never leaves a
        // half-written page.
        EXPECT_FALSE(fs::exists("disk/page.htm")) << c.what;
    }
}

TEST_F(WorkFilesTest, WorkOfAProcessThatDiedIsSweptWorkInProgressIsNot) {
    fs::path theirs, mine;
    InProcessThatDies([&] {
        std::string error;
        auto* file = new WorkFile; // never ended: the process dies with it
        file->Create("Backup.zip", "partial", error);
        // The child writes the work file's path out so the parent can check it after the child is
        // gone.
        std::ofstream("died.txt") << file->path().string();
    });
    theirs = Read("died.txt");
    ASSERT_TRUE(fs::exists(theirs));
    WorkFile live;
    std::string error;
    // A live work file of the same target and tag must not be taken for the dead one's.
    ASSERT_TRUE(live.Create("Backup.zip", "partial", error)) << error;
    // Only work of a process that is gone is removed.
    SweepLeftoverWork();
    EXPECT_FALSE(fs::exists(theirs));
    EXPECT_TRUE(fs::exists(live.path()));
    // Discard removes the live work, so the ledger is then empty.
    live.Discard();
    EXPECT_FALSE(fs::exists(WorkLedgerFolder())); // an empty ledger goes
}

// The record names the file moved aside, its own name and a condition file. While the condition
// file exists at the sweep, the aside file is renamed back; once the condition file is gone, the
// aside file is removed.
TEST_F(WorkFilesTest, ASweepPutsBackWhatWasMovedAsideOnlyWhileTheConditionHolds) {
    struct Case {
        const char* what;
        bool conditionExists;
        bool putBack;
    };
    for (const Case& c : {Case{"the replacement was not done", true, true},
                          Case{"the replacement was done", false, false}}) {
        std::ofstream("log") << "committed rows";
        // An empty file named copy is all the condition needs.
        if (c.conditionExists)
            std::ofstream("copy") << "";
        InProcessThatDies([] {
            std::string error;
            auto* note = new WorkRecord;
            note->Open({{"log.aside", "log", "copy"}}, error);
            // The child moves the file aside and dies before any replacement.
            fs::rename("log", "log.aside");
        });
        SweepLeftoverWork();
        EXPECT_EQ(fs::exists("log"), c.putBack) << c.what;
        // In both cases nothing is left under the aside name.
        EXPECT_FALSE(fs::exists("log.aside")) << c.what;
        fs::remove("log");
        fs::remove("copy");
    }
}

// Reports starts with a picture and two pages of an older set; the destructor discards the spare
// so each test ends without one.
class PageSetTest : public WorkFilesTest {
protected:
    using Pages = std::vector<std::pair<std::string, std::string>>; // name, text

    PageSetTest() {
        fs::create_directory("Reports");
        std::ofstream("Reports/Pagebg.jpg") << "picture";
        std::ofstream("Reports/01-Old.htm") << "old page";
        std::ofstream("Reports/02-Gone.htm") << "old page";
    }
    ~PageSetTest() override { DiscardSparePageSet(); }

    // Makes a set of pages for a test and puts it in place: the reason it failed, or empty.
    static std::string PutSet(std::int32_t owner, const Pages& pages,
                              const fs::path& reports = "Reports") {
        PageSet set{reports};
        std::string error;
        // Begin, Own, every Write, then Commit, each only while all before it succeeded.
        bool ok = set.Begin(error) && set.Own(owner, error);
        for (const auto& [name, text] : pages)
            ok = ok && set.Write(name, text, error);
        ok = ok && set.Commit(error);
        // A space is added so a failure with an empty reason still differs from success.
        return ok ? std::string() : error + " ";
    }

    // The one work folder of Reports' page sets, or empty when there is not exactly one.
    static fs::path OnlySetFolder() {
        const std::vector<fs::path> folders = PageSetFolders("Reports");
        return folders.size() == 1 ? folders[0] : fs::path();
    }

    // Every file of a folder with its bytes.
    static std::map<std::string, std::string> FilesOf(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path().filename().string()] = Read(entry.path());
        return files;
    }

    // The file bytes a page text becomes, for comparing with what a set wrote.
    static std::string PageBytes(const std::string& text) { return Utf16LeFileBytes(text); }

    // A set whose commit leaves the folder of a set naming a test as the spare.
    const Pages m_first = {{"01-Old", "<p>" + std::string(3000, 'a') + "</p>"},
                           {"02-Gone", "<p>second</p>"},
                           {"03-Third", "<p>third</p>"}};
    // Its two pages are short and leave out 02-Gone.
    const Pages m_second = {{"01-Old", "<p>b</p>"}, {"03-Third", "<p>b</p>"}};
};

TEST_F(PageSetTest, ANewSetTakesThePlaceOfTheOldKeepingThePictures) {
    PageSet pages{"Reports"};
    std::string error;
    ASSERT_TRUE(pages.Begin(error)) << error;
    ASSERT_TRUE(pages.Write("01-Old", "<html>new</html>", error)) << error;
    // A page with no text is accepted but not kept: Reports ends without 03-Empty.htm.
    ASSERT_TRUE(pages.Write("03-Empty", "", error)) << error;
    ASSERT_TRUE(pages.Commit(error)) << error;
    // 02-Gone.htm is gone because the new set did not hold it, while the picture stays.
    EXPECT_EQ(Names("Reports"), (std::vector<std::string>{"01-Old.htm", "Pagebg.jpg"}));
    EXPECT_EQ(Read("Reports/Pagebg.jpg"), "picture");
    EXPECT_TRUE(Read("Reports/01-Old.htm").starts_with(std::string_view("\xFF\xFE<\0h", 5)));
    // The old set names no test: its pages would stay out of an erasure's reach, so its
    // folder is not kept.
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

TEST_F(PageSetTest, TheNextSetIsWrittenOverTheSpareAndHoldsWhatANewFolderWould) {
    // The set in Reports before it named no test, so that folder is not kept and no spare exists
    // yet.
    ASSERT_EQ(PutSet(12345, m_first), "");
    EXPECT_TRUE(PageSetFolders("Reports").empty());
    // Pictures, one of them in a folder of their own, that the next sets show.
    fs::create_directory("Reports/Image");
    std::ofstream("Reports/Image/a.gif") << "a";
    std::ofstream("Reports/Image/b.gif") << "b";
    std::ofstream("Reports/Gone.gif") << "gone";
    fs::create_symlink("Pagebg.jpg", "Reports/Logo.gif");
    // Committing set 2 keeps the folder of set 12345 as the spare, in .work beside Reports.
    ASSERT_EQ(PutSet(2, {{"01-Old", "<p>2</p>"}}), "");
    const fs::path spare = OnlySetFolder();
    ASSERT_FALSE(spare.empty());
    EXPECT_EQ(ReadOwnerFile(spare / kPageSetOwnerName), 12345);
    EXPECT_EQ(fs::absolute(spare.parent_path()), fs::absolute(".work"));
    // Reports' pictures change before the next set: one replaced, one removed, one added,
    // the same in the folder, and a link names another.
    fs::create_hard_link("Reports/Pagebg.jpg", "old picture");
    fs::remove("Reports/Pagebg.jpg");
    std::ofstream("Reports/Pagebg.jpg") << "new picture";
    fs::remove("Reports/Gone.gif");
    std::ofstream("Reports/Added.gif") << "added";
    fs::remove("Reports/Image/a.gif");
    std::ofstream("Reports/Image/a.gif") << "new a";
    fs::remove("Reports/Image/b.gif");
    std::ofstream("Reports/Image/c.gif") << "c";
    fs::remove("Reports/Logo.gif");
    fs::create_symlink("Added.gif", "Reports/Logo.gif");
    // The spare's page is recorded to show that the next set writes over it.
    const ino_t firstPage = Inode(spare / "01-Old.htm");

    // Set 7 reuses the spare, so its pictures must match Reports as it is now, not as it was when
    // the spare was made.
    ASSERT_EQ(PutSet(7, {{"01-Old", "<p>short</p>"}, {"03-Third", "<p>a longer third</p>"}}), "");
    EXPECT_EQ(Names("Reports"),
              (std::vector<std::string>{".test", "01-Old.htm", "03-Third.htm", "Added.gif", "Image",
                                        "Logo.gif", "Pagebg.jpg"}));
    // The link is made again with its new target.
    EXPECT_EQ(fs::read_symlink("Reports/Logo.gif"), "Added.gif");
    EXPECT_EQ(Names("Reports/Image"), (std::vector<std::string>{"a.gif", "c.gif"}));
    EXPECT_EQ(Read("Reports/01-Old.htm"), PageBytes("<p>short</p>"));
    EXPECT_EQ(Read("Reports/03-Third.htm"), PageBytes("<p>a longer third</p>"));
    EXPECT_EQ(ReadOwnerFile("Reports/.test"), 7);
    EXPECT_EQ(Inode("Reports/01-Old.htm"), firstPage); // written over, not made again
    for (const char* picture : {"Pagebg.jpg", "Added.gif", "Image/a.gif", "Image/c.gif"})
        EXPECT_TRUE(fs::equivalent(fs::path("Reports") / picture, spare / picture)) << picture;
    EXPECT_EQ(Read("Reports/Image/a.gif"), "new a");
    // Still the old text: the old file was not written over to bring in the new picture.
    EXPECT_EQ(Read("old picture"), "picture"); // nothing was written into a picture
    // The spare is the same folder again, now with the set just replaced.
    EXPECT_EQ(OnlySetFolder(), spare);
    // The folder now holds the replaced set 2 with its owner file.
    EXPECT_EQ(ReadOwnerFile(spare / kPageSetOwnerName), 2);
}

TEST_F(PageSetTest, AFullDiskHalfWayLeavesTheSetInReportsWhole) {
    fs::create_directory("disk");
    test::FullDisk disk("disk", 1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem();
    const fs::path reports = "disk/Reports";
    fs::create_directory(reports);
    std::ofstream(reports / "Pagebg.jpg") << "picture";
    // Removes the filler files a Fill leaves, so a case can put its old sets in place.
    const auto emptyDisk = [] {
        for (const auto& entry : fs::directory_iterator("disk"))
            if (entry.path().filename().string().starts_with("filler-"))
                fs::remove(entry.path());
    };
    struct Case {
        const char* what;
        bool recycled;
        std::size_t leave; // bytes left free once the old sets are in place
    };
    // The spare holds the short pages of m_second; m_first's first page needs one page of
    // room more than its old one, its second page (which the spare lacks) one more.
    const std::vector<Case> cases = {
        {"a new folder, at its first file", false, 0},
        {"the spare, half-way through its first page", true, 0},
        {"the spare, at a later page", true, 4096},
    };
    // In later cases the set in Reports is already m_second, so the spare kept at each case holds
    // m_second's pages.
    ASSERT_EQ(PutSet(1, m_first, reports), "");
    for (const Case& c : cases) {
        emptyDisk();
        ASSERT_EQ(PutSet(2, m_second, reports), "") << c.what;
        if (!c.recycled)
            DiscardSparePageSet();
        ASSERT_EQ(PageSetFolders(reports).size(), c.recycled ? 1u : 0u) << c.what;
        // Reports before the attempt, to prove a failed set leaves it byte for byte.
        const std::map<std::string, std::string> before = FilesOf(reports);
        disk.Fill(c.leave);

        PageSet set{reports};
        std::string error;
        bool written = set.Begin(error) && set.Own(3, error);
        for (const auto& [name, text] : m_first)
            written = written && set.Write(name, text, error);
        EXPECT_FALSE(written) << c.what;
        EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << c.what << ": " << error;
        // After a failed write the set cannot be committed.
        EXPECT_FALSE(set.Commit(error)) << c.what;
        EXPECT_EQ(FilesOf(reports), before) << c.what;
    }
    // A set given up takes its folder with it; the next one is made in a new folder.
    EXPECT_TRUE(PageSetFolders(reports).empty());
    emptyDisk();
    // With room again the set is made in a new folder and holds all of m_first, 02-Gone included.
    ASSERT_EQ(PutSet(4, m_first, reports), "");
    EXPECT_EQ(Read(reports / "02-Gone.htm"), PageBytes("<p>second</p>"));
    EXPECT_EQ(ReadOwnerFile(reports / ".test"), 4);
}

TEST_F(PageSetTest, ASpareThatIsGoneOrNoLongerAFolderIsReplacedByANewFolder) {
    fs::create_directory("elsewhere");
    std::ofstream("elsewhere/01-Old.htm") << "not a page of ours";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
    };
    // Each case changes what lies at the spare's path after it was kept.
    const std::vector<Case> cases = {
        {"removed", [](const fs::path& spare) { fs::remove_all(spare); }},
        {"a file in its place",
         [](const fs::path& spare) {
             fs::remove_all(spare);
             std::ofstream(spare) << "a file";
         }},
        {"a link to another folder in its place",
         [](const fs::path& spare) {
             fs::remove_all(spare);
             fs::create_directory_symlink(fs::absolute("elsewhere"), spare);
         }},
    };
    ASSERT_EQ(PutSet(1, m_first), "");
    for (const Case& c : cases) {
        ASSERT_EQ(PutSet(2, m_second), "") << c.what;
        const fs::path spare = OnlySetFolder();
        ASSERT_FALSE(spare.empty()) << c.what;
        c.change(spare);
        ASSERT_EQ(PutSet(3, m_first), "") << c.what;
        // The new set is whole, so nothing of it came from the changed spare.
        EXPECT_EQ(Names("Reports"), (std::vector<std::string>{".test", "01-Old.htm", "02-Gone.htm",
                                                              "03-Third.htm", "Pagebg.jpg"}))
            << c.what;
        // symlink_status sees a link itself, so this shows no file, folder or link is left at the
        // spare's path.
        EXPECT_FALSE(fs::exists(fs::symlink_status(spare))) << c.what;
        // No page went through the link into the folder it named.
        EXPECT_EQ(Read("elsewhere/01-Old.htm"), "not a page of ours") << c.what;
    }
}

TEST_F(PageSetTest, ASpareIsUsedOnlyForTheReportsItWasKeptFor) {
    ASSERT_EQ(PutSet(1, m_first), "");
    ASSERT_EQ(PutSet(2, m_second), "");
    const fs::path spare = OnlySetFolder();
    ASSERT_FALSE(spare.empty());
    fs::create_directories("other/Reports");
    // Committing into other/Reports must not reuse the spare of Reports.
    ASSERT_EQ(PutSet(3, m_first, "other/Reports"), "");
    // The spare kept for Reports is removed instead.
    EXPECT_FALSE(fs::exists(spare));
    EXPECT_EQ(PageSetFolders("other/Reports").size(), 1u);
    // The work folder of a Reports folder is .work in its parent.
    EXPECT_EQ(PageSetWorkFolder("other/Reports"), fs::absolute("other/.work"));
    // Reports keeps set 2.
    EXPECT_EQ(ReadOwnerFile("Reports/.test"), 2);
}

TEST_F(PageSetTest, TwoSetsMadeAtOnceNeverShareAFolder) {
    ASSERT_EQ(PutSet(1, m_first), "");
    ASSERT_EQ(PutSet(2, m_second), "");
    ASSERT_FALSE(OnlySetFolder().empty());
    PageSet first{"Reports"}, second{"Reports"};
    std::string error;
    ASSERT_TRUE(first.Begin(error) && first.Own(3, error)) << error;
    ASSERT_TRUE(second.Begin(error) && second.Own(4, error)) << error;
    // Only one set can take the spare, so the other gets a folder of its own.
    EXPECT_EQ(PageSetFolders("Reports").size(), 2u); // the spare and a new folder
    ASSERT_TRUE(first.Write("01-Old", "<p>first</p>", error)) << error;
    ASSERT_TRUE(second.Write("01-Old", "<p>second</p>", error)) << error;
    ASSERT_TRUE(first.Commit(error)) << error;
    EXPECT_EQ(Read("Reports/01-Old.htm"), PageBytes("<p>first</p>"));
    ASSERT_TRUE(second.Commit(error)) << error;
    // The set committed last wins.
    EXPECT_EQ(Read("Reports/01-Old.htm"), PageBytes("<p>second</p>"));
    EXPECT_EQ(Names("Reports"), (std::vector<std::string>{".test", "01-Old.htm", "Pagebg.jpg"}));
    // Afterwards a single spare remains.
    EXPECT_EQ(PageSetFolders("Reports").size(), 1u); // one spare is kept
}

TEST_F(PageSetTest, AKilledAnalysisLeavesTheOldSetAndTheSweepRemovesItsWork) {
    // The child begins a set and dies before its commit.
    InProcessThatDies([] {
        auto* pages = new PageSet{"Reports"};
        std::string error;
        pages->Begin(error);
        pages->Write("01-Old", "<html>new</html>", error);
    });
    // The work folder is in the ledger's folder.
    EXPECT_EQ(Names("."), (std::vector<std::string>{".work", "Reports"}));
    EXPECT_EQ(PageSetFolders("Reports").size(), 1u);
    SweepLeftoverWork();
    // The sweep leaves Reports with its old page and removes the set's folder, while .work itself
    // stays.
    EXPECT_EQ(Read("Reports/01-Old.htm"), "old page");
    EXPECT_TRUE(PageSetFolders("Reports").empty());
    EXPECT_EQ(Names("."), (std::vector<std::string>{".work", "Reports"}));
}

TEST_F(PageSetTest, TheSpareOfAProcessThatDiedIsSwept) {
    // The child never ends normally, so the spare of its two sets is left when it dies.
    InProcessThatDies([this] {
        PutSet(1, m_first);
        PutSet(2, m_second);
    });
    ASSERT_FALSE(OnlySetFolder().empty());
    SweepLeftoverWork();
    EXPECT_TRUE(PageSetFolders("Reports").empty());
    // Reports keeps the last committed set.
    EXPECT_EQ(ReadOwnerFile("Reports/.test"), 2);
}

TEST_F(PageSetTest, AProcessThatEndsRemovesItsSpareAndNeverTouchesItsParents) {
    ASSERT_EQ(PutSet(1, m_first), "");
    ASSERT_EQ(PutSet(2, m_second), "");
    const fs::path mine = OnlySetFolder();
    ASSERT_FALSE(mine.empty());
    const ino_t page = Inode(mine / "01-Old.htm");
    // A child process inherits the spare of its parent; it makes sets of its own, and its
    // own spare goes when it ends.
    InProcessThatEnds([this] {
        // A failed set makes the child exit with 1, which fails the parent's status check.
        if (!PutSet(3, m_first).empty() || !PutSet(4, m_second).empty())
            std::exit(1);
    });
    // The child ended and removed its own spare, yet the parent's spare is still there.
    EXPECT_EQ(PageSetFolders("Reports"), std::vector<fs::path>{mine});
    ASSERT_EQ(PutSet(5, m_first), "");
    // Set 5 is written over the parent's spare, so Reports now holds that spare's page file.
    EXPECT_EQ(Inode("Reports/01-Old.htm"), page);
    DiscardSparePageSet();
    // Discarding the spare leaves no .work behind.
    EXPECT_EQ(Names("."), std::vector<std::string>{"Reports"});
}

// A page name is two digits, a dash, any text or none, and exactly .htm; one digit, .html or no
// dash is not a page.
TEST(PageNameTest, PagesAreTwoDigitsADashAndHtm) {
    for (const char* page :
         {"01-Heart.htm", "99-Body Composition.htm", "00-Compositive Report.htm", "39-.htm"})
        EXPECT_TRUE(IsPageFileName(page)) << page;
    for (const char* other : {"Pagebg.jpg", "YC01.gif", "1-Heart.htm", "01-Heart.html", "01.htm"})
        EXPECT_FALSE(IsPageFileName(other)) << other;
}

} // namespace
} // namespace hv
