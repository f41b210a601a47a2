#pragma once

#include "l10n/Translate.h"

#include <string_view>

// What writing a person's record tells the operator. "%1", "%2" mark where a detail is filled
// in (texts::FillText).
namespace hv::texts {

inline constexpr std::string_view kRecordButton = HV_TEXT("hv", "Person's record...");
inline constexpr std::string_view kRecordCaption =
    HV_TEXT("hv", "Write the person's record to a new folder");
inline constexpr std::string_view kRecordChoosePerson =
    HV_TEXT("hv", "Please select a person to write the record of.");
inline constexpr std::string_view kRecordTitle = HV_TEXT("hv", "Person's record");
inline constexpr std::string_view kRecordProgress = HV_TEXT("hv", "Writing the person's record...");
// %1 the folder.
inline constexpr std::string_view kRecordWritten =
    HV_TEXT("hv", "The person's record was written to %1.");
// %1 the folder, %2 the reason.
inline constexpr std::string_view kRecordNotWritten =
    HV_TEXT("hv", "The person's record was not written to %1: %2.");
// %1 the folder, %2 the sentence that tells why one of its files could not be written.
inline constexpr std::string_view kRecordFileNotWritten =
    HV_TEXT("hv", "The person's record was not written to %1. %2");
inline constexpr std::string_view kRecordTargetExists = HV_TEXT(
    "hv", "a file or folder of that name exists already, and a record is never written over one");
inline constexpr std::string_view kRecordNoPerson =
    HV_TEXT("hv", "there is no such person in the database");
inline constexpr std::string_view kRecordDatabaseUnread =
    HV_TEXT("hv", "the database could not be read");
inline constexpr std::string_view kRecordCancelled = HV_TEXT("hv", "it was cancelled");
// The detail of the trail entry.
inline constexpr std::string_view kRecordTrailDetail = HV_TEXT("hv", "person record written");

} // namespace hv::texts
