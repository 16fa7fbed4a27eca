#pragma once
#include <string>
// The guide section at the end of the mechanism text file.

// Writes the section for every level with guides: "GUIDE", then per level " LIVEL"
// and its number, per guide " GUIDA", CHIUSA, " NODO RIFERIMENTO", the reference
// node, its segments (" ARCO" or " RETTA" and a data line each) and " END". Nothing
// at all when no level has a guide.
void SALVA_GUIDE(int UNIT);
// Reads the section from the line after "GUIDE" to the end of the file on UNIT and
// builds the guide lists of the levels it names (they must be empty beforehand; the
// reference nodes already read). On a malformed section: its message and false,
// with LIVELLO given back and the guides built so far left for the caller to erase.
// A segment above the reference point of a guide whose first segment lies below it
// (which SALVA_GUIDE never writes) is a malformed data line. What a read holds is
// what the section SALVA_GUIDE then writes reads back as.
bool LEGGI_GUIDE(int UNIT);
// Parses the data line of an arc (KIND 4: 8 values) or a line (5: 5 values) into
// PAR_TRATTO and the side sign; false when the line is malformed or a length, radius
// or span is not positive and finite.
bool LEGGI_PAR_CIR_RETTA(int KIND, const std::string& LINE, int& SIDE);
