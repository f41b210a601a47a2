#pragma once

#include <string_view>

// What writing a person's record tells the operator. "%1", "%2" mark where a detail is filled
// in (texts::FillText).
namespace hv::texts {

inline constexpr std::string_view kRecordButton = "Person's record...";
inline constexpr std::string_view kRecordCaption = "Write the person's record to a new folder";
inline constexpr std::string_view kRecordChoosePerson =
    "Please select a person to write the record of.";
inline constexpr std::string_view kRecordTitle = "Person's record";
inline constexpr std::string_view kRecordProgress = "Writing the person's record...";
// %1 the folder.
inline constexpr std::string_view kRecordWritten = "The person's record was written to %1.";
// %1 the folder, %2 the reason.
inline constexpr std::string_view kRecordNotWritten =
    "The person's record was not written to %1: %2.";
// %1 the folder, %2 the sentence that tells why one of its files could not be written.
inline constexpr std::string_view kRecordFileNotWritten =
    "The person's record was not written to %1. %2";
inline constexpr std::string_view kRecordTargetExists =
    "a file or folder of that name exists already, and a record is never written over one";
inline constexpr std::string_view kRecordNoPerson = "there is no such person in the database";
inline constexpr std::string_view kRecordDatabaseUnread = "the database could not be read";
inline constexpr std::string_view kRecordCancelled = "it was cancelled";
// The detail of the trail entry.
inline constexpr std::string_view kRecordTrailDetail = "person record written";

} // namespace hv::texts
