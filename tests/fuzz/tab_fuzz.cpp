// The numeric table file of the applied actions: a table that reads is written as its
// points with the digits that read back the same, read into the slot again and written
// again, every value of the slot the same; a file that does not read leaves every
// table as it was.
#include "forces/datiforze.h"
#include "forces/tabfile.h"
#include "model/datab.h"
#include "platform/format.h"
#include "roundtrip.h"

namespace {

std::string punti(const RecTabella& t) {
  std::string s;
  for (int i = 0; i <= t.NULTIMO; ++i) {
    fio::ListLine l;
    l.exact(t.X(i)).exact(t.Y(i));
    s += l.str() + "\n";
  }
  return s;
}

// Every value of the slot's record.
std::string record(const RecTabella& t) {
  std::string s = giro::valori(t.NULTIMO, t.MODO_INTERP, t.MODO_FUORI, t.IN_USO);
  s.append(t.NOME.view());
  for (int i = 0; i <= 200; ++i) s += giro::valori(t.X(i), t.Y(i), t.Z(i));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  RESET_DATIFORZE();
  DATAB.LIVELLO = 1;
  // A table already in the slot, which a refused file must leave whole.
  RecTabella& t = DATIFORZE.TABELLA(3, 1);
  for (int i = 0; i <= 3; ++i) {
    t.X(i) = float(i);
    t.Y(i) = float(i * i);
    t.Z(i) = 0.5f;
  }
  t.NULTIMO = 3;
  t.NOME = "vecchia.tab";
  t.IN_USO = true;
  const std::string prima = giro::byte_di(DATIFORZE);
  giro::scrivi("t.tab", data, size);
  bool ok = false;
  DEFINISCI("t.tab", "t.tab", 3, ok);
  if (!ok) {
    giro::richiedi(giro::byte_di(DATIFORZE) == prima, "DEFINISCI", "failed and changed the tables");
    return 0;
  }
  giro::richiedi(t.NULTIMO >= 2 && t.NULTIMO <= 200, "DEFINISCI", "a table of fewer than 3 or more than 201 points");
  const std::string uno = punti(t);
  const std::string letto = record(t);
  giro::scrivi("t1.tab", uno);
  DEFINISCI("t1.tab", "t.tab", 3, ok);
  giro::richiedi(ok, "DEFINISCI", "refused the table it had read, written back");
  giro::richiedi(record(t) == letto, "DEFINISCI", "the table written back reads as other values");
  giro::richiedi(punti(t) == uno, "DEFINISCI", "the table written back reads as another");
  return 0;
}
