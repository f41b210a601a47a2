#pragma once

#include <string_view>

// The texts of sealed backups and their keys, as the operator reads them.
namespace hv::texts {

inline constexpr std::string_view kKeyFileUnreadable = "The key file %1 cannot be read: %2.";
inline constexpr std::string_view kNotAKeyFile = "%1 is not a backup key file.";
inline constexpr std::string_view kKeyFileTooNew =
    "The key file %1 was made by a newer program and cannot be used here.";
inline constexpr std::string_view kWrongPassphrase =
    "The passphrase does not open the key file %1 (or the file has been altered).";
inline constexpr std::string_view kKeyFileExists =
    "The key file %1 exists already; choose a new name, so no key is lost.";
inline constexpr std::string_view kKeyFileNotWritten = "The key file %1 could not be written: %2.";
inline constexpr std::string_view kKeyNotStored =
    "The backup key could not be stored in the register: %1.";
inline constexpr std::string_view kKeyNotRead =
    "The backup key of the register could not be read: %1.";
inline constexpr std::string_view kEmptyPassphrase = "The passphrase must not be empty.";
inline constexpr std::string_view kNoSodium = "the cryptography library could not be started";

inline constexpr std::string_view kSealedNeedsKey =
    "This backup is sealed: give its key file and passphrase to restore it.";
inline constexpr std::string_view kKeyOfOtherRegister =
    "The key file does not belong to this backup: it is the key of another register, or of "
    "another key pair of this one.";
inline constexpr std::string_view kSealedTooNew =
    "The sealed backup was made by a newer program and cannot be opened here.";
inline constexpr std::string_view kSealedDamaged =
    "The sealed backup is damaged or has been altered.";
inline constexpr std::string_view kSealedIncomplete =
    "The sealed backup is incomplete: it ends before its last part.";
inline constexpr std::string_view kSealedNotWritten = "the sealed archive could not be written";

} // namespace hv::texts
