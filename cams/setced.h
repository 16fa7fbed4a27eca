#pragma once
// The follower dialog 167 "Parametri Cedente" and the contact dialog 168 "Materiali a
// Contatto".
#include <array>
#include <string>

#include "platform/dialog.h"

// Runs dialog 167: 1 Profila, 2 Conferma, 0 otherwise.
void SET_CEDENTE(int& RISPOSTA);
// Reads and checks dialog 167; ERR 0 when valid.
void GET_INPUT_CEDENTE(platform::Dialog& D, int& KIND, std::array<float, 5>& VAL, bool& ORARIO,
                       float& ROT, std::string& COMMENTO, int& ERR);
// Reads and checks dialog 168; ERR 0 when valid.
void GET_INPUT_MATERIALI(platform::Dialog& D, float& W, float& ECAM, float& ECED, float& MCAM,
                         float& MCED, float& PLIM, int& ERR);
// Callbacks.
void SET_INPUT_CEDENTE(platform::Dialog& D, int ID);
void SAVE_LOAD_CEDENTE(platform::Dialog& D, int ID);
void SET_MATERIALI(platform::Dialog& D, int ID);
void SET_CEDENTE_OK(platform::Dialog& D, int ID);
void MOVE(platform::Dialog& D, int ID);
void SET_COMBO(platform::Dialog& D, int ID);
void SET_MATERIALI_OK(platform::Dialog& D, int ID);
// Steps 2 to 6 of SET_CEDENTE on a dialog already loaded, the edits of dialog 168 from
// the store, and one checked number of a control.
void SET_INPUT_CEDENTE_INI(platform::Dialog& D);
void SET_INPUT_MATERIALI(platform::Dialog& D);
void GETNUMBER(platform::Dialog& D, int ID, int COD, float& V, int& ERR);
