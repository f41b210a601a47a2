#include "data/DatabaseLocation.h"

#include "access/ServerSignIn.h"
#include "common/StationSettings.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <cstdlib>
#include <libpq-fe.h>
#include <map>
#include <memory>

namespace hv {
namespace {

struct ConninfoFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};
using Conninfo = std::unique_ptr<PQconninfoOption, ConninfoFree>;

// The URI's parts as libpq reads them; nullptr with libpq's reason when it is not one.
Conninfo ParseUrl(std::string_view url, std::string& problem) {
    char* error = nullptr;
    // libpq needs a NUL-terminated string, so the view is copied into a temporary that lives until
    // the parse returns.
    Conninfo options(PQconninfoParse(std::string(url).c_str(), &error));
    if (!options) {
        // libpq may leave error null, hence the fallback; trailing newlines and spaces are trimmed
        // so the reason fits inside a sentence.
        problem = error ? error : "the URI cannot be read";
        while (!problem.empty() && (problem.back() == '\n' || problem.back() == ' '))
            problem.pop_back();
    }
    PQfreemem(error);
    return options;
}

std::map<std::string, std::string> Parts(const Conninfo& options) {
    std::map<std::string, std::string> parts;
    // The array ends at an entry with a null keyword. Options that are unset or empty are left
    // out, so count() below means a non-empty value.
    for (const PQconninfoOption* o = options.get(); o && o->keyword; ++o)
        if (o->val && *o->val)
            parts[o->keyword] = o->val;
    return parts;
}

} // namespace

bool IsServerUrl(std::string_view text) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

DatabaseLocation LocationOf(std::string_view text) {
    return {IsServerUrl(text) ? DbEngine::PostgreSQL : DbEngine::SQLite, std::string(text)};
}

DatabaseLocation StationDatabase() {
    // An empty variable counts as unset and falls through to the setting.
    if (const char* named = std::getenv(kDatabaseEnvironment); named && *named)
        return LocationOf(named);
    if (const auto url = ReadStationSetting(kDatabaseSection, kDatabaseUrlKey);
        url && !url->empty())
        return LocationOf(*url);
    return {DbEngine::SQLite, kLocalDatabasePath};
}

DatabaseLocation ConfiguredDatabase() {
    DatabaseLocation location = StationDatabase();
    // An operator signed in to a server works as their own login role.
    if (location.engine == DbEngine::PostgreSQL)
        if (const std::optional<std::string> user = ServerOperatorUser())
            location.target = UrlWithUser(location.target, *user);
    return location;
}

std::string DescribeDatabase(const DatabaseLocation& location) {
    if (location.engine == DbEngine::SQLite)
        return location.target;
    std::string problem;
    const Conninfo options = ParseUrl(location.target, problem);
    if (!options)
        return texts::FillText(Tr(HV_TEXT("hv", "a server (%1)")), {problem});
    std::map<std::string, std::string> parts = Parts(options);
    // host wins over hostaddr. parts[] inserts an empty string for a missing key, so a URI with
    // neither gets the local-server wording.
    std::string host = parts.count("host") ? parts["host"] : parts["hostaddr"];
    if (host.empty())
        host = Tr(HV_TEXT("hv", "the local server"));
    if (parts.count("port"))
        host += ":" + parts["port"];
    const std::string database = parts.count("dbname") ? parts["dbname"] : parts["user"];
    return texts::FillText(
        Tr(HV_TEXT("hv", "%1 on %2")),
        {(database.empty() ? std::string("the default database") : database), host});
}

bool UrlHoldsPassword(std::string_view url) {
    std::string problem;
    const Conninfo options = ParseUrl(url, problem);
    return options && Parts(options).count("password") > 0;
}

std::string UrlWithoutPassword(std::string_view url) {
    constexpr std::string_view kHidden = "***";
    std::string out(url);
    // Everything between the first ':' after the scheme and the last '@': a password may
    // itself hold '/', '?' or '@', and hiding a little more is harmless.
    const std::size_t scheme = out.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t at = out.rfind('@');
    const std::size_t colon = out.find(':', start);
    if (at != std::string::npos && at > start && colon < at)
        out.replace(colon + 1, at - colon - 1, kHidden);
    // The value of every "password=" parameter, up to the next parameter.
    constexpr std::string_view kParameter = "password=";
    for (std::size_t p = out.find(kParameter); p != std::string::npos;
         p = out.find(kParameter, p + 1)) {
        // Only a match that begins a parameter counts, so "xpassword=" is skipped; the search
        // resumes one character later either way.
        if (p == 0 || (out[p - 1] != '?' && out[p - 1] != '&'))
            continue;
        const std::size_t value = p + kParameter.size();
        // With no '&' after the value, find gives npos, and min clamps it so the value runs to the
        // end.
        const std::size_t end = std::min(out.find('&', value), out.size());
        out.replace(value, end - value, kHidden);
    }
    return out;
}

std::optional<std::string> ServerUrlProblem(std::string_view url) {
    if (!IsServerUrl(url))
        return std::string("it does not start with postgresql://");
    std::string problem;
    const Conninfo options = ParseUrl(url, problem);
    if (!options)
        return problem;
    // libpq reads the port only when it connects; a port that is not a number is a typing
    // error to report now.
    std::map<std::string, std::string> parts = Parts(options);
    const std::string& port = parts["port"];
    // A missing port reads as empty and passes. Commas are allowed for libpq's one-port-per-host
    // list, so "5432,5433" passes and "54x2" is reported.
    if (port.find_first_not_of("0123456789,") != std::string::npos)
        return texts::FillText(Tr(HV_TEXT("hv", "the port \"%1\" is not a number")), {port});
    return std::nullopt;
}

} // namespace hv
