#pragma once
// Steps shared by the entry dialogues of new actions on the current level.
#include <string>
#include <string_view>

namespace ingresso {

std::string z(std::string_view s);
// A new entry of KIND appended as entry N; false (and the limit box shown, nothing
// changed) when the level already holds 20.
bool nuova_voce(int KIND, int& N);
// A node picked under the heading (mode 1 first, 2 second, 3 the node) and circled in
// COLORE; false on Escape.
bool nodo(std::string_view TITOLO, int MODO, int& N, int COLORE = 7);
// Two nodes, the second asked again while it is the first.
bool due_nodi(std::string_view T1, std::string_view T2, int& N1, int& N2);
// A link picked and marked (as an arrow when FRECCIA); false on Escape.
bool asta(std::string_view TITOLO, int MODO, int& K, bool FRECCIA);
// A value asked with V as its default; a cancelled question gives V back.
float reale(std::string_view PROMPT, std::string_view UNITA, float V);
int intero(std::string_view PROMPT, std::string_view UNITA, int V);
// The view keys of the entry menus: W switches the actions' display, K lists the
// actions, Z zooms.
void tasto_vista(char c);

}  // namespace ingresso

namespace ingresso {

// Abandons entry N of a table-driven action: the tables it loaded are emptied,
// NUM_TAB goes back to NT0 and the entry is dropped.
void abbandona(int N, int NT0);
// The two evaluation modes written into the tables of columns 4 and 5 of entry N;
// false on Escape.
bool modi(int N);

}  // namespace ingresso
