#pragma once
// The segment dialog (102): a new guide's first segment, a segment added next to a
// picked one, or a segment changed, typed in mm and degrees on an arc page and a line
// page and built through the record builder.
#include <string_view>

#include "guides/guide.h"

namespace platform {
class Dialog;
}

// END: the side (+1, -1) of the picked segment (MODE 0), of the origin (MODE 1) or
// the sign of the changed segment's INDICE (MODE 2). KIND: the kind of TRATTO_CORR
// (4 arc, 5 line), read in MODE 2 only. MODE: 0 add, 1 new guide (the origin is
// picked first), 2 change TRATTO_CORR. RESULT: 0 built, 1 abandoned or cancelled.
void DLG_SPLINE(int END, int KIND, int MODE, int& RESULT);
// PAR_TRATTO from TRATTO_CORR.
void INIZIALIZZA();
// Every line and arc field of PAR_TRATTO to 0, VERSO_ARCO to +1.
void AZZERA();
// Creation of dialog 102 for a new guide or an added segment, and for a changed one.
void ACTIVATE(platform::Dialog& D, int ID);
void ACTIVATE_MOD(platform::Dialog& D, int ID);
// A field of the arc page or of the line page changed, or a sense button clicked.
void SUB_PARAMETRI_CIRC(platform::Dialog& D, int ID);
void SUB_PARAMETRI_RETTA(platform::Dialog& D, int ID);
// Reads TEXT as one free-format number (a comma or a blank ends it): false when it
// does not read.
bool LEGGI_NUMERO(std::string_view TEXT, float& V);
