/*
 * Keeps the follower and contact settings in the one shared DEFCED and translates them between
 * three views: the stored fields, the dialog's list of inputs and the seven uniform values used by
 * the calculations and drawings. The follower kind decides which fields a view covers. The
 * conversion functions take the kind as an argument and neither read nor change the stored one, so
 * a caller switching follower must also call SET_TIPO_CEDENTE.
 */
#include "cams/defced.h"

#include <algorithm>
#include <cstring>

namespace {

Defced& S = DEFCED;

// The loops over dialog inputs are bounded by this count, so it must agree with the field, limit
// and label tables. An unknown kind gives 0, which also keeps it from reaching the default case of
// input_field.
int n_inputs(int k) {
  switch (k) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 5;
    case 4: return 4;
    default: return 0;
  }
}

// The fields of each kind's inputs in dialog order; the roller is stored as a radius.
float* input_field(int k, int i) {
  // Kinds share fields: AT belongs to all four, T_PUNTERIA to 1 and 2, T_BILANCIERE to 3 and 4.
  // Setting one kind's inputs therefore alters what another kind shows.
  static float* const T1[] = {&S.RAGGIOROTELLA, &S.T_PUNTERIA, &S.AT, &S.ECCENTRICITA};
  static float* const T2[] = {&S.AP, &S.T_PUNTERIA, &S.AT};
  static float* const T3[] = {&S.RAGGIOROTELLA, &S.T_BILANCIERE, &S.AT, &S.AB, &S.LUNG_BILANCIERE};
  static float* const T4[] = {&S.DISASSAMENTO, &S.T_BILANCIERE, &S.AT, &S.AB};
  switch (k) {
    case 1: return T1[i];
    case 2: return T2[i];
    case 3: return T3[i];
    default: return T4[i];
  }
}

// The dialog works with the roller's diameter: 20 entered is stored as 10 and given back as 20.
// The first input of kind 4 is an offset and is not halved.
bool is_diameter(int k, int i) { return (k == 1 || k == 3) && i == 0; }

}  // namespace

void SET_TIPO_CEDENTE(int KIND) { S.TIPO_CEDENTE = KIND; }
int GET_TIPO_CEDENTE() { return S.TIPO_CEDENTE; }
bool IS_ROTELLA() { return S.TIPO_CEDENTE == 1 || S.TIPO_CEDENTE == 3; }
bool IS_PIATTELLO() { return S.TIPO_CEDENTE == 2 || S.TIPO_CEDENTE == 4; }
bool IS_PUNTERIA() { return S.TIPO_CEDENTE == 1 || S.TIPO_CEDENTE == 2; }
bool IS_BILANCIERE() { return S.TIPO_CEDENTE == 3 || S.TIPO_CEDENTE == 4; }
void SET_TIPO_MOVENTE(bool ROT) { S.TIPO_MOVENTE = ROT; }
bool GET_TIPO_MOVENTE() { return S.TIPO_MOVENTE; }
void SET_VERSO_ROTAZ(bool ORARIO) { S.VERSO_ROTAZ = ORARIO ? 1.0f : -1.0f; }
// The exact comparison works because the setter stores exactly 1 or -1. SET_NEW_COMMON stores its
// value as given, so 0.5 from there counts as anticlockwise.
bool IS_ORARIA() { return S.VERSO_ROTAZ == 1.0f; }

void SET_INPUTDATI_CEDENTE(int KIND, std::span<const float> VAL) {
  // A span shorter than the kind's list sets just the first inputs; the remaining fields keep
  // their values.
  const int n = std::min<int>(n_inputs(KIND), int(VAL.size()));
  for (int i = 0; i < n; ++i) *input_field(KIND, i) = is_diameter(KIND, i) ? VAL[i] / 2 : VAL[i];
}

void GET_INPUTDATI_CEDENTE(int KIND, int& N, std::span<float> VAL) {
  // N is the kind's full count even when VAL has room for fewer.
  N = n_inputs(KIND);
  for (int i = 0; i < N && i < int(VAL.size()); ++i) {
    const float v = *input_field(KIND, i);
    VAL[i] = is_diameter(KIND, i) ? 2 * v : v;
  }
}

void GET_INPUTLIMITI_CEDENTE(int KIND, int& N, std::span<int> COD) {
  static const int C1[] = {-1, 1, -1, -1}, C2[] = {-1, 1, -1}, C3[] = {-1, 1, -1, -1, 1};
  N = n_inputs(KIND);
  // Kind 4 uses C1 too, as its four inputs carry the same codes: 1 for the frame length T, -1 for
  // the others. In C3 the arm length has 1 as well.
  const int* c = KIND == 2 ? C2 : KIND == 3 ? C3 : C1;
  for (int i = 0; i < N && i < int(COD.size()); ++i) COD[i] = c[i];
}

void GET_INPUTSTRING_CEDENTE(int KIND, int& N, std::span<FText<50>> LAB) {
  static const char* const L1[] = {"D: diametro della rotella [mm]", "T: lunghezza (iniziale) telaio [mm]",
                                   "AT: angolo telaio [gradi]", "E: eccenticita` [mm]"};
  static const char* const L2[] = {"AP: inclinazione del piattello [gradi]",
                                   "T: lunghezza (iniziale) telaio [mm]", "AT: angolo telaio [gradi]"};
  static const char* const L3[] = {"D: diametro della rotella [mm]", "T: lunghezza telaio  [mm]",
                                   "AT: angolo telaio [gradi]",
                                   "AB: angolo (iniziale) bilanciere [gradi]",
                                   "B: lunghezza bilanciere [mm]"};
  static const char* const L4[] = {"D: disassamento piattello [mm]", "T: lunghezza telaio  [mm]",
                                   "AT: angolo telaio [gradi]",
                                   "AB: angolo (iniziale) bilanciere [gradi]"};
  const int n = n_inputs(KIND);
  // For an unknown kind N is left untouched, unlike in the two getters above, so the caller should
  // give it a value first.
  if (n == 0) return;
  N = n;
  const char* const* l = KIND == 1 ? L1 : KIND == 2 ? L2 : KIND == 3 ? L3 : L4;
  for (int i = 0; i < n && i < int(LAB.size()); ++i) LAB[i] = std::string(l[i]) + '\0';
}

void GET_OLD_COMMON(int KIND, float& R, float& T, float& AT, float& E, float& ANG, float& VERSO) {
  // Clearing first makes a value that the kind does not have read as 0, such as R and E for kind
  // 2.
  R = T = AT = E = ANG = 0;
  switch (KIND) {
    // ANG is derived here, not stored: AT = 30 gives 120, the direction square to the sliding
    // axis.
    case 1: R = S.RAGGIOROTELLA; T = S.T_PUNTERIA; AT = S.AT; E = S.ECCENTRICITA; ANG = S.AT + 90; break;
    case 2: T = S.T_PUNTERIA; AT = S.AT; ANG = S.AP; break;
    case 3: R = S.RAGGIOROTELLA; T = S.T_BILANCIERE; AT = S.AT; E = S.LUNG_BILANCIERE; ANG = S.AB; break;
    case 4: R = S.DISASSAMENTO; T = S.T_BILANCIERE; AT = S.AT; ANG = S.AB; break;
    default: break;
  }
  VERSO = S.VERSO_ROTAZ == 1.0f ? 1.0f : -1.0f;
}

// The reverse of GET_OLD_COMMON, with R as a radius. Values without a field are ignored: ANG for
// kind 1, R and E for kind 2, E for kind 4. An unknown kind still changes the direction of
// rotation.
void SET_NEW_COMMON(int KIND, float R, float T, float AT, float E, float ANG, float VERSO) {
  S.VERSO_ROTAZ = VERSO;
  switch (KIND) {
    case 1: S.RAGGIOROTELLA = R; S.T_PUNTERIA = T; S.AT = AT; S.ECCENTRICITA = E; break;
    case 2: S.AP = ANG; S.T_PUNTERIA = T; S.AT = AT; break;
    case 3: S.RAGGIOROTELLA = R; S.T_BILANCIERE = T; S.AT = AT; S.AB = ANG; S.LUNG_BILANCIERE = E; break;
    case 4: S.DISASSAMENTO = R; S.T_BILANCIERE = T; S.AT = AT; S.AB = ANG; break;
    default: break;
  }
}

// Uses the stored kind. Kind 4 gives 0, 1, 1; with no follower all three are 0.
void GET_COEFF_P(int& P1, int& P2, int& P3) {
  P1 = IS_PUNTERIA() ? 1 : 0;
  P2 = IS_PIATTELLO() ? 1 : 0;
  P3 = IS_BILANCIERE() ? 1 : 0;
}

void GET_RAGGIOROTELLA(float& R) { R = S.RAGGIOROTELLA; }
void SET_RAGGIOFRESA(float R) { S.RAGGIOFRESA = R; }
void GET_RAGGIOFRESA(float& R) { R = S.RAGGIOFRESA; }
void SET_LARGHEZZA_CONTATTO(float W) {
  // A width of zero or less is ignored and the previous one stays in force.
  if (W > 0) S.LARGHEZZA_CONTATTO = W;
}
void GET_LARGHEZZA_CONTATTO(float& W) { W = S.LARGHEZZA_CONTATTO; }
void SET_MATERIALI_CEDCAM(float ECAM, float ECED, float MCAM, float MCED) {
  S.E_CAM = ECAM; S.E_CED = ECED; S.M_CAM = MCAM; S.M_CED = MCED;
}
void GET_MATERIALI_CEDCAM(float& ECAM, float& ECED, float& MCAM, float& MCED) {
  ECAM = S.E_CAM; ECED = S.E_CED; MCAM = S.M_CAM; MCED = S.M_CED;
}
void SET_PRESSLIMITE(float P) { S.PRESSLIMITE = P; }
void GET_PRESSLIMITE(float& P) { P = S.PRESSLIMITE; }
void SET_ANGROT(float A) { S.ANGROT = A; }
void GET_ANGROT(float& A) { A = S.ANGROT; }
void SET_TA(float T) { S.TA = T; }
void GET_TA(float& T) { T = S.TA; }
void SET_OMEGA(float W) { S.OMEGA = W; }
void GET_OMEGA(float& W) { W = S.OMEGA; }

void SET_COMMENT(std::string_view TEXT) {
  std::string t(TEXT.substr(0, std::min<std::size_t>(TEXT.size(), 256)));
  // The null marks the end of a shorter text; one that fills all 256 characters is stored without
  // it.
  if (t.size() < 256) t += '\0';
  S.COMMENT = t;
}

void GET_COMMENT(std::span<char> TEXT) {
  const int n = int(TEXT.size());
  // An empty span has no last element for the closing null.
  if (n < 1) return;
  // COMMENT counts its characters from 1, and places beyond 256 are filled with blanks.
  for (int i = 0; i < n; ++i) TEXT[i] = i < 256 ? S.COMMENT(i + 1) : ' ';
  // The last place is given up to the null, so a span of 256 returns at most 255 characters of the
  // comment.
  TEXT[n - 1] = '\0';
}
