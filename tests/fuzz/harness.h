#pragma once
// Common frame of the file-reader fuzz targets: one working directory for the run,
// the scripted user, and the four-bar of the fixtures loaded once and put back before
// every input. A target writes the input as a file, hands it to its reader, and calls
// abort() when a read that failed left the tables changed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scratch.h"
#include "files/snapshot.h"
#include "files/vrlread.h"
#include "graphics/primitives.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/units.h"

namespace fuzz {

namespace fs = std::filesystem;

// A few fields of every table a reader replaces, and the node counts of every level.
struct Impronta {
  std::string nome, titolo;
  int livello = 0, numvet = 0, numloop = 0, numsn = 0;
  int nnodi[4] = {}, verco[4] = {}, ninp[4] = {};
  float xm[4] = {}, ym[4] = {}, passo = 0, tmax = 0, hf = 0, massa = 0;
  int kod[4] = {}, ntrat = 0, isottp = 0, totforze = 0, ningr = 0, guide = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;

  bool operator==(const Impronta&) const = default;
};

inline Impronta impronta() {
  Impronta p;
  p.nome = std::string(NOME_MECCANISMO.view());
  p.titolo = std::string(TITOLO_LAVORO.view());
  p.livello = DATAB.LIVELLO;
  p.numvet = DATAC.NUMVET;
  p.numloop = DATAC.NUMLOOP;
  p.numsn = DATAC.NUMSN;
  for (int L = 1; L <= 4; ++L) {
    p.nnodi[L - 1] = DATAB.NNODI(L);
    p.verco[L - 1] = DATAB.VERCO(L);
    p.ninp[L - 1] = LEGINP.NINP(L);
  }
  for (int i = 1; i <= 4; ++i) {
    p.xm[i - 1] = DATAB.XM(i, 1);
    p.ym[i - 1] = DATAB.YM(i, 1);
    p.kod[i - 1] = DATAB.KOD(i, 1);
  }
  p.passo = LEGINP.PASSO(1);
  p.tmax = LEGINP.TMAX(1);
  p.ntrat = LEGINP.NTRAT(1, 1);
  p.isottp = LEGINP.ISOTTP(1, 1);
  p.hf = LEGINP.HF(1, 1, 1);
  p.massa = MASSE.M(1, 1);
  p.totforze = DATIFORZE.TOTFORZE(1);
  p.ningr = NINGR(1);
  p.guide = NUM_GUIDA(1);
  SEEDW(p.xmin, p.xmax, p.ymin, p.ymax);
  return p;
}

struct Stato {
  fs::path dir;
  std::unique_ptr<CopiaMeccanismo> buono = std::make_unique<CopiaMeccanismo>();
  Impronta impronta;
};

// Made on the first input: the working directory, the scripted user, the four-bar.
inline Stato& stato() {
  static Stato* s = [] {
    auto* st = new Stato;
    char tmpl[] = "/tmp/varlo-fuzz-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    st->dir = tmpl;
    fs::current_path(st->dir);
    platform::set_settings_folder(st->dir / "config");
    ::unsetenv("V_ARCH");
    ::unsetenv("V_BIN");
    platform::set_ui(nullptr);
    platform::script_ui().reset();
    INIT_SCRATCH_NAMES();
    if (!READC21(std::string(VARLO_FIXTURES) + "/quadrilatero.vrl", true)) std::abort();
    SALVA_COPIA(*st->buono);
    st->impronta = impronta();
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

// A read that failed must leave the mechanism as it was.
inline void invariato(const char* reader) {
  if (!(impronta() == stato().impronta)) {
    std::fprintf(stderr, "%s failed and changed the loaded mechanism\n", reader);
    std::abort();
  }
}

}  // namespace fuzz
