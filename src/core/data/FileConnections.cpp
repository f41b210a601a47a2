#include "data/FileConnections.h"

#include "common/CaseFolding.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <vector>

namespace hv::file {
namespace {

// Idle connections kept in the process; the one idle longest is closed to make room.
constexpr std::size_t kKept = 8;

// fold_case(text): the text with its letter case folded (FoldedColumn.h); NULL stays NULL.
void FoldCaseFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string folded = FoldCase(std::string_view(
        text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))));
    sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

bool RegisterFunctions(sqlite3* db) {
    return sqlite3_create_function_v2(
               db, "fold_case", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
               FoldCaseFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The file now under path, or none when nothing is there.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

FileIdentity IdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Closes a connection for good. (On a file no longer under its name the engine neither
// folds the old log nor deletes the log and shared memory that now belong to the new file.)
void Close(Link& link) {
    for (auto& [sql, stmt] : link.prepared)
        sqlite3_finalize(stmt);
    link.prepared.clear();
    sqlite3_close_v2(link.db);
    link = Link{};
}

class KeptConnections {
public:
    // A kept connection to the file now under path; stale ones of that name go to stale.
    bool Take(const std::string& path, Link& link, std::vector<Link>& stale) {
        const FileIdentity file = IdentityOf(path);
        std::lock_guard lock(m_mutex);
        bool taken = false;
        for (auto it = m_idle.begin(); it != m_idle.end();) {
            if (it->path != path) {
                ++it;
                continue;
            }
            if (file.exists && it->device == file.device && it->inode == file.inode) {
                if (!taken) {
                    link = std::move(*it);
                    it = m_idle.erase(it);
                    taken = true;
                    continue;
                }
                ++it;
                continue;
            }
            stale.push_back(std::move(*it));
            it = m_idle.erase(it);
        }
        return taken;
    }

    // Keeps link unless kept connections were closed since it was taken; what is to be
    // closed now goes to closing.
    void Give(Link& link, std::vector<Link>& closing) {
        std::lock_guard lock(m_mutex);
        if (link.generation != m_generation) {
            closing.push_back(std::move(link));
            return;
        }
        if (m_idle.size() >= kKept) {
            closing.push_back(std::move(m_idle.front()));
            m_idle.erase(m_idle.begin());
        }
        m_idle.push_back(std::move(link));
    }

    std::vector<Link> TakeAll() {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        return std::exchange(m_idle, {});
    }

    std::uint64_t Generation() {
        std::lock_guard lock(m_mutex);
        return m_generation;
    }

private:
    std::mutex m_mutex;
    std::vector<Link> m_idle;
    std::uint64_t m_generation = 0;
};

// Never destroyed: a wrapper closed by another static's destructor still finds it. The
// kept connections are closed at exit, which folds each file's log into it.
KeptConnections& Kept() {
    static KeptConnections* kept = [] {
        std::atexit(CloseKept);
        return new KeptConnections;
    }();
    return *kept;
}

void CloseAll(std::vector<Link>& links) {
    for (Link& link : links)
        Close(link);
    links.clear();
}

bool SetBusyTimeout(Link& link, int busyTimeoutMs) {
    if (link.busyTimeoutMs == busyTimeoutMs)
        return true;
    if (sqlite3_busy_timeout(link.db, busyTimeoutMs) != SQLITE_OK)
        return false;
    link.busyTimeoutMs = busyTimeoutMs;
    return true;
}

bool OpenNew(const std::string& path, int busyTimeoutMs, Link& link, std::string& error) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    link.db = db;
    link.path = path;
    if (rc == SQLITE_OK)
        rc = SetBusyTimeout(link, busyTimeoutMs) ? SQLITE_OK : SQLITE_ERROR;
    // Opening is lazy: reading the schema proves the file is a database we can use.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // What is deleted is overwritten, not left readable in the file's free space.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA secure_delete=ON", nullptr, nullptr, nullptr);
    // Pages are read from a mapping of the file rather than copied in by a call each: a
    // large register's pages outside the engine's cache cost no system call once mapped.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !RegisterFunctions(db))
        rc = SQLITE_ERROR;
    const FileIdentity file = IdentityOf(path);
    if (rc == SQLITE_OK && file.exists) {
        link.device = file.device;
        link.inode = file.inode;
        link.generation = Kept().Generation();
        return true;
    }
    error = db ? sqlite3_errmsg(db) : "cannot open " + path;
    sqlite3_close_v2(db);
    link = Link{};
    return false;
}

} // namespace

bool Acquire(const std::string& path, int busyTimeoutMs, bool keep, Link& link,
             std::string& error) {
    std::vector<Link> stale;
    const bool taken = keep && Kept().Take(path, link, stale);
    CloseAll(stale);
    if (taken && SetBusyTimeout(link, busyTimeoutMs))
        return true;
    if (taken)
        Close(link);
    if (!OpenNew(path, busyTimeoutMs, link, error))
        return false;
    link.keep = keep;
    return true;
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    const FileIdentity first = IdentityOf(a);
    const FileIdentity second = IdentityOf(b);
    return first.exists && second.exists && first.device == second.device &&
           first.inode == second.inode;
}

void Release(Link& link) {
    if (!link.db)
        return;
    if (!sqlite3_get_autocommit(link.db))
        sqlite3_exec(link.db, "ROLLBACK", nullptr, nullptr, nullptr);
    std::vector<Link> closing;
    if (link.keep && sqlite3_get_autocommit(link.db))
        Kept().Give(link, closing);
    else
        closing.push_back(std::move(link));
    link = Link{};
    CloseAll(closing);
}

sqlite3_stmt* Statement(Link& link, std::string_view sql, bool& owned, std::string& error) {
    owned = false;
    if (const auto found = link.prepared.find(sql); found != link.prepared.end())
        return found->second;
    const bool keep = link.prepared.size() < kPreparedPerConnection;
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(link.db, sql.data(), static_cast<int>(sql.size()),
                           keep ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, &tail) != SQLITE_OK)
        return nullptr;
    const char* end = sql.data() + sql.size();
    if (tail && tail < end &&
        !IsBlank(std::string_view(tail, static_cast<std::size_t>(end - tail))))
        error = Tr(HV_TEXT("hv", "only one SQL statement can run at a time"));
    else if (!stmt)
        error = Tr(HV_TEXT("hv", "empty SQL statement"));
    if (!error.empty()) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (keep)
        link.prepared.emplace(std::string(sql), stmt);
    owned = !keep;
    return stmt;
}

void CloseKept() {
    std::vector<Link> links = Kept().TakeAll();
    CloseAll(links);
}

} // namespace hv::file
