#pragma once
// The 16 screen colours behind the colour indices 0..15: the built-in set, the user's
// set kept in "color.cfg" in the program directory (read at start, written at the end
// of the run), and the colour dialog of the menu bar. Colours are 0x00BBGGRR; entry i
// (1..16) stands for colour index i - 1.
#include <cstdint>
#include <string_view>

#include "platform/ftable.h"

using Tavolozza = FArray<int32_t, Dim<1, 16>>;

struct VarloColor {
  Tavolozza VARLOPALETTE;     // current palette, what the screen shows
  Tavolozza DEFAULT_PALETTE;  // built-in palette
  Tavolozza DEFAULT_CUSTOM;   // built-in custom colours of the colour chooser
  Tavolozza CUSTOM_COLORS;    // the chooser's custom colours, kept for the run
  Tavolozza TMPPALETTE;       // working copies while the dialog is open
  Tavolozza TMPCUSTOM;
  int32_t TMPINDEX = 0;  // entry last chosen in the dialog's list, 0 before any
};
inline VarloColor VARLOCOLOR;
void reset_palette();  // built-in colours everywhere, TMPINDEX 0 (tests)

// Built-in colour of index 0..15 and the names of the dialog's entries.
int32_t COLORE_DEFAULT(int INDICE);
std::string_view NOME_COLORE(int INDICE);        // full name, shown when the dialog opens
std::string_view NOME_COLORE_BREVE(int INDICE);  // short name, after the default button

inline constexpr int DLG_COLORI = 106;
enum : int {
  IDC_DEFAULT_COLORI = 1003, IDC_MODIFICA = 1004, IDC_LISTA_COLORI = 1005, IDC_TESTO_COLORI = 1006,
  IDC_CAMPIONE = 1014,
};

void LOADMYCOLORS();
void SAVEMYCOLORS();
void REMAP_MYPALETTE();
void DEFAULTPALETTE();
void DODIALOGCOLOR();
