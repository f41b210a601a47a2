/*
 * Texts the operator reads about backup keys and sealed backups: problems with key files,
 * passphrases and storing keys, and the outcomes of opening a sealed backup. Each is marked with
 * HV_TEXT in the "hv" context; %1 names the file, and %2, where a text has one, gives the system's
 * reason.
 */
#pragma once

#include "l10n/Translate.h"

#include <string_view>

// The texts of sealed backups and their keys, as the operator reads them.
namespace hv::texts {

// %1 the key file, %2 the reason.
inline constexpr std::string_view kKeyFileUnreadable =
    HV_TEXT("hv", "The key file %1 cannot be read: %2.");
inline constexpr std::string_view kNotAKeyFile = HV_TEXT("hv", "%1 is not a backup key file.");
inline constexpr std::string_view kKeyFileTooNew =
    HV_TEXT("hv", "The key file %1 was made by a newer program and cannot be used here.");
inline constexpr std::string_view kWrongPassphrase =
    HV_TEXT("hv", "The passphrase does not open the key file %1 (or the file has been altered).");
inline constexpr std::string_view kKeyFileExists =
    HV_TEXT("hv", "The key file %1 exists already; choose a new name, so no key is lost.");
// %1 the key file, %2 the reason.
inline constexpr std::string_view kKeyFileNotWritten =
    HV_TEXT("hv", "The key file %1 could not be written: %2.");
inline constexpr std::string_view kKeyNotStored =
    HV_TEXT("hv", "The backup key could not be stored in the register: %1.");
inline constexpr std::string_view kKeyNotRead =
    HV_TEXT("hv", "The backup key of the register could not be read: %1.");
inline constexpr std::string_view kEmptyPassphrase =
    HV_TEXT("hv", "The passphrase must not be empty.");
// Written in lower case without a full stop, as a reason rather than a sentence; SealArchive and
// UnsealArchive give it as the whole error when the library cannot start.
inline constexpr std::string_view kNoSodium =
    HV_TEXT("hv", "the cryptography library could not be started");

inline constexpr std::string_view kSealedNeedsKey =
    HV_TEXT("hv", "This backup is sealed: give its key file and passphrase to restore it.");
// UnsealArchive reports this, together with kSealedTooNew, kSealedDamaged and kSealedIncomplete,
// as its distinct problems.
inline constexpr std::string_view kKeyOfOtherRegister = HV_TEXT(
    "hv", "The key file does not belong to this backup: it is the key of another register, or of "
          "another key pair of this one.");
inline constexpr std::string_view kSealedTooNew =
    HV_TEXT("hv", "The sealed backup was made by a newer program and cannot be opened here.");
inline constexpr std::string_view kSealedDamaged =
    HV_TEXT("hv", "The sealed backup is damaged or has been altered.");
inline constexpr std::string_view kSealedIncomplete =
    HV_TEXT("hv", "The sealed backup is incomplete: it ends before its last part.");
// SealWriteFailure follows it with the system's reason in brackets.
inline constexpr std::string_view kSealedNotWritten =
    HV_TEXT("hv", "the sealed archive could not be written");

} // namespace hv::texts
