#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace hv::test {

// The build names the admin program it made, and makes it before the core tests.
inline std::filesystem::path AdminProgram() {
    return HALVORET_ADMIN_PROGRAM;
}

// Runs halvoret-admin in the working directory with its output in admin.out and admin.err;
// its exit status.
inline int RunAdmin(const std::string& arguments) {
    const std::string command =
        "'" + AdminProgram().string() + "' " + arguments + " >admin.out 2>admin.err </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs halvoret-admin as RunAdmin does, with input as its standard input, in a session of
// its own without a terminal: nothing can be asked there, as in a scheduled job.
inline int RunAdminWithInput(const std::string& arguments, const std::string& input) {
    std::ofstream("admin.in", std::ios::binary | std::ios::trunc) << input;
    const std::string command = "setsid -w '" + AdminProgram().string() + "' " + arguments +
                                " >admin.out 2>admin.err <admin.in";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TerminalRun {
    int status = -1;
    std::string shown; // everything the terminal showed, questions and messages
};

// Runs halvoret-admin on a terminal of its own (a pseudo-terminal), typing each answer once
// a question ("...: ") shows. A program that stops asking before the answers are used up, or
// hangs, ends the run (a minute is the limit only against a hang).
inline TerminalRun RunAdminOnTerminal(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& answers) {
    std::vector<std::string> words{AdminProgram().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    TerminalRun run;
    if (child < 0)
        return run;
    // Reads what shows; false at the end (the program closed the terminal) or on a hang.
    const auto readMore = [&] {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 60000) <= 0)
            return false;
        char buffer[512];
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        run.shown.append(buffer, static_cast<std::size_t>(n));
        return true;
    };
    bool open = true;
    for (const std::string& answer : answers) {
        while (open && !run.shown.ends_with(": "))
            open = readMore();
        if (!open)
            break;
        const std::string line = answer + "\n";
        if (write(terminal, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            break;
        run.shown += "|";
    }
    while (open)
        open = readMore();
    close(terminal);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A text as one shell word.
inline std::string ShellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

} // namespace hv::test
