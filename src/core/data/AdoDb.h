#pragma once

#include "data/DatabaseLocation.h"
#include "data/DbValue.h"
#include "data/FileConnections.h"
#include "data/ServerConnections.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace hv {

using DbParams = std::vector<DbValue>;
using DbColumns = std::vector<std::pair<std::string, DbValue>>;

// One statement of a batch (CAdoDb::RunBatch).
struct DbStatement {
    std::string sql;
    DbParams params;
};

// Whether the statements of a batch after a failed one still run.
enum class BatchEnd { AfterAll, AtFirstFailure };

// The program's one way into its database: a short-lived wrapper with one recordset.
// Every operation constructs its own wrapper, opens it, works, and lets destruction close
// it. Failures are shown through the message sink and reported as false; the caller goes on.
//
// Two engines behind one interface, each called directly: the SQLite file (sqlite3) and a
// PostgreSQL server (libpq). Statements are written once for both; values reach SQL only as
// bound parameters ("?"), never formatted into the text.
//
// On the server a connection costs a round trip and an authentication, so closing a wrapper
// keeps its connection open for the next wrapper of the same thread; a connection found
// lost is opened again once. A file connection is kept too, with its statements prepared,
// for the next wrapper of any thread (FileConnections.h); a file replaced under its name is
// opened anew. Inside a transaction a failed statement undoes only itself, as
// in the file, so the transaction can go on. Statements that need no answer of each other
// can go as one batch: on the server one round trip instead of one each.
class CAdoDb {
public:
    // The database file, relative to the working directory.
    static constexpr const char* kDatabasePath = kLocalDatabasePath;

    CAdoDb();
    ~CAdoDb();
    CAdoDb(const CAdoDb&) = delete;
    CAdoDb& operator=(const CAdoDb&) = delete;

    // How long a statement waits for another connection's lock before it fails. One
    // setting for the whole process; tests shorten it.
    static void SetBusyTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds BusyTimeout();

    // Opens the configured register (ConfiguredDatabase): a file read-write, never created,
    // or a server. A missing, locked or foreign file, a database without the register's
    // tables of groups, persons and tests (an empty file, another program's database), or a
    // server out of reach, shows "Database connection error!" and returns false.
    bool Open();
    // Opens any database, whatever tables it holds (making, checking and copying registers).
    // A path names a file, a postgresql:// URI a server.
    bool Open(const std::string& pathOrUrl);
    bool Open(const DatabaseLocation& location);
    bool IsOpen() const { return m_file.db != nullptr || m_server.conn != nullptr; }
    // The engine of the register this wrapper opened last.
    DbEngine Engine() const { return m_location.engine; }
    bool IsServer() const { return Engine() == DbEngine::PostgreSQL; }
    const DatabaseLocation& Location() const { return m_location; }

    // Runs one statement; any rows it yields are discarded. Shows the engine's error text
    // and returns false on failure.
    bool Execute(std::string_view sql, const DbParams& params = {});

    // What one statement gave back: its column names and all its rows.
    struct Result {
        std::vector<std::string> names;
        std::vector<std::vector<DbValue>> rows;
        std::int64_t insertKey = 0; // the file's row id of the latest insert
    };

    // Runs statements one after another, each as if it were run on its own: a failure is
    // shown and undoes only its statement; the next ones still run unless the batch ends at
    // its first failure. results[i] receives what statement i gave back, or nullopt when it
    // failed or did not run. On a server the whole batch travels in one round trip inside a
    // transaction, and outside one when it holds only queries (which then read one moment
    // of the register). False when any failed.
    bool RunBatch(const std::vector<DbStatement>& statements,
                  std::vector<std::optional<Result>>& results, BatchEnd end = BatchEnd::AfterAll);

    // Runs several statements that take no values, such as a schema; stops at the first that
    // fails. Outside a transaction each statement stands on its own.
    bool ExecuteScript(const std::string& sql);

    // Runs one query and keeps all its rows (a static cursor) at the first row.
    bool OpenRecordset(std::string_view sql, const DbParams& params = {});
    void CloseRecordset();
    bool IsRecordsetOpen() const { return m_recordsetOpen; }

    // Closes the recordset, then the connection.
    void Close();

    // The cursor of the open recordset.
    bool IsEOF() const { return m_row >= m_rows.size(); }
    void MoveFirst() { m_row = 0; }
    void MoveNext();
    std::size_t RecordCount() const { return m_rows.size(); }
    int FieldCount() const { return static_cast<int>(m_columnNames.size()); }
    // A column's name; the columns of our tables are spelled as the schema spells them.
    const std::string& FieldName(int position) const;

    // Fields of the current row by name (case-insensitive) or by position (0 is the first
    // column). An unknown field or a cursor at end reads as NULL.
    const DbValue& Field(std::string_view name) const;
    const DbValue& Field(int position) const;
    bool IsNull(std::string_view name) const { return Field(name).IsNull(); }
    std::string GetText(std::string_view name) const { return Field(name).AsText(); }
    std::int32_t GetLong(std::string_view name) const { return Field(name).AsLong(); }
    double GetDouble(std::string_view name) const { return Field(name).AsDouble(); }
    bool GetFlag(std::string_view name) const { return Field(name).AsFlag(); }

    // Inserts one row into a table. The new key is then LastInsertKey() on this wrapper.
    bool AddRow(std::string_view table, const DbColumns& columns);
    // The statement AddRow runs, for a batch (the new key is then in its rows on a server).
    DbStatement InsertStatement(std::string_view table, const DbColumns& columns) const;
    // Updates the columns of the one row whose keyColumn equals key.
    bool UpdateRow(std::string_view table, std::string_view keyColumn, const DbValue& key,
                   const DbColumns& columns);

    // The key generated by this wrapper's latest AddRow into a table with an autonumber; 0
    // when it has inserted nothing. Another wrapper's insert never shows here.
    std::int32_t LastInsertKey() const;
    // How many rows this connection's latest insert, update or delete changed.
    int ChangedRows() const;
    // Whether a transaction is open on this connection. A failure the engine treats as fatal
    // (on the server: a lost connection) ends an open transaction and undoes its rows.
    bool InTransaction() const;

    // While held back, a failure caused by another connection writing at the same moment (a
    // key another connection stored meanwhile, a serialization failure, a deadlock) is not
    // shown: the caller undoes its transaction and tries again. Other failures are shown.
    void HoldBackConflicts(bool hold);
    // Whether such a failure happened since HoldBackConflicts(true).
    bool ConflictHeldBack() const { return m_conflictHeldBack; }

    // For callers that report failures their own way (the admin tool): while set, a failure
    // is kept as LastError() instead of being shown; a connection that cannot be opened
    // gives the engine's reason rather than "Database connection error!".
    void KeepFailures(bool keep) { m_keepFailures = keep; }
    bool KeepsFailures() const { return m_keepFailures; }
    // The text of the latest failure.
    const std::string& LastError() const { return m_lastError; }
    // Whether the latest failure was the disk running out of space (the file's disk, or the
    // server's), so that the caller can name the cause.
    bool DiskFull() const { return m_diskFull; }

    // The raw connection, for the few operations the wrapper does not cover (the online
    // backup of the file). Null while closed or on the other engine.
    sqlite3* Handle() const { return m_file.db; }

    // Closes the connections kept open for later wrappers: the server connections of this
    // thread and the file connections of the process (those in use close when their wrapper
    // does). Anything that replaces, removes or reads the register file as bytes calls this
    // first, since a kept file connection holds recent changes in the write-ahead log.
    static void CloseIdleConnections();

private:
    // configured: the location is the station's register, whose file connection is kept
    // for later wrappers (copies and work files are not).
    bool OpenLocation(const DatabaseLocation& location, bool configured);
    bool OpenFile(const std::string& path, bool configured);
    // Closes the database again and fails when it lacks the register's core tables.
    bool RecogniseRegister();
    bool OpenServer(const std::string& url);
    bool Run(std::string_view sql, const DbParams& params, Result* result);
    bool RunOnFile(std::string_view sql, const DbParams& params, Result* result);
    bool RunOnServer(std::string_view sql, const DbParams& params, Result* result);
    bool RunScriptOnServer(const std::string& sql);
    // The batch in one round trip; nullopt when it must run statement by statement instead.
    std::optional<bool> RunBatchOnServer(const std::vector<DbStatement>& statements,
                                         std::vector<std::optional<Result>>& results);
    bool ServerStatementLost(std::string_view sql, bool inTransaction, const DbParams& params,
                             Result* result);
    void CloseServer();
    // Shows an error text (unless it is a conflict held back, or kept) and returns false.
    // diskFull tells whether the disk running out of space caused it.
    bool Fail(const std::string& text, bool conflict = false, bool diskFull = false);
    // The connection could not be opened: "Database connection error!", or the reason kept.
    bool FailToConnect(const std::string& reason);
    bool FailUnopened();
    const DbValue& NullValue() const;

    DatabaseLocation m_location;
    file::Link m_file;
    server::Link m_server;
    // The connection failed and that has been shown: later statements fail silently.
    bool m_connectionFailureShown = false;
    bool m_keepFailures = false;
    std::string m_lastError;
    bool m_holdConflicts = false;
    bool m_conflictHeldBack = false;
    bool m_diskFull = false;
    std::int32_t m_lastInsertKey = 0;
    int m_changedRows = 0;
    bool m_recordsetOpen = false;
    std::vector<std::string> m_columnNames;
    std::vector<std::vector<DbValue>> m_rows;
    std::size_t m_row = 0;
};

// Runs one statement; false with the engine's reason in error.
bool ExecuteOrGiveReason(CAdoDb& db, std::string_view sql, std::string& error,
                         const DbParams& params = {});

} // namespace hv
