#pragma once
// One cursor pick of the digitizing commands. X, Y: in, the start point of the cursor;
// out, the picked point in world coordinates (mm). ICON becomes true, with the icon's
// code in X and Y, when the pick falls on the icon strip.
#include <string_view>

void GETPN(int MODE, std::string_view PROMPT, bool& ICON, float& X, float& Y);
