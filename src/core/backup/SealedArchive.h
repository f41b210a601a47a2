#pragma once

#include "backup/BackupKey.h"

#include <filesystem>
#include <functional>
#include <string>

namespace hv {

// A sealed backup: the zip archive of a backup, encrypted so that only the holder of the
// key file can read it.
//
// Layout: the magic "HVSEALED", a version byte, the identifier of the key pair, a fresh
// random file key sealed to the pair's public key (an anonymous sealed box), the header of
// the encrypted stream, then the archive in chunks of 64 KiB, each encrypted and
// authenticated (XChaCha20-Poly1305 secret stream, everything before the chunks bound as
// associated data); the last chunk carries the final tag, so an archive cut short at any
// point is noticed.

// Whether the file starts like a sealed backup.
bool IsSealedArchive(const std::filesystem::path& file);

// Encrypts plain (a zip archive) into sealed, which exists and is overwritten. writeRefused,
// when set, is asked before each chunk and makes the write fail as a full disk would.
bool SealArchive(const std::filesystem::path& plain, const BackupPublicKey& key,
                 const std::filesystem::path& sealed, const std::function<bool()>& writeRefused,
                 std::string& error);

enum class UnsealProblem {
    None,
    NotSealed,   // the file is not a sealed backup
    TooNew,      // a version this program does not know
    OtherKey,    // sealed to another key pair
    Damaged,     // a chunk or the sealed file key does not check out
    Incomplete,  // the stream ends before its final chunk
    CannotWrite, // the plain archive could not be written
};

// Decrypts sealed into plain (which exists and is overwritten), checking every chunk.
// On failure plain may hold part of the archive; the caller removes it. error is the text
// for the operator.
UnsealProblem UnsealArchive(const std::filesystem::path& sealed, const BackupSecretKey& key,
                            const std::filesystem::path& plain, std::string& error);

} // namespace hv
