// The law table text file of the law editor: a table that reads is written back as
// the four values of each sample (the form of the law blocks of the mechanism file),
// read again and written again; a table that does not read leaves no swap file and
// no unit open.
#include "lawedit/mainle1.h"
#include "laws/lawrecord.h"
#include "platform/format.h"
#include "roundtrip.h"

namespace {

constexpr int U_SWAP = 4;

// The samples of the swap file left open on unit 4, one line each, and their values
// into VALORI; the unit is closed and the file removed.
std::string campioni(const TabellaLegge& tb, std::string& valori) {
  std::string s;
  valori.clear();
  fio::rewind(U_SWAP);
  LawRecord r;
  while (read_law_record(U_SWAP, r) == 0) {
    fio::ListLine l;
    l.exact(r.t).exact(r.s).exact(r.v).exact(r.a);
    s += l.str() + "\n";
    valori += giro::valori(r.t, r.s, r.v, r.a);
  }
  fio::close(U_SWAP);
  std::error_code ec;
  std::filesystem::remove(tb.nome, ec);
  return s;
}

bool stessi(const TabellaLegge& a, const TabellaLegge& b) {
  return giro::valori(a.passo, a.tciclo, a.tultimo, a.smax, a.vmax, a.amax) ==
         giro::valori(b.passo, b.tciclo, b.tultimo, b.smax, b.vmax, b.amax);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  giro::scrivi("t.txt", data, size);
  const auto prima = giro::nomi();
  TabellaLegge tb;
  if (!LEGGI_TABELLA_LEGGE("t.txt", tb)) {
    giro::richiedi(giro::nomi() == prima, "LEGGI_TABELLA_LEGGE", "failed and left a file");
    giro::richiedi(!giro::aperta(U_SWAP), "LEGGI_TABELLA_LEGGE", "failed and left the swap unit open");
    return 0;
  }
  giro::richiedi(giro::aperta(U_SWAP), "LEGGI_TABELLA_LEGGE", "read and left no swap unit");
  std::string valori, valori2;
  const std::string uno = campioni(tb, valori);
  giro::scrivi("t1.txt", uno);
  TabellaLegge tb2;
  giro::richiedi(LEGGI_TABELLA_LEGGE("t1.txt", tb2), "LEGGI_TABELLA_LEGGE", "refused the table written back");
  giro::richiedi(stessi(tb, tb2), "LEGGI_TABELLA_LEGGE", "step, cycle or full scales differ when read back");
  giro::richiedi(campioni(tb2, valori2) == uno, "LEGGI_TABELLA_LEGGE", "the samples written back write as others");
  giro::richiedi(valori2 == valori, "LEGGI_TABELLA_LEGGE", "the samples written back read as other values");
  return 0;
}
