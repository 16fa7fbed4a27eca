#pragma once
// The cam profile as a DXF drawing: one closed polyline on layer "CAMMA" through the
// profile points (vertices on layer "camma") and a line on layer "0" from the first
// point to the cam centre. Lines end with CR LF, like the scheme's DXF.
#include <string_view>

// FAILED true when FILE could not be opened (nothing written), for the caller to tell.
// A drawing that could not be put in place is told here, with the reason: the old
// file stays as it was. The open profile file UPROF is rewound and read; it stays open.
void SAVE_CAMMA_DXF(std::string_view FILE, int UPROF, bool& FAILED);
