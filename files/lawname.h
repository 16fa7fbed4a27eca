#pragma once
// Names of the law value files that the archive forms carry: a name read from a file
// is written back only as a plain file name in the working directory, as the text
// mechanism file does, so no stored file can make the program write elsewhere.
#include <string>
#include <string_view>

// The last part of NAME (up to its first NUL, blanks and a drive letter removed) when
// it is a plain file name; empty when there is none ("", ".", "..").
std::string LAW_PLAIN_NAME(std::string_view NAME);
