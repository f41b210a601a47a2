#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Work files live beside the file they will become, on the same file system, so that the
// final step is an atomic rename: a backup, a restore, a saved archive or an exported file
// either takes its target's place whole or leaves the target as it was.
//
// Every work file and folder is noted in a ledger in the working folder before it is made,
// and the note is held by its process. A process that ends before cleaning up (killed, power
// lost) leaves its note unheld; the next work file made, and the program at start, sweep the
// ledger and remove what such notes name.
//
// Files the program makes hold persons' data: they are readable by their owner only (0600)
// and folders it makes are the owner's only (0700), whatever the umask.

// The ledger of work in progress: the folder ".work" in the working folder.
std::filesystem::path WorkLedgerFolder();

// From now on, files and folders this process creates, by any library, are its owner's only.
void RestrictNewFiles();

// Removes the work files and folders that a process which ended without cleaning up has
// left, and puts back what it had moved aside. Work of a process that still runs is left
// alone.
void SweepLeftoverWork();

// One piece of work in the ledger: what a sweep does when its process ends before Close.
struct WorkEntry {
    std::filesystem::path path;        // removed (a file with its engine companions, or a folder)
    std::filesystem::path backTo;      // when set: path is moved back here if nothing is there,
    std::filesystem::path whileExists; // ... and, when this is set, only while it exists
};

class WorkRecord {
public:
    WorkRecord() = default;
    ~WorkRecord() { Close(); }
    WorkRecord(const WorkRecord&) = delete;
    WorkRecord& operator=(const WorkRecord&) = delete;

    // Notes the entries (absolute paths are kept) and holds the note. False with a reason.
    bool Open(const std::vector<WorkEntry>& entries, std::string& error);
    // The work has ended and cleaned up after itself: forget the note.
    void Close();
    // Closes this note and holds other's instead.
    void TakeOver(WorkRecord& other);

private:
    std::filesystem::path m_file;
    int m_fd = -1;
};

// A new name beside target that nothing holds yet: "<target name>.<tag>-<random hex>".
std::filesystem::path SiblingName(const std::filesystem::path& target, std::string_view tag);

// The files the database engine may keep beside a database: its write-ahead log, the log's
// shared index and the rollback journal.
std::array<std::filesystem::path, 3> DatabaseCompanions(const std::filesystem::path& database);

// Removes the companions of a database that exist. False with a reason when one stays.
bool RemoveDatabaseCompanions(const std::filesystem::path& database, std::string& error);

// Writes a file's data through to the disk, so a rename that follows never publishes a
// file whose contents are still only in memory.
bool SyncFile(const std::filesystem::path& file, std::string& error);
// Makes a rename in a folder durable; best effort.
void SyncFolder(const std::filesystem::path& folder);

// Moves from over to, replacing to in one step.
bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::string& error);

// Whether a new file is written through to the disk at once, or later with the rest of its
// file system (SyncFileSystem), when many files are published in one step.
enum class WriteThrough { Now, WithFileSystem };

// Creates file (which must not exist) for its owner only and writes bytes, through to the
// disk unless the caller syncs the file system before it publishes the file. Every step is
// checked; on failure the file is removed and the reason given.
bool WriteNewFile(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                  WriteThrough through = WriteThrough::Now);

// Writes bytes over file from its start and cuts it to their length, creating it for its
// owner only when there is none: a file kept for another use is rewritten without freeing
// and allocating its storage again. A file that is not a plain file with this one name (a
// link, or a file also linked elsewhere) is not written into but replaced by a new one.
// Every step is checked; on failure the file is removed and the reason given.
bool OverwriteFile(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                   WriteThrough through = WriteThrough::Now);

// Writes everything of the file system that holds path through to the disk: one step for
// many files written with WriteThrough::WithFileSystem. False with a reason when the disk
// reported a failure.
bool SyncFileSystem(const std::filesystem::path& path, std::string& error);

// Makes a folder for its owner only; an existing folder is left as it is.
bool MakeOwnerFolder(const std::filesystem::path& folder, std::string& error);

// A hold on a folder shared by the processes of the station (an advisory lock): the work
// done in the folder while it is held is left alone by those that only try to hold it. Ends
// with the object.
class FolderHold {
public:
    FolderHold() = default;
    ~FolderHold() { Release(); }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    // Holds folder, waiting for another holder to let go; false (with errno) when folder is
    // not a folder (a link to one is not followed) or cannot be held.
    bool Hold(const std::filesystem::path& folder);
    // Holds folder only when no one else holds it.
    bool TryHold(const std::filesystem::path& folder);
    void Release();

private:
    bool Take(const std::filesystem::path& folder, bool wait);

    int m_fd = -1;
};

// A work file or folder, noted in the ledger, removed when the object ends unless kept (a
// file with the companions the engine may have left beside it, a folder with everything in
// it).
class WorkItem {
public:
    WorkItem() = default;
    ~WorkItem() { Discard(); }
    WorkItem(const WorkItem&) = delete;
    WorkItem& operator=(const WorkItem&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Notes more paths the sweep handles if the process ends before this item is done with
    // (for example a folder swapped with this one).
    bool Note(const std::vector<WorkEntry>& entries, std::string& error);
    // The item has become something else (renamed into place); leave it alone.
    void Keep();
    void Discard();

protected:
    std::filesystem::path m_path;
    WorkRecord m_record;
};

// A new empty file "<target name>.<tag>-<random hex>" beside target, for its owner only.
class WorkFile : public WorkItem {
public:
    bool Create(const std::filesystem::path& target, std::string_view tag, std::string& error);
};

// A work folder "<beside name>.<tag>-<random hex>" beside a file or folder, for its owner
// only.
class WorkFolder : public WorkItem {
public:
    bool Create(const std::filesystem::path& beside, std::string_view tag, std::string& error);
};

// A new version of a file, written beside it and put in its place in one step once it is
// complete. The target keeps its old contents until Publish succeeds; when the object ends
// unpublished, the work file is removed and the target is as it was.
class PublishedFile {
public:
    PublishedFile() = default;
    PublishedFile(const PublishedFile&) = delete;
    PublishedFile& operator=(const PublishedFile&) = delete;

    // Creates the empty work file beside target, named "<target name>.<tag>-<random hex>".
    bool Create(const std::filesystem::path& target, std::string_view tag, std::string& error);
    // The work file to write; empty before Create and after Publish.
    const std::filesystem::path& path() const { return m_work.path(); }
    const std::filesystem::path& target() const { return m_target; }
    // Writes the work file through to the disk, then moves it over the target.
    bool Publish(std::string& error);

private:
    std::filesystem::path m_target;
    WorkFile m_work;
};

// Puts bytes in place of target in one step: written beside it, every step checked, then
// renamed over it. On failure target is as it was and nothing is left beside it.
bool WriteWholeFile(const std::filesystem::path& target, std::string_view bytes,
                    std::string& error);

} // namespace hv
