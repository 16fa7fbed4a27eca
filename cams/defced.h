#pragma once
// The follower and contact settings of the cam module: one instance for the run,
// read and written through the accessors below. Also the six material buttons that
// the materials file "varlo.mtr" fills at start-up.
#include <span>
#include <string>
#include <string_view>

#include "platform/ftable.h"
#include "platform/ftext.h"

// One material pair of the materials file.
struct MaterialeButt {
  FText<80> NOME{std::string(80, '\0')};
  float E_CAM = 0, E_CED = 0, M_CAM = 0, M_CED = 0, P_LIM = 0;
};

struct Defced {
  int TIPO_CEDENTE = 0;       // 0 none, 1 translating roller, 2 translating flat, 3 rocking roller, 4 rocking flat
  bool TIPO_MOVENTE = false;  // the profiled driver is rotary: the follower rocks
  float VERSO_ROTAZ = 0;      // +1 clockwise, any other value anticlockwise
  float RAGGIOROTELLA = 0, T_PUNTERIA = 0, T_BILANCIERE = 0, AT = 0, ECCENTRICITA = 0, AP = 0,
        AB = 0, LUNG_BILANCIERE = 0, DISASSAMENTO = 0;
  float RAGGIOFRESA = 0, LARGHEZZA_CONTATTO = 0;
  float E_CAM = 0, E_CED = 0, M_CAM = 0, M_CED = 0, PRESSLIMITE = 0;
  float ANGROT = 0, TA = 0, OMEGA = 0;
  FText<256> COMMENT{std::string(256, '\0')};
  FText<9> DATA_CED{std::string(9, '\0')};
  FText<8> ORA_CED{std::string(8, '\0')};
  FText<80> NOMEFILE_CED{std::string(80, '\0')};
  FArray<MaterialeButt, Dim<1, 6>> MATERIALI;
  int NUM_BUTT = 0, DEFAULT_BUTT = 0, CUR_BUTT = 0;
};
inline Defced DEFCED;

void SET_TIPO_CEDENTE(int KIND);
int GET_TIPO_CEDENTE();
bool IS_ROTELLA();
bool IS_PIATTELLO();
bool IS_PUNTERIA();
bool IS_BILANCIERE();
void SET_TIPO_MOVENTE(bool ROT);
bool GET_TIPO_MOVENTE();
void SET_VERSO_ROTAZ(bool ORARIO);
bool IS_ORARIA();
// The inputs of the follower dialog per kind, in dialog order (the roller as diameter).
void SET_INPUTDATI_CEDENTE(int KIND, std::span<const float> VAL);
void GET_INPUTDATI_CEDENTE(int KIND, int& N, std::span<float> VAL);
void GET_INPUTLIMITI_CEDENTE(int KIND, int& N, std::span<int> COD);
void GET_INPUTSTRING_CEDENTE(int KIND, int& N, std::span<FText<50>> LAB);
// The follower as seven uniform values (kind, R, T, AT, E, ANG, VERSO).
void GET_OLD_COMMON(int KIND, float& R, float& T, float& AT, float& E, float& ANG, float& VERSO);
void SET_NEW_COMMON(int KIND, float R, float T, float AT, float E, float ANG, float VERSO);
// 0/1 coefficients: translating, flat face, rocker.
void GET_COEFF_P(int& P1, int& P2, int& P3);
void GET_RAGGIOROTELLA(float& R);
void SET_RAGGIOFRESA(float R);
void GET_RAGGIOFRESA(float& R);
void SET_LARGHEZZA_CONTATTO(float W);
void GET_LARGHEZZA_CONTATTO(float& W);
void SET_MATERIALI_CEDCAM(float ECAM, float ECED, float MCAM, float MCED);
void GET_MATERIALI_CEDCAM(float& ECAM, float& ECED, float& MCAM, float& MCED);
void SET_PRESSLIMITE(float P);
void GET_PRESSLIMITE(float& P);
void SET_ANGROT(float A);
void GET_ANGROT(float& A);
void SET_TA(float T);
void GET_TA(float& T);
void SET_OMEGA(float W);
void GET_OMEGA(float& W);
void SET_COMMENT(std::string_view TEXT);
void GET_COMMENT(std::span<char> TEXT);

// Materials file and buttons. A file holding a value beyond a 4-byte real is refused
// with a message and leaves the buttons as they were.
void LOADFILEMATERIALI();
void SET_MATERIALI_DEFAULT();
void GET_BUTT_NAME(int I, std::span<char> NAME);
void COMDECODE(int U, std::string_view LINE);
void SET_BUTT_VAL(int I, std::string_view KEY, float V);
void SETBUTT_MATERIALICONTATTO(int I, const MaterialeButt& REC);
void GETBUTT_MATERIALICONTATTO(int I, MaterialeButt& REC);
void SET_BUTT_NAME(int I, std::string_view NAME);
void INITALLBUTT_MATERIALICONTATTO();
