#pragma once
// Value dialogs: one real, one integer or one short text asked in dialog 174. The
// prompt may span several lines; the dialog grows to fit it. The edit field is
// checked at every change: while it does not hold a number of the asked kind the
// error field says so and OK is disabled. RESET puts the value of the start back.
#include <span>
#include <string_view>

namespace platform {
class Dialog;
}

inline constexpr int ID_PROMPT = 1352, ID_VALORE = 1353, ID_ERRORE = 1354, ID_RESET = 1355;

// VALORE in and out; ANNULLATO true when the user cancelled (VALORE then unchanged).
// X, Y and the further integers are accepted for the callers' sake and not used.
void ASKREAL(float X, float Y, std::string_view PROMPT, std::string_view UNITA, float& VALORE, int A1, int A2,
             bool& ANNULLATO, int A3 = 0, int A4 = 0, int A5 = 0);
void ASKINT(float X, float Y, std::string_view PROMPT, std::string_view UNITA, int& VALORE, int A1,
            bool& ANNULLATO, int A2 = 0, int A3 = 0, int A4 = 0);
// TESTO in and out (the whole field): only its first NCAR characters take the answer,
// and its last character is a NUL afterwards. Cancel puts the start text back.
void ASKSTR(float X, float Y, std::string_view PROMPT, std::span<char> TESTO, int NCAR, int A1 = 0, int A2 = 0,
            int A3 = 0);

// The engine. KIND 0 real (RVALUE), 1 integer (IVALUE), 2 text (DEF_VAL_STR, 256
// characters). ANNULLATO := 1 on cancel, 0 on OK.
void NEW_ASK_VALUE(std::string_view PROMPT, std::string_view UNITA, float& RVALUE, int& IVALUE,
                   std::span<char> DEF_VAL_STR, int& ANNULLATO, int KIND);
// N := position of the last non-blank character (a NUL is not a blank); the first
// NUL of STRINGA, if any, becomes a blank.
void LEN_0(std::span<char> STRINGA, int& N);
// Layout of dialog 174 when it is created, for the prompt held in MENU_STRING.
void SET_WIN_LAYOUT(platform::Dialog& D);
// Checks of the edit field (ID_VALORE changed, or ID_RESET pressed).
void UPDATE_VALUE_REAL(platform::Dialog& D, int ID);
void UPDATE_INT(platform::Dialog& D, int ID);
void UPDATE_VALUE_STR(platform::Dialog& D, int ID);

// One value read from a text in free form, as a list-directed read takes the first
// item: false when the text holds no value of the kind (empty, or not a number). A
// null item (a leading comma or slash) reads nothing and leaves V as it was.
bool LEGGI_REALE(std::string_view TESTO, float& V);
bool LEGGI_INTERO(std::string_view TESTO, int& V);
