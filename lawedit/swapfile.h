#pragma once
// The name of the text file handed to the outside diagram viewer, which overwrites
// it and deletes it afterwards.
#include <span>

// NAME (the caller's field, 20 characters or more) gets a name of this run's own:
// "$varlo$." and the process id, with a number after "$varlo" when a file of that name
// exists already, followed by a NUL and blank-padded. It is never the law's own file
// nor any other existing file, and it fits the field whole. LAW (0 or a driver) is
// not needed to build it.
void SETSWAPFILE(int LAW, std::span<char> NAME);
