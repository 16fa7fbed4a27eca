#pragma once
// Hand-off of a tabulated law or diagram file to the outside diagram viewer.
#include <string_view>

// When UNIT is open: its records (time, displacement, velocity, acceleration) written
// as text lines to the file NAME; with FLAG 1 the viewer is run on NAME and NAME is
// deleted afterwards.
void WRITEANDCALL_PROGRAM(int UNIT, std::string_view NAME, int FLAG);
