#pragma once

#include "access/Roles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hv {

// The operator signed in at this station (process-wide; set by the sign-in of the program
// or of the admin tool, cleared at sign-out). With a register without accounts nobody is
// signed in and every action is open.
struct SignedInOperator {
    std::int32_t operatorId = 0;
    std::string name;
    Role role = Role::Operator;
};

// Whether the open register requires a sign-in (it has accounts). Set when the register is
// opened or its first account is added.
void SetAccountsRequired(bool required);
bool AccountsRequired();

void SetSignedInOperator(std::optional<SignedInOperator> who);
std::optional<SignedInOperator> CurrentOperator();

// The name the trail records for this process: the operator signed in, or where there are
// no accounts the system user running the program.
std::string TrailActorName();
// This station's host name, as the trail records it.
std::string StationName();

// Whether the current session may take an action: always without accounts; with accounts
// only when someone is signed in whose role permits it. The refusal text otherwise.
std::optional<std::string> RefusalFor(Action action);
inline bool Permitted(Action action) {
    return !RefusalFor(action);
}

} // namespace hv
