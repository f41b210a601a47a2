/*
 * Checks SaveReportArchive, which packs the files at the top of a report folder into a zip
 * archive. It returns a ReportArchiveResult listing stored and unreadable names, success and an
 * error, and ReportArchiveMessage turns that result into text for the user. Each test builds a
 * Reports folder beside the archive path in a temporary directory, saves, then reads the archive
 * back through minizip with ReadArchive to compare names, bytes, flags and dates.
 * ReportArchiveAccess hooks let a test refuse reads of single files or refuse writes after some
 * blocks. The tests check that a failure leaves an existing archive untouched and no work file
 * beside it.
 */
#include "LocalInstant.h"
#include "TempDir.h"
#include "common/Clock.h"
#include "viewing/ReportArchive.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <minizip/unzip.h>

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One archive member as read back: its stored name, its uncompressed bytes and the header fields
// minizip reports for it.
struct Entry {
    std::string name;
    std::string bytes;
    unz_file_info64 info{};
};

// Every entry of an archive, read back and checked against its checksum.
std::vector<Entry> ReadArchive(const fs::path& archive) {
    std::vector<Entry> entries;
    unzFile zip = unzOpen64(archive.string().c_str());
    // A failed open is recorded as a test failure and gives an empty list, so callers then fail on
    // the entry count instead of using a null handle.
    EXPECT_NE(zip, nullptr) << archive;
    if (zip == nullptr)
        return entries;
    // Walks the members in the order minizip finds them; the loop ends when moving on returns
    // anything other than UNZ_OK, which includes reaching the end of the list.
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        Entry entry;
        // Zero-filled so the copied name is always terminated.
        char name[512] = {};
        EXPECT_EQ(
            unzGetCurrentFileInfo64(zip, &entry.info, name, sizeof name, nullptr, 0, nullptr, 0),
            UNZ_OK);
        entry.name = name;
        EXPECT_EQ(unzOpenCurrentFile(zip), UNZ_OK);
        char buffer[65536];
        // Reads in 64 KiB pieces until minizip returns 0 at the end or a negative error code, so
        // members of any size come back whole.
        for (int got; (got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            entry.bytes.append(buffer, static_cast<std::size_t>(got));
        // Closing a member that was read to its end is where minizip compares the CRC, so a
        // corrupt member fails here with its name.
        EXPECT_EQ(unzCloseCurrentFile(zip), UNZ_OK) << "checksum of " << entry.name;
        entries.push_back(std::move(entry));
    }
    unzClose(zip);
    return entries;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream-buffer iterators copy every byte, zeros included, without skipping whitespace; a
    // missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Truncating makes a shorter text fully replace a longer one already there.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Bytes that do not compress to nothing, more than two archive blocks long.
std::string NoisyBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        // A linear congruential step; unsigned arithmetic wraps modulo 2^32, so the sequence is
        // the same on every run.
        state = state * 214013u + 2531011u;
        // Keeps bits 16 to 23 of the state, since the cast to char takes the low eight bits of the
        // shifted value.
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

// The names in the folder of a file, in name order.
std::vector<std::string> FilesBeside(const fs::path& file) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test starts from a Reports folder with three files at its top and one in the subfolder Old,
// and an archive path beside Reports, not inside it.
class ViewingReportArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(reports / "Old");
        // The length is given because the literal holds zero bytes, which would end a plain C
        // string early.
        WriteBytes(reports / "01-Heart.htm", std::string("\xFF\xFE<\0h\0", 6));
        // 250000 noisy bytes keep the archive long enough for the write-refusal test to fail
        // part-way.
        WriteBytes(reports / "Pagebg.jpg", NoisyBytes(250000));
        WriteBytes(reports / "00-Compositive Report.htm", "composite");
        // Lies in a subfolder, so the tests expect three entries, not four.
        WriteBytes(reports / "Old" / "stale.htm", "in a subfolder");
    }

    TempDir dir;
    // Members are set up in declaration order, so dir exists before reports and archive take their
    // paths from it.
    fs::path reports = dir.path() / "Reports";
    fs::path archive = dir.path() / "Reports.zip";
};

TEST_F(ViewingReportArchiveTest, StoresEveryFileOfTheFolderUnderItsNameAlone) {
    const FixedClock clock(InstantAt({2024, 3, 5, 14, 7, 30}));
    const ScopedClock scopedClock(clock);
    const ReportArchiveResult result = SaveReportArchive(archive, reports);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_THAT(result.unreadable, IsEmpty());
    // A save with nothing unreadable gives no message at all.
    EXPECT_EQ(ReportArchiveMessage(result, archive), "");

    const std::vector<Entry> entries = ReadArchive(archive);
    // Only the three top-level files: Old/stale.htm is not stored and the subfolder gets no entry.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "00-Compositive Report.htm");
    EXPECT_EQ(entries[1].name, "01-Heart.htm");
    EXPECT_EQ(entries[2].name, "Pagebg.jpg");
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.bytes, ReadBytes(reports / entry.name));
        EXPECT_EQ(entry.info.compression_method, 8u); // deflate
        EXPECT_EQ(entry.info.flag & 6u, 2u);          // at the strongest level
        EXPECT_EQ(entry.info.external_fa, 0u);
        // Dated when the archive was made.
        EXPECT_EQ(entry.info.tmu_date.tm_year, 2024u);
        // tm_mon counts from zero, so March is 2.
        EXPECT_EQ(entry.info.tmu_date.tm_mon, 2u);
        EXPECT_EQ(entry.info.tmu_date.tm_mday, 5u);
        EXPECT_EQ(entry.info.tmu_date.tm_hour, 14u);
        EXPECT_EQ(entry.info.tmu_date.tm_min, 7u);
        EXPECT_EQ(entry.info.tmu_date.tm_sec, 30u);
    }
    EXPECT_THAT(result.stored,
                ElementsAre("00-Compositive Report.htm", "01-Heart.htm", "Pagebg.jpg"));
    // Only the folder and the archive remain, so no work file is left beside the archive after a
    // save.
    EXPECT_THAT(FilesBeside(archive), ElementsAre("Reports", "Reports.zip"));
}

TEST_F(ViewingReportArchiveTest, ReplacesAnExistingArchive) {
    WriteBytes(archive, "an older archive");
    ASSERT_TRUE(SaveReportArchive(archive, reports).written);
    // Three entries show the old bytes were replaced, not kept or added to.
    EXPECT_EQ(ReadArchive(archive).size(), 3u);
}

TEST_F(ViewingReportArchiveTest, NamesOutsideAsciiAreMarkedAsUtf8) {
    // A name with bytes above 0x7F; it sorts after the 00- and 01- pages and before Pagebg.jpg, so
    // it is entry 2.
    WriteBytes(reports / "07-M\xC3\xBCller.htm", "page");
    ASSERT_TRUE(SaveReportArchive(archive, reports).written);
    const std::vector<Entry> entries = ReadArchive(archive);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[2].name, "07-M\xC3\xBCller.htm");
    // Bit 11 (0x800) of the general flags marks a UTF-8 name; the plain ASCII name of entry 0 must
    // not carry it.
    EXPECT_EQ(entries[2].info.flag & 0x800u, 0x800u);
    EXPECT_EQ(entries[0].info.flag & 0x800u, 0u);
}

TEST_F(ViewingReportArchiveTest, AnUnreadableFileIsLeftOutAndNamed) {
    ReportArchiveAccess access;
    // Returning a reason refuses the file; returning nullopt lets it be read normally.
    access.readRefused = [](const fs::path& file) -> std::optional<std::string> {
        if (file.filename() == "01-Heart.htm")
            return "locked by another program";
        return std::nullopt;
    };
    const ReportArchiveResult result = SaveReportArchive(archive, reports, access);
    ASSERT_TRUE(result.written);
    // Each refused file is listed as its name followed by the reason in parentheses.
    EXPECT_THAT(result.unreadable, ElementsAre("01-Heart.htm (locked by another program)"));
    const std::vector<Entry> entries = ReadArchive(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "00-Compositive Report.htm");
    EXPECT_EQ(entries[1].name, "Pagebg.jpg");
    EXPECT_EQ(ReportArchiveMessage(result, archive),
              "The reports were saved to " + archive.string() +
                  ", but these files could not be read and are missing from it:\n"
                  "01-Heart.htm (locked by another program)");
}

TEST_F(ViewingReportArchiveTest, AnArchiveThatCannotBeCreatedLeavesNothing) {
    // A plain file where the target's folder should be makes the archive impossible to create.
    WriteBytes(dir.path() / "blocker", "a file, not a folder");
    const fs::path target = dir.path() / "blocker" / "Reports.zip";
    const ReportArchiveResult result = SaveReportArchive(target, reports);
    EXPECT_FALSE(result.written);
    EXPECT_THAT(result.stored, IsEmpty());
    EXPECT_THAT(result.error, HasSubstr("cannot be created"));
    EXPECT_THAT(ReportArchiveMessage(result, target),
                HasSubstr("The reports were not saved to " + target.string() + ": "));
    // The failed save must not touch the file standing in the way.
    EXPECT_EQ(ReadBytes(dir.path() / "blocker"), "a file, not a folder");
}

TEST_F(ViewingReportArchiveTest, AFailedWriteKeepsTheOldArchiveAndLeavesNoPart) {
    WriteBytes(archive, "the archive saved last week");
    int blocks = 0;
    ReportArchiveAccess access;
    // The counter lets the first two blocks succeed and refuses every later one, so the save fails
    // part-way through the archive.
    access.writeRefused = [&blocks] { return ++blocks > 2; }; // the disk fills up
    const ReportArchiveResult result = SaveReportArchive(archive, reports, access);
    EXPECT_FALSE(result.written);
    EXPECT_THAT(result.error, HasSubstr("cannot be written"));
    // The old archive keeps its bytes and no partial file remains beside it.
    EXPECT_EQ(ReadBytes(archive), "the archive saved last week");
    EXPECT_THAT(FilesBeside(archive), ElementsAre("Reports", "Reports.zip"));
}

TEST_F(ViewingReportArchiveTest, AnArchiveNamedLikeAWorkFileIsNeverTruncated) {
    // The old fixed work-file name: an archive the operator keeps under it survives a save.
    WriteBytes(dir.path() / "Reports.zip.part", "kept by the operator");
    ASSERT_TRUE(SaveReportArchive(archive, reports).written);
    // The save must write its work under another name, or it would overwrite this file.
    EXPECT_EQ(ReadBytes(dir.path() / "Reports.zip.part"), "kept by the operator");
}

TEST_F(ViewingReportArchiveTest, AnArchiveSavedIntoTheFolderDoesNotHoldItself) {
    const fs::path inside = reports / "Reports.zip";
    // The second save runs while the first archive lies in the folder; the expected names show it
    // is not packed into itself.
    ASSERT_TRUE(SaveReportArchive(inside, reports).written);
    ASSERT_TRUE(SaveReportArchive(inside, reports).written);
    std::vector<std::string> names;
    for (const Entry& entry : ReadArchive(inside))
        names.push_back(entry.name);
    EXPECT_THAT(names, ElementsAre("00-Compositive Report.htm", "01-Heart.htm", "Pagebg.jpg"));
}

TEST_F(ViewingReportArchiveTest, AMissingFolderIsReported) {
    const ReportArchiveResult result = SaveReportArchive(archive, dir.path() / "NoSuchFolder");
    EXPECT_FALSE(result.written);
    EXPECT_THAT(result.error, HasSubstr("cannot be read"));
    // A missing source folder fails before any archive is made.
    EXPECT_FALSE(fs::exists(archive));
}

TEST_F(ViewingReportArchiveTest, AnEmptyFolderGivesAnEmptyArchive) {
    fs::create_directory(dir.path() / "Empty");
    const ReportArchiveResult result = SaveReportArchive(archive, dir.path() / "Empty");
    ASSERT_TRUE(result.written);
    EXPECT_THAT(result.stored, IsEmpty());
    // Only the end record of the directory: no entry.
    EXPECT_EQ(ReadBytes(archive), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

} // namespace
} // namespace hv::test
