/*
 * Turns the driver's force or moment and the cam profile into tables of thrust and Hertz pressure.
 * WRITEFILESFORZEPRESSIONI_CAMME first finds the driver's unknowns and has their result files
 * prepared; WRITEFILESFORZEPRESSIONI then walks force rows and profile records together. It writes
 * two plot tables and one data table of seven columns, from which SAVEPRESSIONISPINTA exports the
 * first four. The maxima are kept in CARICO_CAMMA for the scales of the diagrams.
 */
#include "cams/spinta.h"

#include <cmath>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "cams/defced.h"
#include "cams/prof2.h"
#include "diagrams/incoazion.h"
#include "kinetostatics/diagfiles.h"
#include "kinetostatics/grafforze.h"
#include "kinetostatics/tabelle.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File:Traca/[S]:WriteFilesForzePressioni()";
constexpr std::string_view TAG_CHIUSURA = "File:Traca/[S]:WriteFilesForze...()";
constexpr std::string_view TAG_SALVA = "File:Traca/[S]:SavePressioniSpinta()";
constexpr std::string_view SOSPENDO = "\nSospendo il calcolo";
constexpr float PIG = 3.1415927f;

// Units of one run, closed together on every way out.
struct Unita {
  // Zero marks a unit not opened. There is no destructor, so each return after the first opening
  // must go through chiudi.
  int forza1 = 0, forza2 = 0, dati = 0, press = 0, spinta = 0;
  void chiudi() {
    for (int* u : {&forza1, &forza2, &dati, &press, &spinta}) {
      // The open test lets chiudi run after a partial opening.
      if (*u > 0 && ISOPEN_U(*u)) JCLOSE(*u, TAG_CHIUSURA);
      *u = 0;
    }
  }
};

// Opens FILE on a free unit: 0 and the message after a failure.
int apri(const std::string& file, std::string_view status, std::string_view tag) {
  // The caller needs just the zero test, as the message has already been shown.
  const int u = GETUNIT();
  if (u <= 0) {
    ERRORE("Impossibile associare il file");
    return 0;
  }
  int ierr = 0;
  JOPEN(u, file, "SEQUENTIAL", "FORMATTED", status, ierr, tag);
  if (ierr != 0) {
    ERRORE("Impossibile aprire il file " + file);
    return 0;
  }
  fio::rewind(u);
  return u;
}

int leggi_coppia(int u, float& t, float& v) {
  fio::ListRead r(u);
  r >> t >> v;
  // One status for the whole pair: 0, end of file or a read error.
  return r.end();
}

std::string g15(float v) { return fio::fmt_g(v, 15, 5) + " "; }

}  // namespace

void GET_SPINTAPRESSMAX(float& SPINTA, float& PRESS) {
  SPINTA = CARICO_CAMMA.SPINTAMAX;
  PRESS = CARICO_CAMMA.PRESSMAX;
}

void SET_SPINTAPRESSMAX(float SPINTA, float PRESS) {
  CARICO_CAMMA.SPINTAMAX = SPINTA;
  CARICO_CAMMA.PRESSMAX = PRESS;
}

void GETINCOGNITE_LEGGE(int DRIVER, int& U1, int& U2, int& U3) {
  // Cleared first, so a driver out of range or of another type returns three zeros, at which the
  // caller stops.
  U1 = U2 = U3 = 0;
  GRAFFORZE.NODO_GRAF = 0;
  GRAFFORZE.ASTA_GRAF = 0;
  const int L = DATAB.LIVELLO;
  if (DRIVER < 1 || DRIVER > 40) return;
  int trovato = 1;
  const int n1 = LEGINP.NODINP1(DRIVER, L), n2 = LEGINP.NODINP2(DRIVER, L);
  // Wraps the output argument of GETASTA, so a bar's number can be used inside an expression.
  auto asta = [](int a, int b) {
    int k = 0;
    GETASTA(a, b, k);
    return k;
  };
  switch (LEGINP.ITIPO(DRIVER, L)) {
    case 2:
      SETTIPOGRAF(2);
      // Type 2 is looked up by node; types 1 and 3 by the bar that ends in the node, type 3 with a
      // second bar as reference.
      GRAFFORZE.NODO_GRAF = n1;
      {
        int nodo = n1;
        GETINCO_LINEARI(nodo, U1, U2, U3);
      }
      return;
    case 1:
      SETTIPOGRAF(3);
      GRAFFORZE.ASTA_GRAF = asta(n1 - 1, n1);
      GETINCO_ROTANTI(GRAFFORZE.ASTA_GRAF, 0, 0, U1, U2, U3, trovato);
      break;
    case 3:
      SETTIPOGRAF(4);
      GRAFFORZE.ASTA_GRAF = asta(n1 - 1, n1);
      GETINCO_ROTANTI(GRAFFORZE.ASTA_GRAF, asta(n2 - 1, n2), 1, U1, U2, U3, trovato);
      break;
    default:
      return;
  }
  if (!trovato) ERRORE("Debug -> errore in GetIncognite_legge()");
}

void WRITEFILESFORZEPRESSIONI_CAMME(int DRIVER, int UPROF) {
  if (DRIVER < 1) return;
  // A thrust table of an earlier run must not stand for this one when nothing is computed.
  CANCELLA_FILE_SCRATCH(NOMESPINTA.view());
  // The unknowns are numbered by the set-up tables of the analysis that wrote the results.
  if (!CIN_TABELLE()) return;
  int u1 = 0, u2 = 0, u3 = 0;
  GETINCOGNITE_LEGGE(DRIVER, u1, u2, u3);
  // Leaving here or at the next test writes no thrust table, and the old one is already deleted.
  if (u1 == 0 && u2 == 0 && u3 == 0) return;
  // Without the driver's result files (the box names the file) there is nothing to compute.
  if (!LEGGIIFILES(u1, u2, u3)) return;
  WRITEFILESFORZEPRESSIONI(UPROF);
}

void WRITEFILESFORZEPRESSIONI(int UPROF) {
  float E1 = 0, E2 = 0, m1 = 0, m2 = 0;
  GET_MATERIALI_CEDCAM(E1, E2, m1, m2);
  // A modulus must be positive and a Poisson number above 1 (ratio below 1).
  if (!(E1 > 0 && E2 > 0 && m1 > 1 && m2 > 1)) {
    ERRORE(std::string("Errore nella definizione dei materiali\nalmeno uno dei coefficienti di ") +
           "Elasticita' o di Poisson e' nullo" + std::string(SOSPENDO));
    return;
  }
  float w = 0;
  GET_LARGHEZZA_CONTATTO(w);
  // The width divides the thrust further down.
  if (std::fabs(w) < 0.0001f) {
    ERRORE("Errore: larghezza del contato nulla" + std::string(SOSPENDO));
    return;
  }
  const bool piattello = IS_PIATTELLO(), bilanciere = IS_BILANCIERE();
  bool calcolabile = true;
  // Curvature of the follower: 0 stands for a flat face, a roller of radius 10 gives 0.1.
  float inv_r = 0;
  if (!piattello) {
    float r = 0;
    GET_RAGGIOROTELLA(r);
    if (std::fabs(r) < 0.0001f) {
      MESSAGGIO("il raggio rotella è nullo\nNon posso calcolare la pressione");
      // The thrust does not need the roller's radius, so the run goes on and the pressures are
      // written as 0.
      calcolabile = false;
    } else {
      inv_r = 1.0f / r;
    }
  }
  fio::rewind(UPROF);
  Unita u;
  if (bilanciere) {
    // A rocking follower is loaded by a moment, a translating one by the two force files.
    if ((u.forza1 = apri("mom.dat", "OLD", TAG)) == 0) return u.chiudi();
  } else {
    if ((u.forza1 = apri("relx.dat", "OLD", TAG)) == 0) return u.chiudi();
    if ((u.forza2 = apri("rely.dat", "OLD", TAG)) == 0) return u.chiudi();
  }
  if ((u.dati = apri(NOMEDATI.trimmed(), "UNKNOWN", TAG)) == 0) return u.chiudi();
  if ((u.press = apri(NOMEPRESS.trimmed(), "UNKNOWN", TAG)) == 0) return u.chiudi();
  if ((u.spinta = apri(NOMESPINTA.trimmed(), "UNKNOWN", TAG)) == 0) return u.chiudi();
  std::string testa = "  ";
  for (const char* l : {"alfa_[gradi]", "tempo_[s]", "Spinta_[N]", "Pressione_[N/mm^2]", "SpintaX_[N]",
                        "SpintaY_[N]", "Larghezza_contatto_[mm]"})
    testa += std::string(l) + "    ";
  fio::write_line(u.dati, testa);

  float omega = 0;
  GET_OMEGA(omega);
  // In degrees per second, so that the record's angle divided by it gives a time.
  const float wd = DEG(omega);
  // Rows may differ by half a step: with a step of 0.01 s, 0.254 against 0.250 passes and 0.256
  // does not.
  const float mezzo_passo = 0.5f * LEGINP.PASSO(DATAB.LIVELLO);
  // The elastic term (1 - 1/m^2) / (pi E), with m the inverse of Poisson's ratio: m = 3.333 gives
  // 1 - 0.09 = 0.91 above the line.
  const float k1 = std::fabs((m1 * m1 - 1) / (PIG * E1 * m1 * m1));
  const float k2 = std::fabs((m2 * m2 - 1) / (PIG * E2 * m2 * m2));
  float maxS = 0, maxP = 0;
  for (;;) {
    RecordProfilo r{};
    int ios = 0;
    if (!LEGGI_RECORD_PROFILO(UPROF, r, ios)) {
      if (ios != fio::IOS_EOF) {
        ERRORE("Nella lettura del file");
        return u.chiudi();
      }
      // The maxima are stored when the profile runs out; the other exits keep the earlier pair.
      SET_SPINTAPRESSMAX(maxS, maxP);
      return u.chiudi();
    }
    float t = 0, F = 0, t2 = 0, F2 = 0;
    ios = leggi_coppia(u.forza1, t, F);
    // Both force files advance by one row per profile record, or later rows would no longer pair.
    if (ios == 0 && !bilanciere) ios = leggi_coppia(u.forza2, t2, F2);
    if (ios == fio::IOS_EOF) return u.chiudi();
    if (ios != 0) {
      ERRORE("Nella lettura del file");
      return u.chiudi();
    }
    // Rows pair by their times: the force row must belong to the profile row.
    if (wd != 0 && std::fabs(t - r.TETA / wd) > mezzo_passo) {
      ERRORE("I tempi del profilo e delle forze non corrispondono" + std::string(SOSPENDO));
      return u.chiudi();
    }
    float Tt = 0;
    if (!bilanciere) {
      Tt = -F;
    } else if (std::fabs(r.E) >= double(0.0001f)) {
      // The factor 1000 brings the moment to the millimetres of the arm: 2 with an arm of 50 gives
      // -40.
      Tt = float(-double(F * 1000.0f) / r.E);
    } else if (std::fabs(F) >= 0.0001f) {
      // Without an arm no force can balance a moment; if the moment is nil too, the thrust stays
      // 0.
      ERRORE("Errore: (b)=0 e il momento non e' nullo" + std::string(SOSPENDO));
      return u.chiudi();
    }
    const float c = std::cos(RAD(r.PRESS));
    // Stops before the division below, which would grow without bound near 90 degrees.
    if (c < 0.0001f) {
      ERRORE("Err -> angolo di pressione = 90" + std::string(SOSPENDO));
      return u.chiudi();
    }
    // Tt acts along the follower's motion, and the normal force is larger by 1/cos: 100 at 60
    // degrees gives 200. On a rocking flat face the moment over the arm is already normal.
    float Tn = (bilanciere && piattello) ? Tt : Tt / c;
    Tn = std::fabs(Tn);
    if (Tn > maxS) maxS = Tn;
    const double psi = RAD(r.PSI);
    // Cosine of the angle between motion and normal; its sign together with that of Tt decides the
    // sign of S.
    const double cmp = std::cos(r.MU) * std::cos(psi) + std::sin(r.MU) * std::sin(psi);
    const float S = double(Tt) * cmp > 0 ? -Tn : Tn;
    // Taking away the cam's rotation brings the normal from the cam's frame to the fixed one,
    // where SX and SY are given.
    const double th = psi - r.ROT;
    const float SX = float(-std::cos(th) * S), SY = float(-std::sin(th) * S);
    if (std::fabs(r.RHO) < 0.0001f) {
      ERRORE("Errore: raggio di curvatura nullo" + std::string(SOSPENDO));
      return u.chiudi();
    }
    // Load per millimetre of width, signed like S.
    const float Fp = S / w;
    float b = 0;
    // Hertz half-width of the contact band. An infinite RHO contributes 0, leaving the roller's
    // curvature alone. With Fp 100 and b 0.2 the pressure below is 200 / (3.1416 * 0.2), about
    // 318.
    if (calcolabile) b = std::sqrt(std::fabs(4 * Fp * (k1 + k2) / (1 / r.RHO + inv_r)));
    // Where 1/rho + 1/r is 0 the band has no finite width: no pressure.
    const float p = (std::isfinite(b) && b > 0.0001f) ? 2 * Fp / (PIG * b) : 0.0f;
    if (std::fabs(p) > maxP) maxP = std::fabs(p);
    fio::write_line(u.spinta, std::string(" ").append(fio::list_real(t)).append(" ").append(fio::list_real(S)));
    fio::write_line(u.press, std::string(" ").append(fio::list_real(t)).append(" ").append(fio::list_real(p)));
    // Must keep the order of the heading; SAVEPRESSIONISPINTA relies on angle, time, thrust and
    // pressure coming first.
    fio::write_line(u.dati, g15(r.TETA) + g15(t) + g15(S) + g15(p) + g15(SX) + g15(SY) + g15(float(r.E)));
  }
}

void SAVEPRESSIONISPINTA() {
  char nome[256], percorso[256];
  std::string def = "Press.dat";
  // Both buffers are filled with blanks; the default name also gets a terminator.
  std::fill(std::begin(nome), std::end(nome), ' ');
  std::copy(def.begin(), def.end(), nome);
  nome[def.size()] = '\0';
  std::fill(std::begin(percorso), std::end(percorso), ' ');
  bool ok = false;
  ASK_FILEQN2(0, 0, "Nome del File", nome, percorso, "", ok, "Tutti i file (*.*)", false);
  if (!ok) return;
  std::string scelto(percorso, 256);
  // The path ends at the terminator, or else at the last character that is not blank.
  scelto = scelto.substr(0, scelto.find('\0'));
  while (!scelto.empty() && scelto.back() == ' ') scelto.pop_back();
  const int ud = GETUNIT();
  if (ud <= 0) return;
  int ierr = 0;
  JOPEN(ud, NOMEDATI.trimmed(), "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG_SALVA);
  if (ierr != 0) {
    ERRORE("Impossibile aprire il file <" + NOMEDATI.trimmed() + ">");
    return;
  }
  const int uf = GETUNIT();
  if (uf <= 0) {
    // From here on the data table is open and must be closed on each way out.
    JCLOSE(ud, TAG_SALVA);
    return;
  }
  JOPEN(uf, scelto, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_SALVA);
  if (ierr != 0) {
    ERRORE("Impossibile aprire il file " + scelto);
    JCLOSE(ud, TAG_SALVA);
    return;
  }
  fio::rewind(ud);
  fio::rewind(uf);
  int ios = fio::write_line(uf, std::string(" ") + " Alfa_[gradi] " + " tempo_[s] " + " Spinta_[N] " +
                                    " Pressione_[MPa]");
  std::string riga;
  // Skips the heading of the data table, which the numeric reads below could not take.
  if (ios == 0) ios = fio::read_line(ud, riga);
  while (ios == 0) {
    float v[7] = {0, 0, 0, 0, 0, 0, 0};
    fio::ListRead r(ud);
    // Reads the full row of seven although four are copied; a row that cannot be completed, as at
    // the end of the file, ends the copy.
    for (float& x : v) r >> x;
    if (r.end() != 0) break;
    std::string l;
    for (int i = 0; i < 4; ++i) l.append(" ").append(fio::list_real(v[i]));
    if (fio::write_line(uf, l) != 0)
      break;
  }
  fio::endfile(uf);
  JCLOSE(uf, TAG_SALVA);
  JCLOSE(ud, TAG_SALVA);
}
