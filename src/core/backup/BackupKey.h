#pragma once

#include "access/Outcome.h"
#include "data/DatabaseLocation.h"

#include <filesystem>
#include <optional>
#include <string>

namespace hv {

class CAdoDb;

// Backups sealed to a key pair: the public half is kept in the register (table BackupKey),
// so every station can seal a backup without holding a secret; the secret half lives in a
// key file, sealed with a passphrase, that only a restore needs.
//
// Key file: the magic "HVBKEY", a version byte, the passphrase hashing limits and salt
// (Argon2id), the key pair's identifier and public key, then the secret key encrypted with
// XChaCha20-Poly1305 under the hashed passphrase, everything before it bound as associated
// data, so a changed byte anywhere makes the passphrase fail.

// Bytes of the random identifier of a key pair; a sealed backup names the pair by it.
inline constexpr std::size_t kBackupKeyIdBytes = 16;

// The public half as the register keeps it (raw bytes).
struct BackupPublicKey {
    std::string keyId;
    std::string publicKey;
};

// A key pair opened from its key file. The secret is wiped when the object ends.
class BackupSecretKey {
public:
    BackupSecretKey(std::string keyId, std::string publicKey, std::string secretKey);
    ~BackupSecretKey();
    BackupSecretKey(const BackupSecretKey& other);
    BackupSecretKey& operator=(const BackupSecretKey&) = delete;

    const std::string& keyId() const { return m_keyId; }
    const std::string& publicKey() const { return m_publicKey; }
    const std::string& secretKey() const { return m_secretKey; }

private:
    std::string m_keyId;
    std::string m_publicKey;
    std::string m_secretKey;
};

// A key file opened with its passphrase, or the reason it could not be.
struct OpenedKey {
    std::optional<BackupSecretKey> key;
    std::string message;
};
OpenedKey OpenBackupKeyFile(const std::filesystem::path& keyFile, const std::string& passphrase);

// Makes a new key pair: the secret half sealed with passphrase into keyFile (which must not
// exist yet; written for its owner only and renamed into place whole), then the public half
// stored in the register in place of any earlier one, with a trail entry. When the register
// cannot take it the key file is removed again. The message says what was done.
Outcome MakeBackupKey(const DatabaseLocation& database, const std::filesystem::path& keyFile,
                      const std::string& passphrase);

// Forgets the register's public key (with a trail entry): backups are plain zip archives
// again.
Outcome RemoveBackupKey(const DatabaseLocation& database);

// The public key of the open register; nullopt when backups are plain. A register older
// than the table keeps none. Not ok (and the reason) when it cannot be read.
struct StoredBackupKey {
    bool ok = false;
    std::optional<BackupPublicKey> key;
    std::string message;
};
StoredBackupKey ReadBackupKey(CAdoDb& db);

// Whether the cryptography library has started; false only when it cannot.
bool BackupCryptoReady();

} // namespace hv
