#pragma once
// Node and link picks with the graphic cursor on the current level. Each repeats a
// pick until the point hits what it asks for; Escape leaves without a result. CH is
// the key that ended the last pick. WHICH chooses the prompt: nodes 1 " puntare il
// primo nodo ", 2 " puntare il secondo nodo ", other " puntare il nodo "; links 1
// " puntare la prima asta ", 2 " puntare la seconda asta ", -1 " P> puntare l'asta "
// (where Z also leaves, with LINK 0), other " puntare l'asta ". EXTRA goes in front
// of the prompt.
#include <cstdint>
#include <string_view>

// NODE: the chain head of the node picked; unchanged on Escape.
void PUNT_N(int& NODE, char& CH, int32_t WHICH);
void PUNT_N_DUE(int& NODE, char& CH, int32_t WHICH, std::string_view EXTRA);
// LINK: the number of the link picked in the link list; 0 on Escape (and on Z with
// WHICH -1).
void PUNT_E(int& LINK, char& CH, int32_t WHICH);
void PUNT_E_DUE(int& LINK, char& CH, int32_t WHICH, std::string_view EXTRA);
// Two links or carriages for the angle query: SHARED their common node (chain head)
// or 0, END1 and END2 their other ends. RESULT true when the user left with W or
// Escape (the outputs then unchanged).
void ASTE(bool& RESULT, int& SHARED, int& END1, int& END2);
