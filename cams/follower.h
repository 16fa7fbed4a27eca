#pragma once
// Follower defaults and materials of the cam module, as start-up sets them.
#include <string_view>

#include "platform/ftext.h"

struct Cedente {
  int TIPO_CEDENTE = 0;          // follower kind
  FText<80> COMMENTO;            // comment text
  float RAGGIOFRESA = 0.0f;      // cutter radius, mm
  float LARGHEZZA_CONTATTO = 1.0f;  // contact width, mm
};
inline Cedente CEDENTE;

void SET_TIPO_CEDENTE(int KIND);
void SET_COMMENT(std::string_view TEXT);
void SET_RAGGIOFRESA(float R);
void SET_LARGHEZZA_CONTATTO(float W);
// The materials file of the program directory, and the material defaults.
void LOADFILEMATERIALI();
void SET_MATERIALI_DEFAULT();
