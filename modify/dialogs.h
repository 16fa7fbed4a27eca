#pragma once
// The three value dialogs of the node moves. None changes the mechanism: each returns
// the edited values and CANCEL (0 after OK, 1 otherwise; the values then unchanged).
#include <string_view>

namespace platform {
class Dialog;
}

// Dialog 179: two coordinates X, Y of a node, each with its change from the start.
void MOD_X(std::string_view PROMPT, std::string_view PROMPT_X, std::string_view PROMPT_Y, float& X, float& Y,
           int& CANCEL);
// Dialog 177: the length of a link and its elongation.
void MOD_LUNG(std::string_view TITOLO, float& LUNG, float& DL, int& CANCEL, int NCAR);
// Dialog 176: distance (mm) and angle (degrees) of NODE from POLE (0: a free point).
void MOD_COORD_POLARI(int NODE, int POLE, float& DIST, float& ANG, int& CANCEL);

// The change handlers, by the control that changed or was pressed.
void MOD_VALUE_X_Y(platform::Dialog& D, int ID);
void INSERT_L_DL(platform::Dialog& D, int ID);
void INSERT_L(platform::Dialog& D, int ID);
void INSERT_ANG(platform::Dialog& D, int ID);

inline constexpr const char* MSG_NUMERO = "IMMETTERE UN NUMERO";
inline constexpr const char* MSG_NUMERO_NON_ZERO = "IMMETTERE UN NUMERO<>0";
