#include "files/image.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "files/lawname.h"
#include "files/snapshot.h"
#include "files/vrlfields.h"
#include "graphics/primitives.h"
#include "laws/lawrecord.h"
#include "platform/units.h"

namespace {

constexpr int UNIT = 10;
constexpr int UNIT_LAW = 4;
constexpr std::string_view ACCESS = "SEQUENTIAL ";
constexpr std::string_view FORM = "UNFORMATTED ";
constexpr std::string_view TAG_WRITE = "File: Libwr / [S]: Writc2()";
constexpr std::string_view TAG_READ = "File: Libwr / [S]: Read2()";
constexpr std::string_view TAG_OLD = "File: Libwr / [S]: Leggoold()";
constexpr std::string_view TAG_WLDM = "File: Archivio / [S]: write_ldm()";
constexpr std::string_view TAG_RLDM = "File: Archivio / [S]: read_ldm()";
constexpr int MAXSN_READ = 308;  // two terminator rows follow the last row read
// The longest record an image can hold (the loop matrix of the largest vector model)
// and the longest of a law block: a longer one is damaged.
constexpr std::size_t IMAGE_RECORD_MAX = std::size_t(4) * MAXLOOP * MAXVET_DIM;
constexpr std::size_t LAW_BLOCK_RECORD = 19;

// The file name of a fixed-length field: up to its first NUL, no trailing blanks.
std::string name_of(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// Segments in record 6 of driver i of level L.
int segments(int i, int L) {
  if (LEGINP.ISOTTP(i, L) <= 2) return LEGINP.NTRAT(i, L) > 0 ? LEGINP.NTRAT(i, L) : 0;
  return 4;
}

void put_int(fio::Record& r, int32_t v) { r.put(v); }
void put_real(fio::Record& r, float v) { r.put(v); }
void put_logical(fio::Record& r, bool b) { put_int(r, b ? -1 : 0); }
template <int N>
void put_text(fio::Record& r, const FText<N>& t) { r.put_bytes(t.data(), std::size_t(N)); }

// One law-block record: the tag and, unless it is a tag alone, the four values.
int write_block(int U, const char* tag, const LawRecord* v) {
  fio::Record r;
  r.put_bytes(tag, 3);
  if (v != nullptr) {
    put_real(r, v->t);
    put_real(r, v->s);
    put_real(r, v->v);
    put_real(r, v->a);
  }
  return r.write(U);
}

// The reals of the image that the text file does not carry: finite.
bool reali_ammessi() {
  if (!std::isfinite(TFINE_RIS)) return false;
  for (int i = 1; i <= LEGINP.NINP(DATAB.LIVELLO); ++i)
    if (!std::isfinite(UNITINP.SPOMAX(i)) || !std::isfinite(UNITINP.VELMAX(i)) || !std::isfinite(UNITINP.ACCMAX(i)))
      return false;
  return true;
}

// Reads an image (both forms) from FILE. OLD selects the older segment records.
int read_image(std::string_view FILE, bool TIENI, int& U, bool OLD, std::string_view TAG) {
  U = 0;
  std::string name = name_of(FILE);
  bool exists = false;
  int connected = 0;
  fio::inquire_file(name, exists, connected);
  int ierr = 0;
  if (exists) JOPEN(UNIT, name, ACCESS, FORM, "OLD    ", ierr, TAG);
  if (!exists || ierr != 0) {
    FILE_NON_LETTO(name, MSG_IMG_APERTURA_R);
    return 1;
  }
  fio::rewind(UNIT);

  // Every table the image holds is taken back if the image cannot be read whole.
  static const std::unique_ptr<CopiaMeccanismo> prima = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*prima);

  std::vector<std::byte> buf;
  bool ok = true;
  // The next record, which must hold at least BYTES bytes.
  auto record = [&](std::size_t bytes) {
    if (ok && (fio::read_record(UNIT, buf, IMAGE_RECORD_MAX) != 0 || buf.size() < bytes)) ok = false;
    return ok;
  };
  auto at = [&](std::size_t off, auto& v) { std::memcpy(&v, buf.data() + off, sizeof v); };

  // 2. Name and title; counts.
  if (record(111)) {
    std::memcpy(NOME_MECCANISMO.data(), buf.data(), 50);
    std::memcpy(TITOLO_LAVORO.data(), buf.data() + 50, 61);
  }
  if (record(48)) {
    int32_t v[12];
    std::memcpy(v, buf.data(), sizeof v);
    for (int L = 1; L <= 4; ++L) {
      DATAB.NNODI(L) = v[L - 1];
      DATAB.VERCO(L) = v[4 + L];
      if (v[L - 1] < 0 || v[L - 1] > MAXNODI) ok = false;
    }
    DATAB.LIVELLO = v[4];
    DATAC.NUMVET = v[9];
    DATAC.NUMLOOP = v[10];
    DATAC.NUMSN = v[11];
    if (v[4] < 1 || v[4] > 4 || v[9] < 0 || v[9] > MAXVET_DIM || v[10] < 0 || v[10] > MAXLOOP || v[11] < 0 ||
        v[11] > MAXSN_READ)
      ok = false;
  }

  // 3. The present levels.
  for (int L = 1; ok && L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    if (!record(std::size_t(28 * DATAB.NNODI(L)))) break;
    for (int i = 1; i <= DATAB.NNODI(L); ++i) {
      std::size_t o = std::size_t(28 * (i - 1));
      at(o, DATAB.XM(i, L));
      at(o + 4, DATAB.YM(i, L));
      at(o + 8, DATAB.KOD(i, L));
      at(o + 12, DATAB.PUMEC(i, L));
      at(o + 16, DATAB.PUUG(i, L));
      at(o + 20, DATAB.ELEM(i, L));
      at(o + 24, DATAB.IPEN(i, L));
    }
    if (!record(12)) break;
    at(0, LEGINP.NINP(L));
    at(4, LEGINP.PASSO(L));
    at(8, LEGINP.TMAX(L));
    const int n = LEGINP.NINP(L);
    if (n < 0 || n > 40) ok = false;
    if (!ok || !record(std::size_t(98 * n))) break;
    for (int i = 1; i <= n; ++i) {
      std::size_t o = std::size_t(98 * (i - 1));
      at(o, LEGINP.NVET(i, L));
      at(o + 4, LEGINP.ITIPO(i, L));
      at(o + 8, LEGINP.ISOTTP(i, L));
      at(o + 12, LEGINP.NVETDIP(i, L));
      at(o + 16, LEGINP.NODINP1(i, L));
      at(o + 20, LEGINP.NODINP2(i, L));
      at(o + 24, LEGINP.TINIZ(i, L));
      at(o + 28, LEGINP.TFINE(i, L));
      at(o + 32, LEGINP.TSIN(i, L));
      at(o + 36, LEGINP.TCICLO(i, L));
      at(o + 40, LEGINP.NCICLI(i, L));
      VRL_NOME_LEGGE(std::string_view(reinterpret_cast<const char*>(buf.data()) + o + 44, 50),
                     LEGINP.FILEIN(i, L).span());
      at(o + 94, LEGINP.NTRAT(i, L));
      if (LEGINP.NTRAT(i, L) < 0 || (LEGINP.ISOTTP(i, L) <= 2 && LEGINP.NTRAT(i, L) > 30)) ok = false;
    }
    const std::size_t seg = OLD ? 36 : 52;
    for (int i = 1; ok && i <= n; ++i) {
      const int s = segments(i, L);
      if (!record(seg * std::size_t(s))) break;
      for (int k = 1; k <= s; ++k) {
        std::size_t o = seg * std::size_t(k - 1);
        at(o, LEGINP.TEFG(k, i, L));
        at(o + 4, LEGINP.HF(k, i, L));
        if (OLD) {
          for (int d = 1; d <= 7; ++d) at(o + 4 + 4 * std::size_t(d), LEGINP.DAL(d, k, i, L));
        } else {
          at(o + 8, LEGINP.ISOTTPT(k, i, L));
          for (int d = 1; d <= 10; ++d) at(o + 8 + 4 * std::size_t(d), LEGINP.DAL(d, k, i, L));
        }
      }
      // The older form knew the general seven-part shape only.
      if (OLD && LEGINP.ISOTTP(i, L) == 1)
        for (int k = 1; k <= LEGINP.NTRAT(i, L); ++k) LEGINP.ISOTTPT(k, i, L) = 1;
    }
  }

  // 4-7. Window, vector model, jam state, law-file table of the current level.
  float w[4] = {0, 0, 0, 0};
  if (record(16)) std::memcpy(w, buf.data(), sizeof w);
  // The counts hold only once the counts record was read whole and in range.
  const int nv = ok ? DATAC.NUMVET : 0, nl = ok ? DATAC.NUMLOOP : 0, ns = ok ? DATAC.NUMSN : 0;
  if (record(std::size_t(24 * nv))) {
    for (int j = 1; j <= nv; ++j) {
      std::size_t o = std::size_t(24 * (j - 1));
      at(o, DATAC.MATEST(1, j));
      at(o + 4, DATAC.MATEST(2, j));
      at(o + 8, DATAC.KODE(j));
      at(o + 12, DATAC.NVINP(1, j));
      at(o + 16, DATAC.NVINP(2, j));
      at(o + 20, DATAC.INDDIP(j));
    }
  }
  if (record(std::size_t(4 * nl * nv))) {
    std::size_t o = 0;
    for (int j = 1; j <= nv; ++j)
      for (int l = 1; l <= nl; ++l, o += 4) at(o, DATAC.MATLOP(l, j));
  }
  if (record(std::size_t(8 * ns))) {
    for (int r = 1; r <= ns; ++r) {
      at(std::size_t(8 * (r - 1)), DATAC.SN(1, r));
      at(std::size_t(8 * (r - 1) + 4), DATAC.SN(2, r));
    }
    for (int r = ns + 1; r <= ns + 2; ++r) DATAC.SN(1, r) = DATAC.SN(2, r) = 0;
  }
  if (record(8)) {
    int32_t imp = 0;
    at(0, imp);
    IMPUNTATO = imp != 0;
    at(4, TFINE_RIS);
  }
  const int nc = ok ? LEGINP.NINP(DATAB.LIVELLO) : 0;
  if (ok && (nc < 0 || nc > 40)) ok = false;
  if (record(std::size_t(66 * nc))) {
    for (int i = 1; i <= nc; ++i) {
      std::size_t o = std::size_t(66 * (i - 1));
      std::memcpy(UNITINP.NOMEFILE(i).data(), buf.data() + o, 50);
      at(o + 50, UNITINP.SPOMAX(i));
      at(o + 54, UNITINP.VELMAX(i));
      at(o + 58, UNITINP.ACCMAX(i));
      at(o + 62, UNITINP.NUNIT(i));
    }
  }

  // What the image or the mechanism text file could not hold again is refused: the
  // mechanism read must save in either form.
  if (ok && (!VRL_AREA_AMMESSA(w) || !reali_ammessi() || VRL_NON_SCRIVIBILE(false) != 0)) ok = false;
  if (!ok) {
    JCLOSE(UNIT, TAG);
    RIPRISTINA_COPIA(*prima);
    ERRORE(MSG_IMG_LETTURA);
    return 2;
  }
  // 8-9. Close or keep open; the window widened to the viewport's aspect.
  if (!TIENI)
    JCLOSE(UNIT, TAG);
  else
    U = UNIT;
  VRL_AREA(w);
  return 0;
}

}  // namespace

int WRITC2(std::string_view FILE, bool TIENI, int& U) {
  U = 0;
  // What its reader would refuse is not written: the file is not touched.
  if (!reali_ammessi() || VRL_NON_SCRIVIBILE(false) != 0) {
    ERRORE(MSG_IMG_SCRITTURA);
    return 2;
  }
  // 1. The current world window.
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  SEEDW(xmin, xmax, ymin, ymax);
  // 2-3. Open; the file ends after the last record written.
  int ierr = 0;
  JOPEN(UNIT, name_of(FILE), ACCESS, FORM, "UNKNOWN", ierr, TAG_WRITE);
  if (ierr != 0) {
    FILE_NON_SCRITTO(name_of(FILE), MSG_IMG_APERTURA_W);
    return 1;
  }
  fio::rewind(UNIT);
  fio::endfile(UNIT);

  static fio::Record r;
  int ios = 0;
  auto emit = [&] {
    if (ios == 0) ios = r.write(UNIT);
    r.clear();
  };
  // 4. Name, title and counts.
  put_text(r, NOME_MECCANISMO);
  put_text(r, TITOLO_LAVORO);
  emit();
  for (int L = 1; L <= 4; ++L) put_int(r, DATAB.NNODI(L));
  put_int(r, DATAB.LIVELLO);
  for (int L = 1; L <= 4; ++L) put_int(r, DATAB.VERCO(L));
  put_int(r, DATAC.NUMVET);
  put_int(r, DATAC.NUMLOOP);
  put_int(r, DATAC.NUMSN);
  emit();
  // 5. The present levels.
  for (int L = 1; L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    for (int i = 1; i <= DATAB.NNODI(L); ++i) {
      put_real(r, DATAB.XM(i, L));
      put_real(r, DATAB.YM(i, L));
      put_int(r, DATAB.KOD(i, L));
      put_int(r, DATAB.PUMEC(i, L));
      put_int(r, DATAB.PUUG(i, L));
      put_int(r, DATAB.ELEM(i, L));
      put_int(r, DATAB.IPEN(i, L));
    }
    emit();
    put_int(r, LEGINP.NINP(L));
    put_real(r, LEGINP.PASSO(L));
    put_real(r, LEGINP.TMAX(L));
    emit();
    const int n = LEGINP.NINP(L);
    for (int i = 1; i <= n; ++i) {
      put_int(r, LEGINP.NVET(i, L));
      put_int(r, LEGINP.ITIPO(i, L));
      put_int(r, LEGINP.ISOTTP(i, L));
      put_int(r, LEGINP.NVETDIP(i, L));
      put_int(r, LEGINP.NODINP1(i, L));
      put_int(r, LEGINP.NODINP2(i, L));
      put_real(r, LEGINP.TINIZ(i, L));
      put_real(r, LEGINP.TFINE(i, L));
      put_real(r, LEGINP.TSIN(i, L));
      put_real(r, LEGINP.TCICLO(i, L));
      put_int(r, LEGINP.NCICLI(i, L));
      put_text(r, LEGINP.FILEIN(i, L));
      put_int(r, LEGINP.NTRAT(i, L));
    }
    emit();
    for (int i = 1; i <= n; ++i) {
      for (int k = 1; k <= segments(i, L); ++k) {
        put_real(r, LEGINP.TEFG(k, i, L));
        put_real(r, LEGINP.HF(k, i, L));
        put_int(r, LEGINP.ISOTTPT(k, i, L));
        for (int d = 1; d <= 10; ++d) put_real(r, LEGINP.DAL(d, k, i, L));
      }
      emit();
    }
  }
  // 6. Window, vector model, jam state, law-file table of the current level.
  put_real(r, xmin);
  put_real(r, xmax);
  put_real(r, ymin);
  put_real(r, ymax);
  emit();
  for (int j = 1; j <= DATAC.NUMVET; ++j) {
    put_int(r, DATAC.MATEST(1, j));
    put_int(r, DATAC.MATEST(2, j));
    put_int(r, DATAC.KODE(j));
    put_int(r, DATAC.NVINP(1, j));
    put_int(r, DATAC.NVINP(2, j));
    put_int(r, DATAC.INDDIP(j));
  }
  emit();
  for (int j = 1; j <= DATAC.NUMVET; ++j)
    for (int l = 1; l <= DATAC.NUMLOOP; ++l) put_int(r, DATAC.MATLOP(l, j));
  emit();
  for (int k = 1; k <= DATAC.NUMSN; ++k) {
    put_int(r, DATAC.SN(1, k));
    put_int(r, DATAC.SN(2, k));
  }
  emit();
  put_logical(r, IMPUNTATO);
  put_real(r, TFINE_RIS);
  emit();
  for (int i = 1; i <= LEGINP.NINP(DATAB.LIVELLO); ++i) {
    put_text(r, UNITINP.NOMEFILE(i));
    put_real(r, UNITINP.SPOMAX(i));
    put_real(r, UNITINP.VELMAX(i));
    put_real(r, UNITINP.ACCMAX(i));
    put_int(r, UNITINP.NUNIT(i));
  }
  emit();
  if (ios != 0) {
    JCLOSEERR(UNIT, ierr, TAG_WRITE);
    FILE_NON_SCRITTO(name_of(FILE), MSG_IMG_SCRITTURA);
    return 2;
  }
  // 7. Close, or keep the unit for the law blocks.
  if (TIENI) {
    U = UNIT;
    return 0;
  }
  JCLOSEERR(UNIT, ierr, TAG_WRITE);
  if (ierr != 0) {
    FILE_NON_SCRITTO(name_of(FILE), MSG_IMG_CHIUSURA);
    return 3;
  }
  return 0;
}

int READC2(std::string_view FILE, bool TIENI, int& U) { return read_image(FILE, TIENI, U, false, TAG_READ); }

int LEGGOOLD(std::string_view FILE, bool TIENI, int& U) { return read_image(FILE, TIENI, U, true, TAG_OLD); }

int WRITCO() {
  int u = 0;
  return WRITC2(NOMETRAS.view(), false, u);
}

int READCO() {
  int u = 0;
  return READC2(NOMETRAS.view(), false, u);
}

bool WRITE_LDM(int U) {
  int ios = 0;
  for (int L = 1; L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    for (int i = 1; i <= LEGINP.NINP(L) && i <= 40; ++i) {
      if (LEGINP.ISOTTP(i, L) != 2) continue;
      // One record behind, so the last one is written once, tagged "+++".
      LawRecord prev, cur;
      bool have = false;
      int ierr = 0;
      std::string name = name_of(LEGINP.FILEIN(i, L).view());
      bool exists = false;
      int connected = 0;
      fio::inquire_file(name, exists, connected);
      if (exists) JOPEN(UNIT_LAW, name, ACCESS, FORM, "OLD", ierr, TAG_WLDM);
      if (exists && ierr == 0) {
        fio::rewind(UNIT_LAW);
        while (read_law_record(UNIT_LAW, cur) == 0) {
          if (have && ios == 0) ios = write_block(U, "   ", &prev);
          prev = cur;
          have = true;
        }
        JCLOSE(UNIT_LAW, TAG_WLDM);
      }
      if (ios == 0) ios = write_block(U, "+++", have ? &prev : nullptr);
    }
  }
  int ierr = 0;
  fio::UnitInfo info;
  fio::inquire_unit(U, info);
  JCLOSEERR(U, ierr, TAG_WLDM);
  if (ios != 0 || ierr != 0) FILE_NON_SCRITTO(info.name, MSG_IMG_SCRITTURA);
  return ios == 0 && ierr == 0;
}

int READ_LDM(int U) {
  LeggiInArrivo leggi(UNIT_LAW, TAG_RLDM, TAG_RLDM);
  // A refused block: no law file changes.
  auto rifiuta = [&](const std::string& msg) {
    leggi.scarta();
    JCLOSE(U, TAG_RLDM);
    ERRORE(msg);
    return 1;
  };
  auto non_scritta = [&] { return rifiuta(std::string(MSG_IMG_SCRITTURA) + "\n" + leggi.errore()); };
  std::vector<std::byte> buf;
  bool fine = false;
  for (int L = 1; !fine && L <= 4; ++L) {
    if (DATAB.VERCO(L) == 0) continue;
    for (int i = 1; !fine && i <= LEGINP.NINP(L) && i <= 40; ++i) {
      if (LEGINP.ISOTTP(i, L) != 2) continue;
      std::string name = LAW_PLAIN_NAME(LEGINP.FILEIN(i, L).view());
      const bool write = !name.empty();
      if (write) {
        LEGINP.FILEIN(i, L) = name;
        if (!leggi.apri(name)) return non_scritta();
      }
      // The driver's records up to the one tagged "+++"; a tag alone ends an empty block.
      for (;;) {
        const int ios = fio::read_record(U, buf, LAW_BLOCK_RECORD);
        if (ios == fio::IOS_EOF) {
          // The end of the archive: the remaining drivers get no file.
          fine = true;
          break;
        }
        if (ios != 0 || buf.size() < 3 || (buf.size() < 19 && std::memcmp(buf.data(), "+++", 3) != 0))
          return rifiuta(std::string(MSG_IMG_LETTURA));
        if (buf.size() >= 19) {
          // A value beyond a 4-byte real is damage: the text file could not hold it.
          float v[4];
          std::memcpy(v, buf.data() + 3, sizeof v);
          for (float x : v)
            if (!std::isfinite(x)) return rifiuta(std::string(MSG_IMG_LETTURA));
          if (write && !leggi.scrivi(v[0], v[1], v[2], v[3])) return non_scritta();
        }
        if (std::memcmp(buf.data(), "+++", 3) == 0) break;
      }
      if (write && !leggi.chiudi()) return non_scritta();
    }
  }
  if (!leggi.al_posto()) return non_scritta();
  JCLOSE(U, TAG_RLDM);
  return 0;
}
