#include "analysis/PageSet.h"

#include "analysis/CReportWriter.h"
#include "analysis/PageOwner.h"
#include "common/Utf16Text.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hv {
namespace fs = std::filesystem;

namespace {

// Gives the folder at to the same entries as from (but for its pages, when skipPages),
// without copying: files are linked, folders made again. A file system without links gets
// copies.
bool Mirror(const fs::path& from, const fs::path& to, bool skipPages, std::string& error) {
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if ((skipPages && IsPageFileName(name.string())) || fs::exists(to / name, ec))
            continue;
        const fs::file_status status = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_symlink(status)) {
            fs::copy_symlink(it->path(), to / name, ec);
        } else if (fs::is_directory(status)) {
            if (!MakeOwnerFolder(to / name, error) || !Mirror(it->path(), to / name, false, error))
                return false;
        } else {
            fs::create_hard_link(it->path(), to / name, ec);
            if (ec)
                fs::copy_file(it->path(), to / name, ec);
        }
        if (ec)
            break;
    }
    if (ec)
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot keep the files of %1 (%2)")),
                                {from.string(), ec.message()});
    return !ec;
}

// Swaps two folders in one step. False with errno when the file system cannot.
bool ExchangeFolders([[maybe_unused]] const fs::path& a, [[maybe_unused]] const fs::path& b) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    errno = ENOSYS;
    return false;
#endif
}

} // namespace

bool IsPageFileName(std::string_view name) {
    return name.size() >= 7 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == '-' &&
           name.ends_with(".htm");
}

PageSet::PageSet(fs::path reports) : m_reports(std::move(reports)) {}

bool PageSet::Begin(std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(m_reports, ec)) {
        error = texts::FillText(Tr(HV_TEXT("hv", "there is no folder %1")),
                                {m_reports.generic_string()});
        return false;
    }
    return m_work.Create(m_reports, "new", error);
}

bool PageSet::Own(std::int32_t measId, std::string& error) {
    return WriteSetOwnerFile(m_work.path(), measId, error);
}

bool PageSet::Write(std::string_view pageName, std::string_view text, std::string& error) {
    if (text.empty())
        return true;
    const fs::path file = m_work.path() / PagePath(pageName).filename();
    // Through to the disk with the whole set, in one step before it is put in place.
    return WriteNewFile(file, Utf16LeFileBytes(text), error, WriteThrough::WithFileSystem);
}

bool PageSet::Commit(std::string& error) {
    if (!LinkOtherFiles(error) || !SyncFileSystem(m_work.path(), error) || !Exchange(error))
        return false;
    SyncFolder(m_reports.parent_path());
    // The work folder now holds the old set, and links to files that stay in Reports.
    m_work.Discard();
    return true;
}

bool PageSet::LinkOtherFiles(std::string& error) {
    return Mirror(m_reports, m_work.path(), true, error);
}

bool PageSet::Exchange(std::string& error) {
    if (ExchangeFolders(m_work.path(), m_reports))
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot put the new pages in place (%1)")),
                                {std::string(std::strerror(errno))});
        return false;
    }
    // Without a swap in one step: the old folder steps aside first, noted so that a sweep
    // puts it back if the process ends before the new one has taken its name.
    const fs::path aside = SiblingName(m_reports, "old");
    if (!m_work.Note({{aside, m_reports, {}}}, error))
        return false;
    std::error_code ec, ignored;
    fs::rename(m_reports, aside, ec);
    if (!ec) {
        fs::rename(m_work.path(), m_reports, ec);
        // Where the old set is now, the work folder's removal takes it.
        fs::rename(aside, ec ? m_reports : m_work.path(), ignored);
    }
    if (ec)
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot put the new pages in place (%1)")),
                                {ec.message()});
    return !ec;
}

} // namespace hv
