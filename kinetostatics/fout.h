#pragma once
#include <string_view>

// Command K, the kinetostatic result viewer: the scheme above, one quantity below. The
// user points at a link (driver torque), a node (joint or frame reaction, linear
// driver action) or a gear then a node or link (rack force, gear torque), and chooses
// absolute, link-relative or polar components; the choice goes into the force-graph
// state and the diagram files, and the diagram is drawn.

// The command loop; back to the command loop on G.
void FOUT1();
// One selection; returns after drawing, or on Escape without drawing and with the
// previous diagram state in place. TIPOCOMP: 1 absolute, 2 link-relative components.
void FOUT(int& TIPOCOMP);
// Pick of a gear (KIND 3), node (1) or link (0); on Escape or Z (KEY) NUM and KIND are
// unchanged. MODE chooses the prompt.
void PUNT_H_DUE(int& NUM, int& KIND, char& KEY, int MODE);
bool FIND_NODO_ASTA(float X, float Y, int& NUM, int& KIND);
// The reaction unknowns at NODE (made the last node of its chain) of a link picked at
// it, or of the frame (LINK 0) when the node itself is picked and grounded.
void RVINC(int& NODE, int& LINK, int& IX, int& IY, int& IM, bool& ESC);
// The marks a selection of kind TIPO of link ASTA leaves on the scheme drawn in the
// world window in force, as FOUT draws them: the link's axes (kinds 2, 6, 8, 9, 12),
// the link drawn again and the frame mark at the window's corner (1, 5, 7), the frame
// mark alone (10, 11).
void SEGNI_SCHEMA(int TIPO, int ASTA);
// The diagram of the force-graph state; with ZOOM a new time range and scale framed by
// two points first.
void GRAF_DIS(bool ZOOM);
// The table of the diagram to a file the user names (PRINT false) or to the printer.
void OUTPUTFILES(bool PRINT);
// Up to three two-column files (a blank name a column of zeros) merged into the table
// OUT; NEG negates the values, POLAR gives the polar heading.
void FROMFILESTOFILE(std::string_view F1, std::string_view F2, std::string_view F3, std::string_view OUT, bool NEG,
                     bool POLAR);
