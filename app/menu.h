#pragma once
// Text menus and command pop-ups. A text menu is a framed box drawn in the top-left
// corner of the drawing area with a menu text (lines separated by line feeds, ended by
// a NUL); it waits for one key and puts back what was under it. The same command list
// goes on the menu bar as a pop-up, whose picks arrive as the command's letter.
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// State of the command pop-up, shared with the frame's procedure (window thread).
struct MyMenu {
  static constexpr int PRIMO_ID = 600;  // items get PRIMO_ID + 1, PRIMO_ID + 2, ...
  std::atomic<int> POSIZIONE{-1};       // place on the menu bar, -1 while none is shown
  std::atomic<int> ULTIMO_ID{0};        // highest id of the pop-up shown
};
inline MyMenu MYMENU;

// State of the text box (one box at a time).
struct BoxState {
  std::atomic<bool> SALVATO{false};  // the screen under the box is held
  std::atomic<int16_t> X{0}, Y{0};   // its top-left corner, pixels
};
inline BoxState MENUBOX;

void reset_menus();  // no pop-up, no box (tests, start-up)

// X, Y: screen fractions, origin bottom-left. NOWAIT != 0 draws only. LETTO gets the
// key upper-cased, or the scan code of an extended key (F1..F3 toggle the display).
void MENU(float X, float Y, std::string_view TESTO, char& LETTO, int NOWAIT, int CTESTO, int CBORDO, int CFONDO);
void MENU_OFF();
// The screen held under the box shown is dropped, not put back (the screen was cleared);
// RIDISEGNA_BOX then draws that box again over what is there now, holding that beneath it.
void LASCIA_SOTTO_BOX();
void RIDISEGNA_BOX();
void MENU_DUMMY(float X, float Y, std::string_view TESTO, int CTESTO, int CBORDO, int CFONDO);
void COMANDO(std::string_view TESTO, char& CMD);
void PROMPT(std::string_view TESTO, char& CMD);
void PROMPT2(std::string_view TESTO);
void PROMPT2_DUMMY(std::string_view TESTO);

// A menu text from its lines: joined by line feeds, ended by a NUL.
std::string TESTO_MENU(std::span<const char* const> RIGHE);

void MENUCOM(std::string_view TITOLO, std::string_view TESTO);
void MENUCOM_OFF();
// Takes the first line out of BUFFER into RIGA (ended by a NUL) with its command letter.
void GET_STRINGA(std::span<char> BUFFER, std::span<char> RIGA, char& C);
void GET_FIRST_CHAR(char& C, std::string_view TESTO);

// Items 2, 3 and 4 of the first menu of the bar: colours, background bitmap, scaling.
void ENABLEMENUCOLORS();
void DISABLEMENUCOLORS();
void ENABLEMENUBITMAP();
void DISABLEMENUBITMAP();
void ENABLEMENUSCALEBITMAP();
void DISABLEMENUSCALEBITMAP();
