#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace hv::test {

// A small file system of its own (tmpfs) mounted on a folder, so that a test can fill it
// and let the program meet a disk that is really full: every layer sees the system's own
// "No space left on device". Mounting needs the right to mount (root in the test
// containers); without it the folder stays an ordinary one and Mounted() is false.
class FullDisk {
public:
    // Mounts size bytes on folder (which must exist and be empty).
    FullDisk(const std::filesystem::path& folder, std::uintmax_t size) : m_folder(folder) {
        const std::string options = "size=" + std::to_string(size) + ",mode=700";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            m_mounted = true;
        else
            m_problem = std::string("cannot mount a small file system for the test: ") +
                        std::strerror(errno);
    }
    ~FullDisk() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Problem() const { return m_problem; }

    // Bytes still free.
    std::uintmax_t Available() const {
        struct statvfs s {};
        ::statvfs(m_folder.c_str(), &s);
        return static_cast<std::uintmax_t>(s.f_bavail) * s.f_frsize;
    }

    // Takes all but leave bytes (a whole number of 4 KB pages) with a filler file.
    void Fill(std::uintmax_t leave = 0) {
        std::ofstream filler(m_folder / ("filler-" + std::to_string(++m_fillers)),
                             std::ios::binary);
        const std::string page(4096, '\0');
        while (filler && Available() >= leave + page.size()) {
            filler.write(page.data(), static_cast<std::streamsize>(page.size()));
            filler.flush();
        }
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_problem;
    int m_fillers = 0;
};

} // namespace hv::test
