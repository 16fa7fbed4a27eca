// The frame and the oracle of the mechanism fuzz targets (see harness.h). States are
// taken into buffers kept from one input to the next and compared as bytes; only a
// difference is looked at more closely, to tell padding and -0 from a value and to
// name where it lies.
#include "harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>

#include "app/scratch.h"
#include "files/image.h"
#include "files/missing.h"
#include "files/snapshot.h"
#include "files/transfer.h"
#include "files/vrlfields.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "gears/gearfile.h"
#include "graphics/bitmaps.h"
#include "graphics/primitives.h"
#include "guides/guidefile.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/units.h"
#include "run_dir.h"
#include "wintoolkit/xdc.h"

namespace fuzz {

namespace {

// The padding bytes of T: those that its construction writes neither in memory of
// zeros nor in memory of ones. Every member of the tables has an initial value, so
// every other byte is written.
template <class T>
const Vuoti& vuoti() {
  static const Vuoti v = [] {
    std::unique_ptr<unsigned char[]> zeri(new unsigned char[sizeof(T)]), uni(new unsigned char[sizeof(T)]);
    std::memset(zeri.get(), 0x00, sizeof(T));
    std::memset(uni.get(), 0xFF, sizeof(T));
    new (zeri.get()) T;
    new (uni.get()) T;
    Vuoti r;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      if (zeri[i] == 0x00 && uni[i] == 0xFF) r.push_back(i);
    return r;
  }();
  return v;
}

// The bytes as compared: padding as zeros, and every aligned word of the sign bit
// alone (the -0 of a 4-byte real, the high half of an 8-byte one) as zero.
void normalizza(unsigned char* p, std::size_t n, const Vuoti& padding) {
  for (std::size_t i : padding) p[i] = 0;
  for (std::size_t i = 0; i + 4 <= n; i += 4) {
    uint32_t w;
    std::memcpy(&w, p + i, 4);
    if (w == 0x80000000u) std::memset(p + i, 0, 4);
  }
}

void parte(Foto& f, const char* nome, const Vuoti* v = nullptr) { f.parti.push_back({nome, f.byte.size(), v}); }

void aggiungi(Foto& f, const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  f.byte.insert(f.byte.end(), b, b + n);
}

// One number, logical or character; -0 and 0 are one value.
template <class T>
void valore(Foto& f, T v) {
  static_assert(std::is_arithmetic_v<T>, "a single number, logical or character");
  if constexpr (std::is_floating_point_v<T>) v = v + T(0);
  aggiungi(f, &v, sizeof v);
}

void testo(Foto& f, const std::string& s) {
  aggiungi(f, s.data(), s.size());
  valore(f, '\0');
}

// A shared table whole, as it lies in memory.
template <class T>
void tabella(Foto& f, const char* nome, const T& t) {
  static_assert(std::is_trivially_copyable_v<T>, "compared as its bytes");
  parte(f, nome, &vuoti<T>());
  aggiungi(f, &t, sizeof t);
}

// A record of a list without its links (the addresses of other records), as compared.
template <class R, class... L>
void record(Foto& f, const R& r, L R::*... link) {
  static_assert(std::is_trivially_copyable_v<R>, "compared as its bytes");
  R c = r;
  ((c.*link = nullptr), ...);
  auto* p = reinterpret_cast<unsigned char*>(&c);
  normalizza(p, sizeof c, vuoti<R>());
  aggiungi(f, p, sizeof c);
}

// The parts of F whose bytes are compared as they are: the tables normalised.
const Foto& normalizzata(const Foto& f, Foto& copia) {
  copia = f;
  for (std::size_t k = 0; k < f.parti.size(); ++k) {
    if (!f.parti[k].vuoti) continue;
    const std::size_t da = f.parti[k].da, a = k + 1 < f.parti.size() ? f.parti[k + 1].da : f.byte.size();
    normalizza(copia.byte.data() + da, a - da, *f.parti[k].vuoti);
  }
  return copia;
}

std::string testo_di(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The gear and guide sections of every level, as their writers write them.
void sezioni(Foto& f) {
  parte(f, "gear and guide sections");
  const int lev = DATAB.LIVELLO;
  fio::open(77, "stato.sez", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  SALVA_INGR(77);
  SALVA_GUIDE(77);
  fio::close(77);
  DATAB.LIVELLO = lev;
  const std::string s = testo_di("stato.sez");
  aggiungi(f, s.data(), s.size());
  std::remove("stato.sez");
}

// Every record of the gear and guide lists, in list order (a list longer than any
// reader builds ends the walk).
void liste(Foto& f) {
  parte(f, "gear and guide records");
  constexpr int MOLTI = 100000;
  tabella(f, "gear and guide records", NINGR);
  tabella(f, "gear and guide records", NUM_GUIDA);
  tabella(f, "gear and guide records", NUM_CURVE);
  parte(f, "gear and guide records");
  for (int L = 1; L <= 4; ++L) {
    int n = 0;
    for (const REC_INGR* G = VETT_INGR(L); G && n < MOLTI; G = G->SUCC, ++n) {
      record(f, *G, &REC_INGR::SUCC, &REC_INGR::PREC, &REC_INGR::PRIMO_RDP, &REC_INGR::ULTIMO_RDP);
      for (const REC_RDP* P = G->PRIMO_RDP; P && n < MOLTI; P = P->SUCC, ++n)
        record(f, *P, &REC_RDP::SUCC, &REC_RDP::PREC);
      valore(f, '|');
    }
    valore(f, '/');
    for (const REC_GUIDA* G = VETTINI_GUIDA(L); G && n < MOLTI; G = G->SUCC, ++n) {
      record(f, *G, &REC_GUIDA::SUCC, &REC_GUIDA::PREC, &REC_GUIDA::TRATTO_ORIG, &REC_GUIDA::TRATTO_SUP,
             &REC_GUIDA::TRATTO_INF);
      for (const REC_TRATTO* T = G->TRATTO_INF; T && n < MOLTI; T = T->SUP, ++n)
        record(f, *T, &REC_TRATTO::SUP, &REC_TRATTO::INF, &REC_TRATTO::SPLINE1, &REC_TRATTO::SPLINE2);
      valore(f, '|');
    }
    valore(f, '/');
  }
}

void cartella(const fs::path& dir, Cartella& c) {
  c.clear();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if (n == "config") continue;
    c[n] = e.is_regular_file(ec) ? testo_di(e.path().string()) : std::string("<folder>");
  }
}

// The files a read writes beside the mechanism (the law files): the folder without the
// files the targets write and read themselves and their pictures.
void file_letti(Foto& f, const fs::path& dir) {
  parte(f, "law files");
  static Cartella c;
  cartella(dir, c);
  for (const auto& [n, b] : c) {
    if (n.rfind("prova.", 0) == 0 || n.rfind("uno.", 0) == 0 || n.rfind("due.", 0) == 0 ||
        n.rfind("salvato", 0) == 0 || n.rfind("__L", 0) == 0 || n == "stato.sez")
      continue;
    testo(f, n);
    valore(f, b.size());
    aggiungi(f, b.data(), b.size());
  }
}

struct Stato {
  fs::path dir;
  std::unique_ptr<CopiaMeccanismo> buono = std::make_unique<CopiaMeccanismo>();
  Foto meccanismo;
};

// A law file of the held mechanism's name and bytes, in the folder before every
// input: a refused read that names it must leave it as it was.
const char* const LEGGE_TENUTA = "legge.swp";
const std::string LEGGE_TENUTA_BYTE("\x10\0\0\0\0\0\0\0\0\0\x80?\0\0\0@\0\0@@\x10\0\0\0", 24);

// Made on the first input: the working directory, the scripted user, the four-bar.
Stato& stato() {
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
    meccanismo(st->meccanismo);
    return st;
  }();
  return *s;
}

// What the mechanism text file holds of the mechanism, as its writer writes it: the
// levels present with their nodes, drivers and laws, the window, the jam state, the
// masses and forces of the levels present; the gears and guides as their sections.
void del_vrl(Foto& f) {
  f.byte.clear();
  f.parti.clear();
  parte(f, "names, window, jam");
  testo(f, VRL_TESTO(NOME_MECCANISMO.view()));
  testo(f, VRL_TESTO(TITOLO_LAVORO.view()));
  valore(f, DATAB.LIVELLO);
  aggiungi(f, DATAB.VERCO.data(), DATAB.VERCO.bytes());
  float w[4];
  SEEDW(w[0], w[1], w[2], w[3]);
  for (float v : w) valore(f, v);
  valore(f, IMPUNTATO);
  valore(f, TFINE_RIS);
  const Leginp& l = LEGINP;
  for (int h = 1; h <= 4; ++h) {
    if (DATAB.VERCO(h) == 0) continue;
    parte(f, "nodes");
    valore(f, DATAB.NNODI(h));
    for (int i = 1; i <= std::min(DATAB.NNODI(h), 300); ++i) {
      for (float v : {DATAB.XM(i, h), DATAB.YM(i, h)}) valore(f, v);
      for (int v : {DATAB.KOD(i, h), DATAB.PUMEC(i, h), DATAB.PUUG(i, h), DATAB.ELEM(i, h), DATAB.IPEN(i, h)})
        valore(f, v);
    }
    parte(f, "drivers and laws");
    valore(f, l.NINP(h));
    valore(f, l.PASSO(h));
    valore(f, l.TMAX(h));
    for (int j = 1; j <= std::min(l.NINP(h), 40); ++j) {
      for (int v : {l.ITIPO(j, h), l.ISOTTP(j, h), l.NVETDIP(j, h), l.NODINP1(j, h), l.NODINP2(j, h),
                    l.NCICLI(j, h), l.NTRAT(j, h)})
        valore(f, v);
      for (float v : {l.TINIZ(j, h), l.TFINE(j, h), l.TSIN(j, h), l.TCICLO(j, h)}) valore(f, v);
      testo(f, VRL_TESTO(l.FILEIN(j, h).view()));
      const int k0 = l.ISOTTP(j, h) <= 2 ? 1 : 4, k1 = l.ISOTTP(j, h) <= 2 ? std::min(l.NTRAT(j, h), 30) : 4;
      for (int k = k0; k <= k1; ++k) {
        valore(f, l.TEFG(k, j, h));
        valore(f, l.HF(k, j, h));
        valore(f, l.ISOTTPT(k, j, h));
        for (int d = 1; d <= 10; ++d) valore(f, l.DAL(d, k, j, h));
        const int t = l.ISOTTPT(k, j, h);
        const bool vel = (l.TYPELEG(k, j, h) == 1 && t < 6) || t == 12 || t == 13 ||
                         (t == 14 && l.DAL(4, k, j, h) == 1.0f) || t == 15;
        if (vel)
          for (int e = 1; e <= 2; ++e) valore(f, l.VI_VF(e, k, j, h));
        if (t == 12 || t == 13)
          for (int e = 1; e <= 2; ++e) valore(f, l.AI_AF(e, k, j, h));
      }
    }
    parte(f, "masses and forces");
    valore(f, MASSE.INERZIA(h));
    valore(f, MASSE.GRAVX(h));
    valore(f, MASSE.GRAVY(h));
    if (!MASSE.INERZIA(h)) continue;
    valore(f, MASSE.NELEM(h));
    for (int v = 1; v <= std::min(MASSE.NELEM(h), 75); ++v)
      for (float x : {MASSE.XG(v, h), MASSE.YG(v, h), MASSE.M(v, h), MASSE.MJ(v, h)}) valore(f, x);
    valore(f, DATIFORZE.TOTFORZE(h));
    for (int v = 1; v <= std::min(DATIFORZE.TOTFORZE(h), 20); ++v)
      for (int k = 1; k <= 6; ++k) {
        valore(f, DATIFORZE.MFORZE(v, k, h));
        valore(f, DATIFORZE.MFORZE1(v, k, h));
      }
  }
  sezioni(f);
}

}  // namespace

bool uguali(const Foto& a, const Foto& b) {
  if (a.byte == b.byte) return true;
  static Foto na, nb;
  return normalizzata(a, na).byte == normalizzata(b, nb).byte;
}

std::string dove(const Foto& a, const Foto& b) {
  Foto na, nb;
  const auto& x = normalizzata(a, na).byte;
  const auto& y = normalizzata(b, nb).byte;
  const std::size_t i = std::size_t(std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin());
  const char* nome = "?";
  std::size_t da = 0;
  for (const auto& p : a.parti)
    if (p.da <= i) nome = p.nome, da = p.da;
  return std::string(nome) + " +" + std::to_string(i - da);
}

void meccanismo(Foto& f) {
  f.byte.clear();
  f.parti.clear();
  tabella(f, "DATAB", DATAB);
  tabella(f, "LEGINP", LEGINP);
  tabella(f, "DATAC", DATAC);
  tabella(f, "INCID", INCID);
  tabella(f, "UNITINP", UNITINP);
  tabella(f, "MASSE", MASSE);
  tabella(f, "DATIFORZE", DATIFORZE);
  tabella(f, "DATIINGR", DATIINGR);
  tabella(f, "GEOGUIDA", GEOGUIDA);
  tabella(f, "names", NOME_MECCANISMO);
  tabella(f, "names", TITOLO_LAVORO);
  tabella(f, "names", NOMECORRENTE);
  parte(f, "model, jam, window");
  valore(f, MODELLO_OK);
  valore(f, IMPUNTATO);
  valore(f, TFINE_RIS);
  for (double v : {GFXSTATO.XMIN, GFXSTATO.XRANGE, GFXSTATO.YMIN, GFXSTATO.YRANGE}) valore(f, v);
  liste(f);
  sezioni(f);
  parte(f, "pictures");
  for (int L = 1; L <= 4; ++L) {
    const MyBmp& b = MY_BMP(L);
    valore(f, b.CARICATA);
    valore(f, b.PRIMA_VOLTA);
    if (!b.CARICATA) continue;
    int32_t v[4];
    float w[4];
    XDC_GETVIEW(b.CONTESTO, v[0], v[1], v[2], v[3]);
    XDC_GETWINDOW(b.CONTESTO, w[0], w[1], w[2], w[3]);
    for (int32_t x : v) valore(f, x);
    for (float x : w) valore(f, x);
  }
}

void tenuto(Foto& f) {
  meccanismo(f);
  file_letti(f, stato().dir);
}

void da_capo() {
  Stato& s = stato();
  fio::close_all();
  platform::script_ui().reset();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(s.dir, ec))
    if (e.path().filename() != "config") fs::remove_all(e.path(), ec);
  RIPRISTINA_COPIA(*s.buono);
  std::ofstream(LEGGE_TENUTA, std::ios::binary).write(LEGGE_TENUTA_BYTE.data(), std::streamsize(LEGGE_TENUTA_BYTE.size()));
}

void scrivi(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

void trovato(const char* reader, const char* what, const std::string& dove) {
  std::fprintf(stderr, "%s: %s%s%s\n", reader, what, dove.empty() ? "" : ", in ", dove.c_str());
  fuzz_run::remove_dir();
  std::abort();
}

Cartella prima_della_lettura() {
  Cartella c;
  cartella(stato().dir, c);
  return c;
}

void invariato(const char* reader, const Cartella& prima) {
  invariato(reader);
  static Cartella ora;
  cartella(stato().dir, ora);
  if (ora != prima) trovato(reader, "failed and changed the files of the folder");
}

void invariato(const char* reader) {
  static Foto ora;
  meccanismo(ora);
  if (!uguali(ora, stato().meccanismo))
    trovato(reader, "failed and changed the loaded mechanism", dove(ora, stato().meccanismo));
}

void salvabile(const char* reader) {
  static Foto prima, dopo;
  const auto tenuto_dal_vrl = [](Foto& f) {
    del_vrl(f);
    file_letti(f, stato().dir);
  };
  tenuto_dal_vrl(prima);
  if (!SALVA_FILE_VRL("salvato.vrl")) trovato(reader, "read a mechanism that cannot be saved");
  if (!READC21("salvato.vrl", true)) trovato(reader, "saved a mechanism text file that does not read back");
  tenuto_dal_vrl(dopo);
  if (!uguali(dopo, prima)) trovato(reader, "saved a mechanism text file that reads back as another mechanism", dove(dopo, prima));
}

void stabile(const char* reader, const std::string& file, bool (*write)(), bool (*read)()) {
  static Foto letto, valori, scritto, due;
  tenuto(letto);
  meccanismo(valori);
  if (!write()) trovato(reader, "read what its writer refuses");
  meccanismo(scritto);
  if (!uguali(scritto, valori)) trovato(reader, "changed the mechanism while writing it", dove(scritto, valori));
  const std::string uno = testo_di(file);
  if (!read()) trovato(reader, "wrote a file it cannot read back");
  tenuto(due);
  if (!uguali(due, letto)) trovato(reader, "read back its own file as another mechanism", dove(due, letto));
  if (!write()) trovato(reader, "cannot write again what it read back");
  if (testo_di(file) != uno) trovato(reader, "wrote a different file after reading back its own");
}

}  // namespace fuzz
