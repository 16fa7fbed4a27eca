#pragma once
// The unknowns of the kinetostatic system of the current level and the tables they are
// set up on: the node to element index, the joint components and drivers, the column of
// every unknown, the gear equations, the names, and the system's row count and labels.
// The links themselves (NELEM, NP, NP2, NNSEC, NS) live in MASSE. An entry of 0 marks
// an empty place; columns run 1..NINC.
#include "platform/ftable.h"
#include "platform/ftext.h"

inline constexpr int CIN_MAXELEM = 75;   // links
inline constexpr int CIN_MAXSEC = 30;    // further nodes of a link
inline constexpr int CIN_MAXNEL = 75;    // links listed at one node
inline constexpr int CIN_MAXREL = 19;    // relative rotary drivers (AZROT columns 2..20)
inline constexpr int CIN_MAXLIN = 10;    // linear drivers
inline constexpr int CIN_MAXEQINGR = 30; // gear equations
inline constexpr int CIN_MAXINC = 230;   // unknowns and rows of the system

struct Incognite {
  // Node to element index: NEL(n) links, ELEMENTI(n, 1..NEL(n)); the first is the
  // element of the node.
  FArray<int, Dim<1, 300>> NEL;
  FArray<int, Dim<1, 300>, Dim<1, 75>> ELEMENTI;
  // Joints and drivers.
  FArray<int, Dim<1, 300>, Dim<1, 3>> MAT_IN;  // 1 x force, 2 y force, 3 moment
  FArray<int, Dim<1, 75>, Dim<1, 20>> AZROT;   // column 1 absolute, 2.. one relative driver
  int NCOL_AZROT = 2;
  FArray<int, Dim<1, 300>, Dim<1, 2>> AZLIN;   // driven at n; the node of its reaction
  // Numbering.
  int NINC = 0;
  int NINC_MSIS = 0;  // NINC before the gear unknowns
  FArray<int, Dim<1, 75>, Dim<1, 20>> SIS_R;
  FArray<int, Dim<1, 75>, Dim<1, 300>, Dim<1, 3>> SIS_I;
  FArray<int, Dim<1, 301>, Dim<1, 10>, Dim<1, 2>> SIS_L;  // row NNODI + 1: driven, reaction node
  int NLINAZ = 0;
  FArray<int, Dim<1, 300>, Dim<1, 3>> SIS_TR;
  FArray<int, Dim<1, 75>, Dim<1, 30>> SIS_INGR_R;  // row: the element of the wheel's link
  FArray<int, Dim<1, 300>, Dim<1, 30>, Dim<1, 2>> SIS_INGR_C;
  // Gear equations (right-hand side 0) and names.
  FArray<double, Dim<1, 30>, Dim<1, 230>> MATEQINGR;
  FArray<FText<25>, Dim<1, 30>> TYPEEQINGR;
  int NEQINGR = 0;
  FArray<FText<19>, Dim<1, 232>> TYPEINC;  // 1 heading, u + 1 unknown u, NINC + 2 heading
  // The system: row being written and the row labels.
  int NEQ = 0;
  FArray<FText<25>, Dim<1, 230>> TYPEEQ;
  // The first table limit that the last set-up met (empty when none): the analysis is
  // refused with it, since the tables would not describe the mechanism.
  FText<120> LIMITE;
};

inline Incognite INCOGNITE;

// Counts the set-ups of these tables (each set-up routine, a reset, the start of a run):
// the assembly finds the shape of its rows once for each count.
inline unsigned CIN_IMPOSTAZIONE = 0;

inline void RESET_INCOGNITE() {
  static const Incognite start{};
  INCOGNITE = start;
  ++CIN_IMPOSTAZIONE;
}

// Records the first limit met by a set-up routine.
void CIN_LIMITE(const char* TESTO);
