/*
 * Streams files into a zip archive through minizip, and calls must come in order. Create opens the
 * archive and fixes the date every entry will carry. Each AddFile opens a deflated entry, copies
 * the file into it block by block through WriteEntryData, and closes the entry. Close then writes
 * the archive's directory. The destructor closes an archive that Create opened and Close did not,
 * and ignores that close's result.
 */
#include "common/ZipWriter.h"

#include "common/ProgressThrottle.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <minizip/zip.h>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

// Bytes read from a file per block written into the archive.
constexpr std::size_t kBlock = 102400;
// General-purpose flag telling readers that an entry name is UTF-8.
constexpr uLong kUtf8NameFlag = 0x800;
// Deflate settings passed to zipOpenNewFileInZip4_64; level 9 is zlib's strongest compression.
constexpr int kDeflateLevel = 9;
constexpr int kDeflateMemLevel = 8;
// Sizes from here on need the 64-bit extension of the zip format.
constexpr std::uintmax_t kZip64Threshold = 0xFFFFFFFFu;

// unique_ptr skips the deleter for a null handle, so a failed fopen never reaches fclose, and
// every return path of AddFile closes the input file.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// errno is cleared before each library call, so 0 here means the call failed without setting it.
std::string ErrnoText(int error) {
    return error != 0 ? std::strerror(error) : std::string("unknown error");
}

// True when every byte is below 0x80, and an empty name counts as ASCII. Each byte of a UTF-8
// multibyte sequence is at or above 0x80, so such a name gets the UTF-8 flag.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The header keeps the handle as void*; this turns it back into minizip's zipFile for each call.
zipFile Zip(void* zip) {
    return static_cast<zipFile>(zip);
}

// An entry's date as the format keeps it: local time, two-second steps, years 1980 to 2107
// (a time outside them is held at the nearest end).
tm_zip EntryDate(const DateTime& t) {
    // Before 1980 the date is held at 1 January 1980, 00:00:00. tm_zip counts months from 0, hence
    // 11 for December and month - 1 below, so March 2024 is stored as month 2.
    if (t.year < 1980)
        return {0, 0, 0, 1, 0, 1980};
    // After 2107 the date is held at 23:59:58 on 31 December 2107, the last time that two-second
    // steps can express.
    if (t.year > 2107)
        return {58, 59, 23, 31, 11, 2107};
    return {static_cast<uInt>(t.second), static_cast<uInt>(t.minute),    static_cast<uInt>(t.hour),
            static_cast<uInt>(t.day),    static_cast<uInt>(t.month - 1), static_cast<uInt>(t.year)};
}

} // namespace

ZipWriter::~ZipWriter() {
    if (m_zip != nullptr)
        zipClose(Zip(m_zip), nullptr);
}

bool ZipWriter::Create(const fs::path& archive, std::string& error) {
    // Taken once here, so every entry of this archive carries the same date.
    m_created = LocalNow();
    // Cleared so that an errno left by earlier code is not reported as the cause.
    errno = 0;
    m_zip = zipOpen64(archive.string().c_str(), APPEND_STATUS_CREATE);
    if (m_zip == nullptr)
        error = texts::FillText(Tr(HV_TEXT("hv", "the archive cannot be created (%1)")),
                                {ErrnoText(errno)});
    return m_zip != nullptr;
}

ZipWriter::AddResult ZipWriter::AddFile(const std::string& name, const fs::path& file,
                                        std::string& error) {
    // Test seam: a reason returned here rejects the file before it is opened.
    if (readRefused) {
        if (std::optional<std::string> reason = readRefused(file)) {
            error = *reason;
            return AddResult::Unreadable;
        }
    }
    errno = 0;
    FileHandle in(std::fopen(file.string().c_str(), "rb"));
    std::error_code ec;
    // The size is read only when the file opened. It chooses zip64 and is the total that progress
    // is measured against. The copy itself runs to end of file, so a file that changes size after
    // this is still copied whole.
    const std::uintmax_t size = in ? fs::file_size(file, ec) : 0;
    if (!in || ec) {
        // The step that failed supplies the reason: the filesystem's error, or errno from fopen.
        error = in ? ec.message() : ErrnoText(errno);
        return AddResult::Unreadable;
    }
    zip_fileinfo info{}; // no attributes
    info.tmz_date = EntryDate(m_created);
    const uLong flags = IsAscii(name) ? 0 : kUtf8NameFlag;
    // The comparison is >=, so a file of exactly 4294967295 bytes already gets zip64.
    const int zip64 = size >= kZip64Threshold ? 1 : 0;
    // raw is 0, so minizip compresses the data itself. -MAX_WBITS gives raw deflate data without a
    // zlib header. The nulls and zeros leave out extra fields, the comment, the password and the
    // version made by.
    if (zipOpenNewFileInZip4_64(Zip(m_zip), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, kDeflateLevel, 0, -MAX_WBITS, kDeflateMemLevel,
                                Z_DEFAULT_STRATEGY, nullptr, 0, 0, flags, zip64) != ZIP_OK) {
        error = texts::FillText(Tr(HV_TEXT("hv", "the archive cannot be written (%1)")),
                                {ErrnoText(errno)});
        return AddResult::Failed;
    }
    // The entry is closed even when writing failed, so minizip is not left with an entry open. A
    // reason from WriteEntryData is kept over the close's.
    const bool written = WriteEntryData(in.get(), size, error);
    const bool closed = zipCloseFileInZip(Zip(m_zip)) == ZIP_OK;
    if (written && !closed)
        error = texts::FillText(Tr(HV_TEXT("hv", "the archive cannot be written (%1)")),
                                {ErrnoText(errno)});
    return written && closed ? AddResult::Added : AddResult::Failed;
}

// Copies in into the open entry in kBlock-sized reads through one buffer per file. writeRefused is
// asked only after a block has been read, so an empty file is never refused.
bool ZipWriter::WriteEntryData(std::FILE* in, std::uintmax_t size, std::string& error) {
    std::vector<char> buffer(kBlock);
    ProgressThrottle progress(onProgress);
    std::uintmax_t done = 0;
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
        // fread returns 0 both at end of file and on a read error; ferror below tells them apart.
        if (got == 0)
            break;
        if (writeRefused && writeRefused()) {
            error = Tr(HV_TEXT("hv", "the archive cannot be written (refused)"));
            return false;
        }
        errno = 0;
        if (zipWriteInFileInZip(Zip(m_zip), buffer.data(), static_cast<unsigned>(got)) != ZIP_OK) {
            error = texts::FillText(Tr(HV_TEXT("hv", "the archive cannot be written (%1)")),
                                    {ErrnoText(errno)});
            return false;
        }
        // For a 250000-byte file, Report gets 102400, 204800, then 250000, each against 250000.
        done += got;
        progress.Report(done, size);
    }
    // A read error ends the loop just as end of file does; only this check keeps a cut-off copy
    // from counting as written.
    if (std::ferror(in)) {
        error = Tr(HV_TEXT("hv", "a file broke off while it was read"));
        return false;
    }
    return true;
}

bool ZipWriter::Close(std::string& error) {
    errno = 0;
    // m_zip is cleared whether or not the close succeeded, so the destructor never closes the
    // archive a second time.
    const bool ok = zipClose(Zip(m_zip), nullptr) == ZIP_OK;
    m_zip = nullptr;
    if (!ok)
        error = texts::FillText(Tr(HV_TEXT("hv", "the archive cannot be written (%1)")),
                                {ErrnoText(errno)});
    return ok;
}

} // namespace hv
