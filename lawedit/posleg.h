#pragma once
// Picking a driver's law on the scheme by its law icon.
#include <string_view>

#include "platform/ftable.h"

// Icon centres of the drivers (world coordinates), as last drawn.
struct Posleg {
  FArray<float, Dim<1, 40>> XC, YC;
};
inline Posleg POSLEG_STATO;

// Palette index of a law icon by the law kind ISOTTP 1..4.
inline constexpr int COL_LEG[4] = {6, 7, 8, 9};

// Draws every driver's icon of the current level as POSLEG does, its centre kept in P.
void ICONE_LEGGI(Posleg& P);
// Draws every driver's icon of the current level (a hexagon of the scheme's symbol
// size in the colour of its law kind), lets the user point, and returns in LEGGE the
// first driver whose icon centre lies within the symbol size of the point in x and
// in y; 0 when none, or when the pick ends with Escape (KEY 27).
void POSLEG(std::string_view PROMPT, int& LEGGE, char& KEY);
