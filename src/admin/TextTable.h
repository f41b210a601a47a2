#pragma once

#include <ostream>
#include <string>
#include <vector>

// Writes rows as columns lined up by the widest cell of each (counted in characters, so
// names in any script line up), two spaces apart; the last column is not padded.
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows);
