#pragma once
// Picking a driver's law on the scheme by its marker.
#include <string_view>

// Marks every driver of the current level with a small circle (radius a sixtieth of
// the world window's height) in the colour of its law kind, lets the user point, and
// returns the first driver whose mark lies within that radius of the point in x and
// in y; 0 when none, or when the pick ends with Escape (KEY 27).
void POSLEG(std::string_view PROMPT, int& LEGGE, char& KEY);
