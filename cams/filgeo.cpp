#include "cams/filgeo.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "cams/defced.h"
#include "cams/setced.h"
#include "graphics/flags.h"
#include "files/directories.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG_W = "File: Filgeo2 / [S]: M_Salgeo()";
constexpr std::string_view TAG_R = "File: Filgeo2 / [S]: M_filgeo()";

struct Layout {
  const char* heading;
  std::array<const char*, 5> labels;  // nullptr: an empty record
};

const Layout& layout(int kind) {
  static const Layout L[4] = {
      {" CEDENTE A PUNTERIA A ROTELLA :     TIPO ",
       {"DIAMETRO DELLA ROTELLA [mm]  ............  =", "LUNGHEZZA DEL TELAIO (INIZIALE) [mm]  ...  =",
        "ANGOLO DELLA DIREZIONE DI SCORRIMENTO [gr] =", "ECCENTRICITA' [mm] ......................  =", nullptr}},
      {" CEDENTE A PUNTERIA A PIATTELLO :   TIPO ",
       {"DISASSAMENTO DEL PIATTELLO [mm] .........  =", "LUNGHEZZA DEL TELAIO (INIZIALE) [mm] ..... =",
        "ANGOLO DELLA DIREZIONE DI SCORRIMENTO [gr] =", "INCLINAZIONE DEL PIATTELLO [gr] .........  =", nullptr}},
      {" CEDENTE A BILANCIERE A ROTELLA :   TIPO ",
       {"DIAMETRO DELLA ROTELLA [mm] .............  =", "LUNGHEZZA DEL TELAIO [mm] ...............  =",
        "ANGOLO DEL TELAIO CON L`ORIZZONTALE [gr]   =", "LUNGHEZZA DEL BILANCIERE [mm] ...........  =",
        "ANGOLO INIZIALE DEL BILANCIERE [gr] .....  ="}},
      {" CEDENTE A BILANCIERE A PIATTELLO : TIPO ",
       {"DISASSAMENTO DEL PIATTELLO [mm] .........  =", "LUNGHEZZA DEL TELAIO [mm] ...............  =",
        "ANGOLO DEL TELAIO CON L`ORIZZONTALE [gr]   =", "ANGOLO INIZIALE DEL BILANCIERE [gr] ...... =", nullptr}},
  };
  return L[(kind >= 2 && kind <= 4) ? kind - 1 : 0];
}

// The first N characters of S, blank-padded; control characters become blanks, so
// that the field reads back as written (a carriage return would end the line).
std::string fit(std::string_view s, std::size_t n) {
  std::string r(s.substr(0, std::min(n, s.size())));
  r.resize(n, ' ');
  for (char& c : r)
    if (c != '\0' && static_cast<unsigned char>(c) < 32) c = ' ';
  return r;
}

// Columns A..B (1-based) of a line, blank where the line is shorter.
std::string cols(const std::string& l, std::size_t a, std::size_t b) {
  std::string r;
  for (std::size_t i = a; i <= b; ++i) r += i <= l.size() ? l[i - 1] : ' ';
  return r;
}

// An F8.3 field, columns 46 to 53 only: blanks read as 0, anything else must be a
// number.
bool f_field(const std::string& l, float& v) {
  std::string t = cols(l, 46, 53), c;
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (t.empty()) {
    v = 0;
    return true;
  }
  if (!fio::real_text(t, c)) return false;
  v = std::strtof(c.c_str(), nullptr);
  // Held as the field writes it back, to its three decimals, and only what the field
  // can hold again ("-1000" would be written back as asterisks): "8.0004" is written
  // "8.000", and a longer form cut at column 53 ("6.793317E+01" gives "  6.7933") is
  // read as those columns give it, then held as 6.793. A negative zero writes as 0.
  return fio::as_written(v, {'F', 8, 3});
}

// The five geometry fields of a follower kind, as the file holds them.
std::array<float, 5> valori(int KIND, float R, float T, float AT, float E, float ANG) {
  switch (KIND) {
    case 2: return {R, T, AT, ANG, 0};
    case 3: return {2 * R, T, AT, E, ANG};
    case 4: return {R, T, AT, ANG, 0};
    default: return {2 * R, T, AT, E, 0};
  }
}

constexpr std::string_view CEDENTE_FUORI_CAMPO =
    "Cedente non salvabile: un valore e' fuori dal suo campo\n(da -999.999 a 9999.999)";

// Whether the follower's values and materials fit the fields of its file.
bool cedente_scrivibile(int KIND, float R, float T, float AT, float E, float ANG, float RFRESA) {
  float ec, ed, mc, md, w;
  GET_MATERIALI_CEDCAM(ec, ed, mc, md);
  GET_LARGHEZZA_CONTATTO(w);
  const std::array<float, 5> val = valori(KIND, R, T, AT, E, ANG);
  bool buoni = KIND >= 1 && KIND <= 4 && CAMPO_CEDENTE_OK(2 * RFRESA);
  for (float v : val) buoni = buoni && CAMPO_CEDENTE_OK(v);
  for (float v : {ec, ed, mc, md, w}) buoni = buoni && std::isfinite(v);
  return buoni;
}

// A record that starts with one blank.
std::string b(std::string_view s) {
  std::string r(1, ' ');
  r += s;
  return r;
}

}  // namespace

void DATA_ORA_CED() {
  static const char* const MESI[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char d[16], o[16];
  std::snprintf(d, sizeof d, "%02d-%s-%02d", t.tm_mday % 100, MESI[t.tm_mon % 12], t.tm_year % 100);
  std::snprintf(o, sizeof o, "%02d:%02d:%02d", t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100);
  DEFCED.DATA_CED = std::string_view(d);
  DEFCED.ORA_CED = std::string_view(o);
}

bool CAMPO_CEDENTE_OK(float V) { return std::isfinite(V) && fio::fits_f(V, 8, 3); }

void M_SALGEO(bool& OK, std::string_view FILE, std::string_view NOME, std::string_view DATA,
              std::string_view ORA, std::string_view COMMENTO, float VERSO, int KIND, float R,
              float T, float AT, float E, float ANG, float RFRESA) {
  OK = true;
  // What the reader refuses is not written: the file stays as it was.
  if (!cedente_scrivibile(KIND, R, T, AT, E, ANG, RFRESA)) {
    ERRORE(CEDENTE_FUORI_CAMPO);
    OK = false;
    return;
  }
  const int U = GETUNIT();
  if (U <= 0) {
    OK = false;
    return;
  }
  int ierr = 0;
  JOPEN(U, FILE, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_W);
  if (ierr != 0) {
    OK = false;
    return;
  }
  fio::endfile(U);
  const Layout& L = layout(KIND);
  const std::array<float, 5> val = valori(KIND, R, T, AT, E, ANG);
  std::vector<std::string> rec;
  rec.push_back(b(fit(DATA, 9) + std::string(10, ' ') + fit(ORA, 8)));
  rec.push_back(" NOME DEL FILE = " + fit(NOME, 8));
  rec.push_back(b(fit(COMMENTO, 40)));
  rec.push_back(" ");
  rec.push_back("");
  rec.push_back(std::string(L.heading) + std::to_string(std::abs(KIND) % 10));
  rec.push_back("");
  for (int i = 0; i < 5; ++i)
    rec.push_back(L.labels[i] ? b(std::string(L.labels[i]) + fio::fmt_f(val[i], 8, 3)) : std::string());
  rec.push_back(" VERSO DI ROTAZIONE DELLA CAMMA :      " + std::string(VERSO == -1.0f ? "antiorario" : "    orario"));
  rec.push_back(" DIAMETRO DELLA FRESA [mm] ...............  =" + fio::fmt_f(2 * RFRESA, 8, 3));
  float ec, ed, mc, md, w;
  GET_MATERIALI_CEDCAM(ec, ed, mc, md);
  GET_LARGHEZZA_CONTATTO(w);
  rec.push_back(" Moduli di Elasticita' [N/mm^2] e di Poisson per Camma e Cedente");
  // Free form with the digits that read back as the same values.
  fio::ListLine m;
  m.exact(ec).exact(ed).exact(mc).exact(md);
  rec.push_back(m.str());
  rec.push_back(" Larghezza del contatto [mm]");
  fio::ListLine l;
  l.exact(w);
  rec.push_back(l.str());
  for (const std::string& r : rec)
    if (fio::write_line(U, r) != 0) OK = false;
  JCLOSEERR(U, ierr, TAG_W);
  if (ierr != 0) OK = false;
}

void M_FILGEO(bool ROT, bool& KINDOK, bool& OK, std::string_view FILE, std::string& DATA,
              std::string& ORA, std::string& COMMENTO, float& VERSO, int& KIND, int& P1, int& P2,
              int& P3, float& R, float& T, float& AT, float& E, float& ANG, float& RFRESA) {
  OK = true;
  KINDOK = true;
  const int U = GETUNIT();
  if (U <= 0 || !LEXIST(FILE)) {
    OK = false;
    return;
  }
  int ierr = 0;
  JOPEN(U, FILE, "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_R);
  if (ierr != 0) {
    OK = false;
    return;
  }
  auto fail = [&] {
    OK = false;
    JCLOSE(U, TAG_R);
  };
  std::array<std::string, 14> l;
  for (int i = 0; i < 6; ++i)
    if (fio::read_line(U, l[i]) != 0) return fail();
  // The kinds 1..4 only: no other has a layout to write back.
  const char k = cols(l[5], 42, 42)[0];
  if (k < '1' || k > '4') return fail();
  const int kind = k - '0';
  if (ROT ? kind <= 2 : kind > 2) {
    KINDOK = false;
    return fail();
  }
  for (int i = 6; i < 14; ++i)
    if (fio::read_line(U, l[i]) != 0) return fail();
  std::array<float, 5> v{};
  const Layout& L = layout(kind);
  for (int i = 0; i < 5; ++i)
    if (L.labels[i] && !f_field(l[7 + i], v[i])) return fail();
  float d = 0;
  if (!f_field(l[13], d)) return fail();
  // The materials records may be missing: the materials in use then stay.
  // A line too long to read is refused wherever it stands.
  std::string h;
  float m[4] = {0, 0, 0, 0}, w = 0;
  int ios = fio::read_line(U, h);
  if (ios == 0) {
    fio::ListRead r(U);
    r >> m[0] >> m[1] >> m[2] >> m[3];
    ios = r.end();
  }
  if (ios == 0) ios = fio::read_line(U, h);
  if (ios == 0) {
    fio::ListRead r(U);
    r >> w;
    ios = r.end();
  }
  if (ios == fio::IOS_LONG_LINE) return fail();
  const bool mat = ios == 0;
  if (mat && !(std::isfinite(m[0]) && std::isfinite(m[1]) && std::isfinite(m[2]) && std::isfinite(m[3]) &&
               std::isfinite(w)))
    return fail();
  // The whole file read: only now does anything change.
  // Texts as the writer gives them back: control characters other than NUL as blanks.
  DATA = fit(cols(l[0], 2, 10), 9);
  ORA = fit(cols(l[0], 21, 28), 8);
  COMMENTO = fit(cols(l[2], 2, 41), 40);
  KIND = kind;
  switch (kind) {
    case 2: P1 = 1; P2 = 1; P3 = 0; R = v[0]; T = v[1]; AT = v[2]; ANG = v[3]; break;
    case 3: P1 = 0; P2 = 0; P3 = 1; R = v[0] / 2; T = v[1]; AT = v[2]; E = v[3]; ANG = v[4]; break;
    case 4: P1 = 0; P2 = 1; P3 = 1; R = v[0]; T = v[1]; AT = v[2]; ANG = v[3]; break;
    default: P1 = 1; P2 = 0; P3 = 0; R = v[0] / 2; T = v[1]; AT = v[2]; E = v[3]; ANG = AT + 90; break;
  }
  VERSO = cols(l[12], 40, 49) == "antiorario" ? -1.0f : 1.0f;
  RFRESA = d / 2;
  if (mat) {
    SET_MATERIALI_CEDCAM(m[0], m[1], m[2], m[3]);
    SET_LARGHEZZA_CONTATTO(w);
  }
  JCLOSE(U, TAG_R);
}

void SAVE_FILE_CEDENTE(bool& OK, bool, std::string_view COMMENTO, int KIND, float R, float T,
                       float AT, float E, float ANG, float VERSO, float RFRESA) {
  DATA_ORA_CED();
  OK = false;
  if (KIND == 0) {
    ERRORE("Il cedente non e' definito");
    return;
  }
  FText<300> path;
  bool ok = false;
  ASK_FILEQN(0, 0, "Salva cedente con nome:", DEFCED.NOMEFILE_CED, path, GET_DIR_ARCH(), ".cam", ok,
             "File cedente (*.cam)", false);
  if (!ok) return;
  M_SALGEO(OK, path.str(), DEFCED.NOMEFILE_CED.str(), DEFCED.DATA_CED.view(), DEFCED.ORA_CED.view(),
           COMMENTO, VERSO, KIND, R, T, AT, E, ANG, RFRESA);
  // A follower out of its fields was told so by M_SALGEO; else its file was not written.
  if (!OK && cedente_scrivibile(KIND, R, T, AT, E, ANG, RFRESA))
    FILE_NON_SCRITTO(path.str(), "Errore nella scrittura del file");
}

void LOAD_FILE_CEDENTE(bool& OK, bool ROT, std::string& COMMENTO, int& KIND, float& R, float& T,
                       float& AT, float& E, float& ANG, float& VERSO, float& RFRESA) {
  OK = false;
  if (KIND != 0) {
    char c = 'N';
    MESSAGGIOYN("Un cedente e` gia` in memoria, continuo ?", c);
    if (c != 'Y') return;
  }
  FText<300> path;
  bool ok = false;
  ASK_FILEQN(0, 0, "nome file cedente da leggere:", DEFCED.NOMEFILE_CED, path, GET_DIR_ARCH(), ".cam", ok,
             "File cedente (*.cam)", true);
  if (!ok) return;
  bool kok = true, rok = false;
  std::string data, ora, comm;
  int p1 = 0, p2 = 0, p3 = 0;
  M_FILGEO(ROT, kok, rok, path.str(), data, ora, comm, VERSO, KIND, p1, p2, p3, R, T, AT, E, ANG, RFRESA);
  if (!kok) {
    ERRORE(ROT ? "Il cedente deve essere un bilancere" : "Il cedente deve essere una punteria");
    return;
  }
  if (!rok) {
    FILE_NON_LETTO(path.str(), "Errore nella lettura del file");
    return;
  }
  DEFCED.DATA_CED = data;
  DEFCED.ORA_CED = ora;
  COMMENTO = comm;
  OK = true;
}

void DEF_CED_NEW(bool ROT, int& KIND, float& R, float& T, float& AT, float& E, float& ANG, float& VERSO,
                 float& RFRESA, float TA, bool& OK) {
  SETTITOLO("Modulo Profilatura delle Camme");
  OK = false;
  DATA_ORA_CED();
  SET_TIPO_MOVENTE(ROT);
  SET_TA(TA);
  int risposta = 0;
  SET_CEDENTE(risposta);
  if (risposta != 1 && risposta != 2) return;
  KIND = GET_TIPO_CEDENTE();
  GET_OLD_COMMON(KIND, R, T, AT, E, ANG, VERSO);
  char c[41];
  GET_COMMENT(c);
  RFRESA = R;
  SET_RAGGIOFRESA(R);
  if (risposta == 1 && KIND != 0) {
    bool ok = false;
    M_SALGEO(ok, "-ultimo-.cam", "-ultimo-", DEFCED.DATA_CED.view(), DEFCED.ORA_CED.view(),
             std::string_view(c, 41), VERSO, KIND, R, T, AT, E, ANG, RFRESA);
    // The follower kept for the next run could not be written: said, and the command stops.
    if (!ok && cedente_scrivibile(KIND, R, T, AT, E, ANG, RFRESA)) {
      FILE_NON_SCRITTO("-ultimo-.cam", "");
      return;
    }
    OK = true;
  }
}

void INP_CED(bool ROT, int& KIND, float& R, float& T, float& AT, float& E, float& ANG, float& VERSO,
             float& RFRESA, float TA, std::string& COMMENTO, bool& OK) {
  OK = false;
  DATA_ORA_CED();
  SET_TIPO_MOVENTE(ROT);
  SET_TA(TA);
  int risposta = 0;
  SET_CEDENTE(risposta);
  if (risposta != 1 && risposta != 2) return;
  KIND = GET_TIPO_CEDENTE();
  GET_OLD_COMMON(KIND, R, T, AT, E, ANG, VERSO);
  char c[41];
  GET_COMMENT(c);
  COMMENTO = std::string(c, 41);
  RFRESA = R;
  SET_RAGGIOFRESA(R);
  OK = risposta == 1 && KIND != 0;
}
