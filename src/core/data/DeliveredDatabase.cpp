/*
 * Builds the register the program is delivered with, either as a new SQLite file or inside an
 * empty PostgreSQL database, and checks an existing file's integrity. Both paths end in
 * WriteRegister, which runs CreateRegisterTables and then InsertSeedRows inside one transaction.
 * InsertSeedRows fills the reports, two advice rows each, the settings row and the version row
 * with multi-row inserts built by RowsInsert. A file is written under a ".new" name and linked
 * into place only when complete; a server database must first hold none of the register's tables.
 */
#include "data/DeliveredDatabase.h"

#include "access/RegisterVersion.h"
#include "access/ServerAccess.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "data/SchemaCheck.h"
#include "data/SeedData.h"
#include "l10n/Translate.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sqlite3.h>

namespace hv {
namespace {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

// One statement that inserts many rows: "INSERT ... VALUES (?, ?), (?, ?)".
struct RowsInsert {
    std::string sql;
    DbParams params;
    // Each call adds one parenthesised group with a '?' per value and pushes the values in the
    // same order, so placeholders and params stay aligned.
    void Add(std::initializer_list<DbValue> row) {
        std::string marks;
        for (const DbValue& value : row) {
            marks += marks.empty() ? "?" : ", ?";
            params.push_back(value);
        }
        // sql must already end in a space ("... VALUES ") before the first Add. The first row
        // follows directly, later rows come after ", ", giving "VALUES (?, ?), (?, ?)".
        sql += (sql.back() == ' ' ? "(" : ", (") + marks + ")";
    }
};

bool Run(CAdoDb& db, const RowsInsert& insert, std::string& error) {
    if (db.Execute(insert.sql, insert.params))
        return true;
    error = db.LastError();
    return false;
}

bool InsertSeedRows(CAdoDb& db, std::string& error) {
    RowsInsert reports{"INSERT INTO ReportList (ReportNo, ReportName, Sex, ShowOrder, IfShow_M, "
                       "IfShow_F) VALUES ",
                       {}};
    RowsInsert advice{"INSERT INTO Product (OrderNo, Type, System, Suggest) VALUES ", {}};
    // slot counts reports from 0 in SeedReports order: the third report gets ShowOrder 3 and
    // advice OrderNo kAdviceOrderBaseA + 2 and kAdviceOrderBaseB + 2.
    int slot = 0;
    for (const SeedReport& r : SeedReports()) {
        reports.Add({r.reportNo, r.name, r.sex, slot + 1, -1, -1});
        advice.Add({kAdviceOrderBaseA + slot, "A", r.name, r.adviceA});
        advice.Add({kAdviceOrderBaseB + slot, "B", r.name, r.adviceB});
        ++slot;
    }
    // && stops at the first failing insert with its reason in error, so COMMIT is never reached.
    return Run(db, reports, error) && Run(db, advice, error) &&
           Run(db,
               {"INSERT INTO SetValue (ReportStandard, ReportShuoMing, IfCanChu, IfProg, "
                "MachineLM, PageHead, PageFoot) VALUES (1, 1, 0, 0, 20, '', '')",
                {}},
               error) &&
           Run(db, {"INSERT INTO RegisterVersion (Version) VALUES (?)", {kRegisterVersion}}, error);
}

// The tables, indexes, triggers and seed rows, in one transaction.
bool WriteRegister(CAdoDb& db, std::string& error) {
    // Each step runs only after the previous one succeeded, and COMMIT only after all of them.
    const bool written = db.Execute("BEGIN") && CreateRegisterTables(db, error) &&
                         InsertSeedRows(db, error) && db.Execute("COMMIT");
    // A failing BEGIN or COMMIT does not fill error itself, so the wrapper's last error is used.
    if (!written && error.empty())
        error = db.LastError();
    return written;
}

bool WriteDatabaseFile(const std::string& path, std::string& error) {
    {
        // The engine opens with CREATE only to make the file exist. The handle closes at the end
        // of this block, before the wrapper opens the path.
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        DbHandle created(raw);
        if (rc != SQLITE_OK) {
            error = raw ? sqlite3_errmsg(raw) : "cannot create the database file";
            return false;
        }
    }
    // The register holds persons' data: its owner's only, whatever the umask. The engine
    // gives the files it keeps beside it the same mode.
    std::error_code ec;
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    CAdoDb db;
    // The wrapper keeps failures for LastError instead of showing them, since this code reports
    // through error.
    db.KeepFailures(true);
    if (!db.Open(path) || !WriteRegister(db, error)) {
        if (error.empty())
            error = db.LastError();
        return false;
    }
    // Write-ahead logging lets the analysis write while the windows read.
    if (!db.Execute("PRAGMA journal_mode=WAL")) {
        error = db.LastError();
        return false;
    }
    return true;
}

bool CreateDatabaseFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Any existing file is refused, even an empty one. If exists fails, it reads as false and
    // creation goes on.
    if (fs::exists(path, ec)) {
        error = texts::FillText(Tr(HV_TEXT("hv", "refusing to overwrite the existing file %1")),
                                {path});
        return false;
    }
    // A leftover from an earlier failed attempt is removed first; the CREATE open would otherwise
    // write into that file.
    const std::string temporary = path + ".new";
    fs::remove(temporary, ec);
    if (!WriteDatabaseFile(temporary, error)) {
        fs::remove(temporary, ec);
        return false;
    }
    // Closing the last connection folded the log into the file; publish it complete. A link
    // refuses an existing target, so a file that appeared meanwhile is never replaced.
    fs::create_hard_link(temporary, path, ec);
    // The temporary name goes whether or not the link was made. This overload takes no error_code
    // and throws on failure, and ec still holds the link's result.
    fs::remove(temporary);
    if (ec) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot create %1: %2")), {path, ec.message()});
        return false;
    }
    return true;
}

bool CreateServerRegister(const std::string& url, std::string& error) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(url)) {
        error = db.LastError();
        return false;
    }
    // No value means the lookup failed; an empty list means none of the register's tables is
    // there.
    const auto existing = ExistingTables(db);
    if (!existing) {
        error = db.LastError();
        return false;
    }
    if (!existing->empty()) {
        error = texts::FillText(
            Tr(HV_TEXT(
                "hv",
                "refusing to write into %1: it already holds tables of the register (%2 ...)")),
            {DescribeDatabase(db.Location()), existing->front()});
        return false;
    }
    return WriteRegister(db, error);
}

} // namespace

bool CreateRegisterTables(CAdoDb& db, std::string& error) {
    std::string script;
    for (const std::string& sql : SchemaStatements(db.Engine()))
        script += sql + ";\n";
    if (!db.ExecuteScript(script)) {
        error = db.LastError();
        return false;
    }
    // On a server the trail and the accounts are written by the server's own functions.
    return !db.IsServer() || CreateServerFunctions(db, error);
}

bool CreateDeliveredDatabase(const std::string& pathOrUrl, std::string& error) {
    return IsServerUrl(pathOrUrl) ? CreateServerRegister(pathOrUrl, error)
                                  : CreateDatabaseFile(pathOrUrl, error);
}

bool CheckDatabaseIntegrity(const std::string& path, std::string& error) {
    sqlite3* raw = nullptr;
    // Read-write without create: a read-only connection would leave the log files behind.
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "cannot open the database file";
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db.get());
        return false;
    }
    std::string result;
    // integrity_check gives a single "ok" row when all is well, otherwise one row per problem. The
    // rows are joined by newlines, so any problem makes result differ from "ok".
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        result += result.empty() ? "" : "\n";
        result += text ? text : "";
    }
    sqlite3_finalize(stmt);
    if (result != "ok") {
        // No rows at all means stepping failed, so the connection's message is the reason.
        error = result.empty() ? sqlite3_errmsg(db.get()) : result;
        return false;
    }
    return true;
}

} // namespace hv
