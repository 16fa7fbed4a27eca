#pragma once
// Common frame of the file-reader fuzz targets: one working directory for the run,
// the scripted user, and the four-bar of the fixtures loaded once and put back before
// every input. A target writes the input as a file and hands it to its reader; it
// calls abort() when a read that failed left the mechanism changed in any value or a
// file of the folder changed, or when a read that succeeded gives a mechanism that
// does not save, or a file that does not read back as the same mechanism and the
// same file.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/scratch.h"
#include "files/image.h"
#include "files/missing.h"
#include "files/transfer.h"
#include "files/vrlwrite.h"
#include "gears/gearfile.h"
#include "graphics/bitmaps.h"
#include "guides/guidefile.h"
#include "wintoolkit/xdc.h"
#include "files/snapshot.h"
#include "files/vrlfields.h"
#include "files/vrlread.h"
#include "graphics/primitives.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/units.h"
#include "run_dir.h"

namespace fuzz {

namespace fs = std::filesystem;

// The whole mechanism as its values: every table a reader fills or resets, field by
// field (arrays of numbers and characters hold no padding), the world window, the
// gears and guides of every level, record by record, and as their sections write them,
// and the pictures' flags and placements. -0 and 0 are one value.
template <class T>
void aggiungi(std::string& s, T v) {
  static_assert(std::is_arithmetic_v<T>, "a single number, logical or character");
  if constexpr (std::is_floating_point_v<T>) v = v + T(0);
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T, class... D>
void aggiungi(std::string& s, const FArray<T, D...>& a) {
  if constexpr (std::is_floating_point_v<T>) {
    for (std::size_t i = 0; i < a.size; ++i) aggiungi(s, a.data()[i]);
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, FText<50>>, "numbers, logicals or texts");
    s.append(reinterpret_cast<const char*>(a.data()), a.bytes());
  }
}

template <int N>
void aggiungi(std::string& s, const FText<N>& t) {
  s.append(t.view());
}

// Where each part of the last state taken begins, to name the part that differs.
inline std::vector<std::pair<const char*, std::size_t>>& parti() {
  static std::vector<std::pair<const char*, std::size_t>> p;
  return p;
}

inline void parte(const std::string& s, const char* nome) { parti().emplace_back(nome, s.size()); }

// The part of the last state taken where A and B first differ.
inline std::string dove(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const char* nome = "?";
  std::size_t da = 0;
  for (const auto& [n, o] : parti())
    if (o <= i) nome = n, da = o;
  return std::string(nome) + " +" + std::to_string(i - da);
}

inline std::string testo_di(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline void tabelle(std::string& s) {
  parte(s, "DATAB");
  const Datab& b = DATAB;
  for (const auto* a : {&b.XM, &b.YM}) aggiungi(s, *a);
  aggiungi(s, b.TANGUI);
  for (const auto* a : {&b.KOD, &b.PUMEC, &b.PUUG, &b.ELEM, &b.IPEN}) aggiungi(s, *a);
  aggiungi(s, b.VERCO);
  aggiungi(s, b.NNODI);
  aggiungi(s, b.LIVELLO);
  aggiungi(s, b.XSOL);
  aggiungi(s, b.YSOL);

  parte(s, "LEGINP");
  const Leginp& l = LEGINP;
  aggiungi(s, l.NINP);
  aggiungi(s, l.PASSO);
  aggiungi(s, l.TMAX);
  for (const auto* a : {&l.ITIPO, &l.NVET, &l.NVETDIP, &l.NODINP1, &l.NODINP2, &l.ISOTTP}) aggiungi(s, *a);
  for (const auto* a : {&l.TINIZ, &l.TFINE, &l.TSIN, &l.TCICLO}) aggiungi(s, *a);
  aggiungi(s, l.NCICLI);
  aggiungi(s, l.NTRAT);
  aggiungi(s, l.TEFG);
  aggiungi(s, l.HF);
  aggiungi(s, l.ISOTTPT);
  aggiungi(s, l.DAL);
  aggiungi(s, l.NR_TOLL);
  aggiungi(s, l.NR_MAXIT);
  for (const auto* a : {&l.VI_VF, &l.AI_AF, &l.ACCMAX1}) aggiungi(s, *a);
  aggiungi(s, l.TYPELEG);
  aggiungi(s, l.VELMAX1);
  aggiungi(s, l.FILEIN);

  parte(s, "DATAC");
  const Datac& c = DATAC;
  for (const auto* a : {&c.MATEST, &c.NVINP, &c.KVETT}) aggiungi(s, *a);
  aggiungi(s, c.SN);
  aggiungi(s, c.MATLOP);
  aggiungi(s, c.KODE);
  aggiungi(s, c.INDDIP);
  for (int v : {c.NUMLOOP, c.NUMVET, c.NUMSN}) aggiungi(s, v);
  for (const auto* a : {&INCID.MOLT, &INCID.MOLT2}) aggiungi(s, *a);
  for (const auto* a : {&INCID.INC, &INCID.INC2}) aggiungi(s, *a);
  aggiungi(s, MODELLO_OK);

  parte(s, "UNITINP");
  aggiungi(s, UNITINP.NUNIT);
  aggiungi(s, UNITINP.NOMEFILE);
  for (const auto* a : {&UNITINP.SPOMAX, &UNITINP.VELMAX, &UNITINP.ACCMAX}) aggiungi(s, *a);

  parte(s, "MASSE");
  const Masse& m = MASSE;
  aggiungi(s, m.GRAVX);
  aggiungi(s, m.GRAVY);
  aggiungi(s, m.NELEM);
  for (const auto* a : {&m.XG, &m.YG, &m.M, &m.MJ}) aggiungi(s, *a);
  aggiungi(s, m.INERZIA);
  aggiungi(s, m.NP);
  aggiungi(s, m.NP2);
  aggiungi(s, m.NS);
  aggiungi(s, m.NNSEC);

  parte(s, "DATIFORZE");
  const Datiforze& f = DATIFORZE;
  aggiungi(s, f.TOTFORZE);
  aggiungi(s, f.MFORZE);
  aggiungi(s, f.MFORZE1);
  aggiungi(s, f.ANG);
  for (std::size_t i = 0; i < f.TABELLA.size; ++i) {
    const RecTabella& t = f.TABELLA.data()[i];
    for (int16_t v : {t.NULTIMO, t.MODO_INTERP, t.MODO_FUORI}) aggiungi(s, v);
    aggiungi(s, t.NOME);
    for (const auto* a : {&t.X, &t.Y, &t.Z}) aggiungi(s, *a);
    aggiungi(s, t.IN_USO);
  }
  aggiungi(s, f.NUM_TAB);
  aggiungi(s, f.VETF);
  aggiungi(s, f.VETC);
  aggiungi(s, f.VIS_FORZE);

  parte(s, "DATIINGR");
  const Datiingr& g = DATIINGR;
  aggiungi(s, g.MATINGR);
  aggiungi(s, g.JACINGR);
  aggiungi(s, g.N_INGR);
  aggiungi(s, g.TYPO);
  aggiungi(s, g.TIPOINGR);
  aggiungi(s, g.NODO_RIF_INGR);
  aggiungi(s, g.KPUNTEX);
  aggiungi(s, g.ESTREMI_INGR);
  aggiungi(s, g.TIPOELEM);
  aggiungi(s, g.PARAM);
  aggiungi(s, g.POS_INGR);
  aggiungi(s, g.SCELTA_INGR);
  aggiungi(s, g.MODIFICA_INGR);

  parte(s, "GEOGUIDA");
  const Geoguida& q = GEOGUIDA;
  aggiungi(s, q.XP);
  aggiungi(s, q.YP);
  aggiungi(s, q.TANG);
  aggiungi(s, q.NORM);
  aggiungi(s, q.CURVATURA);
}

// Every record of the gear and guide lists, in list order (a list longer than any
// reader builds ends the walk).
inline void liste(std::string& s) {
  constexpr int MOLTI = 100000;
  for (int L = 1; L <= 4; ++L) {
    aggiungi(s, NINGR(L));
    int n = 0;
    for (const REC_INGR* G = VETT_INGR(L); G && n < MOLTI; G = G->SUCC, ++n) {
      for (int v : {G->NUMERO, G->TIPO, G->SCELTA}) aggiungi(s, v);
      aggiungi(s, G->KK);
      aggiungi(s, G->NN);
      for (const REC_RDP* P = G->PRIMO_RDP; P && n < MOLTI; P = P->SUCC, ++n) {
        for (int v : {P->NUMRDP, P->NODO1, P->NODO2}) aggiungi(s, v);
        aggiungi(s, P->K);
        aggiungi(s, P->TIPO);
      }
      aggiungi(s, '|');
    }
    aggiungi(s, NUM_GUIDA(L));
    for (const REC_GUIDA* G = VETTINI_GUIDA(L); G && n < MOLTI; G = G->SUCC, ++n) {
      for (int v : {G->NUMERO, G->CHIUSA, G->NODO_RIF}) aggiungi(s, v);
      for (float v : {G->S_MAX, G->S_MIN, G->X_RIF, G->Y_RIF, G->TAN_RIF}) aggiungi(s, v);
      for (const REC_TRATTO* T = G->TRATTO_INF; T && n < MOLTI; T = T->SUP, ++n) {
        aggiungi(s, T->TIPO);
        aggiungi(s, T->INDICE);
        for (float v : {T->X1, T->Y1, T->X2, T->Y2, T->S1, T->S2, T->FI1, T->FI2, T->AMPIEZZA, T->TAN1, T->TAN2,
                        T->RAGGIO, T->XC, T->YC, T->VERSO})
          aggiungi(s, v);
      }
      aggiungi(s, '|');
    }
  }
  aggiungi(s, NUM_CURVE);
}

inline std::string meccanismo() {
  std::string s;
  parti().clear();
  tabelle(s);
  parte(s, "names, jam, window");
  aggiungi(s, NOME_MECCANISMO);
  aggiungi(s, TITOLO_LAVORO);
  aggiungi(s, NOMECORRENTE);
  aggiungi(s, IMPUNTATO);
  aggiungi(s, TFINE_RIS);
  for (double v : {GFXSTATO.XMIN, GFXSTATO.XRANGE, GFXSTATO.YMIN, GFXSTATO.YRANGE}) aggiungi(s, v);
  parte(s, "gear and guide records");
  liste(s);
  parte(s, "gear and guide sections");
  // Gears and guides, every level, through their own section writers.
  const int lev = DATAB.LIVELLO;
  fio::open(77, "stato.sez", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  SALVA_INGR(77);
  SALVA_GUIDE(77);
  fio::close(77);
  DATAB.LIVELLO = lev;
  s += testo_di("stato.sez");
  std::remove("stato.sez");
  parte(s, "pictures");
  for (int L = 1; L <= 4; ++L) {
    const MyBmp& b = MY_BMP(L);
    aggiungi(s, b.CARICATA);
    aggiungi(s, b.PRIMA_VOLTA);
    if (!b.CARICATA) continue;
    int32_t v[4];
    float w[4];
    XDC_GETVIEW(b.CONTESTO, v[0], v[1], v[2], v[3]);
    XDC_GETWINDOW(b.CONTESTO, w[0], w[1], w[2], w[3]);
    for (int32_t x : v) aggiungi(s, x);
    for (float x : w) aggiungi(s, x);
  }
  return s;
}

// The files of the working folder, names and bytes.
using Cartella = std::map<std::string, std::string>;

inline Cartella cartella(const fs::path& dir) {
  Cartella c;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if (n == "config") continue;
    c[n] = e.is_regular_file(ec) ? testo_di(e.path().string()) : std::string("<folder>");
  }
  return c;
}

// The files a read writes beside the mechanism (the law files): the folder without the
// files the targets write and read themselves and their pictures.
inline std::string file_letti(const fs::path& dir, std::size_t da = 0) {
  std::string s;
  parti().emplace_back("law files", da);
  for (const auto& [n, b] : cartella(dir)) {
    if (n.rfind("prova.", 0) == 0 || n.rfind("uno.", 0) == 0 || n.rfind("due.", 0) == 0 ||
        n.rfind("salvato", 0) == 0 || n.rfind("__L", 0) == 0 || n == "stato.sez")
      continue;
    s += n + '\0' + std::to_string(b.size()) + '\0' + b;
  }
  return s;
}

struct Stato {
  fs::path dir;
  std::unique_ptr<CopiaMeccanismo> buono = std::make_unique<CopiaMeccanismo>();
  std::string meccanismo;
};

// A law file of the held mechanism's name and bytes, in the folder before every
// input: a refused read that names it must leave it as it was.
inline const char* const LEGGE_TENUTA = "legge.swp";
inline const std::string LEGGE_TENUTA_BYTE("\x10\0\0\0\0\0\0\0\0\0\x80?\0\0\0@\0\0@@\x10\0\0\0", 24);

// Made on the first input: the working directory, the scripted user, the four-bar.
inline Stato& stato() {
  static Stato* s = [] {
    auto* st = new Stato;
    st->dir = fuzz_run::make_dir("varlo-fuzz");
    fs::current_path(st->dir);
    platform::set_settings_folder(st->dir / "config");
    ::unsetenv("V_ARCH");
    ::unsetenv("V_BIN");
    platform::set_ui(nullptr);
    platform::script_ui().reset();
    INIT_SCRATCH_NAMES();
    if (!READC21(std::string(VARLO_FIXTURES) + "/quadrilatero.vrl", true)) std::abort();
    SALVA_COPIA(*st->buono);
    RIPRISTINA_COPIA(*st->buono);
    st->meccanismo = meccanismo();
    return st;
  }();
  return *s;
}

// The good mechanism back, no unit open, nothing recorded, the folder holding the
// held law file alone.
inline void da_capo() {
  Stato& s = stato();
  fio::close_all();
  platform::script_ui().reset();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(s.dir, ec))
    if (e.path().filename() != "config") fs::remove_all(e.path(), ec);
  RIPRISTINA_COPIA(*s.buono);
  std::ofstream(LEGGE_TENUTA, std::ios::binary).write(LEGGE_TENUTA_BYTE.data(), std::streamsize(LEGGE_TENUTA_BYTE.size()));
}

inline void scrivi(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

[[noreturn]] inline void trovato(const char* reader, const char* what, const std::string& dove = "") {
  std::fprintf(stderr, "%s: %s%s%s\n", reader, what, dove.empty() ? "" : ", in ", dove.c_str());
  std::abort();
}

// The folder as it is before a read, to compare with after a read that failed.
inline Cartella prima_della_lettura() { return cartella(stato().dir); }

// A read that failed must leave the mechanism as it was, every value of it, and the
// folder's files as they were, names and bytes.
inline void invariato(const char* reader, const Cartella& prima) {
  const std::string ora = meccanismo();
  if (ora != stato().meccanismo) trovato(reader, "failed and changed the loaded mechanism", dove(ora, stato().meccanismo));
  if (cartella(stato().dir) != prima) trovato(reader, "failed and changed the files of the folder");
}

// A read that failed must leave the mechanism as it was (a reader that writes no file).
inline void invariato(const char* reader) {
  if (meccanismo() != stato().meccanismo) trovato(reader, "failed and changed the loaded mechanism");
}

// The mechanism and the files its read wrote.
inline std::string tenuto() {
  std::string s = meccanismo();
  return s + file_letti(stato().dir, s.size());
}

// What the mechanism text file holds of the mechanism, as its writer writes it: the
// levels present with their nodes, drivers and laws, the window, the jam state, the
// masses and forces of the levels present; the gears and guides as their sections.
inline std::string del_vrl() {
  std::string s;
  parti().clear();
  parte(s, "names, window, jam");
  s += VRL_TESTO(NOME_MECCANISMO.view()) + '\0' + VRL_TESTO(TITOLO_LAVORO.view()) + '\0';
  aggiungi(s, DATAB.LIVELLO);
  aggiungi(s, DATAB.VERCO);
  float w[4];
  SEEDW(w[0], w[1], w[2], w[3]);
  for (float v : w) aggiungi(s, v);
  aggiungi(s, IMPUNTATO);
  aggiungi(s, TFINE_RIS);
  const Leginp& l = LEGINP;
  for (int h = 1; h <= 4; ++h) {
    if (DATAB.VERCO(h) == 0) continue;
    parte(s, "nodes");
    aggiungi(s, DATAB.NNODI(h));
    for (int i = 1; i <= std::min(DATAB.NNODI(h), 300); ++i) {
      for (float v : {DATAB.XM(i, h), DATAB.YM(i, h)}) aggiungi(s, v);
      for (int v : {DATAB.KOD(i, h), DATAB.PUMEC(i, h), DATAB.PUUG(i, h), DATAB.ELEM(i, h), DATAB.IPEN(i, h)})
        aggiungi(s, v);
    }
    parte(s, "drivers and laws");
    aggiungi(s, l.NINP(h));
    aggiungi(s, l.PASSO(h));
    aggiungi(s, l.TMAX(h));
    for (int j = 1; j <= std::min(l.NINP(h), 40); ++j) {
      for (int v : {l.ITIPO(j, h), l.ISOTTP(j, h), l.NVETDIP(j, h), l.NODINP1(j, h), l.NODINP2(j, h),
                    l.NCICLI(j, h), l.NTRAT(j, h)})
        aggiungi(s, v);
      for (float v : {l.TINIZ(j, h), l.TFINE(j, h), l.TSIN(j, h), l.TCICLO(j, h)}) aggiungi(s, v);
      s += VRL_TESTO(l.FILEIN(j, h).view()) + '\0';
      const int k0 = l.ISOTTP(j, h) <= 2 ? 1 : 4, k1 = l.ISOTTP(j, h) <= 2 ? std::min(l.NTRAT(j, h), 30) : 4;
      for (int k = k0; k <= k1; ++k) {
        aggiungi(s, l.TEFG(k, j, h));
        aggiungi(s, l.HF(k, j, h));
        aggiungi(s, l.ISOTTPT(k, j, h));
        for (int d = 1; d <= 10; ++d) aggiungi(s, l.DAL(d, k, j, h));
        const int t = l.ISOTTPT(k, j, h);
        const bool vel = (l.TYPELEG(k, j, h) == 1 && t < 6) || t == 12 || t == 13 ||
                         (t == 14 && l.DAL(4, k, j, h) == 1.0f) || t == 15;
        if (vel) for (int e = 1; e <= 2; ++e) aggiungi(s, l.VI_VF(e, k, j, h));
        if (t == 12 || t == 13) for (int e = 1; e <= 2; ++e) aggiungi(s, l.AI_AF(e, k, j, h));
      }
    }
    parte(s, "masses and forces");
    aggiungi(s, MASSE.INERZIA(h));
    aggiungi(s, MASSE.GRAVX(h));
    aggiungi(s, MASSE.GRAVY(h));
    if (!MASSE.INERZIA(h)) continue;
    aggiungi(s, MASSE.NELEM(h));
    for (int v = 1; v <= std::min(MASSE.NELEM(h), 75); ++v)
      for (float x : {MASSE.XG(v, h), MASSE.YG(v, h), MASSE.M(v, h), MASSE.MJ(v, h)}) aggiungi(s, x);
    aggiungi(s, DATIFORZE.TOTFORZE(h));
    for (int v = 1; v <= std::min(DATIFORZE.TOTFORZE(h), 20); ++v)
      for (int k = 1; k <= 6; ++k) {
        aggiungi(s, DATIFORZE.MFORZE(v, k, h));
        aggiungi(s, DATIFORZE.MFORZE1(v, k, h));
      }
  }
  parte(s, "gear and guide sections");
  const int lev = DATAB.LIVELLO;
  fio::open(77, "stato.sez", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  SALVA_INGR(77);
  SALVA_GUIDE(77);
  fio::close(77);
  DATAB.LIVELLO = lev;
  s += testo_di("stato.sez");
  std::remove("stato.sez");
  return s;
}

// A mechanism that was read must save as a mechanism text file, and that file must
// read back whole, as the mechanism that was saved.
inline void salvabile(const char* reader) {
  const auto tenuto_dal_vrl = [] {
    std::string s = del_vrl();
    return s + file_letti(stato().dir, s.size());
  };
  const std::string prima = tenuto_dal_vrl();
  if (!SALVA_FILE_VRL("salvato.vrl")) trovato(reader, "read a mechanism that cannot be saved");
  if (!READC21("salvato.vrl", true)) trovato(reader, "saved a mechanism text file that does not read back");
  const std::string dopo = tenuto_dal_vrl();
  if (dopo != prima) trovato(reader, "saved a mechanism text file that reads back as another mechanism", dove(dopo, prima));
}

// A read that succeeded, written by WRITE and read again by READ, gives the mechanism
// first read, every value of it and every file the read wrote; written again, the same
// file.
template <class Write, class Read>
void stabile(const char* reader, const std::string& file, Write write, Read read) {
  const std::string letto = tenuto();
  const std::string valori = meccanismo();
  if (!write()) trovato(reader, "read what its writer refuses");
  const std::string scritto = meccanismo();
  if (scritto != valori) trovato(reader, "changed the mechanism while writing it", dove(scritto, valori));
  const std::string uno = testo_di(file);
  if (!read()) trovato(reader, "wrote a file it cannot read back");
  const std::string due = tenuto();
  if (due != letto) trovato(reader, "read back its own file as another mechanism", dove(due, letto));
  if (!write()) trovato(reader, "cannot write again what it read back");
  if (testo_di(file) != uno) trovato(reader, "wrote a different file after reading back its own");
}

}  // namespace fuzz
