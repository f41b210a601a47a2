/*
 * Runs a program as a child process and watches it until it ends. Before the fork, an inotify
 * watch is set on the watched folder and every folder below it. The child leads its own process
 * group, sends its output to two log files and execs. The parent polls about every 20 ms: it
 * counts change events, watches new folders, samples usage, and kills the whole group at a
 * requested change, at a requested look, or at the hang limit. After reaping, the status and logs
 * go into the result.
 */
#include "ChildRun.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hv::fault {
namespace fs = std::filesystem;

namespace {

// Plain reads and attribute changes are not among the counted events.
constexpr std::uint32_t kChanges =
    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;

// Each record is an inotify_event header followed by len bytes of name, so stepping by header size
// plus len visits every record; a read holding two events counts 2.
long CountEvents(const char* buffer, ssize_t length) {
    long count = 0;
    for (const char* p = buffer; p < buffer + length; ++count)
        p += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(p)->len;
    return count;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs only in the forked child and never returns: it becomes the program, or exits with 126 if
// the folder cannot be entered and 127 if execv fails.
[[noreturn]] void StartChild(const ChildSpec& spec, const fs::path& out, const fs::path& err) {
    ::setpgid(0, 0);
    ::umask(022);
    // The limit is inherited across execv and by every process the program starts.
    if (spec.fileLimit > 0) {
        const rlimit limit{spec.fileLimit, spec.fileLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails as on a full disk
    }
    if (::chdir(spec.cwd.c_str()) != 0)
        ::_exit(126);
    const int in = ::open("/dev/null", O_RDONLY);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    for (const auto& [name, value] : spec.env)
        ::setenv(name.c_str(), value.c_str(), 1);
    // execv uses argv[0] as the path itself, with no PATH search, and needs the trailing null
    // pointer.
    std::vector<char*> argv;
    for (const std::string& arg : spec.args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

} // namespace

ChildResult RunChild(const ChildSpec& spec) {
    ChildResult result;
    char logTemplate[] = "/tmp/halvoret-fault-log-XXXXXX";
    const fs::path logs = ::mkdtemp(logTemplate);
    const fs::path out = logs / "out", err = logs / "err";

    // Non-blocking, so the drain loop stops once no events are queued; close-on-exec keeps the
    // descriptor out of the child.
    const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::map<int, fs::path> folders;
    const auto watch = [&](const fs::path& folder) {
        folders[inotify_add_watch(inotify, folder.c_str(), kChanges)] = folder;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec))
                folders[inotify_add_watch(inotify, it->path().c_str(), kChanges)] = it->path();
    };
    // Watches are set before the fork, so the child's first change is already seen.
    if (!spec.watched.empty())
        watch(spec.watched);

    const pid_t pid = ::fork();
    if (pid == 0)
        StartChild(spec, out, err);
    ::setpgid(pid, pid);

    int status = 0;
    // A run that hangs is ended, and said so, rather than holding up the whole program.
    constexpr int kPollsBeforeHang = 180 * 50;
    for (int polls = 0;; ++polls, ++result.looks) {
        if (spec.killAtLook && result.looks >= *spec.killAtLook && !result.killed) {
            ::kill(-pid, SIGKILL);
            result.killed = true;
        }
        if (polls == kPollsBeforeHang && !result.killed) {
            ::kill(-pid, SIGKILL);
            result.hung = true;
        }
        pollfd pfd{inotify, POLLIN, 0};
        ::poll(&pfd, 1, 20);
        alignas(inotify_event) char buffer[16384];
        ssize_t n;
        while ((n = ::read(inotify, buffer, sizeof buffer)) > 0) {
            result.changes += CountEvents(buffer, n);
            // Folders made meanwhile are watched from now on, with their names.
            for (const auto& [wd, folder] : std::map<int, fs::path>(folders)) {
                std::error_code ec;
                for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                    if (it->is_directory(ec))
                        folders[inotify_add_watch(inotify, it->path().c_str(), kChanges)] =
                            it->path();
            }
            if (spec.usage)
                result.peakUsage = std::max(result.peakUsage, spec.usage());
            // Checked once per read: with killAtChange 5 and reads of 3 and 4 events, the group
            // dies after 7.
            if (spec.killAtChange && result.changes >= *spec.killAtChange && !result.killed) {
                ::kill(-pid, SIGKILL);
                result.killed = true;
            }
        }
        if (spec.usage)
            result.peakUsage = std::max(result.peakUsage, spec.usage());
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
    }
    // What the program started (a browser engine's helpers) ends with it.
    ::kill(-pid, SIGKILL);
    ::close(inotify);
    // A death by signal counts as a requested kill unless the hang kill sent it; exitCode then
    // stays -1.
    if (WIFSIGNALED(status))
        result.killed = !result.hung;
    else if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.out = ReadText(out);
    result.err = ReadText(err);
    std::error_code ec;
    fs::remove_all(logs, ec);
    return result;
}

} // namespace hv::fault
