#include "access/ServerSignIn.h"

#include <cstdio>
#include <mutex>

namespace hv {
namespace {

struct OperatorUser {
    std::mutex mutex;
    std::optional<std::string> user;
};

OperatorUser& OperatorUserState() {
    static OperatorUser state;
    return state;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte)) {
            out.push_back(c);
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
        out += escaped;
    }
    return out;
}

} // namespace

void SetServerOperatorUser(std::optional<std::string> user) {
    OperatorUser& s = OperatorUserState();
    std::lock_guard lock(s.mutex);
    s.user = std::move(user);
}

std::optional<std::string> ServerOperatorUser() {
    OperatorUser& s = OperatorUserState();
    std::lock_guard lock(s.mutex);
    return s.user;
}

std::string UrlWithUser(std::string_view url, std::string_view user) {
    // libpq takes the last value of a parameter given twice, and a parameter over the user
    // named before the host, so whatever user the URI named gives way to this one.
    const char separator = url.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(url) + separator + "user=" + PercentEncoded(user);
}

} // namespace hv
