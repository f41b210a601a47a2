/*
 * Writes files so that a reader finds either the old content or the whole new one, and keeps
 * temporary work from outliving a crash. Each piece of work is noted in a ledger file under
 * ".work" in the current folder. The process that owns a note holds a flock lock on it while the
 * note is open. SweepLeftoverWork runs before each new note and carries out notes nobody locks: it
 * removes their work or renames it back. WorkFile and WorkFolder note a randomly named sibling
 * before creating it. PublishedFile and WriteWholeFile sync such a sibling and rename it over the
 * target. On Windows no ledger is kept.
 */
#include "common/WorkFiles.h"

#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hv {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNoteSuffix = ".note";
constexpr std::string_view kPendingSuffix = ".pending";

// 16 hex digits from two 32-bit draws. The device is per thread, so threads never share one.
std::string RandomHex() {
    static thread_local std::random_device device;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Notes hold absolute names, so a sweep can carry them out whatever the current folder is by then;
// if absolute fails, the path is kept as given.
fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

#ifndef _WIN32
// Partial writes are continued and EINTR retried. A zero-byte write counts as failure, so the loop
// cannot spin.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads from the current offset until end of file; a read error ends the text as end of file
// would.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}
#endif

// Each entry becomes "R\tpath\n" (remove path) or "B\tpath\tback\tcondition\n" (move path back to
// back, then remove leftovers). A tab or newline in a name would break this format, so it is
// refused. Since every entry yields a line, an empty result means failure.
std::string NoteLines(const std::vector<WorkEntry>& entries, std::string& error) {
    std::string lines;
    for (const WorkEntry& entry : entries) {
        const std::string path = Absolute(entry.path).string();
        const std::string back = entry.backTo.empty() ? "" : Absolute(entry.backTo).string();
        const std::string condition =
            entry.whileExists.empty() ? "" : Absolute(entry.whileExists).string();
        if ((path + back + condition).find_first_of("\t\n") != std::string::npos) {
            error = texts::FillText(
                Tr(HV_TEXT("hv", "a work file cannot be noted under the name %1")), {path});
            return {};
        }
        lines += back.empty() ? "R\t" + path + "\n"
                              : "B\t" + path + "\t" + back + "\t" + condition + "\n";
    }
    return lines;
}

// Removes a file or a whole folder, then the -wal, -shm and -journal companions beside it; errors
// are ignored.
void RemoveWork(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    for (const fs::path& companion : DatabaseCompanions(path))
        fs::remove(companion, ec);
}

// Carries out the lines of a note whose process has ended.
void CarryOut(const std::string& lines) {
    // Lines shorter than 3 characters or without a tab after the letter are skipped.
    // "R\t/d/x.new-…" removes that work file. A "B" line renames path back only if back does not
    // exist and path does, then RemoveWork clears whatever is left under path.
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        const std::string line = lines.substr(start, end - start);
        start = end + 1;
        if (line.size() < 3 || line[1] != '\t')
            continue;
        const std::size_t tab = line.find('\t', 2);
        const fs::path path =
            line.substr(2, tab == std::string::npos ? std::string::npos : tab - 2);
        std::error_code ec;
        if (line[0] == 'B' && tab != std::string::npos) {
            const std::size_t tab2 = line.find('\t', tab + 1);
            const fs::path back = line.substr(tab + 1, tab2 - tab - 1);
            const fs::path condition = tab2 == std::string::npos ? "" : line.substr(tab2 + 1);
            // symlink_status makes a dangling link at back count as present, so it is never
            // replaced.
            if (!fs::exists(fs::symlink_status(back, ec)) && fs::exists(path, ec) &&
                (condition.empty() || fs::exists(condition, ec)))
                fs::rename(path, back, ec);
        }
        RemoveWork(path);
    }
}

} // namespace

// Resolved against the current folder at each call.
fs::path WorkLedgerFolder() {
    return Absolute(".work");
}

// Process-wide: every file and folder created afterwards lacks group and other rights.
void RestrictNewFiles() {
#ifndef _WIN32
    ::umask(077);
#endif
}

// Names are collected first and handled after the iteration, so removing notes does not disturb
// the directory walk. Pending notes are included, since a creator may have died before renaming
// its note.
void SweepLeftoverWork() {
#ifndef _WIN32
    std::error_code ec;
    fs::directory_iterator it(WorkLedgerFolder(), ec);
    if (ec)
        return;
    std::vector<fs::path> notes;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(kNoteSuffix) || name.ends_with(kPendingSuffix))
            notes.push_back(it->path());
    }
    for (const fs::path& note : notes) {
        // flock locks belong to the open file, so even this process's own held notes fail the
        // non-blocking lock and are skipped. A lock ends when its holder closes the file or exits,
        // including after a crash.
        const int fd = ::open(note.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A note its process still holds is work in progress.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            CarryOut(ReadAll(fd));
            // The note is removed while this process still holds its lock, then closed.
            fs::remove(note, ec);
        }
        ::close(fd);
    }
#endif
}

// Close first, so a record holds at most one note; replacing a note without a gap is TakeOver's
// job. No entries means success with nothing held.
bool WorkRecord::Open(const std::vector<WorkEntry>& entries, std::string& error) {
    Close();
    if (entries.empty())
        return true;
    const std::string lines = NoteLines(entries, error);
    if (lines.empty())
        return false;
#ifndef _WIN32
    SweepLeftoverWork();
    const fs::path folder = WorkLedgerFolder();
    if (!MakeOwnerFolder(folder, error))
        return false;
    // Up to 8 random names. Each note is created as .pending, locked, written, and only then
    // renamed to .note.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string base = RandomHex();
        const fs::path pending = folder / (base + std::string(kPendingSuffix));
        const fs::path note = folder / (base + std::string(kNoteSuffix));
        const int fd = ::open(pending.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
        // A name taken, or the empty ledger removed by another process a moment ago.
        if (fd < 0 && (errno == EEXIST || errno == ENOENT)) {
            // ENOENT here means another process's Close removed the empty ledger folder; it is
            // made again and another name is tried.
            if (errno == ENOENT && !MakeOwnerFolder(folder, error))
                return false;
            continue;
        }
        if (fd < 0) {
            error = texts::FillText(Tr(HV_TEXT("hv", "cannot note the work in %1: %2")),
                                    {folder.string(), ErrnoText()});
            return false;
        }
        // A sweep may take a pending note between its creation and its lock; then it is gone
        // and another is made.
        const bool held = ::flock(fd, LOCK_EX) == 0;
        const bool written = held && WriteAll(fd, lines);
        const int writeErrno = errno;
        // The fd stays open and locked in m_fd, which keeps the note in force until Close.
        if (written && ::rename(pending.c_str(), note.c_str()) == 0) {
            m_fd = fd;
            m_file = note;
            return true;
        }
        // A sweep that locked the pending note first sees it empty and removes it. Our lock then
        // waits for the sweep, our write goes to the removed file, and the rename fails with
        // ENOENT; that case tries another name.
        const bool swept = written && errno == ENOENT;
        ::unlink(pending.c_str());
        ::close(fd);
        if (!swept) {
            // Reports the rename's errno once the lines were written, otherwise the lock's or the
            // write's.
            errno = written ? errno : writeErrno;
            error = texts::FillText(Tr(HV_TEXT("hv", "cannot note the work in %1: %2")),
                                    {folder.string(), ErrnoText()});
            return false;
        }
    }
    // Reached when all 8 names were taken or swept.
    error = texts::FillText(Tr(HV_TEXT("hv", "cannot note the work in %1")), {folder.string()});
    return false;
#else
    // On Windows nothing is noted and the call succeeds.
    return true;
#endif
}

// The old note closes only after next already holds the new one, so the work stays noted
// throughout. other is left empty, so its own Close does nothing.
void WorkRecord::TakeOver(WorkRecord& other) {
    Close();
    m_file = std::move(other.m_file);
    m_fd = other.m_fd;
    other.m_file.clear();
    other.m_fd = -1;
}

// The note is unlinked while still locked. Closing first would let a sweep lock it and remove work
// the caller meant to keep.
void WorkRecord::Close() {
#ifndef _WIN32
    if (m_fd < 0)
        return;
    ::unlink(m_file.c_str());
    ::close(m_fd);
    // The lock ended with close.
    m_fd = -1;
    // An empty ledger goes; one still in use stays.
    ::rmdir(m_file.parent_path().c_str());
    m_file.clear();
#endif
}

// For target "/d/a.db" and tag "new" the name is "/d/a.db.new-" followed by 16 hex digits, in the
// same folder, so a later rename stays on one file system.
fs::path SiblingName(const fs::path& target, std::string_view tag) {
    fs::path name = target;
    name += "." + std::string(tag) + "-" + RandomHex();
    return name;
}

std::array<fs::path, 3> DatabaseCompanions(const fs::path& database) {
    std::array<fs::path, 3> companions{database, database, database};
    companions[0] += "-wal";
    companions[1] += "-shm";
    companions[2] += "-journal";
    return companions;
}

// Stops at the first companion that cannot be removed; a missing companion is no error.
bool RemoveDatabaseCompanions(const fs::path& database, std::string& error) {
    for (const fs::path& companion : DatabaseCompanions(database)) {
        std::error_code ec;
        fs::remove(companion, ec);
        if (ec) {
            error = texts::FillText(Tr(HV_TEXT("hv", "cannot remove %1: %2")),
                                    {companion.string(), ec.message()});
            return false;
        }
    }
    return true;
}

#ifndef _WIN32
namespace {

// Opens path for reading, hands it to sync (fsync, syncfs) and closes it. False with the
// reason when a step failed.
bool SyncThrough(const fs::path& path, int (*sync)(int), std::string& error) {
    // errno is saved across close, so the message names the failure of open or sync.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && sync(fd) == 0;
    const int savedErrno = errno;
    if (fd >= 0)
        ::close(fd);
    errno = savedErrno;
    if (!ok)
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot write %1 to the disk: %2")),
                                {path.string(), ErrnoText()});
    return ok;
}

} // namespace
#endif

// On Windows the file is reopened read-write and committed; elsewhere fsync goes through a
// read-only descriptor.
bool SyncFile(const fs::path& file, std::string& error) {
#ifdef _WIN32
    std::FILE* stream = _wfopen(file.c_str(), L"r+b");
    const bool ok = stream && std::fflush(stream) == 0 && _commit(_fileno(stream)) == 0;
    if (stream)
        std::fclose(stream);
    if (!ok)
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot write %1 to the disk: %2")),
                                {file.string(), ErrnoText()});
    return ok;
#else
    return SyncThrough(file, ::fsync, error);
#endif
}

// On Linux this syncs the file system holding path; elsewhere sync() flushes every file system and
// success is assumed.
bool SyncFileSystem(const fs::path& path, std::string& error) {
#ifdef __linux__
    return SyncThrough(path, ::syncfs, error);
#else
    (void)path;
    (void)error;
    ::sync();
    return true;
#endif
}

// Syncing the folder makes a rename or creation inside it durable; failures are ignored, and an
// empty path means the current folder.
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// Over an existing target the rename replaces it in one step, so readers see old or new, never a
// mix; the folder sync then makes the new name durable.
bool ReplaceFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot move %1 to %2: %3")),
                                {from.string(), to.string(), ec.message()});
        return false;
    }
    SyncFolder(to.parent_path());
    return true;
}

namespace {

// Opens file for writing, creating it for its owner only; with exclusive, never one that
// exists.
int OpenForWriting(const fs::path& file, bool exclusive) {
#ifdef _WIN32
    // Windows permission bits know only read and write for the owner.
    const int flags = _O_WRONLY | _O_BINARY | _O_CREAT | (exclusive ? _O_EXCL : _O_TRUNC);
    return _wopen(file.c_str(), flags, _S_IREAD | _S_IWRITE);
#else
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    const int fd = ::open(file.c_str(), flags, 0600);
    // The umask may have taken more than the group's and the others' rights.
    if (fd >= 0)
        ::fchmod(fd, 0600);
    return fd;
#endif
}

// Says why writing file failed (the errno of the step); false.
bool WriteFailed(const fs::path& file, int stepErrno, std::string& error) {
    // Always returns false, so it can end a boolean chain.
    errno = stepErrno;
    error = texts::FillText(Tr(HV_TEXT("hv", "cannot write %1: %2")), {file.string(), ErrnoText()});
    return false;
}

#ifndef _WIN32
// Closes a file written (or not, when written is false and errno says why), through to the
// disk first when asked; every step checked.
bool CloseWritten(int fd, const fs::path& file, bool written, std::string& error,
                  WriteThrough through) {
    // Only WriteThrough::Now waits for fdatasync. errno is captured before close can change it.
    const bool ok = written && (through != WriteThrough::Now || ::fdatasync(fd) == 0);
    const int stepErrno = errno;
    if (!ok) {
        ::close(fd);
        return WriteFailed(file, stepErrno, error);
    }
    // A failing close is reported as a write failure too.
    return ::close(fd) == 0 || WriteFailed(file, errno, error);
}
#endif

// Writes bytes to an open file, through to the disk when asked, and closes it; every step
// checked.
bool WriteAndClose(int fd, const fs::path& file, std::string_view bytes, std::string& error,
                   WriteThrough through = WriteThrough::Now) {
#ifdef _WIN32
    // through is not consulted on Windows: every write is committed before close.
    bool ok = true;
    while (ok && !bytes.empty()) {
        const int n = _write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
        ok = n > 0;
        if (ok)
            bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    ok = ok && _commit(fd) == 0;
    const int stepErrno = errno;
    ok = _close(fd) == 0 && ok;
    return ok || WriteFailed(file, stepErrno, error);
#else
    // A failed WriteAll passes written false, and CloseWritten reports its errno.
    return CloseWritten(fd, file, WriteAll(fd, bytes), error, through);
#endif
}

#ifndef _WIN32
// What is known of an open file that is a plain file no other name shares, one that may be
// written into without changing a file seen elsewhere; nullopt for any other.
std::optional<struct stat> PlainFileOfOneName(int fd) {
    // Excludes FIFOs, devices, folders and hard-linked files, whose content other names would also
    // see.
    struct stat s {};
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_nlink != 1)
        return std::nullopt;
    return s;
}
#endif

} // namespace

// The exclusive open fails if file exists. A write that fails after creation removes the partial
// file.
bool WriteNewFile(const fs::path& file, std::string_view bytes, std::string& error,
                  WriteThrough through) {
    const int fd = OpenForWriting(file, true);
    if (fd < 0) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot create %1: %2")),
                                {file.string(), ErrnoText()});
        return false;
    }
    if (WriteAndClose(fd, file, bytes, error, through))
        return true;
    std::error_code ec;
    fs::remove(file, ec);
    return false;
}

// A plain single-name file is written in place, keeping its identity and owner. Anything else
// holding the name is removed and replaced by a new file.
bool OverwriteFile(const fs::path& file, std::string_view bytes, std::string& error,
                   WriteThrough through) {
#ifndef _WIN32
    // Not blocking on a pipe of that name, which is replaced like any other odd file.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // ELOOP (a symlink, refused by O_NOFOLLOW), EISDIR (a folder) and ENXIO (a FIFO with no
    // reader) are not failures: those names get replaced.
    if (fd < 0 && errno != ELOOP && errno != EISDIR && errno != ENXIO) {
        error =
            texts::FillText(Tr(HV_TEXT("hv", "cannot write %1: %2")), {file.string(), ErrnoText()});
        return false;
    }
    const std::optional<struct stat> old =
        fd >= 0 ? PlainFileOfOneName(fd) : std::optional<struct stat>();
    if (old) {
        // The umask may have taken more than the group's and the others' rights.
        if ((old->st_mode & 07777) != 0600)
            ::fchmod(fd, 0600);
        // A file no longer than the bytes has their length once they are written.
        const off_t size = static_cast<off_t>(bytes.size());
        // A longer old file is cut to the new length. Old 10 bytes and new 4 means ftruncate to 4;
        // old 3 and new 4 needs no cut.
        const bool written =
            WriteAll(fd, bytes) && (old->st_size <= size || ::ftruncate(fd, size) == 0);
        // On failure the file is removed rather than left half-written.
        if (CloseWritten(fd, file, written, error, through))
            return true;
        std::error_code ec;
        fs::remove(file, ec);
        return false;
    }
    // Closed so the odd file can be removed below.
    if (fd >= 0)
        ::close(fd);
#endif
    // What holds the name must not be written into: a new file takes its place.
    std::error_code ec;
    // remove_all removes a folder with its content, or a symlink itself rather than its target.
    fs::remove_all(file, ec);
    return WriteNewFile(file, bytes, error, through);
}

bool MakeOwnerFolder(const fs::path& folder, std::string& error) {
#ifndef _WIN32
    // chmod after mkdir, since the umask may have narrowed 0700.
    if (::mkdir(folder.c_str(), 0700) == 0) {
        ::chmod(folder.c_str(), 0700);
        return true;
    }
    // An existing folder is accepted whatever its mode; EEXIST for a non-folder is a failure.
    if (errno == EEXIST && fs::is_directory(folder))
        return true;
    error = texts::FillText(Tr(HV_TEXT("hv", "cannot create the folder %1: %2")),
                            {folder.string(), ErrnoText()});
    return false;
#else
    // create_directory reports no error when the folder already exists.
    std::error_code ec;
    fs::create_directory(folder, ec);
    if (ec)
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot create the folder %1: %2")),
                                {folder.string(), ec.message()});
    return !ec;
#endif
}

// Up to 16 sibling names. Each one is noted before the exclusive create, and the file is left
// empty and closed. On EEXIST the note is dropped and another name is tried; any other error
// stops.
bool WorkFile::Create(const fs::path& target, std::string_view tag, std::string& error) {
    Discard();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path candidate = SiblingName(target, tag);
        // Noted before it exists, so no moment leaves a file the ledger does not name.
        if (!m_record.Open({{candidate, {}, {}}}, error))
            return false;
        const int fd = OpenForWriting(candidate, true);
        if (fd >= 0) {
#ifdef _WIN32
            const bool closed = _close(fd) == 0;
#else
            const bool closed = ::close(fd) == 0;
#endif
            // Set before checking close, so Discard removes the created file.
            m_path = candidate;
            if (!closed) {
                error = texts::FillText(Tr(HV_TEXT("hv", "cannot create %1: %2")),
                                        {candidate.string(), ErrnoText()});
                Discard();
                return false;
            }
            return true;
        }
        const int createErrno = errno;
        m_record.Close();
        if (createErrno != EEXIST) {
            errno = createErrno;
            error = texts::FillText(Tr(HV_TEXT("hv", "cannot create a file in %1: %2")),
                                    {target.parent_path().string(), ErrnoText()});
            return false;
        }
    }
    error = texts::FillText(Tr(HV_TEXT("hv", "cannot find a free file name beside %1")),
                            {target.string()});
    return false;
}

// A single name is tried; the folder is noted before it is made.
bool WorkFolder::Create(const fs::path& beside, std::string_view tag, std::string& error) {
    Discard();
    const fs::path candidate = SiblingName(beside, tag);
    if (!m_record.Open({{candidate, {}, {}}}, error))
        return false;
    if (!MakeOwnerFolder(candidate, error)) {
        m_record.Close();
        return false;
    }
    m_path = candidate;
    return true;
}

// Waits until the folder's lock is free.
bool FolderHold::Hold(const fs::path& folder) {
    return Take(folder, true);
}

// Returns false at once when another open holds the lock.
bool FolderHold::TryHold(const fs::path& folder) {
    return Take(folder, false);
}

// Drops any earlier hold first. The lock on the folder's descriptor lasts until Release. On
// Windows this always succeeds and holds nothing.
bool FolderHold::Take([[maybe_unused]] const fs::path& folder, [[maybe_unused]] bool wait) {
    Release();
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int locked;
    // Retried while a signal interrupts the wait.
    while ((locked = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        const int lockErrno = errno;
        ::close(fd);
        // errno is kept from flock, so a caller can tell EWOULDBLOCK from other failures.
        errno = lockErrno;
        return false;
    }
    m_fd = fd;
#endif
    return true;
}

void FolderHold::Release() {
#ifndef _WIN32
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
#endif
}

// The item's own path is always noted for removal, ahead of the extra entries.
bool WorkItem::Note(const std::vector<WorkEntry>& entries, std::string& error) {
    std::vector<WorkEntry> all{{m_path, {}, {}}};
    all.insert(all.end(), entries.begin(), entries.end());
    WorkRecord next;
    if (!next.Open(all, error))
        return false;
    // The new note is held before the old one goes, so the work is never unnoted.
    m_record.TakeOver(next);
    return true;
}

// Forgetting the path and dropping the note means no sweep or Discard removes the work: it stays
// where it is.
void WorkItem::Keep() {
    m_path.clear();
    m_record.Close();
}

// The work is removed before its note closes, so a crash in between still leaves it noted.
void WorkItem::Discard() {
    if (!m_path.empty())
        RemoveWork(m_path);
    m_path.clear();
    m_record.Close();
}

bool PublishedFile::Create(const fs::path& target, std::string_view tag, std::string& error) {
    if (!m_work.Create(target, tag, error))
        return false;
    m_target = target;
    return true;
}

// Only after Create and before a successful Publish is there a work path.
bool PublishedFile::Publish(std::string& error) {
    if (m_work.path().empty()) {
        error = Tr(HV_TEXT("hv", "there is no finished file to put in place"));
        return false;
    }
    // Synced before the rename, so the target never names content that is not yet on disk.
    if (!SyncFile(m_work.path(), error) || !ReplaceFile(m_work.path(), m_target, error))
        return false;
    // After the rename the work path names nothing; Keep drops the note, which must not act on the
    // target.
    m_work.Keep();
    return true;
}

// Writes bytes beside target, syncs them, and renames over target, so a reader sees the old file
// or the whole new one.
bool WriteWholeFile(const fs::path& target, std::string_view bytes, std::string& error) {
    WorkFile work;
    if (!work.Create(target, "new", error))
        return false;
    // The work file exists empty after Create; it is reopened without O_EXCL and truncated.
    const int fd = OpenForWriting(work.path(), false);
    if (fd < 0) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot write %1: %2")),
                                {work.path().string(), ErrnoText()});
        return false;
    }
    // WriteAndClose defaults to WriteThrough::Now, so the bytes reach the disk before the rename.
    if (!WriteAndClose(fd, work.path(), bytes, error) || !ReplaceFile(work.path(), target, error))
        return false;
    work.Keep();
    return true;
}

} // namespace hv
