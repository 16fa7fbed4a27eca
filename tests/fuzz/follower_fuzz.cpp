// The follower file of the cam module: a file that reads is saved again from what was
// read (the writer must take it), read again and saved again, both saves the same
// bytes and the same values; a file that does not read leaves every argument and the
// materials in use.
#include <string>

#include "cams/defced.h"
#include "cams/filgeo.h"
#include "roundtrip.h"

namespace {

struct Cedente {
  std::string data = "d", ora = "o", commento = "c";
  float verso = -5, R = -5, T = -5, AT = -5, E = -5, ANG = -5, rfresa = -5;
  int kind = -5, p1 = -5, p2 = -5, p3 = -5;
  bool kindok = true, ok = false;

  bool operator==(const Cedente& o) const {
    return data == o.data && ora == o.ora && commento == o.commento && kind == o.kind && p1 == o.p1 &&
           p2 == o.p2 && p3 == o.p3 &&
           giro::valori(verso, R, T, AT, E, ANG, rfresa) == giro::valori(o.verso, o.R, o.T, o.AT, o.E, o.ANG, o.rfresa);
  }
};

Cedente leggi(bool rot, const std::string& file) {
  Cedente c;
  M_FILGEO(rot, c.kindok, c.ok, file, c.data, c.ora, c.commento, c.verso, c.kind, c.p1, c.p2, c.p3, c.R, c.T, c.AT,
           c.E, c.ANG, c.rfresa);
  return c;
}

bool salva(const Cedente& c, const std::string& file) {
  bool ok = false;
  M_SALGEO(ok, file, "giro", c.data, c.ora, c.commento, c.verso, c.kind, c.R, c.T, c.AT, c.E, c.ANG, c.rfresa);
  return ok;
}

// What a read sets of the follower settings: the materials, the contact width, the
// date and time.
std::string impostazioni() {
  const Defced& d = DEFCED;
  std::string s = giro::valori(d.E_CAM, d.E_CED, d.M_CAM, d.M_CED, d.LARGHEZZA_CONTATTO);
  s.append(d.DATA_CED.view()).append(d.ORA_CED.view());
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  DEFCED = Defced{};
  SET_MATERIALI_CEDCAM(206845.0f, 206845.0f, 3.3f, 3.3f);
  SET_LARGHEZZA_CONTATTO(1.0f);
  giro::scrivi("f.cam", data, size);
  // A translating follower first; a rocking one when the kind says so.
  bool rot = false;
  const std::string prima = giro::byte_di(DEFCED);
  Cedente c = leggi(rot, "f.cam");
  if (!c.kindok) {
    giro::richiedi(giro::byte_di(DEFCED) == prima, "M_FILGEO", "a kind refused changed the materials");
    rot = true;
    c = leggi(rot, "f.cam");
  }
  if (!c.ok) {
    Cedente nulla;
    nulla.kindok = c.kindok;
    giro::richiedi(c == nulla, "M_FILGEO", "failed and changed its arguments");
    giro::richiedi(giro::byte_di(DEFCED) == prima, "M_FILGEO", "failed and changed the materials");
    return 0;
  }
  giro::richiedi(c.kind >= 1 && c.kind <= 4, "M_FILGEO", "a kind outside 1..4 read");
  giro::richiedi(salva(c, "f1.cam"), "M_SALGEO", "refused what the reader gave");
  const std::string uno = giro::contenuto("f1.cam");
  const std::string letto = impostazioni();
  const Cedente d = leggi(rot, "f1.cam");
  giro::richiedi(d.ok, "M_FILGEO", "refused the file written back");
  giro::richiedi(d == c && d.kind == c.kind, "M_FILGEO", "read back the file written as another follower");
  giro::richiedi(impostazioni() == letto, "M_FILGEO", "read back the file written as other materials");
  giro::richiedi(salva(d, "f2.cam"), "M_SALGEO", "refused what the reader gave back");
  giro::richiedi(giro::contenuto("f2.cam") == uno, "M_SALGEO", "the file written back writes as another");
  return 0;
}
