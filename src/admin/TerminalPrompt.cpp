#include "TerminalPrompt.h"

#include "AdminText.h"

#include <cstdio>
#include <memory>
#include <termios.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<std::string> AskHidden(const std::string& question, const std::string& problem) {
    std::unique_ptr<std::FILE, FileCloser> tty(std::fopen("/dev/tty", "r+"));
    if (!tty)
        return std::nullopt;
    // The echo goes off before the question shows, so an answer typed once it shows is
    // never echoed nor thrown away with what was typed ahead.
    const int fd = fileno(tty.get());
    termios shown{};
    const bool echoOff = tcgetattr(fd, &shown) == 0;
    if (echoOff) {
        termios hidden = shown;
        hidden.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(fd, TCSAFLUSH, &hidden);
    }
    if (!problem.empty())
        std::fprintf(tty.get(), "%s\n", problem.c_str());
    std::fprintf(tty.get(), "%s", question.c_str());
    std::fflush(tty.get());
    std::string answer;
    int c;
    while ((c = std::fgetc(tty.get())) != EOF && c != '\n')
        answer.push_back(static_cast<char>(c));
    if (echoOff)
        tcsetattr(fd, TCSAFLUSH, &shown);
    std::fprintf(tty.get(), "\n");
    // An empty answer gives up, as the end of the input does.
    if (answer.empty())
        return std::nullopt;
    return answer;
}

std::optional<std::string> TerminalPasswordPrompt::AskPassword(const std::string& where,
                                                               const std::string& problem) {
    return AskHidden(Say(HV_TEXT("hv", "Password for %1: "), {where}), problem);
}
