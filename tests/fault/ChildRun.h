#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hv::fault {

// One run of a program as a child process, in its own process group, with the umask 022 a
// station usually has. While it runs, the changes it makes under a folder are counted
// (files made, written, renamed, removed); the run can be killed at a given change, which
// is how a trial stops a program at a chosen moment of its work without any clock.
struct ChildSpec {
    std::vector<std::string> args; // program first
    std::filesystem::path cwd;
    std::map<std::string, std::string> env; // set on top of the test's own environment
    std::filesystem::path watched;          // counted, with every folder below it
    std::optional<long> killAtChange;       // SIGKILL at this change (1 = the first)
    // Or, for work that changes no file here (a register on a server), at this look.
    std::optional<long> killAtLook;
    std::uint64_t fileLimit = 0;          // the largest file the child may write; 0: none
    std::function<std::uint64_t()> usage; // asked at every change: bytes in use
};

struct ChildResult {
    bool killed = false; // at the change asked for
    bool hung = false;   // still running three minutes on, and ended
    int exitCode = -1;   // when it ended by itself
    long changes = 0;
    long looks = 0; // how often the run was looked at (about every 20 ms)
    std::uint64_t peakUsage = 0;
    std::string out;
    std::string err;
};

ChildResult RunChild(const ChildSpec& spec);

} // namespace hv::fault
