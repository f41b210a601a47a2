/*
 * Writes a single-entry zip archive and extracts that entry from a backup archive back to a file.
 * Writing hands the work to ZipWriter, passing on the progress and refusal callbacks, and turns
 * its add result into an error text. Extraction runs a fixed order of steps. It opens the archive
 * with minizip, checks the first entry's name, encryption flag and compression method, and checks
 * free space against the entry's uncompressed size. It then streams the entry in kExtractChunk
 * pieces, lets the entry close verify the checksum, and finally flushes and closes the output.
 * Each failure is sorted into NotABackup, Damaged or CannotWrite, with a translated reason in
 * error.
 */
#include "backup/BackupArchive.h"

#include "common/ProgressThrottle.h"
#include "common/ZipWriter.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <minizip/unzip.h>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

// Bytes taken from the entry per read while extracting.
constexpr unsigned kExtractChunk = 8192;
// The longest entry name looked at; longer names are not ours anyway.
constexpr unsigned kEntryNameBuffer = 256;

// Closes the FILE on every early return. ExtractBackupEntry releases it to call fclose itself when
// the result of the close matters.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// minizip's handle is owned as void* so that unique_ptr closes the archive on every return path.
struct UnzipCloser {
    void operator()(void* archive) const { unzClose(static_cast<unzFile>(archive)); }
};
using UnzipHandle = std::unique_ptr<void, UnzipCloser>;

} // namespace

bool WriteSingleEntryArchive(const fs::path& archive, const char* entryName,
                             const fs::path& content, const std::function<void(double)>& onProgress,
                             const std::function<bool()>& writeRefused, std::string& error) {
    ZipWriter zip;
    zip.writeRefused = writeRefused;
    zip.onProgress = onProgress;
    if (!zip.Create(archive, error))
        return false;
    std::string reason;
    // Failed passes ZipWriter's reason on unchanged. Unreadable wraps the reason in a text about
    // the database copy.
    switch (zip.AddFile(entryName, content, reason)) {
    case ZipWriter::AddResult::Added:
        // Success depends on Close, since finishing the archive can still fail after the entry was
        // added.
        return zip.Close(error);
    case ZipWriter::AddResult::Unreadable:
        error =
            texts::FillText(Tr(HV_TEXT("hv", "the database copy cannot be read (%1)")), {reason});
        return false;
    case ZipWriter::AddResult::Failed:
        break;
    }
    error = reason;
    return false;
}

namespace {

ArchiveProblem CheckFirstEntry(unzFile unzip, const char* entryName, unz_file_info64& info,
                               std::string& error) {
    // The comparison below uses info.size_filename, the stored name's full length. A stored name
    // that merely begins with entryName therefore does not match.
    char name[kEntryNameBuffer] = {};
    if (unzGoToFirstFile(unzip) != UNZ_OK ||
        unzGetCurrentFileInfo64(unzip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
        error = Tr(HV_TEXT("hv", "the archive holds no entry"));
        return ArchiveProblem::NotABackup;
    }
    const std::size_t length = std::strlen(entryName);
    // For example, an expected name of 4 characters against a stored name of 8 fails on length
    // before any bytes are compared.
    if (info.size_filename != length || std::memcmp(name, entryName, length) != 0) {
        error = texts::FillText(Tr(HV_TEXT("hv", "the first entry is not %1")),
                                {std::string(entryName)});
        return ArchiveProblem::NotABackup;
    }
    // Bit 0 of the zip general purpose flag marks an encrypted entry, which this code cannot read.
    if (info.flag & 1u) {
        error = Tr(HV_TEXT("hv", "the entry is encrypted"));
        return ArchiveProblem::Damaged;
    }
    // Only method 0 (stored) and deflate are accepted.
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) {
        error = Tr(HV_TEXT("hv", "the entry uses an unknown compression method"));
        return ArchiveProblem::Damaged;
    }
    return ArchiveProblem::None;
}

bool HasRoomFor(const fs::path& destination, std::uintmax_t size, std::string& error) {
    std::error_code ec;
    // Free space is asked of the destination's parent directory. If that query fails, ec is set
    // and the check passes, so extraction goes ahead.
    const fs::space_info space = fs::space(fs::absolute(destination).parent_path(), ec);
    // The size comes from the entry header, so it is checked before any byte is written.
    if (!ec && space.available < size) {
        error =
            texts::FillText(Tr(HV_TEXT("hv", "not enough free space: the database needs %1 bytes")),
                            {std::to_string(size)});
        return false;
    }
    return true;
}

// Reads the open entry to its end into out; the entry is checked by the caller's close.
ArchiveProblem CopyEntryData(unzFile unzip, std::FILE* out, std::uintmax_t size,
                             const std::function<void(double)>& onProgress, std::string& error) {
    std::vector<char> buffer(kExtractChunk);
    ProgressThrottle progress(onProgress);
    std::uintmax_t done = 0;
    for (;;) {
        // unzReadCurrentFile returns the bytes read, 0 at the end of the entry, and a negative
        // code on error.
        const int got = unzReadCurrentFile(unzip, buffer.data(), kExtractChunk);
        if (got == 0)
            break;
        if (got < 0) {
            error =
                texts::FillText(Tr(HV_TEXT("hv", "the compressed data cannot be read (code %1)")),
                                {std::to_string(got)});
            return ArchiveProblem::Damaged;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), out) !=
            static_cast<std::size_t>(got)) {
            error = texts::FillText(Tr(HV_TEXT("hv", "the copy cannot be written (%1)")),
                                    {std::strerror(errno)});
            return ArchiveProblem::CannotWrite;
        }
        done += static_cast<std::uintmax_t>(got);
        // Progress is reported through ProgressThrottle with the bytes done so far and the
        // header's total.
        progress.Report(done, size);
    }
    // The byte count must match the header's size exactly. For example, a header saying 10000 with
    // only 8192 bytes delivered gives Damaged.
    if (done != size) {
        error =
            "the entry holds " + std::to_string(done) + " bytes instead of " + std::to_string(size);
        return ArchiveProblem::Damaged;
    }
    return ArchiveProblem::None;
}

} // namespace

ArchiveProblem ExtractBackupEntry(const fs::path& archive, const char* entryName,
                                  const fs::path& destination,
                                  const std::function<void(double)>& onProgress,
                                  std::string& error) {
    UnzipHandle unzip(unzOpen64(archive.string().c_str()));
    if (!unzip) {
        error = Tr(HV_TEXT("hv", "the file is not a zip archive"));
        return ArchiveProblem::NotABackup;
    }
    unz_file_info64 info{};
    ArchiveProblem problem = CheckFirstEntry(unzip.get(), entryName, info, error);
    if (problem != ArchiveProblem::None)
        return problem;
    if (!HasRoomFor(destination, info.uncompressed_size, error))
        return ArchiveProblem::CannotWrite;
    // The entry is opened for reading only after the name, method and space checks have passed.
    if (unzOpenCurrentFile(unzip.get()) != UNZ_OK) {
        error = Tr(HV_TEXT("hv", "the entry cannot be opened"));
        return ArchiveProblem::NotABackup;
    }
    FileHandle out(std::fopen(destination.string().c_str(), "wb"));
    if (!out) {
        // The opened entry is closed before returning, so the archive handle is not closed with an
        // entry still open.
        unzCloseCurrentFile(unzip.get());
        error = texts::FillText(Tr(HV_TEXT("hv", "the copy cannot be created (%1)")),
                                {std::strerror(errno)});
        return ArchiveProblem::CannotWrite;
    }
    problem = CopyEntryData(unzip.get(), out.get(), info.uncompressed_size, onProgress, error);
    // Closing the entry compares the checksum of everything read with the stored one.
    const int closed = unzCloseCurrentFile(unzip.get());
    // A copy error takes precedence over the close result, but the entry has already been closed
    // either way.
    if (problem != ArchiveProblem::None)
        return problem;
    if (closed == UNZ_CRCERROR) {
        error = Tr(HV_TEXT("hv", "the entry's data does not match its checksum"));
        return ArchiveProblem::Damaged;
    }
    if (closed != UNZ_OK) {
        error = Tr(HV_TEXT("hv", "the entry cannot be read to its end"));
        return ArchiveProblem::Damaged;
    }
    // fflush comes first so that buffered write errors are reported. If it fails, out still owns
    // the file and its deleter closes it. release() hands the FILE to fclose so it is not closed
    // twice.
    if (std::fflush(out.get()) != 0 || std::fclose(out.release()) != 0) {
        error = texts::FillText(Tr(HV_TEXT("hv", "the copy cannot be written (%1)")),
                                {std::strerror(errno)});
        return ArchiveProblem::CannotWrite;
    }
    return ArchiveProblem::None;
}

} // namespace hv
