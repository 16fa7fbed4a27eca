#pragma once
// Dialog 183: new link lengths, driver positions and Newton-Raphson parameters.
#include <string>

#include "platform/ftable.h"

namespace platform {
class Dialog;
}

// Links (texts, lengths, count NA), linear entries (NL drivers, then NC racks from
// NINP+1), rotary entries (NR drivers, then NG gear entries from NINP+1), tolerance
// and iteration number. On OK the edited values are written back; on Cancel nothing.
void SUB_MENU(const FArray<std::string, Dim<1, 204>>& STR_A, FArray<double, Dim<1, 204>>& LUNG_A, int NA,
              const FArray<std::string, Dim<1, 40>>& STR_L, FArray<double, Dim<1, 40>>& LUNG_L, int NL,
              const FArray<std::string, Dim<1, 40>>& STR_R, FArray<double, Dim<1, 40>>& ANG_R, int NR, float& TOLL,
              int& MAXIT, int NG, int NC, int NINP);

void UPDATE_VALUE_ASTA(platform::Dialog& D, int ID);
void INSERT_VALUE_ASTA(platform::Dialog& D, int ID);
void UPDATE_VALUE_MOV(platform::Dialog& D, int ID);
void INSERT_VALUE_MOV(platform::Dialog& D, int ID);
void UPDATE_VALUE_MOV_ANG(platform::Dialog& D, int ID);
void INSERT_VALUE_MOV_ANG(platform::Dialog& D, int ID);
