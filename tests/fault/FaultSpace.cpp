/*
 * Gives a trial its own folder under the temporary directory, mounted as a 96 MiB tmpfs when the
 * mount succeeds and removed on destruction. With a mount, Used and Fill work from the file
 * system's block counts; without one, Used reports 0 and Fill only records a per-file limit for
 * child processes.
 */
#include "FaultSpace.h"

#include <cstdio>
#include <random>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace hv::fault {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSize = "size=96m";

} // namespace

FaultSpace::FaultSpace() {
    std::random_device rd;
    // create_directory returns false when the name exists, so names are drawn until a new folder
    // is made.
    do
        m_root = fs::temp_directory_path() / ("halvoret-fault-" + std::to_string(rd()));
    while (!fs::create_directory(m_root));
    m_mounted = ::mount("tmpfs", m_root.c_str(), "tmpfs", 0, kSize) == 0;
    fs::permissions(m_root, fs::perms::owner_all);
}

FaultSpace::~FaultSpace() {
    std::error_code ec;
    if (m_mounted)
        ::umount2(m_root.c_str(), MNT_DETACH);
    fs::remove_all(m_root, ec);
}

std::uint64_t FaultSpace::Used() const {
    struct statvfs s {};
    if (!m_mounted || ::statvfs(m_root.c_str(), &s) != 0)
        return 0;
    return static_cast<std::uint64_t>(s.f_blocks - s.f_bfree) * s.f_frsize;
}

void FaultSpace::Fill(std::uint64_t free) {
    if (!m_mounted) {
        // 0 means no limit, so asking for no free bytes gives a 1-byte limit.
        m_fileLimit = free == 0 ? 1 : free;
        return;
    }
    struct statvfs s {};
    ::statvfs(m_root.c_str(), &s);
    const std::uint64_t available = static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
    if (available <= free)
        return;
    // With 90 MiB available and 10 MiB to leave, the filler gets 80 MiB in 64 KiB blocks; a short
    // write ends it early.
    std::uint64_t left = available - free;
    std::FILE* file = std::fopen((m_root / kFiller).c_str(), "wb");
    const std::vector<char> block(1 << 16, 'x');
    while (file && left > 0) {
        const std::size_t n = left < block.size() ? static_cast<std::size_t>(left) : block.size();
        if (std::fwrite(block.data(), 1, n, file) != n)
            break;
        left -= n;
    }
    if (file)
        std::fclose(file);
}

} // namespace hv::fault
