#pragma once
// Name of the law file handed to the outside diagram viewer. (Least form: the law
// editor's own routine replaces it.)
#include <span>

// NAME (the caller's whole field): the scratch name of this run, "$varlo$" followed by
// the process id and ".$M$", or for a driver LAW whose law is read from a file, that
// file's name followed by ".$M$"; a NUL after the name when the field has room.
void SETSWAPFILE(int LAW, std::span<char> NAME);
