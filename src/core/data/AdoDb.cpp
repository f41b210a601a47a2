/*
 * Connects the program to a SQLite file or a PostgreSQL server and runs statements on it. Run
 * sends each statement to the server code or to RunOnFile, where a prepared statement is bound,
 * stepped to the end and read into a Result. OpenRecordset keeps one Result as a cursor, which
 * Field, FieldName and MoveNext read. Failures go through Fail or FailToConnect. Both record the
 * last error and show it, except when failures are kept or a conflict is held back. Only Open()
 * without arguments also checks, through RecogniseRegister, that the database holds the register's
 * tables and is of the current version.
 */
#include "data/AdoDb.h"

#include "access/RegisterVersion.h"
#include "common/CaseFolding.h"
#include "data/FileConnections.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <sqlite3.h>

namespace hv {
namespace {

// Busy timeout in milliseconds, shared by every connection and read by OpenFile when a file is
// acquired. It is atomic, so setting it and reading it from different threads do not race.
std::atomic<int> g_busyTimeoutMs{5000};

// The server folds unquoted names to lower case; quoting the folded name finds the same
// table and column the program's unquoted statements find.
std::string QuoteIdentifier(std::string_view name, DbEngine engine) {
    // Each embedded double quote is doubled, so a"b becomes "a""b". For the server the name is
    // lowered first, so Examer becomes "examer".
    std::string out = "\"";
    for (char c : name) {
        if (engine == DbEngine::PostgreSQL)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.push_back(c);
        if (c == '"')
            out.push_back('"');
    }
    out.push_back('"');
    return out;
}

// The key column of one of the register's tables; empty for another table.
std::string KeyColumnOf(std::string_view table) {
    const TableDef* definition = FindTable(table);
    return definition ? KeyColumn(*definition) : std::string();
}

// SQLITE_TRANSIENT makes SQLite copy the text, which matters because text is a local that ends
// when this case returns. A type outside the switch makes the bind fail.
bool Bind(sqlite3_stmt* stmt, int index, const DbValue& v) {
    switch (v.type()) {
    case DbValue::Type::Null:
        return sqlite3_bind_null(stmt, index) == SQLITE_OK;
    case DbValue::Type::Integer:
        return sqlite3_bind_int64(stmt, index, v.AsInt64()) == SQLITE_OK;
    case DbValue::Type::Real:
        return sqlite3_bind_double(stmt, index, v.AsDouble()) == SQLITE_OK;
    case DbValue::Type::Text: {
        const std::string text = v.AsText();
        return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
    return false;
}

// A statement of a file connection for one run: a kept one is reset and its values cleared
// afterwards, so that it holds no read of the file and no value of this run.
class StatementUse {
public:
    // owned: the statement was prepared for this run alone and is finalized. Otherwise it is a
    // kept statement and is only reset and cleared, so the next run starts unbound.
    StatementUse(sqlite3_stmt* stmt, bool owned) : m_stmt(stmt), m_owned(owned) {}
    ~StatementUse() {
        if (m_owned) {
            sqlite3_finalize(m_stmt);
            return;
        }
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt;
    bool m_owned;
};

// Text and blobs both become text bytes. sqlite3_column_bytes is called after sqlite3_column_text,
// so it counts the bytes of that text, embedded zeros included. A null pointer becomes an empty
// string, and any other type, such as NULL, becomes a null DbValue.
DbValue ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return DbValue(static_cast<std::int64_t>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return DbValue(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return DbValue(std::string(text ? text : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    default:
        return DbValue();
    }
}

// The engine could not write because the disk is full.
bool IsFileDiskFull(sqlite3* db) {
    // The mask keeps the primary code of an extended one, so SQLITE_IOERR_WRITE counts as
    // SQLITE_IOERR. An I/O error counts as a full disk only when the system reported ENOSPC.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    return code == SQLITE_FULL || (code == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC);
}

// The tables that make a database the register: its groups, persons and tests. A database
// without them is another program's, or an empty file.
constexpr std::array<const char*, 3> kRegisterCoreTables{"GroupList", "Examer", "MeasData"};

// Another connection stored the same key at the same moment.
bool IsFileConflict(sqlite3* db) {
    // Extended codes are compared directly: only a unique or primary-key violation counts, while a
    // NOT NULL or CHECK failure is an ordinary failure.
    const int code = sqlite3_extended_errcode(db);
    return code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY;
}

// nullopt when the open register is of this program's version (versioned: it has the table
// that records one); otherwise the text that refuses it.
std::optional<std::string> VersionMismatch(CAdoDb& db, bool versioned, const std::string& where) {
    // A register without the version table counts as version 1.
    int version = 1;
    if (versioned) {
        // Failures are kept quiet for this one query, and the caller's setting is restored
        // afterwards, so a failed read shows no message of its own.
        const bool keep = db.KeepsFailures();
        db.KeepFailures(true);
        const bool read =
            db.OpenRecordset(std::string("SELECT max(Version) AS version FROM ") + kVersionTable);
        // max() over an empty table still gives one row holding NULL, so a version table with no
        // rows leads to the missing-version text.
        const DbValue value = read && !db.IsEOF() ? db.Field("version") : DbValue();
        db.CloseRecordset();
        db.KeepFailures(keep);
        // A role that may not read the version is refused by the statements it runs, in the
        // server's own words.
        if (!read)
            return std::nullopt;
        if (value.IsNull())
            return texts::FillText(Tr(HV_TEXT("hv", "%1: the register's version is missing")),
                                   {where});
        version = static_cast<int>(value.AsInt64());
    }
    if (FitOfVersion(version) == VersionFit::Current)
        return std::nullopt;
    return VersionMismatchText(version, db.IsServer(), where);
}

} // namespace

CAdoDb::CAdoDb() = default;

CAdoDb::~CAdoDb() {
    Close();
}

// Applies only to connections acquired afterwards, since OpenFile reads the value at that moment.
void CAdoDb::SetBusyTimeout(std::chrono::milliseconds timeout) {
    g_busyTimeoutMs = static_cast<int>(timeout.count());
}

std::chrono::milliseconds CAdoDb::BusyTimeout() {
    return std::chrono::milliseconds(g_busyTimeoutMs.load());
}

// Only this overload checks the register. Open(path) and Open(location) open a location as it is.
bool CAdoDb::Open() {
    return OpenLocation(ConfiguredDatabase(), true) && RecogniseRegister();
}

bool CAdoDb::RecogniseRegister() {
    // registerFound can only be true for a server connection, so a server already recognised is
    // not checked again, while a file is checked on each call.
    if (m_server.conn && m_server.registerFound)
        return true;
    // The catalogue's tables: the file's own, or those the server's search path shows.
    const char* sql = IsServer()
                          ? "SELECT c.relname AS name FROM pg_catalog.pg_class c WHERE "
                            "c.relkind IN ('r', 'p') AND pg_catalog.pg_table_is_visible(c.oid)"
                          : "SELECT name FROM sqlite_master WHERE type='table'";
    Result tables;
    const bool keep = m_keepFailures;
    // Kept quiet so that no raw statement error is shown; the reason is built below and shown
    // once, as a connection failure.
    m_keepFailures = true;
    const bool read = Run(sql, {}, &tables);
    m_keepFailures = keep;
    std::string missing;
    // Names match ignoring ASCII case. Only the first missing table, in the order of
    // kRegisterCoreTables, is named in the reason.
    for (const char* table : kRegisterCoreTables) {
        const bool found =
            std::any_of(tables.rows.begin(), tables.rows.end(), [&](const auto& row) {
                return AsciiEqualIgnoringCase(row.front().AsText(), table);
            });
        if (!found && missing.empty())
            missing = table;
    }
    const std::string where = DescribeDatabase(m_location);
    if (read && missing.empty()) {
        // A register of another version is refused before anything reads or writes it.
        const bool versioned =
            std::any_of(tables.rows.begin(), tables.rows.end(), [](const auto& row) {
                return AsciiEqualIgnoringCase(row.front().AsText(), kVersionTable);
            });
        const std::optional<std::string> mismatch = VersionMismatch(*this, versioned, where);
        // The connection is closed before the refusal, so no later statement runs against a
        // register of another version.
        if (mismatch) {
            Close();
            return FailToConnect(*mismatch);
        }
        m_server.registerFound = m_server.conn != nullptr;
        return true;
    }
    // A file holding only GroupList and Examer is refused with "<where> has no table MeasData:
    // ...". A failed catalogue read gives the engine's error instead.
    const std::string reason =
        !read ? where + ": " + m_lastError
        : tables.rows.empty()
            ? where + " holds no tables: it is not a register of this program"
            : where + " has no table " + missing + ": it is not a register of this program";
    Close();
    return FailToConnect(reason);
}

bool CAdoDb::Open(const std::string& pathOrUrl) {
    return Open(LocationOf(pathOrUrl));
}

bool CAdoDb::Open(const DatabaseLocation& location) {
    if (location.engine == DbEngine::PostgreSQL)
        return OpenLocation(location, false);
    // A file counts as configured only when file::SameFile matches it with the configured SQLite
    // database. A server location is never passed as configured.
    const DatabaseLocation configured = ConfiguredDatabase();
    return OpenLocation(location, configured.engine == DbEngine::SQLite &&
                                      file::SameFile(location.target, configured.target));
}

bool CAdoDb::OpenLocation(const DatabaseLocation& location, bool configured) {
    // Any previous connection is closed and the per-connection counters are reset before opening.
    // A failed open therefore leaves nothing of the old connection, though m_location already
    // names the new target.
    Close();
    m_location = location;
    m_connectionFailureShown = false;
    m_lastInsertKey = 0;
    m_changedRows = 0;
    return location.engine == DbEngine::PostgreSQL ? OpenServer(location.target)
                                                   : OpenFile(location.target, configured);
}

bool CAdoDb::OpenFile(const std::string& path, bool configured) {
    std::string reason;
    if (!file::Acquire(path, g_busyTimeoutMs.load(), configured, m_file, reason))
        return FailToConnect(path + ": " + reason);
    return true;
}

// m_lastError and m_diskFull are set on every call. A conflict while conflicts are held back is
// only flagged for the caller. Anything else is shown unless failures are kept. It returns false,
// so callers can return its result.
bool CAdoDb::Fail(const std::string& text, bool conflict, bool diskFull) {
    m_lastError = text;
    m_diskFull = diskFull;
    if (conflict && m_holdConflicts)
        m_conflictHeldBack = true;
    else if (!m_keepFailures)
        ShowMessage(text);
    return false;
}

bool CAdoDb::FailToConnect(const std::string& reason) {
    m_lastError = reason;
    if (!m_keepFailures)
        ShowConnectionFailure(reason);
    return false;
}

// Once a connection failure has been shown, a statement on the unopened database fails without a
// second message and leaves m_lastError as it was.
bool CAdoDb::FailUnopened() {
    if (m_connectionFailureShown)
        return false;
    return Fail(std::string(Tr(LoadString(ids::DatabaseConnectionError))));
}

void CAdoDb::HoldBackConflicts(bool hold) {
    // The flag is cleared here too, so m_conflictHeldBack tells only of conflicts since the last
    // call.
    m_holdConflicts = hold;
    m_conflictHeldBack = false;
}

bool CAdoDb::Run(std::string_view sql, const DbParams& params, Result* result) {
    if (IsServer())
        return RunOnServer(sql, params, result);
    if (!m_file.db)
        return FailUnopened();
    return RunOnFile(sql, params, result);
}

bool CAdoDb::RunBatch(const std::vector<DbStatement>& statements,
                      std::vector<std::optional<Result>>& results, BatchEnd end) {
    // Every slot starts as nullopt and is filled only for a statement that ran, so the caller can
    // see which ones succeeded.
    results.assign(statements.size(), std::nullopt);
    if (statements.empty())
        return true;
    // The server may run the whole batch itself. An empty answer falls through to running the
    // statements one by one.
    if (IsServer())
        if (const std::optional<bool> ran = RunBatchOnServer(statements, results))
            return *ran;
    // A failure that ends the transaction (a lost server) ends the batch: what follows
    // would otherwise run outside it.
    const bool inTransaction = InTransaction();
    bool all = true;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        // Checked before each statement: if a transaction that was open at the start has since
        // ended, the batch returns false.
        if (inTransaction && !InTransaction())
            return false;
        Result result;
        if (Run(statements[i].sql, statements[i].params, &result))
            results[i] = std::move(result);
        else if (end == BatchEnd::AtFirstFailure)
            return false;
        else
            all = false;
    }
    return all;
}

bool CAdoDb::RunOnFile(std::string_view sql, const DbParams& params, Result* result) {
    sqlite3* db = m_file.db;
    std::string errorText;
    bool owned = false;
    // file::Statement hands back either a kept statement (owned false) or one prepared for this
    // run. StatementUse resets or finalizes it on every return path below.
    sqlite3_stmt* prepared = file::Statement(m_file, sql, owned, errorText);
    if (!prepared)
        return Fail(errorText.empty() ? std::string(sqlite3_errmsg(db)) : errorText, false,
                    IsFileDiskFull(db));
    const StatementUse stmt(prepared, owned);
    // Parameters bind to positions counted from 1, so params[0] fills the first ?.
    for (std::size_t i = 0; i < params.size(); ++i)
        if (!Bind(stmt.get(), static_cast<int>(i) + 1, params[i]))
            return Fail(sqlite3_errmsg(db), false, IsFileDiskFull(db));
    // Column names are read before stepping, so a query that returns no rows still reports its
    // names.
    if (result) {
        const int columns = sqlite3_column_count(stmt.get());
        for (int c = 0; c < columns; ++c)
            result->names.emplace_back(sqlite3_column_name(stmt.get(), c));
    }
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        // Without a result the rows are stepped through and dropped; the statement still runs to
        // its end.
        if (!result)
            continue;
        std::vector<DbValue> row;
        row.reserve(result->names.size());
        for (std::size_t c = 0; c < result->names.size(); ++c)
            row.push_back(ColumnValue(stmt.get(), static_cast<int>(c)));
        result->rows.push_back(std::move(row));
    }
    // Only SQLITE_DONE is success. The connection's error code decides whether the failure counts
    // as a conflict or a full disk.
    if (rc != SQLITE_DONE)
        return Fail(sqlite3_errmsg(db), IsFileConflict(db), IsFileDiskFull(db));
    // Only a statement that can write updates the count, so a SELECT leaves the previous count in
    // place.
    if (!sqlite3_stmt_readonly(stmt.get()))
        m_changedRows = sqlite3_changes(db);
    if (result)
        result->insertKey = sqlite3_last_insert_rowid(db);
    return true;
}

bool CAdoDb::Execute(std::string_view sql, const DbParams& params) {
    return Run(sql, params, nullptr);
}

bool CAdoDb::ExecuteScript(const std::string& sql) {
    if (m_server.conn)
        return RunScriptOnServer(sql);
    if (!m_file.db)
        return FailUnopened();
    char* message = nullptr;
    // sqlite3_exec runs the statements of sql in turn, without parameters, and stops at the first
    // failure. Its message is copied before sqlite3_free releases it.
    if (sqlite3_exec(m_file.db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    const std::string text = message ? message : sqlite3_errmsg(m_file.db);
    sqlite3_free(message);
    return Fail(text, false, IsFileDiskFull(m_file.db));
}

bool CAdoDb::OpenRecordset(std::string_view sql, const DbParams& params) {
    // The previous rows are dropped first, so after a failed run no recordset is open.
    CloseRecordset();
    Result result;
    if (!Run(sql, params, &result))
        return false;
    m_columnNames = std::move(result.names);
    m_rows = std::move(result.rows);
    m_row = 0;
    m_recordsetOpen = true;
    return true;
}

void CAdoDb::CloseRecordset() {
    m_recordsetOpen = false;
    m_columnNames.clear();
    m_rows.clear();
    m_row = 0;
}

void CAdoDb::Close() {
    CloseRecordset();
    file::Release(m_file);
    CloseServer();
}

void CAdoDb::MoveNext() {
    // m_row never passes m_rows.size(), so further calls at the end leave it there.
    if (m_row < m_rows.size())
        ++m_row;
}

const std::string& CAdoDb::FieldName(int position) const {
    static const std::string empty;
    // An out-of-range position gets a static empty string, whose reference stays valid.
    return position >= 0 && position < FieldCount()
               ? m_columnNames[static_cast<std::size_t>(position)]
               : empty;
}

const DbValue& CAdoDb::NullValue() const {
    static const DbValue null;
    return null;
}

const DbValue& CAdoDb::Field(int position) const {
    // Past the last row, or at a position out of range, the shared null value is returned.
    if (IsEOF() || position < 0 || position >= FieldCount())
        return NullValue();
    return m_rows[m_row][static_cast<std::size_t>(position)];
}

const DbValue& CAdoDb::Field(std::string_view name) const {
    // Names match ignoring ASCII case, and the first matching column wins.
    for (int c = 0; c < FieldCount(); ++c)
        if (AsciiEqualIgnoringCase(m_columnNames[static_cast<std::size_t>(c)], name))
            return Field(c);
    return NullValue();
}

DbStatement CAdoDb::InsertStatement(std::string_view table, const DbColumns& columns) const {
    const DbEngine engine = Engine();
    // With columns a and b, this gives INSERT INTO "T" ("a", "b") VALUES (?, ?). On the server the
    // names are lowered, and a register table gets RETURNING and its key column.
    DbStatement insert{"INSERT INTO " + QuoteIdentifier(table, engine), {}};
    if (columns.empty()) {
        // No columns: every column takes its default value.
        insert.sql += " DEFAULT VALUES";
    } else {
        std::string names, marks;
        for (const auto& [name, value] : columns) {
            names += (names.empty() ? "" : ", ") + QuoteIdentifier(name, engine);
            marks += marks.empty() ? "?" : ", ?";
        }
        insert.sql += " (" + names + ") VALUES (" + marks + ")";
    }
    // The server names the new key in its answer; the file keeps it on the connection.
    if (const std::string key = KeyColumnOf(table); !key.empty() && engine == DbEngine::PostgreSQL)
        insert.sql += " RETURNING " + QuoteIdentifier(key, engine);
    insert.params.reserve(columns.size());
    for (const auto& column : columns)
        insert.params.push_back(column.second);
    return insert;
}

bool CAdoDb::AddRow(std::string_view table, const DbColumns& columns) {
    const DbEngine engine = Engine();
    const DbStatement insert = InsertStatement(table, columns);
    const std::string key = KeyColumnOf(table);
    Result result;
    if (!Run(insert.sql, insert.params, &result))
        return false;
    // A table without a known key leaves m_lastInsertKey unchanged. Otherwise the key comes from
    // the first RETURNING row (0 when there is none) or from the connection's rowid, narrowed to
    // 32 bits.
    if (!key.empty())
        m_lastInsertKey = static_cast<std::int32_t>(
            engine == DbEngine::PostgreSQL
                ? (result.rows.empty() ? 0 : result.rows.front().front().AsInt64())
                : result.insertKey);
    return true;
}

bool CAdoDb::UpdateRow(std::string_view table, std::string_view keyColumn, const DbValue& key,
                       const DbColumns& columns) {
    // An empty column list runs nothing and counts as success.
    if (columns.empty())
        return true;
    const DbEngine engine = Engine();
    std::string sql = "UPDATE " + QuoteIdentifier(table, engine) + " SET ";
    DbParams params;
    params.reserve(columns.size() + 1);
    for (const auto& [name, value] : columns) {
        sql += (params.empty() ? "" : ", ") + QuoteIdentifier(name, engine) + "=?";
        params.push_back(value);
    }
    // The key is pushed last, matching the final ?. Columns a and b give SET "a"=?, "b"=? WHERE
    // "key"=? with params a, b, key.
    sql += " WHERE " + QuoteIdentifier(keyColumn, engine) + "=?";
    params.push_back(key);
    return Execute(sql, params);
}

bool CAdoDb::InTransaction() const {
    if (m_server.conn)
        return server::InTransaction(m_server.conn);
    // For a file, SQLite leaves autocommit mode exactly while a transaction is open.
    return m_file.db && sqlite3_get_autocommit(m_file.db) == 0;
}

int CAdoDb::ChangedRows() const {
    // Gives 0 while no connection is open, whatever the last count was.
    return IsOpen() ? m_changedRows : 0;
}

std::int32_t CAdoDb::LastInsertKey() const {
    return m_lastInsertKey;
}

bool ExecuteOrGiveReason(CAdoDb& db, std::string_view sql, std::string& error,
                         const DbParams& params) {
    if (db.Execute(sql, params))
        return true;
    // The connection's last error becomes the reason given to the caller.
    error = db.LastError();
    return false;
}

} // namespace hv
