#pragma once
// Guides: paths of line and arc segments on which sliders run, one doubly linked list
// of guide records per level, each guide a doubly linked chain of segment records
// (a ring when the guide is closed), measured by an abscissa in mm from its
// reference point. The records, the per-level lists, the shared cursors, the segment
// parameter block and the per-node geometry results live here.
//
// Invariants kept by the builder and the re-chaining, for segments A below B:
// B.S1 = A.S2 and B's lower end is A's upper end; INDICE runs +1, +2, ... above the
// reference point and -1, -2, ... below it; the +1 segment starts and the -1 segment
// ends at the reference point (abscissa 0); S_MAX is S2 of TRATTO_SUP (0 without
// segments above the origin), S_MIN is S1 of TRATTO_INF.
#include "platform/ftable.h"

struct REC_TRATTO;

struct REC_GUIDA {
  int NUMERO = 0;        // 1..NUM_GUIDA of the level, in list order
  int CHIUSA = 0;        // 1 closed (ring), 0 open; other file values count as open
  float S_MAX = 0;       // abscissa of the upper end (0 or more)
  float S_MIN = 0;       // abscissa of the lower end (0 or less)
  int NODO_RIF = 0;      // reference node (kind 11) at the origin of the abscissa
  float X_RIF = 0, Y_RIF = 0;
  float TAN_RIF = 0;     // tangent angle at the reference point, in [0, 2pi]
  REC_GUIDA* SUCC = nullptr;
  REC_GUIDA* PREC = nullptr;
  REC_TRATTO* TRATTO_ORIG = nullptr;  // the +1 segment, or -1 when nothing lies above
  REC_TRATTO* TRATTO_SUP = nullptr;   // segment at the upper end
  REC_TRATTO* TRATTO_INF = nullptr;   // segment at the lower end
};

struct REC_TRATTO {
  REC_TRATTO* SUP = nullptr;  // neighbour towards higher abscissa
  REC_TRATTO* INF = nullptr;  // neighbour towards lower abscissa
  void* SPLINE1 = nullptr;    // spline point data: never used
  void* SPLINE2 = nullptr;
  int TIPO = 0;               // 4 arc, 5 line (1..3 spline kinds, never built)
  int INDICE = 0;             // +1, +2, ... above the origin, -1, -2, ... below
  float X1 = 0, Y1 = 0;       // end with the lower abscissa
  float X2 = 0, Y2 = 0;       // end with the higher abscissa
  float S1 = 0, S2 = 0;       // abscissae at the two ends, S2 > S1
  float FI1 = 0, FI2 = 0;     // arc: polar angles of the ends about the centre
  float AMPIEZZA = 0;         // arc: angular span (positive)
  float TAN1 = 0, TAN2 = 0;   // tangent angles at the ends, towards higher abscissa
  float RAGGIO = 0;           // arc: radius
  float XC = 0, YC = 0;       // arc: centre
  float VERSO = 0;            // arc: +1 ccw, -1 cw travelled away from the origin; 0 line
};

constexpr int MAX_GUIDE = 100;
constexpr int TIPO_ARCO = 4, TIPO_RETTA = 5;

// Per-level lists and counts.
inline FArray<REC_GUIDA*, Dim<1, 4>> VETTINI_GUIDA;  // head of the level's list
inline FArray<REC_GUIDA*, Dim<1, 4>> VETTFIN_GUIDA;  // last guide of the level's list
inline FArray<int, Dim<1, 4>> NUM_GUIDA;             // guides of the level (0..100)
inline FArray<int, Dim<1, 100>, Dim<1, 4>> NUM_CURVE;  // segments of guide g of the level
// Colour of guide g, one entry for all levels; 7 the normal colour, 3 a marked guide.
inline FArray<int, Dim<1, 100>> EVIDENZIA_GUIDA;

// Cursors, shared by all levels and valid during one operation only; they own nothing.
inline REC_GUIDA* GUIDA_CORR = nullptr;    // guide the geometry and pick work on
inline REC_TRATTO* TRATTO_CORR = nullptr;  // current segment: start of the next search
inline REC_TRATTO* TRATTO_VIC = nullptr;   // neighbour or walking segment
inline REC_TRATTO* TRATTO_NUOVO = nullptr; // segment just built
inline REC_GUIDA* GUIDA_ULTIMA = nullptr;  // last guide while a list is extended
inline REC_GUIDA* GUIDA_TMP = nullptr;     // scratch guide

// Segment parameter block: one line and one arc, filled by the file reader and the
// copies and turned into records by the builder; RETTA and ARCO_CIRC complete it.
struct ParTratto {
  float XI_RETTA = 0, XF_RETTA = 0, YI_RETTA = 0, YF_RETTA = 0;
  float ANG_RETTA = 0, LUN_RETTA = 0;
  float XC_ARCO = 0, YC_ARCO = 0, R_ARCO = 0;
  float XI_ARCO = 0, XF_ARCO = 0, YI_ARCO = 0, YF_ARCO = 0;
  float FI_ARCO = 0;   // polar angle of the start point (ANGOLO_RADIALE) or tangent there
  float AMP_ARCO = 0;  // angular span
  int VERSO_ARCO = 0;  // +1 ccw, -1 cw
  float LUN_ARCO = 0;
  bool ANGOLO_RADIALE = false;
};
inline ParTratto PAR_TRATTO;
// Reference node read by the file reader, taken by the builder when told so.
inline int NODO_LETTO = 0;

// Abscissa found by TROVA and TROVA2, and the node for which TROVA2 has the projected
// point computed.
inline float S_GUIDA = 0.0f;
inline int NODO_GUIDA = 0;

// Guide geometry at a node, written by GEO_GUIDA and read by the solvers: guide point
// (mm), unit tangent towards increasing abscissa, unit normal (the tangent turned
// left) and curvature along increasing abscissa (1/mm; CURVATURA x NORM points to the
// centre of curvature; 0 on lines and straight extensions).
struct Geoguida {
  FArray<float, Dim<1, 300>> XP, YP;
  FArray<float, Dim<1, 2>, Dim<1, 300>> TANG, NORM;
  FArray<float, Dim<1, 300>> CURVATURA;
};
inline Geoguida GEOGUIDA;

// The guide of the current level whose reference node is NODO becomes GUIDA_CORR,
// its origin segment TRATTO_CORR; false (cursors unchanged) when there is none.
bool SET_GUIDA_ORIGINE(int NODO);
// The same, with TRATTO_CORR the segment on which node N was last placed on that
// guide when there is one, so that a search starts where the slider was.
bool SET_GUIDA_PATTINO(int NODO, int N);
// Forgets the segments remembered for the nodes: called whenever a segment record is
// released or the lists are replaced.
void OBLIA_TRATTI_NODI();

// Frees every guide of every level and clears lists, counts, cursors and results
// (program start, tests). The node tables are left alone.
void RESET_GUIDE();
