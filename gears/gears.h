#pragma once
// Gears of the mechanism levels: per level a doubly linked list of gear records, each
// owning a doubly linked chain of element records (a wheel on a link, 'R', or a rack
// on a carriage or slider, 'C'). Each gear is one linear relation K1 q1 + ... + Kn qn
// = 0 between the displacements of its elements, one constraint row of the kinematic
// system.
#include "platform/ftable.h"

inline constexpr int MAX_INGR = 30;      // gears per level
inline constexpr int MAX_RDP = 30;       // elements per gear
inline constexpr int COL_MATINGR = 271;  // 230 unknowns, 40 drivers, the right-hand side
// 2 pi as a 4-byte real: the wheel radius from teeth and pitch.
inline constexpr double DUE_PI_INGR = 6.2831854820251465;

struct REC_RDP {
  REC_RDP* SUCC = nullptr;
  REC_RDP* PREC = nullptr;
  int NUMRDP = 0;
  int NODO1 = 0;  // wheel: the link's second node e; rack: the carriage or slider
  int NODO2 = 0;  // wheel: e - 1; rack: the reference node of the slide
  double K = 0.0;
  char TIPO = 'R';
};

struct REC_INGR {
  int NUMERO = 0;
  int TIPO = 0;    // 1..6
  int SCELTA = 0;  // kind 3: 1 radius, 2 teeth and pitch
  FArray<double, Dim<1, 3>> KK{};  // the values the user typed
  FArray<int, Dim<1, 4>> NN{};     // element nodes 1..3, last second node
  REC_INGR* SUCC = nullptr;
  REC_INGR* PREC = nullptr;
  REC_RDP* PRIMO_RDP = nullptr;
  REC_RDP* ULTIMO_RDP = nullptr;
};

inline FArray<int, Dim<1, 4>> NINGR;     // gears per level, 0..30
inline FArray<int, Dim<1, 4>> NINGROLD;  // NINGR kept across the level extension
inline FArray<REC_INGR*, Dim<1, 4>> VETT_INGR{};
inline FArray<REC_INGR*, Dim<1, 4>> VETT_LAST{};
// The list being worked on: its head and its last record.
inline REC_INGR* INGR_TESTA = nullptr;
inline REC_INGR* INGR_CODA = nullptr;

struct Datiingr {
  // Row r: gear r; column c <= N the unknown c, N + k driver k.
  FArray<double, Dim<1, 30>, Dim<1, COL_MATINGR>> MATINGR;
  // The kinematic system with its gear rows, kept for the gear printout.
  FArray<double, Dim<1, 230>, Dim<1, 231>> JACINGR;
  // Search results of TROVA_INGR.
  FArray<int, Dim<1, 30>> N_INGR;
  FArray<int, Dim<1, 30>> TYPO;
  FArray<char, Dim<1, 30>> TIPOINGR;
  int NODO_RIF_INGR = 0;
  // Entry tables of the element selection.
  FArray<int, Dim<1, 30>, Dim<1, 2>> KPUNTEX;
  FArray<int, Dim<1, 30>, Dim<1, 2>> ESTREMI_INGR;
  FArray<char, Dim<1, 30>> TIPOELEM;
  FArray<double, Dim<1, 30>> PARAM;
  // Label positions of the last drawing of the current level.
  FArray<float, Dim<1, 30>, Dim<1, 2>> POS_INGR;
  int SCELTA_INGR = 0;
  bool MODIFICA_INGR = false;
};
inline Datiingr DATIINGR;

// List upkeep.
// Adds element R (1 starts a new gear) of a gear of kind TIPO to the current level.
void IN_INGRANAGGI(int NODO1, int NODO2, double KCOEF, double VAL, int R, const FArray<char, Dim<1, 30>>& TIPOELEM,
                   int TIPO);
// Gears of the current level with an element at NODE, in ascending order, 0 after.
void TROVA_INGR(int NODE, FArray<int, Dim<1, 30>>& LIST, bool& FOUND);
// Deletes the gears NUMINGR (ascending, 0 after the last) of level LIV.
void ERASE_INGR(FArray<int, Dim<1, 30>>& NUMINGR, int LIV);
// Deletes every gear of level LIV.
void ERASE_TUTTI_INGR(int LIV);
// Deep copy of level DA's gears into the empty level A.
void COPIA_STRUTTURA(int DA, int A);
// Copies the element chain of SORG into DEST.
void COPIA_LISTA(const REC_INGR* SORG, REC_INGR* DEST);
// The gear of the current level numbered N, or null.
REC_INGR* GEAR_NUMERO(int N);

// Rows of the kinematic system.
// Highest unknown number in KVETT (0 without vectors).
void FIND_NVAR(int& N);
// MATINGR for the NRIGHE gears of the current level, copied (columns 1..NCOL) into
// the gear rows of JAC. Gives the number of the first gear with an element that has
// no column (its row is left out), 0 when every element has one.
int COMPILA_MATRIX(int NRIGHE, int NCOL);
// Before an analysis: false, with the message, when a gear of the current level has
// an element that no vector of the model moves.
bool INGR_RIGHE_VALIDE();

// The gear lists and counts of the four levels as a deep copy of their own: copying
// a holder copies the lists, destroying it frees them.
class CopiaIngr {
 public:
  CopiaIngr() = default;
  CopiaIngr(const CopiaIngr& o);
  CopiaIngr& operator=(const CopiaIngr& o);
  ~CopiaIngr();
  void prendi();        // takes a copy of the current lists
  void rimetti() const;  // replaces the current lists by a copy of the held ones

 private:
  void libera();
  FArray<REC_INGR*, Dim<1, 4>> testa_{};
  FArray<int, Dim<1, 4>> num_{};
};

// Frees every gear of every level and clears the gear tables.
void RESET_GEARS();
