#pragma once
// Hand-off to the outside diagram viewer: a data file of time, displacement, velocity
// and acceleration, one free-format line a step, shown by the program "tavo" of the
// program directory, which is started with an argument list (the data file and
// "/tsva") and waited for; the data file is deleted once the viewer has ended.
// A viewer that is missing or fails is reported; the data file is deleted all the same.
#include <string_view>

// Writes the records (four single-precision reals each) of the open unformatted UNIT
// into the text file NAME. False, writing nothing, when UNIT is not open, no unit is
// free or NAME cannot be opened. UNIT is left open at its end.
bool FROM_UNFORMAT_TO_FORMAT(int UNIT, std::string_view NAME);
// The same, then with FLAG 1 the viewer on NAME and NAME deleted.
void WRITEANDCALL_PROGRAM(int UNIT, std::string_view NAME, int FLAG);
// SOURCE copied to NAME, then with FLAG 1 the viewer on NAME and NAME deleted. A
// failed copy is reported and starts no viewer.
void COPYANDCALL_PROGRAM(std::string_view SOURCE, std::string_view NAME, int FLAG);
