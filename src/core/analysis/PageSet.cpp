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
#include <map>
#include <mutex>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hv {
namespace fs = std::filesystem;

namespace {

// The name part of the work folders of page sets: "<Reports name>.pages-<random hex>".
constexpr std::string_view kSetFolderTag = "pages";

std::string CannotKeepFilesText(const fs::path& from, const std::error_code& ec) {
    return texts::FillText(Tr(HV_TEXT("hv", "cannot keep the files of %1 (%2)")),
                           {from.string(), ec.message()});
}

// The names of the files a set wrote.
using NameSet = std::set<std::string>;

bool MatchEntries(const fs::path& from, const fs::path& to, bool skipPages, const NameSet& kept,
                  std::string& error);

// What an entry of a folder is, as far as a set's folder is concerned; known from the
// listing of the folder where the file system tells it.
enum class EntryKind { File, Link, Folder };

EntryKind KindOf(const fs::directory_entry& entry, std::error_code& ec) {
    if (entry.is_symlink(ec))
        return EntryKind::Link;
    return entry.is_directory(ec) ? EntryKind::Folder : EntryKind::File;
}

// Makes at to what a folder gets of source without copying: a link to the same file (a copy
// where the file system has no links), a link naming the same target, or a folder made again
// with the same entries.
bool AddEntry(const fs::directory_entry& source, const fs::path& to, std::string& error) {
    std::error_code ec;
    const EntryKind kind = KindOf(source, ec);
    if (!ec && kind == EntryKind::Link) {
        fs::copy_symlink(source.path(), to, ec);
    } else if (!ec && kind == EntryKind::Folder) {
        return MakeOwnerFolder(to, error) && MatchEntries(source.path(), to, false, {}, error);
    } else if (!ec) {
        fs::create_hard_link(source.path(), to, ec);
        if (ec)
            fs::copy_file(source.path(), to, ec);
    }
    if (ec)
        error = CannotKeepFilesText(source.path().parent_path(), ec);
    return !ec;
}

// Whether copy is what AddEntry makes of source, both of a kind other than a folder: the
// same file, or a link naming the same target.
bool SameEntry(const fs::path& source, const fs::path& copy, EntryKind kind) {
    std::error_code ec;
    if (kind == EntryKind::Link)
        return fs::read_symlink(source, ec) == fs::read_symlink(copy, ec) && !ec;
    return fs::equivalent(source, copy, ec) && !ec;
}

// The entries of a folder by name, with their kind, but for the names in kept; with
// skipPages, its pages are listed in pages instead.
std::map<std::string, EntryKind> EntriesOf(const fs::path& folder, bool skipPages,
                                           const NameSet& kept, std::vector<fs::path>& pages,
                                           std::error_code& ec) {
    std::map<std::string, EntryKind> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (kept.contains(name))
            continue;
        if (skipPages && IsPageFileName(name))
            pages.push_back(it->path());
        else
            entries.emplace(name, KindOf(*it, ec));
    }
    return entries;
}

// Gives the folder at to the entries of from without copying, beside the files a set wrote
// there (kept): in a new folder everything is added; in one that held another set, the old
// set's pages go (with skipPages), entries that are no longer the same as from's are
// replaced, those from no longer has removed, and what is missing added. Nothing in to is
// ever written into: its files are links to from's.
bool MatchEntries(const fs::path& from, const fs::path& to, bool skipPages, const NameSet& kept,
                  std::string& error) {
    std::error_code ec;
    std::vector<fs::path> stale;
    std::map<std::string, EntryKind> left = EntriesOf(to, skipPages, kept, stale, ec);
    if (ec) {
        error = CannotKeepFilesText(to, ec);
        return false;
    }
    std::vector<fs::directory_entry> missing;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if ((skipPages && IsPageFileName(name)) || kept.contains(name))
            continue;
        const auto copy = left.find(name);
        if (copy == left.end()) {
            missing.push_back(*it);
            continue;
        }
        const EntryKind kind = KindOf(*it, ec);
        if (kind == EntryKind::Folder && copy->second == kind) {
            if (!MatchEntries(it->path(), to / name, false, {}, error))
                return false;
        } else if (copy->second != kind || kind == EntryKind::Folder ||
                   !SameEntry(it->path(), to / name, kind)) {
            stale.push_back(to / name);
            missing.push_back(*it);
        }
        left.erase(copy);
    }
    for (const auto& [name, status] : left)
        stale.push_back(to / name);
    for (const fs::path& entry : stale)
        if (!ec)
            fs::remove_all(entry, ec);
    if (ec) {
        error = CannotKeepFilesText(from, ec);
        return false;
    }
    for (const fs::directory_entry& entry : missing)
        if (!AddEntry(entry, to / entry.path().filename(), error))
            return false;
    return true;
}

// Whether folder holds pages that no owner file names: they would stay out of an erasure's
// reach.
bool HoldsUnownedPages(const fs::path& folder) {
    std::error_code ec;
    if (fs::exists(folder / kPageSetOwnerName, ec))
        return false;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsPageFileName(it->path().filename().string()))
            return true;
    return false;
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

fs::path AbsoluteFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec).lexically_normal();
    if (ec)
        absolute = folder.lexically_normal();
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

// The folder the last commit left holding the old set, kept to make the next set for the
// same Reports in. A set takes it out while it is made in it, so two sets never share one.
class SpareFolder {
public:
    SpareFolder() = default;
    ~SpareFolder() { Discard(); }
    SpareFolder(const SpareFolder&) = delete;
    SpareFolder& operator=(const SpareFolder&) = delete;

    // The spare, when it was kept for reports (one kept for other Reports goes).
    std::unique_ptr<WorkFolder> Take(const fs::path& reports) {
        const std::lock_guard lock(m_mutex);
        ForgetInherited();
        if (m_reports != reports)
            m_folder.reset();
        return std::move(m_folder);
    }

    // Keeps folder; while one for the same Reports is kept already, folder goes.
    void Keep(const fs::path& reports, std::unique_ptr<WorkFolder> folder) {
        const std::lock_guard lock(m_mutex);
        ForgetInherited();
        if (m_folder && m_reports == reports)
            return;
        m_folder = std::move(folder);
        m_reports = reports;
#ifndef _WIN32
        m_process = ::getpid();
#endif
    }

    void Discard() {
        const std::lock_guard lock(m_mutex);
        ForgetInherited();
        m_folder.reset();
    }

private:
    // A child process started by fork inherits the spare of its parent, which is not its own
    // to use or remove.
    void ForgetInherited() {
#ifndef _WIN32
        if (m_folder && m_process != ::getpid())
            m_inherited = m_folder.release();
#endif
    }

    std::mutex m_mutex;
    fs::path m_reports;
    std::unique_ptr<WorkFolder> m_folder;
    long m_process = 0;
    WorkFolder* m_inherited = nullptr; // never used, never ended
};

SpareFolder& Spare() {
    static SpareFolder spare;
    return spare;
}

} // namespace

bool IsPageFileName(std::string_view name) {
    return name.size() >= 7 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == '-' &&
           name.ends_with(".htm");
}

fs::path PageSetWorkFolder(const fs::path& reports) {
    return AbsoluteFolder(reports).parent_path() / ".work";
}

std::vector<fs::path> PageSetFolders(const fs::path& reports) {
    const std::string prefix =
        AbsoluteFolder(reports).filename().string() + "." + std::string(kSetFolderTag) + "-";
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::directory_iterator it(PageSetWorkFolder(reports), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code statusError;
        if (it->path().filename().string().starts_with(prefix) &&
            fs::is_directory(it->symlink_status(statusError)))
            folders.push_back(it->path());
    }
    return folders;
}

void DiscardSparePageSet() {
    Spare().Discard();
}

PageSet::PageSet(fs::path reports) : m_reports(std::move(reports)) {}

bool PageSet::Begin(std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(m_reports, ec)) {
        error = texts::FillText(Tr(HV_TEXT("hv", "there is no folder %1")),
                                {m_reports.generic_string()});
        return Failed(error);
    }
    m_absoluteReports = AbsoluteFolder(m_reports);
    return TakeSpare() || CreateFolder(error) || Failed(error);
}

// Takes the spare for this Reports and holds it; one that is gone or no longer a folder goes.
bool PageSet::TakeSpare() {
    m_work = Spare().Take(m_absoluteReports);
    if (m_work && m_hold.Hold(m_work->path()))
        return true;
    m_work.reset();
    return false;
}

bool PageSet::CreateFolder(std::string& error) {
    const fs::path folder = PageSetWorkFolder(m_reports);
    auto work = std::make_unique<WorkFolder>();
    if (!MakeOwnerFolder(folder, error) ||
        !work->Create(folder / m_absoluteReports.filename(), kSetFolderTag, error))
        return false;
    if (!m_hold.Hold(work->path())) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot create the folder %1: %2")),
                                {work->path().string(), std::string(std::strerror(errno))});
        return false;
    }
    m_work = std::move(work);
    return true;
}

bool PageSet::Own(std::int32_t measId, std::string& error) {
    if (!Usable(error))
        return false;
    if (!WriteSetOwnerFile(m_work->path(), measId, error))
        return Failed(error);
    m_written.insert(kPageSetOwnerName);
    return true;
}

bool PageSet::Write(std::string_view pageName, std::string_view text, std::string& error) {
    if (!Usable(error))
        return false;
    if (text.empty())
        return true;
    // Over the old set's file of that name in a recycled folder; through to the disk with
    // the whole set, in one step before it is put in place.
    const std::string name = PagePath(pageName).filename().string();
    if (!OverwriteFile(m_work->path() / name, Utf16LeFileBytes(text), error,
                       WriteThrough::WithFileSystem))
        return Failed(error);
    m_written.insert(name);
    return true;
}

bool PageSet::Commit(std::string& error) {
    if (!Usable(error))
        return false;
    if (!MatchEntries(m_reports, m_work->path(), true, m_written, error) ||
        !SyncFileSystem(m_work->path(), error) || !Exchange(error))
        return Failed(error);
    // The exchange is durable once both folders that changed are.
    SyncFolder(m_reports.parent_path());
    SyncFolder(m_work->path().parent_path());
    m_hold.Release();
    KeepAsSpare();
    return true;
}

// The work folder now holds the old set, and links to files that stay in Reports.
void PageSet::KeepAsSpare() {
    if (HoldsUnownedPages(m_work->path()))
        m_work.reset();
    else
        Spare().Keep(m_absoluteReports, std::move(m_work));
}

// A set with a step that failed is given up: its folder goes with it.
bool PageSet::Failed(std::string& error) {
    if (!m_failure)
        m_failure = error;
    return false;
}

bool PageSet::Usable(std::string& error) const {
    if (m_work && !m_failure)
        return true;
    error = m_failure.value_or(std::string());
    return false;
}

bool PageSet::Exchange(std::string& error) {
    if (ExchangeFolders(m_work->path(), m_reports))
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot put the new pages in place (%1)")),
                                {std::string(std::strerror(errno))});
        return false;
    }
    // Without a swap in one step: the old folder steps aside first, noted so that a sweep
    // puts it back if the process ends before the new one has taken its name.
    const fs::path aside = SiblingName(m_reports, "old");
    if (!m_work->Note({{aside, m_reports, {}}}, error))
        return false;
    std::error_code ec, ignored;
    fs::rename(m_reports, aside, ec);
    if (!ec) {
        fs::rename(m_work->path(), m_reports, ec);
        // Where the old set is now, the work folder's removal takes it.
        fs::rename(aside, ec ? m_reports : m_work->path(), ignored);
    }
    if (ec)
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot put the new pages in place (%1)")),
                                {ec.message()});
    return !ec;
}

} // namespace hv
