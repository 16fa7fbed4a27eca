#pragma once
// Follower files "*.cam": a text file read back by columns, with the follower tuple,
// the sense, the cutter and the contact materials; "-ultimo-.cam" keeps the last
// follower profiled.
#include <span>
#include <string>
#include <string_view>

// True when V can be written in a geometry field of the follower file (F8.3, from
// -999.999 to 9999.999) and read back.
bool CAMPO_CEDENTE_OK(float V);
// Writes the follower file FILE; OK true when written in full. A follower kind outside
// 1..4, a geometry value outside its field or a material value that is not a number
// is refused with a message and writes nothing.
void M_SALGEO(bool& OK, std::string_view FILE, std::string_view NOME, std::string_view DATA,
              std::string_view ORA, std::string_view COMMENTO, float VERSO, int KIND, float R,
              float T, float AT, float E, float ANG, float RFRESA);
// Reads FILE; KINDOK false when its kind does not fit the driver (ROT: rotary). OK
// false for a file that cannot be read, a kind outside 1..4, a value outside its field;
// every argument (and the materials in use) is then left as it was.
void M_FILGEO(bool ROT, bool& KINDOK, bool& OK, std::string_view FILE, std::string& DATA,
              std::string& ORA, std::string& COMMENTO, float& VERSO, int& KIND, int& P1, int& P2,
              int& P3, float& R, float& T, float& AT, float& E, float& ANG, float& RFRESA);
// The Salva and Carica file commands of the follower dialog.
void SAVE_FILE_CEDENTE(bool& OK, bool ROT, std::string_view COMMENTO, int KIND, float R, float T,
                       float AT, float E, float ANG, float VERSO, float RFRESA);
void LOAD_FILE_CEDENTE(bool& OK, bool ROT, std::string& COMMENTO, int& KIND, float& R, float& T,
                       float& AT, float& E, float& ANG, float& VERSO, float& RFRESA);
// The current date (dd-mmm-yy) and time (hh:mm:ss) into DATA_CED and ORA_CED.
void DATA_ORA_CED();

// The follower step of the cam command: runs dialog 167 with the store's follower and
// gives back its tuple; OK true only for Profila with a follower kind, which is also
// kept in "-ultimo-.cam".
void DEF_CED_NEW(bool ROT, int& KIND, float& R, float& T, float& AT, float& E, float& ANG, float& VERSO,
                 float& RFRESA, float TA, bool& OK);
// DEF_CED_NEW without the title and the copy "-ultimo-.cam", giving the comment back.
void INP_CED(bool ROT, int& KIND, float& R, float& T, float& AT, float& E, float& ANG, float& VERSO,
             float& RFRESA, float TA, std::string& COMMENTO, bool& OK);
