#pragma once
// Messages and yes/no questions. Answers come back as one letter:
// "Y" yes, "N" no, "C" cancel.
#include <string_view>

namespace platform {
class Dialog;
}

inline constexpr std::string_view CAPTION_QUESTION = "Messaggio Varlo";

void MESSAGGIO(std::string_view TESTO);
void ERRORE(std::string_view TESTO);
void MESSAG_HELP(std::string_view TITOLO, std::string_view TESTO);
void MESSAGGIOYN(std::string_view TESTO, char& CMD);
void MESSAGGIONY(std::string_view TESTO, char& CMD);
void ASKOK(float X, float Y, std::string_view TESTO, char& CMD, int A1 = 0, int A2 = 0, int A3 = 0);
void MESSAGGIOYNC(std::string_view TESTO, char& CMD);
void MESSAGGIOOKC(std::string_view TESTO, char& CMD);
// Yes/no question in dialog 175, sized to the text: "Y" on OK, "N" otherwise.
void SUBASKYN(std::string_view TESTO, char& CMD);
// Layout of dialog 175 when it is created, for the text in MENU_STRING.
void MOVE_DLG(platform::Dialog& D);
