#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The file connections of CAdoDb: kept open between operations, with their statements
// prepared once, so that an operation does not read the schema, prepare its statements and
// fold the log back into the file every time. An idle connection is the process's: any
// thread may take it, one at a time.
namespace hv::file {

// Statements kept prepared on one connection at most; later ones are prepared for one use.
inline constexpr std::size_t kPreparedPerConnection = 200;

// An open connection to one file, with the statements prepared on it by their text.
struct Link {
    sqlite3* db = nullptr;
    std::string path;
    // The file it was opened on: a file replaced or removed under the name is another one.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    int busyTimeoutMs = -1;
    // Kept for later wrappers once released; otherwise closed then.
    bool keep = false;
    // Kept connections closed since this one was taken: it is closed on its return.
    std::uint64_t generation = 0;
    std::map<std::string, sqlite3_stmt*, std::less<>> prepared;
};

// A kept connection to path that still opens the file now under that name, or a new one;
// its busy timeout is set to busyTimeoutMs. Only keep ones are kept after release: the
// register's file, not the copies and work files that come and go beside it. False with
// the engine's reason when the file cannot be opened as a database.
bool Acquire(const std::string& path, int busyTimeoutMs, bool keep, Link& link, std::string& error);

// Whether both names lead to the same file.
bool SameFile(const std::string& a, const std::string& b);

// Gives a connection back for the next operation (an open transaction is rolled back), or
// closes it when kept connections were closed meanwhile. link is empty afterwards.
void Release(Link& link);

// The statement for sql on link: kept prepared, or prepared for this use only (then owned
// says so and the caller finalizes it). Null with the engine's error on failure; a second
// statement in sql is refused with error set.
sqlite3_stmt* Statement(Link& link, std::string_view sql, bool& owned, std::string& error);

// Closes every kept connection of the process, whatever thread used it last, folding the
// log into the file; connections in use now are closed when they come back. Called before
// the file is replaced or removed, and at exit.
void CloseKept();

} // namespace hv::file
