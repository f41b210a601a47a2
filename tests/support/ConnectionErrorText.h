#pragma once

#include <string>

namespace hv::test {

// What the operator is shown when the register cannot be reached or is not one.
inline const std::string kConnectionError = "Database connection error!";

} // namespace hv::test
