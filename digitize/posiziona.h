#pragma once
// Placement of a stored mechanism over the one being digitized, the interactive
// middle of the merge (" ASSIEMA > "): translation, rotation, symmetry, scale and
// cursor moves of a sketch of the inserted nodes, with point, distance and angle
// queries, until the user confirms (O) or cancels (D) the merge.
//
// The inserted nodes as stored are the node part of the undo copy (XUNDO, YUNDO,
// KODOLD, IPENOLD, IELEMOLD, nodes 1..N2); their placed positions are XSOL, YSOL
// (1..N2). Nothing of the node or driver tables is touched here.

// The placement in force: scale S about the stored reference node (X0, Y0), turn TH
// counter-clockwise (radians), then the mirror signs SX, SY, then the inserted
// reference node put on (PX, PY) = (XB + TX, YB + TY).
struct PiazzaAssiema {
  int N2 = 0;
  double X0 = 0, Y0 = 0;  // stored reference node
  double XB = 0, YB = 0;  // base reference point
  double S = 1.0, TH = 0.0;
  int SX = 1, SY = 1;
  double TX = 0, TY = 0;
  float PX = 0, PY = 0;
};

// The first placement of the N2 stored nodes: the stored reference node (X0, Y0) put
// on the base point (XB, YB), neither scaled, turned nor mirrored.
PiazzaAssiema prima_piazza(int N2, float X0, float Y0, float XB, float YB);
// XSOL, YSOL (1..N2) from the stored nodes by the placement P.
void TRASFORMA_ASSIEMA(const PiazzaAssiema& P);
// The sketch of the N2 inserted nodes at XSOL, YSOL in the current colour: the link
// lines, the lines from points on a link to its middle, the frame symbols. Frame
// links are not drawn. The point list is drawn in pieces, so any N2 fits.
void SCHIZZO_ASSIEMA(int N2);
// The " ASSIEMA > " loop from the first placement (XSOL, YSOL already filled, colour
// 3, DIMNODO already reduced). True when the merge was confirmed, false cancelled.
bool PIAZZA_ASSIEMA(int N2, float X0, float Y0, float XB, float YB);
// The key list of the help box.
extern const char* const HELP_ASSIEMA;
