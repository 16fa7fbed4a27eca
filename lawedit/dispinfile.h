#pragma once
// The description of a driver's law written to a text file, its segment table as
// comma-separated rows.
#include <string_view>

// Writes the description of driver I's law (current level) to the file NAME (up to
// its first NUL, trailing blanks dropped), replacing it. False, after an error box,
// when the file could not be opened or written whole.
bool DISPIN_FILE(int I, std::string_view NAME);
