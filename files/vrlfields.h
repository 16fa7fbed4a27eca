#pragma once
// What the mechanism text file can hold, and its number forms. Every reader of a
// mechanism (the text file, the binary image, the transfer file) refuses what these
// checks refuse, and every writer checks the same before it writes, so what is loaded
// can always be saved and read back.
#include <span>
#include <string>
#include <string_view>

// A free-form real right-aligned in 15 columns, appended to LINE as the free-form
// lines do: seven significant digits, or up to nine when fewer would not read back
// as the same 4-byte value.
void VRL_LISTA(std::string& line, float x);
// A free-form integer right-aligned in 12 columns, appended to LINE.
void VRL_LISTA(std::string& line, int v);

// A text field as the text files hold it: up to its first NUL, blank-padded to its
// length; other control characters (DEL among them) become blanks, so the field stays
// on its line and shows as written.
std::string VRL_TESTO(std::string_view s);
// A law-file name into NAME as the text file gives it back: VRL_TESTO's text without
// its leading blanks. Every mechanism reader holds the name so.
void VRL_NOME_LEGGE(std::string_view s, std::span<char> NAME);

// True when V fits an integer field of W characters.
bool VRL_INTERO_IN_CAMPO(long long v, int w);

// The first section of the main body whose values the file cannot hold, by the
// number of the reader's message (" errore LETTURA FILE .VRL  --> 6000 "): a real
// that is not finite, an integer wider than its field or outside its table's range.
// 0 when every value can be written and reads back the same. With MASSE the masses,
// forces and tables of the present levels are checked too. Codes 1105 (tables) and
// 1107 (force count) have their own messages.
int VRL_NON_SCRIVIBILE(bool MASSE);
// The reader's message for a code of VRL_NON_SCRIVIBILE.
std::string VRL_MSG_LETTURA(int code);
// The writer's: the file is not written.
std::string VRL_MSG_SCRITTURA(int code);

// True when the working area XMIN, XMAX, YMIN, YMAX of a file can be shown and
// written again: finite, its sides well within the range of a 4-byte real.
bool VRL_AREA_AMMESSA(const float area[4]);
// Shows the working area widened to the viewport's aspect, as a window that a new
// widening leaves as it is, so that writing it and reading it back gives the same.
void VRL_AREA(const float area[4]);
