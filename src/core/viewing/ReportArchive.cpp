/*
 * Packs the plain files of one folder into a zip archive and turns the outcome into a message for
 * the operator. SaveReportArchive first lists the folder in name order, leaving out the archive's
 * own path so that an archive saved inside the folder does not try to pack itself. It then writes
 * the zip through ZipWriter into the path the PublishedFile gives, and puts it in place with
 * Publish only after the zip has closed. Files that cannot be read are skipped and listed in
 * result.unreadable. Any other write failure abandons the whole archive. ReportArchiveMessage
 * reads that result and is empty only when every file went in.
 */
#include "viewing/ReportArchive.h"

#include "common/WorkFiles.h"
#include "common/ZipWriter.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>

namespace hv {
namespace fs = std::filesystem;

namespace {

// The same file, whether or not it exists yet.
bool SamePath(const fs::path& a, const fs::path& b) {
    // Making both paths absolute first lets a relative and an absolute spelling of one file
    // compare equal. weakly_canonical resolves the part that exists and keeps the rest, so the
    // archive matches even before it is created.
    std::error_code ec;
    return fs::weakly_canonical(fs::absolute(a), ec) == fs::weakly_canonical(fs::absolute(b), ec);
}

// The plain files of the folder in name order, leaving out the archive's own path.
bool ListFolder(const fs::path& folder, const fs::path& archive, std::vector<fs::path>& files,
                std::string& error) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        // A separate error code means a file whose status cannot be read is only skipped, while a
        // failing iteration ends the listing with an error.
        std::error_code statusError;
        if (it->is_regular_file(statusError) && !SamePath(it->path(), archive))
            files.push_back(it->path());
    }
    if (ec) {
        error = texts::FillText(Tr(HV_TEXT("hv", "the folder %1 cannot be read (%2)")),
                                {folder.string(), ec.message()});
        return false;
    }
    // All paths come from one folder, so comparing file names alone gives the entries' order in
    // the archive.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return true;
}

bool WriteEntries(ZipWriter& zip, const std::vector<fs::path>& files, ReportArchiveResult& result) {
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        std::string reason;
        switch (zip.AddFile(name, file, reason)) {
        case ZipWriter::AddResult::Added:
            result.stored.push_back(name);
            break;
        case ZipWriter::AddResult::Unreadable:
            result.unreadable.push_back(name + " (" + reason + ")");
            break;
        // Any failure other than an unreadable file stops the loop: the remaining files are not
        // tried, and the reason becomes the result's error.
        case ZipWriter::AddResult::Failed:
            result.error = reason;
            return false;
        }
    }
    return true;
}

} // namespace

ReportArchiveResult SaveReportArchive(const fs::path& archive, const fs::path& folder,
                                      const ReportArchiveAccess& access) {
    ReportArchiveResult result;
    std::vector<fs::path> files;
    if (!ListFolder(folder, archive, files, result.error))
        return result;

    PublishedFile target;
    if (!target.Create(archive, "archive", result.error)) {
        result.error = texts::FillText(Tr(HV_TEXT("hv", "the archive cannot be created (%1)")),
                                       {result.error});
        return result;
    }
    ZipWriter zip;
    zip.writeRefused = access.writeRefused;
    zip.readRefused = access.readRefused;
    // The && chain stops at the first failure: entries are only written once Create succeeds, and
    // Close runs only after every entry went in.
    const bool written = zip.Create(target.path(), result.error) &&
                         WriteEntries(zip, files, result) && zip.Close(result.error);
    if (!written || !target.Publish(result.error)) {
        // written is true here only when Publish failed, so only that case is wrapped; otherwise
        // result.error already holds the zip's own reason.
        if (written)
            result.error = texts::FillText(
                Tr(HV_TEXT("hv", "the archive cannot be put in place (%1)")), {result.error});
        // Nothing was put in place, so no file counts as stored.
        result.stored.clear();
        return result;
    }
    result.written = true;
    return result;
}

std::string ReportArchiveMessage(const ReportArchiveResult& result, const fs::path& archive) {
    if (!result.written)
        return texts::FillText(Tr(texts::kReportsNotSaved), {archive.string(), result.error});
    if (result.unreadable.empty())
        return {};
    std::string text = texts::FillText(Tr(texts::kReportsSavedWithoutSome), {archive.string()});
    for (const std::string& file : result.unreadable)
        text += "\n" + file;
    return text;
}

} // namespace hv
