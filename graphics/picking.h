#pragma once
// Helpers shared by digitizing, modification and the viewers: the link or node under
// a picked point, reference axes with their scale, an arc whose segment count grows
// with its size, a filled rectangle with a border.
#include <cstdint>

void ASTA(float X, float Y, int& I, int& J, float& LUNGHEZZA);
void NODO(float& X, float& Y, int& N, bool MOSTRA, int NON_USATO);
void ASSI();
void CIRTK(float XC, float YC, int MODO, float R, float A0, float A1);
void RETTANG(float X1, float X2, float Y1, float Y2, int16_t RIEMPI, int16_t BORDO);
