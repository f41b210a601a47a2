/*
 * Makes, opens and stores the key pair that seals backups, using libsodium. MakeBackupKey
 * generates a box key pair and a random identifier, and writes a key file whose secret is
 * encrypted under an Argon2id-derived key with the header as associated data. StoreBackupKey then
 * replaces the row of the BackupKey table inside a write transaction and records a trail entry.
 * OpenBackupKeyFile reads the same layout back: it checks magic, version, exact size and hashing
 * limits, then decrypts the secret. ReadBackupKey decodes the stored public half from hex.
 * Key-file creation and opening both first require BackupCryptoReady.
 */
#include "backup/BackupKey.h"

#include "access/Trail.h"
#include "backup/SealTexts.h"
#include "common/WorkFiles.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "data/SchemaCheck.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sodium.h>

namespace hv {
namespace fs = std::filesystem;

namespace {

// The magic starts every key file, and the version byte follows it directly.
constexpr std::string_view kKeyFileMagic = "HVBKEY";
constexpr unsigned char kKeyFileVersion = 1;
constexpr const char* kKeyTable = "BackupKey";

// The parts of a key file, in order, with their sizes.
constexpr std::size_t kKeyLimitsBytes = 16; // opslimit and memlimit, 8 bytes each, little-endian
// Everything up to the end of the header is passed as associated data when sealing and when
// opening the secret.
constexpr std::size_t kKeyHeaderBytes = kKeyFileMagic.size() + 1 + kKeyLimitsBytes +
                                        crypto_pwhash_SALTBYTES + kBackupKeyIdBytes +
                                        crypto_box_PUBLICKEYBYTES;
// A valid key file has exactly this size: the header, the nonce, then the sealed secret with its
// authentication tag.
constexpr std::size_t kKeyFileBytes =
    kKeyHeaderBytes + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_box_SECRETKEYBYTES +
    crypto_aead_xchacha20poly1305_ietf_ABYTES;

// Views a string's bytes as unsigned char, as libsodium's functions take them.
const unsigned char* KeyU8(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* KeyU8(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomKeyBytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

// Writes the least significant byte first. For example, 2 becomes 02 00 00 00 00 00 00 00.
void PutKeyNumber(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// Reads the byte at at+7 first and the byte at at last, which undoes PutKeyNumber. The caller must
// ensure at+8 does not exceed the size, which the exact-size check does.
std::uint64_t TakeKeyNumber(const std::string& in, std::size_t at) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return value;
}

// The passphrase hashed into the key that seals the secret; false when memory runs out.
bool PassphraseKey(const std::string& passphrase, const std::string& salt, std::uint64_t opslimit,
                   std::uint64_t memlimit, std::string& key) {
    key.assign(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, '\0');
    // Always uses Argon2id 1.3 with the given limits. memlimit is narrowed to size_t, as
    // crypto_pwhash takes it.
    return crypto_pwhash(KeyU8(key), key.size(), passphrase.data(), passphrase.size(), KeyU8(salt),
                         opslimit, static_cast<std::size_t>(memlimit),
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// sodium_memzero is used so that the wipe is not removed as a dead store.
void WipeSecret(std::string& secret) {
    sodium_memzero(secret.data(), secret.size());
}

std::string KeyToHex(const std::string& bytes) {
    // sodium_bin2hex writes a terminating NUL, so one extra byte is sized in and then dropped. For
    // example, 16 bytes give 33 chars, then 32.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), KeyU8(bytes), bytes.size());
    hex.pop_back();
    return hex;
}

std::optional<std::string> KeyFromHex(const std::string& hex, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t length = 0;
    // Fails on any non-hex character or leftover text, or when fewer than size bytes are decoded.
    if (sodium_hex2bin(KeyU8(bytes), size, hex.data(), hex.size(), nullptr, &length, nullptr) !=
            0 ||
        length != size)
        return std::nullopt;
    return bytes;
}

// The bytes of a new key file holding the pair, its secret sealed with passphrase.
std::optional<std::string> KeyFileBytes(const BackupSecretKey& pair,
                                        const std::string& passphrase) {
    // The limits are written into the file, so opening it reads them back instead of assuming
    // them.
    const std::uint64_t opslimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::uint64_t memlimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const std::string salt = RandomKeyBytes(crypto_pwhash_SALTBYTES);
    std::string file(kKeyFileMagic);
    file.push_back(static_cast<char>(kKeyFileVersion));
    PutKeyNumber(file, opslimit);
    PutKeyNumber(file, memlimit);
    // The header is complete before encryption because it is the associated data.
    file += salt + pair.keyId() + pair.publicKey();
    const std::string nonce = RandomKeyBytes(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    std::string key;
    if (!PassphraseKey(passphrase, salt, opslimit, memlimit, key))
        return std::nullopt;
    std::string sealed(pair.secretKey().size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    crypto_aead_xchacha20poly1305_ietf_encrypt(KeyU8(sealed), nullptr, KeyU8(pair.secretKey()),
                                               pair.secretKey().size(), KeyU8(file), file.size(),
                                               nullptr, KeyU8(nonce), KeyU8(key));
    // The derived key is wiped right after use; the passphrase string is not.
    WipeSecret(key);
    // The nonce follows the header, matching where OpenBackupKeyFile reads it at kKeyHeaderBytes.
    return file + nonce + sealed;
}

bool ReadKeyFile(const fs::path& file, std::string& bytes, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fs::exists(file) ? "it cannot be opened" : "it does not exist";
        return false;
    }
    // A key file is small: a larger file is not one, and is not read.
    std::error_code ec;
    // If the size query fails, file_size returns the largest uintmax_t, which also takes this
    // branch. The empty bytes then fail the magic check as not a key file.
    if (fs::file_size(file, ec) > kKeyFileBytes) {
        bytes.clear();
        return true;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// The trail notes the change of the backup key as a setting's, inside its transaction.
bool RecordKeyChange(CAdoDb& db, bool made, std::string& error) {
    // The key change is logged as a SettingChanged action, with text saying whether a key was made
    // or removed.
    const Outcome recorded = AppendTrail(
        db,
        {TrailAction::SettingChanged, {}, {}, {}, made ? "backup key made" : "backup key removed"});
    if (!recorded)
        error = recorded.message;
    return recorded.ok;
}

Outcome StoreBackupKey(const DatabaseLocation& database,
                       const std::optional<BackupPublicKey>& key) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(database))
        return Outcome::Failed(db.LastError());
    std::string error;
    WriteTransaction transaction(db);
    // The steps run in order and stop at the first failure: begin, clear the table, insert when a
    // key is given, record the trail, commit. A nullopt key only clears the table.
    const bool stored =
        transaction.Begin() &&
        ExecuteOrGiveReason(db, std::string("DELETE FROM ") + kKeyTable, error) &&
        (!key || ExecuteOrGiveReason(db,
                                     std::string("INSERT INTO ") + kKeyTable +
                                         " (KeyId, PublicKey) VALUES (?, ?)",
                                     error, {KeyToHex(key->keyId), KeyToHex(key->publicKey)})) &&
        RecordKeyChange(db, key.has_value(), error) && transaction.Commit();
    if (!stored)
        return Outcome::Failed(error.empty() ? db.LastError() : error);
    return Outcome::Done();
}

} // namespace

bool BackupCryptoReady() {
    static std::once_flag once;
    static bool ready = false;
    // call_once makes concurrent first calls run sodium_init only once. sodium_init returns a
    // negative value only on failure, so an already-initialised library counts as ready.
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

BackupSecretKey::BackupSecretKey(std::string keyId, std::string publicKey, std::string secretKey)
    : m_keyId(std::move(keyId)), m_publicKey(std::move(publicKey)),
      m_secretKey(std::move(secretKey)) {}

// Copies the secret too. Each copy wipes its own secret on destruction, and copy assignment is
// deleted.
BackupSecretKey::BackupSecretKey(const BackupSecretKey& other)
    : m_keyId(other.m_keyId), m_publicKey(other.m_publicKey), m_secretKey(other.m_secretKey) {}

BackupSecretKey::~BackupSecretKey() {
    WipeSecret(m_secretKey);
}

OpenedKey OpenBackupKeyFile(const fs::path& keyFile, const std::string& passphrase) {
    const std::string name = keyFile.string();
    if (!BackupCryptoReady())
        return {std::nullopt,
                texts::FillText(Tr(texts::kKeyFileUnreadable), {name, Tr(texts::kNoSodium)})};
    std::string file, error;
    if (!ReadKeyFile(keyFile, file, error))
        return {std::nullopt, texts::FillText(Tr(texts::kKeyFileUnreadable), {name, error})};
    // Magic and version are checked before the size, so a file of another version is reported as
    // too new rather than as not a key file.
    if (!file.starts_with(kKeyFileMagic) || file.size() <= kKeyFileMagic.size())
        return {std::nullopt, texts::FillText(Tr(texts::kNotAKeyFile), {name})};
    if (static_cast<unsigned char>(file[kKeyFileMagic.size()]) != kKeyFileVersion)
        return {std::nullopt, texts::FillText(Tr(texts::kKeyFileTooNew), {name})};
    if (file.size() != kKeyFileBytes)
        return {std::nullopt, texts::FillText(Tr(texts::kNotAKeyFile), {name})};

    // at walks the header fields in the order KeyFileBytes wrote them.
    std::size_t at = kKeyFileMagic.size() + 1;
    const std::uint64_t opslimit = TakeKeyNumber(file, at);
    const std::uint64_t memlimit = TakeKeyNumber(file, at + 8);
    at += kKeyLimitsBytes;
    // Limits beyond the library's are not ours: a changed file, not a slow passphrase.
    if (opslimit < crypto_pwhash_OPSLIMIT_MIN || opslimit > crypto_pwhash_OPSLIMIT_SENSITIVE ||
        memlimit < crypto_pwhash_MEMLIMIT_MIN || memlimit > crypto_pwhash_MEMLIMIT_SENSITIVE)
        return {std::nullopt, texts::FillText(Tr(texts::kWrongPassphrase), {name})};
    const std::string salt = file.substr(at, crypto_pwhash_SALTBYTES);
    at += crypto_pwhash_SALTBYTES;
    std::string keyId = file.substr(at, kBackupKeyIdBytes);
    at += kBackupKeyIdBytes;
    std::string publicKey = file.substr(at, crypto_box_PUBLICKEYBYTES);
    // The nonce and sealed secret sit at fixed offsets after the header; sealed is the rest of the
    // file.
    const std::string nonce =
        file.substr(kKeyHeaderBytes, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    const std::string sealed = file.substr(kKeyHeaderBytes + nonce.size());

    std::string key;
    std::string secret(crypto_box_SECRETKEYBYTES, '\0');
    // Decryption fails both for a wrong passphrase and for any altered header byte, because the
    // header is associated data. Both cases get the wrong-passphrase message.
    const bool opened = PassphraseKey(passphrase, salt, opslimit, memlimit, key) &&
                        crypto_aead_xchacha20poly1305_ietf_decrypt(
                            KeyU8(secret), nullptr, nullptr, KeyU8(sealed), sealed.size(),
                            KeyU8(file), kKeyHeaderBytes, KeyU8(nonce), KeyU8(key)) == 0;
    WipeSecret(key);
    if (!opened)
        return {std::nullopt, texts::FillText(Tr(texts::kWrongPassphrase), {name})};
    return {BackupSecretKey(std::move(keyId), std::move(publicKey), std::move(secret)), {}};
}

Outcome MakeBackupKey(const DatabaseLocation& database, const fs::path& keyFile,
                      const std::string& passphrase) {
    const std::string name = keyFile.string();
    // An empty passphrase is rejected before any key is generated or file touched.
    if (passphrase.empty())
        return Outcome::Failed(std::string(Tr(texts::kEmptyPassphrase)));
    if (!BackupCryptoReady())
        return Outcome::Failed(
            texts::FillText(Tr(texts::kKeyFileNotWritten), {name, Tr(texts::kNoSodium)}));
    std::error_code ec;
    // If the existence check itself errors, it returns false and creation goes ahead.
    if (fs::exists(keyFile, ec))
        return Outcome::Failed(texts::FillText(Tr(texts::kKeyFileExists), {name}));

    std::string publicKey(crypto_box_PUBLICKEYBYTES, '\0');
    std::string secretKey(crypto_box_SECRETKEYBYTES, '\0');
    crypto_box_keypair(KeyU8(publicKey), KeyU8(secretKey));
    // publicKey is copied into the pair because it is used again below for the register.
    const BackupSecretKey pair(RandomKeyBytes(kBackupKeyIdBytes), publicKey, std::move(secretKey));
    std::optional<std::string> bytes = KeyFileBytes(pair, passphrase);
    if (!bytes)
        return Outcome::Failed(texts::FillText(Tr(texts::kKeyFileNotWritten),
                                               {name, Tr(HV_TEXT("hv", "out of memory"))}));
    std::string error;
    const bool written = WriteWholeFile(keyFile, *bytes, error);
    // The file bytes are wiped whether or not the write succeeded.
    WipeSecret(*bytes);
    if (!written)
        return Outcome::Failed(texts::FillText(Tr(texts::kKeyFileNotWritten), {name, error}));
    if (const Outcome stored = StoreBackupKey(database, BackupPublicKey{pair.keyId(), publicKey});
        !stored) {
        // Removing the key file keeps a key file from existing whose public half the register
        // lacks. A removal error is ignored.
        fs::remove(keyFile, ec);
        return Outcome::Failed(texts::FillText(Tr(texts::kKeyNotStored), {stored.message}));
    }
    return Outcome::Done(texts::FillText(
        Tr(HV_TEXT("hv", "From now on backups of %1 are sealed; restoring one needs the key file "
                         "%2 and its passphrase.")),
        {DescribeDatabase(database), name}));
}

Outcome RemoveBackupKey(const DatabaseLocation& database) {
    if (const Outcome stored = StoreBackupKey(database, std::nullopt); !stored)
        return Outcome::Failed(texts::FillText(Tr(texts::kKeyNotStored), {stored.message}));
    return Outcome::Done(
        texts::FillText(Tr(HV_TEXT("hv", "From now on backups of %1 are plain zip archives.")),
                        {DescribeDatabase(database)}));
}

StoredBackupKey ReadBackupKey(CAdoDb& db) {
    // A failed column read means the register cannot be read. An empty column list means the table
    // is absent, which is taken as plain backups.
    const auto columns = ReadTableColumns(db, kKeyTable);
    if (!columns)
        return {false, std::nullopt, texts::FillText(Tr(texts::kKeyNotRead), {db.LastError()})};
    if (columns->empty())
        return {true, std::nullopt, {}};
    if (!db.OpenRecordset(std::string("SELECT KeyId, PublicKey FROM ") + kKeyTable))
        return {false, std::nullopt, texts::FillText(Tr(texts::kKeyNotRead), {db.LastError()})};
    // An empty table also means plain backups.
    if (db.IsEOF()) {
        db.CloseRecordset();
        return {true, std::nullopt, {}};
    }
    // Only the first row is read.
    const auto keyId = KeyFromHex(db.GetText("KeyId"), kBackupKeyIdBytes);
    const auto publicKey = KeyFromHex(db.GetText("PublicKey"), crypto_box_PUBLICKEYBYTES);
    db.CloseRecordset();
    // Either value failing to decode as exactly the expected number of bytes makes the result not
    // ok.
    if (!keyId || !publicKey)
        return {false, std::nullopt, texts::FillText(Tr(texts::kKeyNotRead), {"it is not a key"})};
    return {true, BackupPublicKey{*keyId, *publicKey}, {}};
}

} // namespace hv
