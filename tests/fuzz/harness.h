#pragma once
// Common frame of the file-reader fuzz targets: one working directory for the run,
// the scripted user, and the four-bar of the fixtures loaded once and put back before
// every input. A target writes the input as a file and hands it to its reader; it
// calls abort() when a read that failed left the mechanism changed in any byte, or
// when a read that succeeded gives a mechanism that does not save, or a file that
// does not read back as the same file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <iterator>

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
#include "files/vrlread.h"
#include "graphics/primitives.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/units.h"
#include "run_dir.h"

namespace fuzz {

namespace fs = std::filesystem;

// The whole mechanism as bytes: every table a reader fills or resets, the world
// window, the gears and guides of every level as their sections write them, and the
// pictures' flags and placements.
template <class T>
void aggiungi(std::string& s, const T& v) {
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

inline std::string testo_di(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline std::string meccanismo() {
  std::string s;
  aggiungi(s, DATAB);
  aggiungi(s, LEGINP);
  aggiungi(s, DATAC);
  aggiungi(s, INCID);
  aggiungi(s, MODELLO_OK);
  aggiungi(s, UNITINP);
  aggiungi(s, MASSE);
  aggiungi(s, DATIFORZE);
  aggiungi(s, DATIINGR);
  aggiungi(s, GEOGUIDA);
  aggiungi(s, NOME_MECCANISMO);
  aggiungi(s, TITOLO_LAVORO);
  aggiungi(s, NOMECORRENTE);
  aggiungi(s, IMPUNTATO);
  aggiungi(s, TFINE_RIS);
  for (double v : {GFXSTATO.XMIN, GFXSTATO.XRANGE, GFXSTATO.YMIN, GFXSTATO.YRANGE}) aggiungi(s, v);
  for (int L = 1; L <= 4; ++L) {
    aggiungi(s, NUM_GUIDA(L));
    aggiungi(s, NINGR(L));
  }
  // Gears and guides, every level, through their own section writers.
  const int lev = DATAB.LIVELLO;
  fio::open(77, "stato.sez", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  SALVA_INGR(77);
  SALVA_GUIDE(77);
  fio::close(77);
  DATAB.LIVELLO = lev;
  s += testo_di("stato.sez");
  std::remove("stato.sez");
  for (int L = 1; L <= 4; ++L) {
    const MyBmp& b = MY_BMP(L);
    aggiungi(s, b.CARICATA);
    aggiungi(s, b.PRIMA_VOLTA);
    if (!b.CARICATA) continue;
    int32_t v[4];
    float w[4];
    XDC_GETVIEW(b.CONTESTO, v[0], v[1], v[2], v[3]);
    XDC_GETWINDOW(b.CONTESTO, w[0], w[1], w[2], w[3]);
    aggiungi(s, v);
    aggiungi(s, w);
  }
  return s;
}

struct Stato {
  fs::path dir;
  std::unique_ptr<CopiaMeccanismo> buono = std::make_unique<CopiaMeccanismo>();
  std::string meccanismo;
};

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

// The good mechanism back, no unit open, nothing recorded, an empty directory.
inline void da_capo() {
  Stato& s = stato();
  fio::close_all();
  platform::script_ui().reset();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(s.dir, ec))
    if (e.path().filename() != "config") fs::remove_all(e.path(), ec);
  RIPRISTINA_COPIA(*s.buono);
}

inline void scrivi(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

[[noreturn]] inline void trovato(const char* reader, const char* what) {
  std::fprintf(stderr, "%s: %s\n", reader, what);
  std::abort();
}

// A read that failed must leave the mechanism as it was, every byte of it.
inline void invariato(const char* reader) {
  if (meccanismo() != stato().meccanismo) trovato(reader, "failed and changed the loaded mechanism");
}

// A mechanism that was read must save as a mechanism text file, and that file must
// read back whole.
inline void salvabile(const char* reader) {
  if (!SALVA_FILE_VRL("salvato.vrl")) trovato(reader, "read a mechanism that cannot be saved");
  if (!READC21("salvato.vrl", true)) trovato(reader, "saved a mechanism text file that does not read back");
}

// A read that succeeded, written by WRITE, read again by READ and written again,
// gives the same file.
template <class Write, class Read>
void stabile(const char* reader, const std::string& file, Write write, Read read) {
  if (!write()) trovato(reader, "read what its writer refuses");
  const std::string uno = testo_di(file);
  if (!read()) trovato(reader, "wrote a file it cannot read back");
  if (!write()) trovato(reader, "cannot write again what it read back");
  if (testo_di(file) != uno) trovato(reader, "wrote a different file after reading back its own");
}

}  // namespace fuzz
