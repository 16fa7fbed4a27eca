#pragma once
// Text on a plotter page: labels at the plotter's pen, the character size, numbers
// labelled with a column layout ("(i4)", "(f7.2)"), and the integer-to-text routine
// of the page start.
#include <span>
#include <string_view>

// The text up to its first NUL, as label lines of at most 100 characters; control
// characters are written as blanks.
void LABEL(std::string_view TEXT);
// Text H millimetres high, width over height R; direction and slant are not used.
void MODTX(float DIREZIONE, float SLANT, float H, float R);
void NUMB1(int V, std::string_view FORMATO);
void NUMB2(float V, std::string_view FORMATO);
// The decimal digits of V written into A from position P (1-based); E the position
// after them. More than five digits: nothing written, E unchanged.
void PNUMB(int V, std::span<char> A, int P, int& E);
