#pragma once

#include "data/DatabaseLocation.h"

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// On a server register each operator is a login role of the server, and a signed-in
// operator's station works as that role: while a user is set here, the configured server
// URI (ConfiguredDatabase) names that user in place of its own. The operator's password is
// kept meanwhile with the other remembered server passwords (PasswordPrompt.h), for that
// URI only, so a lost connection can be opened again; both are forgotten at sign-out.
void SetServerOperatorUser(std::optional<std::string> user);
std::optional<std::string> ServerOperatorUser();

// The register as the station itself reaches it, whoever is signed in: ConfiguredDatabase
// without the operator's user.
DatabaseLocation StationDatabase();

// The server URI with its user replaced (a "user" parameter added after every other).
std::string UrlWithUser(std::string_view url, std::string_view user);

} // namespace hv
