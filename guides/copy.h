#pragma once
// Deep copies of guides, and a saved copy of every level's guide lists.
#include "guides/guide.h"

// Input and output of COPIA_GUIDA: the first guide to copy, the first copy.
inline REC_GUIDA* GUIDA_SORGENTE = nullptr;
inline REC_GUIDA* GUIDA_COPIA = nullptr;

// Copies GUIDA_SORGENTE and, with TUTTE, every guide after it along SUCC, into new
// records sharing nothing with the source (rings stay rings). The copy is in no list
// and no count changes. On return GUIDA_COPIA is the first copy, GUIDA_CORR the last,
// GUIDA_ULTIMA the one before the last, TRATTO_CORR the last segment copied.
void COPIA_GUIDA(bool TUTTE);

// The guide lists and counts of the four levels, held as a deep copy of their own:
// copying a holder copies the lists, destroying it frees them.
class CopiaGuide {
 public:
  CopiaGuide() = default;
  CopiaGuide(const CopiaGuide& o);
  CopiaGuide& operator=(const CopiaGuide& o);
  ~CopiaGuide();
  // Takes a copy of the current lists.
  void prendi();
  // Replaces the current lists by a copy of the held ones (the held ones stay).
  void rimetti() const;

 private:
  void libera();
  FArray<REC_GUIDA*, Dim<1, 4>> testa_{};
  FArray<int, Dim<1, 4>> num_{};
  FArray<int, Dim<1, 100>, Dim<1, 4>> curve_{};
};

// Erases every guide of the current level's list (the level's counts go to 0).
void SVUOTA_GUIDE_LIVELLO();
