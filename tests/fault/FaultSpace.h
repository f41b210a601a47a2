#pragma once

#include <cstdint>
#include <filesystem>

namespace hv::fault {

// A small file system of its own for one trial: a tmpfs mounted under the system's temporary
// folder where the machine lets the test mount one. Elsewhere it is a plain folder, and a
// full disk is stood in for by a limit on the size of every file a child process writes.
class FaultSpace {
public:
    FaultSpace();
    ~FaultSpace();
    FaultSpace(const FaultSpace&) = delete;
    FaultSpace& operator=(const FaultSpace&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    bool mounted() const { return m_mounted; }

    // Bytes in use on the file system (0 when it is not a file system of its own).
    std::uint64_t Used() const;
    // Leaves only free bytes free: a filler file takes the rest (or, without a mount, every
    // file the child writes is limited to free bytes).
    void Fill(std::uint64_t free);
    // The limit for files a child writes; 0 for none.
    std::uint64_t FileLimit() const { return m_fileLimit; }

    static constexpr const char* kFiller = "filler.bin";

private:
    std::filesystem::path m_root;
    bool m_mounted = false;
    std::uint64_t m_fileLimit = 0;
};

} // namespace hv::fault
