/*
 * Keeps a register's operator accounts and signs operators in and out. Each change (adding,
 * enabling or disabling, a new password) opens a WriteTransaction, checks that the caller may
 * manage accounts and ends in Finish, which writes the trail entry before committing, so a change
 * whose entry fails is never committed. On a file register a password is checked against its
 * stored Argon2id hash. On a PostgreSQL server, signing in is connecting as the operator's login
 * role, and that sign-in is then kept in one process-wide, mutex-guarded slot until sign-out. All
 * refusals share one text, and an unknown name still costs a hash check.
 */
#include "access/Accounts.h"

#include "access/AccessTexts.h"
#include "access/PasswordHash.h"
#include "access/ServerAccountFunctions.h"
#include "access/ServerRoles.h"
#include "access/ServerSignIn.h"
#include "access/Trail.h"
#include "access/TrailTexts.h"
#include "common/CaseFolding.h"
#include "common/Utf16Text.h"
#include "data/FailuresKept.h"
#include "data/OperatorTexts.h"
#include "data/PasswordPrompt.h"
#include "data/StringTable.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"

#include <mutex>

namespace hv {
namespace {

// A limit in bytes, not characters: a name of 21 three-byte characters (63 bytes) passes, while
// one of 22 (66 bytes) is refused.
constexpr std::size_t kLongestName = 63;

// Pairs an account with its stored hash, which stays inside this file because the public Account
// has no field for it.
struct StoredAccount {
    Account account;
    std::string passwordHash;
};

// Reads the recordset's current row. A Role text that ParseRole does not recognise falls back to
// Role::Operator rather than failing the read.
Account AccountOfRow(const CAdoDb& db) {
    Account account;
    account.operatorId = db.GetLong("OperatorID");
    account.name = db.GetText("Name");
    account.role = ParseRole(db.GetText("Role")).value_or(Role::Operator);
    account.active = db.GetFlag("Active");
    return account;
}

// The account of a name, spelled exactly; nullopt when there is none. False when the
// accounts could not be read.
bool FindAccount(CAdoDb& db, const std::string& name, std::optional<StoredAccount>& found) {
    // Reset first, so that neither a false return nor a name without an account leaves an earlier
    // account in found.
    found.reset();
    if (!db.OpenRecordset("SELECT OperatorID, Name, Role, PasswordHash, Active FROM Operator "
                          "WHERE Name = ?",
                          {name}))
        return false;
    if (!db.IsEOF())
        found = StoredAccount{AccountOfRow(db), db.GetText("PasswordHash")};
    db.CloseRecordset();
    return true;
}

// Appends the engine's own error to the translated prefix, so it must be called right after the
// failing read, before another call replaces LastError.
Outcome Unreadable(const CAdoDb& db) {
    return Outcome::Failed(std::string(Tr(kAccountsUnreadableText)) + db.LastError());
}

// With accounts, changing them takes an administrator signed in.
std::optional<std::string> ManagerRefusal() {
    const std::optional<SignedInOperator> who = CurrentOperator();
    if (!who)
        return std::string(Tr(kSignInRequiredText));
    if (!RolePermits(who->role, Action::ManageAccounts))
        return RefusalText(Action::ManageAccounts);
    return std::nullopt;
}

// Names that differ only in letter case would be told apart by nobody reading the trail.
bool NameTaken(const std::vector<Account>& accounts, const std::string& name) {
    // Folds both sides, so "Anna" counts as taken while "anna" exists. Every listed account is
    // compared, disabled ones included, because accounts are disabled and never deleted.
    const std::string folded = FoldCase(name);
    for (const Account& account : accounts)
        if (FoldCase(account.name) == folded)
            return true;
    return false;
}

// Whether anyone but the account of operatorId is an active administrator.
std::optional<bool> OtherActiveAdministrator(CAdoDb& db, std::int32_t operatorId) {
    // A nullopt here means the list could not be read; callers must treat it as a failure, never
    // as "no other administrator".
    const std::optional<std::vector<Account>> accounts = ListAccounts(db);
    if (!accounts)
        return std::nullopt;
    for (const Account& account : *accounts)
        if (account.operatorId != operatorId && account.active &&
            account.role == Role::Administrator)
            return true;
    return false;
}

// An action whose trail entry could not be written did not happen.
Outcome NotCarriedOut(const Outcome& trail) {
    return Outcome::Failed(texts::FillText(Tr(texts::kActionNotCarriedOut), {trail.message}));
}

// The change's trail entry, then the commit; the change is undone when either fails.
Outcome Finish(CAdoDb& db, WriteTransaction& transaction, const std::string& detail,
               std::string done) {
    // The trail entry is written inside the open transaction, so the commit carries the change and
    // its entry together. Either failure returns before or without a successful Commit, leaving
    // the change uncommitted.
    const Outcome trail = AppendTrail(
        db, {TrailAction::AccountChanged, std::nullopt, std::nullopt, std::nullopt, detail});
    if (!trail)
        return NotCarriedOut(trail);
    if (!transaction.Commit())
        return Outcome::Failed(db.LastError());
    return Outcome::Done(std::move(done));
}

// A change to one existing account, inside a write transaction, by an administrator.
struct AccountChange {
    CAdoDb& db;
    FailuresKept kept;
    WriteTransaction transaction;
    std::optional<StoredAccount> account;

    explicit AccountChange(CAdoDb& database)
        : db(database), kept(database), transaction(database) {}

    // The transaction begins before the permission check and the lookup, so the account read here
    // and the change the caller then makes see one state. Any failure returns before the caller
    // has changed anything.
    Outcome Begin(const std::string& name) {
        if (!transaction.Begin())
            return Outcome::Failed(db.LastError());
        if (const std::optional<std::string> refusal = ManagerRefusal())
            return Outcome::Failed(*refusal);
        if (!FindAccount(db, name, account))
            return Unreadable(db);
        if (!account)
            return Outcome::Failed(NoSuchAccountText(name));
        return Outcome::Done();
    }
};

// The password and URI of the operator signed in to a server, kept for reconnecting.
struct KeptSignIn {
    // One slot for the whole process: only the URL is held here, and the password itself is handed
    // to RememberPassword under that URL.
    std::mutex mutex;
    std::optional<std::string> url;
};

KeptSignIn& Kept() {
    static KeptSignIn kept;
    return kept;
}

// With nothing kept, this only clears the server user and closes idle connections. With a URL
// kept, it also withdraws the password remembered for it.
void ForgetServerSignIn() {
    KeptSignIn& kept = Kept();
    std::lock_guard lock(kept.mutex);
    if (kept.url)
        RememberPassword(*kept.url, std::nullopt);
    kept.url.reset();
    SetServerOperatorUser(std::nullopt);
    // Connections opened as that operator are not used again by this thread.
    CAdoDb::CloseIdleConnections();
}

void KeepServerSignIn(const std::string& url, const std::string& name,
                      const std::string& password) {
    // Runs before this function takes the lock, because ForgetServerSignIn locks the same
    // std::mutex, which is not recursive. Calling it while holding the lock would deadlock.
    ForgetServerSignIn();
    KeptSignIn& kept = Kept();
    std::lock_guard lock(kept.mutex);
    kept.url = url;
    RememberPassword(url, password);
    SetServerOperatorUser(name);
}

// Spends the time of a real check on a name that has no account, so the time taken tells
// nothing about which names exist.
void CheckAgainstNothing(const std::string& password) {
    static const std::optional<std::string> nobody = HashPassword("no account has this one");
    if (nobody)
        PasswordFitsHash(*nobody, password);
}

SignInResult Refused() {
    SignInResult result;
    result.message = Tr(kSignInRefusedText);
    return result;
}

// Sets unreachable, so callers can tell a register out of reach from a wrong answer. The message
// is the generic connection error, while reason keeps the engine's text.
SignInResult Unreachable(std::string reason) {
    SignInResult result;
    result.unreachable = true;
    result.message = std::string(Tr(LoadString(ids::DatabaseConnectionError)));
    result.reason = std::move(reason);
    return result;
}

// The failed attempt in the trail: the name only when it is an account's, so a password
// typed into the name field never lands there.
void RecordFailure(CAdoDb& db, const std::string& name, bool nameKnown) {
    // The outcome of the write is ignored: the attempt is refused whether or not its entry lands.
    AppendTrail(db, {TrailAction::SignInFailed, std::nullopt, std::nullopt, std::nullopt,
                     nameKnown ? name : std::string()});
}

// Makes the account the signed-in operator and records it; undone when the entry cannot
// be written.
SignInResult Admit(CAdoDb& db, const Account& account) {
    // The previous operator is saved so that a failed trail write can restore exactly the state
    // before this call.
    const std::optional<SignedInOperator> before = CurrentOperator();
    SetSignedInOperator(SignedInOperator{account.operatorId, account.name, account.role});
    SetAccountsRequired(true);
    const Outcome trail =
        AppendTrail(db, {TrailAction::SignIn, std::nullopt, std::nullopt, std::nullopt, {}});
    if (!trail) {
        SetSignedInOperator(before);
        SignInResult result;
        result.message = NotCarriedOut(trail).message;
        return result;
    }
    SignInResult result;
    result.ok = true;
    result.who = SignedInOperator{account.operatorId, account.name, account.role};
    return result;
}

SignInResult SignInToFile(const DatabaseLocation& where, const std::string& name,
                          const std::string& password) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(where))
        return Unreachable(db.LastError());
    std::optional<StoredAccount> found;
    if (!FindAccount(db, name, found))
        return Unreachable(db.LastError());
    // For an unknown name, CheckAgainstNothing spends the time of the PasswordFitsHash call that
    // the test below never reaches for it.
    if (!found)
        CheckAgainstNothing(password);
    if (!found || !found->account.active || !PasswordFitsHash(found->passwordHash, password)) {
        RecordFailure(db, name, found.has_value());
        return Refused();
    }
    return Admit(db, found->account);
}

// Signing in to a server is connecting as the operator's login role: the server checks
// the password (SCRAM) and refuses a disabled account (NOLOGIN).
SignInResult SignInToServer(const DatabaseLocation& where, const std::string& name,
                            const std::string& password) {
    const std::string url = UrlWithUser(where.target, name);
    const ServerLogin login = TryServerLogin(url, password);
    // TryServerLogin has three outcomes. Not connected without an answered refusal means the
    // server was not reached. Not connected after a refusal means a wrong name or password.
    // Connected goes on.
    if (!login.connected && !login.answerRefused)
        return Unreachable(login.error);
    if (!login.connected) {
        // Recorded by the station as itself: nobody is signed in as that operator.
        CAdoDb station;
        station.KeepFailures(true);
        if (station.Open(where))
            if (const std::optional<SignInFacts> facts = ReadSignInFacts(station, name))
                RecordFailure(station, name, facts->known);
        return Refused();
    }
    // From here on the sign-in is kept, so every path below that does not admit the operator calls
    // ForgetServerSignIn to undo it.
    KeepServerSignIn(url, name, password);
    CAdoDb db;
    db.KeepFailures(true);
    std::optional<StoredAccount> found;
    if (!db.Open(ConfiguredDatabase()) || !FindAccount(db, name, found)) {
        // The error is copied before ForgetServerSignIn runs, because that call closes idle
        // connections.
        const std::string reason = db.LastError();
        ForgetServerSignIn();
        return Unreachable(reason);
    }
    // A login role of the server that is not one of the register's active accounts.
    if (!found || !found->account.active) {
        RecordFailure(db, name, found.has_value());
        ForgetServerSignIn();
        return Refused();
    }
    SignInResult result = Admit(db, found->account);
    if (!result.ok)
        ForgetServerSignIn();
    return result;
}

} // namespace

// Measures the length in bytes before decoding. It then walks the name one code point at a time,
// with DecodeUtf8 advancing i. A U+FFFD result counts as invalid UTF-8 unless the bytes consumed
// are the encoded U+FFFD itself, so that character is allowed. C0 controls, DEL and C1 controls
// (0x7F to 0x9F) are refused: a tab (0x09) fails, and a space (0x20) passes.
Outcome CheckAccountName(const std::string& name) {
    if (name.empty())
        return Outcome::Failed(std::string(Tr(kNameEmptyText)));
    if (name.size() > kLongestName)
        return Outcome::Failed(NameTooLongText(name.size()));
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t start = i;
        const char32_t c = DecodeUtf8(name, i);
        if (c == 0xFFFD && name.compare(start, i - start, "\xEF\xBF\xBD") != 0)
            return Outcome::Failed(std::string(Tr(kNameNotUtf8Text)));
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return Outcome::Failed(std::string(Tr(kNameControlText)));
    }
    return Outcome::Done();
}

// Counts code points, not bytes: each DecodeUtf8 call moves i past one character, and the loop
// adds one per call. Ten "ü" characters are 20 bytes and pass, while nine ASCII letters fail.
Outcome CheckPassword(const std::string& password) {
    int characters = 0;
    for (std::size_t i = 0; i < password.size(); ++characters)
        DecodeUtf8(password, i);
    if (characters < kMinimumPasswordLength)
        return Outcome::Failed(PasswordTooShortText(kMinimumPasswordLength));
    return Outcome::Done();
}

// On a server the count comes from the server's sign-in facts function, asked with an empty name,
// rather than from the Operator table.
std::optional<bool> RegisterHasAccounts(CAdoDb& db) {
    if (db.IsServer()) {
        const std::optional<SignInFacts> facts = ReadSignInFacts(db, {});
        return facts ? std::optional<bool>(facts->hasAccounts) : std::nullopt;
    }
    if (!db.OpenRecordset("SELECT count(*) AS Accounts FROM Operator"))
        return std::nullopt;
    const bool any = db.Field("Accounts").AsInt64() > 0;
    db.CloseRecordset();
    return any;
}

bool ConfiguredRegisterHasAccounts() {
    CAdoDb db;
    db.KeepFailures(true);
    return db.Open() && RegisterHasAccounts(db).value_or(false);
}

// Includes disabled accounts. On a failed read it returns nullopt, and the reason is left in
// db.LastError().
std::optional<std::vector<Account>> ListAccounts(CAdoDb& db) {
    if (!db.OpenRecordset("SELECT OperatorID, Name, Role, Active FROM Operator "
                          "ORDER BY OperatorID"))
        return std::nullopt;
    std::vector<Account> accounts;
    for (; !db.IsEOF(); db.MoveNext())
        accounts.push_back(AccountOfRow(db));
    db.CloseRecordset();
    return accounts;
}

// Name and password are checked before any transaction. Inside it, the list decides the case: an
// empty register accepts only an administrator and needs nobody signed in, which is how the first
// account is made. Every later addition needs a caller allowed to manage accounts.
Outcome AddAccount(CAdoDb& db, const std::string& name, Role role, const std::string& password) {
    if (Outcome check = CheckAccountName(name); !check)
        return check;
    if (Outcome check = CheckPassword(password); !check)
        return check;
    FailuresKept kept(db);
    WriteTransaction transaction(db);
    if (!transaction.Begin())
        return Outcome::Failed(db.LastError());
    const std::optional<std::vector<Account>> accounts = ListAccounts(db);
    if (!accounts)
        return Unreadable(db);
    if (accounts->empty() && role != Role::Administrator)
        return Outcome::Failed(std::string(Tr(kFirstAccountAdminText)));
    if (!accounts->empty())
        if (const std::optional<std::string> refusal = ManagerRefusal())
            return Outcome::Failed(*refusal);
    if (NameTaken(*accounts, name))
        return Outcome::Failed(NameTakenText(name));

    // Stays null on a server, where the password goes to the login role; only a file register
    // stores a hash. Active is written as -1, the same true value SetAccountActive writes.
    DbValue hash = nullptr;
    if (!db.IsServer()) {
        std::optional<std::string> made = HashPassword(password);
        if (!made)
            return Outcome::Failed(
                std::string(Tr(HV_TEXT("hv", "The password could not be hashed."))));
        hash = std::move(*made);
    }
    // On a server the login role follows the account's row, which the server's function
    // looks for.
    if (!db.AddRow("Operator", {{"Name", name},
                                {"Role", std::string(RoleKey(role))},
                                {"PasswordHash", hash},
                                {"Active", -1}}))
        return Outcome::Failed(db.LastError());
    if (db.IsServer())
        if (Outcome made = CreateLoginRole(db, name, role, password); !made)
            return made;
    Outcome done =
        Finish(db, transaction, "added " + name + " (" + std::string(RoleKey(role)) + ")",
               AccountAddedText(name, Tr(RoleTitle(role))));
    // Only after a successful commit are accounts required, so from the first account on a sign-in
    // is asked for.
    if (done)
        SetAccountsRequired(true);
    return done;
}

// The last-administrator check runs only when disabling an active administrator. Enabling, or
// disabling an operator or an already disabled account, skips it. On a server the login is changed
// before the row, inside the same transaction.
Outcome SetAccountActive(CAdoDb& db, const std::string& name, bool active) {
    AccountChange change(db);
    if (Outcome begun = change.Begin(name); !begun)
        return begun;
    const Account& account = change.account->account;
    if (!active && account.active && account.role == Role::Administrator) {
        const std::optional<bool> other = OtherActiveAdministrator(db, account.operatorId);
        if (!other)
            return Unreadable(db);
        if (!*other)
            return Outcome::Failed(std::string(Tr(kLastAdministratorText)));
    }
    if (db.IsServer())
        if (Outcome allowed = AllowLogin(db, name, active); !allowed)
            return allowed;
    if (!db.UpdateRow("Operator", "OperatorID", account.operatorId, {{"Active", active ? -1 : 0}}))
        return Outcome::Failed(db.LastError());
    return Finish(db, change.transaction, (active ? "enabled " : "disabled ") + name,
                  AccountActiveText(name, active));
}

// A short password is refused before any transaction begins, so the register is not touched.
Outcome SetAccountPassword(CAdoDb& db, const std::string& name, const std::string& password) {
    if (Outcome check = CheckPassword(password); !check)
        return check;
    AccountChange change(db);
    if (Outcome begun = change.Begin(name); !begun)
        return begun;
    if (db.IsServer()) {
        if (Outcome set = SetLoginPassword(db, name, password); !set)
            return set;
    } else {
        std::optional<std::string> hash = HashPassword(password);
        if (!hash)
            return Outcome::Failed(
                std::string(Tr(HV_TEXT("hv", "The password could not be hashed."))));
        if (!db.UpdateRow("Operator", "OperatorID", change.account->account.operatorId,
                          {{"PasswordHash", *hash}}))
            return Outcome::Failed(db.LastError());
    }
    return Finish(db, change.transaction, "password of " + name, PasswordChangedText(name));
}

// A malformed name is refused like a wrong password, with the same hash-time cover, and never
// reaches the register or its trail.
SignInResult SignIn(const std::string& name, const std::string& password) {
    const DatabaseLocation where = StationDatabase();
    if (!CheckAccountName(name)) {
        CheckAgainstNothing(password);
        return Refused();
    }
    if (where.engine == DbEngine::PostgreSQL)
        return SignInToServer(where, name, password);
    return SignInToFile(where, name, password);
}

// The sign-out entry is written only when someone is signed in. The operator and the kept server
// sign-in are cleared even when the register cannot be opened or the entry fails.
void SignOut() {
    if (CurrentOperator()) {
        CAdoDb db;
        db.KeepFailures(true);
        if (db.Open(ConfiguredDatabase()))
            AppendTrail(db, {TrailAction::SignOut, std::nullopt, std::nullopt, std::nullopt, {}});
    }
    SetSignedInOperator(std::nullopt);
    ForgetServerSignIn();
}

// Unlike ForgetServerSignIn, this keeps the URL, the server user and the open connections, and
// withdraws only the remembered password.
void ForgetSignInPassword() {
    KeptSignIn& kept = Kept();
    std::lock_guard lock(kept.mutex);
    if (kept.url)
        RememberPassword(*kept.url, std::nullopt);
}

} // namespace hv
