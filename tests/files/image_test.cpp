// Binary mechanism image, older form and law blocks.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "app/scratch.h"
#include "arch_fixture.h"
#include "files/image.h"
#include "files/snapshot.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "laws/lawrecord.h"

using namespace archtest;
using vrltest::slurp;
using vrltest::spit;
namespace fs = std::filesystem;

// The largest single allocation since it was last cleared.
static std::atomic<std::size_t> g_largest{0};

void* operator new(std::size_t n) {
  std::size_t m = g_largest.load();
  while (n > m && !g_largest.compare_exchange_weak(m, n)) {
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The stream with the 4 bytes at OFFSET set to N: the byte count of a record (its head
// only) or a count the record holds.
std::string with_length(std::string b, std::size_t offset, uint32_t n) {
  for (int k = 0; k < 4; ++k) b[offset + std::size_t(k)] = char((n >> (8 * k)) & 0xFF);
  return b;
}

// A small mechanism written item by item from the record layout: level 1 with three
// nodes, a segmented driver of two segments and a constant-velocity driver whose
// record holds four segments whatever its count; level 2 absent with five nodes
// counted; level 3 present and empty; two vectors in one loop, three succession rows.
// OLD gives the older 36-byte segment records.
std::string image_stream(bool OLD, float w0, float w1, float w2, float w3) {
  Stream s;
  s.t("biella", 50);
  s.t("titolo del lavoro", 61);
  s.end();
  for (int v : {3, 5, 0, 0, 1, 1, 0, 1, 0, 2, 1, 3}) s.i(v);
  s.end();
  // level 1: nodes
  const float xy[3][2] = {{0, 0}, {10.5f, 20.25f}, {-30, 4}};
  for (int n = 0; n < 3; ++n) {
    s.r(xy[n][0]);
    s.r(xy[n][1]);
    for (int v : {n + 1, 0, 0, n, n > 0 ? 1 : 0}) s.i(v);
  }
  s.end();
  s.i(2);
  s.r(0.01f);
  s.r(2.0f);
  s.end();
  // drivers: NVET ITIPO ISOTTP NVETDIP NODINP1 NODINP2, four times, NCICLI, FILEIN, NTRAT
  for (int d = 1; d <= 2; ++d) {
    for (int v : {d, 1, d == 1 ? 1 : 3, 0, 1, 2}) s.i(v);
    for (float v : {0.0f, 2.0f, 0.1f * float(d), 1.0f}) s.r(v);
    s.i(-1);
    s.t(d == 1 ? "" : "legge.dat", 50);
    s.i(d == 1 ? 2 : 0);
  }
  s.end();
  for (int d = 1; d <= 2; ++d) {
    const int segs = d == 1 ? 2 : 4;
    for (int k = 1; k <= segs; ++k) {
      s.r(0.5f * float(k));
      s.r(1.5f * float(k) * float(d));
      if (!OLD) s.i(k + 1);
      for (int p = 1; p <= (OLD ? 7 : 10); ++p) s.r(0.01f * float(p) + float(k));
    }
    s.end();
  }
  // level 3: no nodes, no drivers
  s.end();
  s.i(0);
  s.r(0.02f);
  s.r(1.0f);
  s.end();
  s.end();
  // window, vectors, loop matrix, succession, jam state, law-file table
  for (float v : {w0, w1, w2, w3}) s.r(v);
  s.end();
  for (int v : {1, 2, 1, 1, 0, 0, 2, 3, 4, 0, 0, 2}) s.i(v);
  s.end();
  for (int v : {1, -1}) s.i(v);
  s.end();
  for (int v : {1, 1, 2, 1, 3, 1}) s.i(v);
  s.end();
  s.i(-1);
  s.r(1.25f);
  s.end();
  for (int d = 1; d <= 2; ++d) {
    s.t("il0" + std::to_string(d) + ".77", 50);
    s.r(float(d));
    s.r(2.0f * float(d));
    s.r(3.0f * float(d));
    s.i(10 + d);
  }
  s.end();
  return s.bytes;
}

// Every item of the image, compared table by table.
template <class A>
bool same(const A& a, const A& b) {
  return std::memcmp(a.data(), b.data(), A::bytes()) == 0;
}

void expect_image_tables_equal(const CopiaMeccanismo& a, const CopiaMeccanismo& b) {
  EXPECT_TRUE(same(a.datab.XM, b.datab.XM));
  EXPECT_TRUE(same(a.datab.YM, b.datab.YM));
  EXPECT_TRUE(same(a.datab.KOD, b.datab.KOD));
  EXPECT_TRUE(same(a.datab.PUMEC, b.datab.PUMEC));
  EXPECT_TRUE(same(a.datab.PUUG, b.datab.PUUG));
  EXPECT_TRUE(same(a.datab.ELEM, b.datab.ELEM));
  EXPECT_TRUE(same(a.datab.IPEN, b.datab.IPEN));
  EXPECT_TRUE(same(a.datab.VERCO, b.datab.VERCO));
  EXPECT_TRUE(same(a.datab.NNODI, b.datab.NNODI));
  EXPECT_EQ(a.datab.LIVELLO, b.datab.LIVELLO);
  const Leginp &x = a.leginp, &y = b.leginp;
  EXPECT_TRUE(same(x.NINP, y.NINP) && same(x.PASSO, y.PASSO) && same(x.TMAX, y.TMAX));
  EXPECT_TRUE(same(x.ITIPO, y.ITIPO) && same(x.NVET, y.NVET) && same(x.NVETDIP, y.NVETDIP));
  EXPECT_TRUE(same(x.NODINP1, y.NODINP1) && same(x.NODINP2, y.NODINP2) && same(x.ISOTTP, y.ISOTTP));
  EXPECT_TRUE(same(x.TINIZ, y.TINIZ) && same(x.TFINE, y.TFINE) && same(x.TSIN, y.TSIN));
  EXPECT_TRUE(same(x.TCICLO, y.TCICLO) && same(x.NCICLI, y.NCICLI) && same(x.NTRAT, y.NTRAT));
  EXPECT_TRUE(same(x.TEFG, y.TEFG) && same(x.HF, y.HF) && same(x.ISOTTPT, y.ISOTTPT));
  EXPECT_TRUE(same(x.DAL, y.DAL));
  EXPECT_TRUE(same(x.FILEIN, y.FILEIN));
  const Datac &c = a.datac, &d = b.datac;
  EXPECT_TRUE(same(c.MATEST, d.MATEST) && same(c.MATLOP, d.MATLOP) && same(c.KODE, d.KODE));
  EXPECT_TRUE(same(c.NVINP, d.NVINP) && same(c.INDDIP, d.INDDIP) && same(c.SN, d.SN));
  EXPECT_EQ(c.NUMVET, d.NUMVET);
  EXPECT_EQ(c.NUMLOOP, d.NUMLOOP);
  EXPECT_EQ(c.NUMSN, d.NUMSN);
  EXPECT_TRUE(same(a.unitinp.NOMEFILE, b.unitinp.NOMEFILE) && same(a.unitinp.NUNIT, b.unitinp.NUNIT));
  EXPECT_TRUE(same(a.unitinp.SPOMAX, b.unitinp.SPOMAX) && same(a.unitinp.VELMAX, b.unitinp.VELMAX) &&
              same(a.unitinp.ACCMAX, b.unitinp.ACCMAX));
  EXPECT_EQ(a.nome, b.nome);
  EXPECT_EQ(a.titolo, b.titolo);
  EXPECT_EQ(a.impuntato, b.impuntato);
  EXPECT_EQ(a.tfine_ris, b.tfine_ris);
}

// A mechanism that fills the image's tables to their limits on two levels.
void fill_large() {
  NOME_MECCANISMO = "grande";
  TITOLO_LAVORO = std::string(61, 'T');
  DATAB.LIVELLO = 4;
  for (int L : {2, 4}) {
    DATAB.VERCO(L) = 1;
    DATAB.NNODI(L) = L == 2 ? 300 : 7;
    for (int n = 1; n <= DATAB.NNODI(L); ++n) {
      DATAB.XM(n, L) = 0.37f * float(n * L) - 11.0f;
      DATAB.YM(n, L) = -1.0e5f / float(n);
      DATAB.KOD(n, L) = n % 11 + 1;
      DATAB.PUMEC(n, L) = n / 3;
      DATAB.PUUG(n, L) = n % 5;
      DATAB.ELEM(n, L) = n / 2;
      DATAB.IPEN(n, L) = n % 4;
    }
    LEGINP.NINP(L) = L == 2 ? 40 : 3;
    LEGINP.PASSO(L) = 0.001f * float(L);
    LEGINP.TMAX(L) = 3.5f;
    for (int i = 1; i <= LEGINP.NINP(L); ++i) {
      LEGINP.ITIPO(i, L) = i % 3 + 1;
      LEGINP.NVET(i, L) = i;
      LEGINP.NVETDIP(i, L) = i / 2;
      LEGINP.NODINP1(i, L) = i;
      LEGINP.NODINP2(i, L) = i + 1;
      LEGINP.ISOTTP(i, L) = i % 4 + 1;
      LEGINP.TINIZ(i, L) = 0.1f * float(i);
      LEGINP.TFINE(i, L) = 3.0f;
      LEGINP.TSIN(i, L) = -0.5f;
      LEGINP.TCICLO(i, L) = 1.5f;
      LEGINP.NCICLI(i, L) = i % 2 ? -1 : i;
      LEGINP.FILEIN(i, L) = "legge" + std::to_string(i) + ".dat";
      LEGINP.NTRAT(i, L) = LEGINP.ISOTTP(i, L) <= 2 ? (i % 31) : 7;
      const int s = LEGINP.ISOTTP(i, L) <= 2 ? LEGINP.NTRAT(i, L) : 4;
      for (int k = 1; k <= s; ++k) {
        LEGINP.TEFG(k, i, L) = 0.05f * float(k);
        LEGINP.HF(k, i, L) = 1.0e-3f * float(k * i);
        LEGINP.ISOTTPT(k, i, L) = k % 15 + 1;
        for (int d = 1; d <= 10; ++d) LEGINP.DAL(d, k, i, L) = float(d) / float(k + 3);
      }
    }
  }
  DATAC.NUMVET = 204;
  DATAC.NUMLOOP = 100;
  DATAC.NUMSN = 308;
  for (int j = 1; j <= 204; ++j) {
    DATAC.MATEST(1, j) = j;
    DATAC.MATEST(2, j) = j + 1;
    DATAC.KODE(j) = j % 11 + 1;
    DATAC.NVINP(1, j) = j % 40;
    DATAC.NVINP(2, j) = j % 7;
    DATAC.INDDIP(j) = j / 3;
    for (int l = 1; l <= 100; ++l) DATAC.MATLOP(l, j) = (l + j) % 3 - 1;
  }
  for (int r = 1; r <= 308; ++r) {
    DATAC.SN(1, r) = r;
    DATAC.SN(2, r) = r % 100;
  }
  IMPUNTATO = true;
  TFINE_RIS = 2.75f;
  for (int i = 1; i <= 3; ++i) {
    UNITINP.NOMEFILE(i) = "il0" + std::to_string(i) + ".9";
    UNITINP.NUNIT(i) = 10 + i;
    UNITINP.SPOMAX(i) = float(i);
    UNITINP.VELMAX(i) = 2.0f * float(i);
    UNITINP.ACCMAX(i) = 4.0f * float(i);
  }
}

class Image : public ArchTest {
 protected:
  std::unique_ptr<CopiaMeccanismo> before = std::make_unique<CopiaMeccanismo>();
  std::unique_ptr<CopiaMeccanismo> after = std::make_unique<CopiaMeccanismo>();
};

}  // namespace

TEST_F(Image, IndependentStreamReadsIntoTheTables) {
  spit("biella.mm", image_stream(false, -50, 150, -20, 80));
  DATAB.NNODI(2) = 99;
  DATAB.XM(1, 2) = 7.0f;  // an absent level keeps its nodes
  int u = -1;
  ASSERT_EQ(READC2("biella.mm", false, u), 0);
  EXPECT_EQ(u, 0);
  EXPECT_EQ(NOME_MECCANISMO.trimmed(), "biella");
  EXPECT_EQ(TITOLO_LAVORO.trimmed(), "titolo del lavoro");
  EXPECT_EQ(DATAB.NNODI(1), 3);
  EXPECT_EQ(DATAB.NNODI(2), 5);
  EXPECT_EQ(DATAB.XM(1, 2), 7.0f);
  EXPECT_EQ(DATAB.VERCO(3), 1);
  EXPECT_EQ(DATAB.XM(2, 1), 10.5f);
  EXPECT_EQ(DATAB.YM(2, 1), 20.25f);
  EXPECT_EQ(DATAB.KOD(3, 1), 3);
  EXPECT_EQ(DATAB.ELEM(3, 1), 2);
  EXPECT_EQ(DATAB.IPEN(2, 1), 1);
  EXPECT_EQ(LEGINP.NINP(1), 2);
  EXPECT_EQ(LEGINP.PASSO(1), 0.01f);
  EXPECT_EQ(LEGINP.ISOTTP(2, 1), 3);
  EXPECT_EQ(LEGINP.NCICLI(1, 1), -1);
  EXPECT_EQ(LEGINP.FILEIN(2, 1).trimmed(), "legge.dat");
  EXPECT_EQ(LEGINP.TSIN(2, 1), 0.2f);
  // The constant-velocity driver reads all four of its segments.
  EXPECT_EQ(LEGINP.HF(4, 2, 1), 12.0f);
  EXPECT_EQ(LEGINP.ISOTTPT(4, 2, 1), 5);
  EXPECT_EQ(LEGINP.DAL(10, 4, 2, 1), 0.01f * 10.0f + 4.0f);
  EXPECT_EQ(LEGINP.ISOTTPT(2, 1, 1), 3);
  EXPECT_EQ(LEGINP.PASSO(3), 0.02f);
  EXPECT_EQ(DATAC.NUMVET, 2);
  EXPECT_EQ(DATAC.MATEST(2, 2), 3);
  EXPECT_EQ(DATAC.KODE(2), 4);
  EXPECT_EQ(DATAC.INDDIP(2), 2);
  EXPECT_EQ(DATAC.MATLOP(1, 2), -1);
  EXPECT_EQ(DATAC.SN(1, 3), 3);
  EXPECT_EQ(DATAC.SN(1, 4), 0);
  EXPECT_EQ(DATAC.SN(2, 5), 0);
  EXPECT_TRUE(IMPUNTATO);
  EXPECT_EQ(TFINE_RIS, 1.25f);
  EXPECT_EQ(UNITINP.NOMEFILE(2).trimmed(), "il02.77");
  EXPECT_EQ(UNITINP.NUNIT(2), 12);
  EXPECT_EQ(UNITINP.ACCMAX(2), 6.0f);
  // The window holds the stored one, widened to the viewport's aspect.
  float x0, x1, y0, y1;
  SEEDW(x0, x1, y0, y1);
  EXPECT_LE(x0, -50.0f + 1e-3f);
  EXPECT_GE(x1, 150.0f - 1e-3f);
  EXPECT_LE(y0, -20.0f + 1e-3f);
  EXPECT_GE(y1, 80.0f - 1e-3f);

  // Written back, the image is byte for byte the stream (with the window now shown).
  ASSERT_EQ(WRITC2("copia.mm", false, u), 0);
  EXPECT_EQ(slurp("copia.mm"), image_stream(false, x0, x1, y0, y1));
}

TEST_F(Image, WriteThenReadIsTheIdentity) {
  fill_large();
  SETWGLOB(-10, 130, -20, 80);
  SALVA_COPIA(*before);
  int u = 0;
  ASSERT_EQ(WRITC2("grande.mm", false, u), 0);
  reset_all();
  ASSERT_EQ(READC2("grande.mm", false, u), 0);
  SALVA_COPIA(*after);
  expect_image_tables_equal(*before, *after);
  // Record sizes: the largest, the loop matrix, is 81,600 bytes.
  std::string b = slurp("grande.mm");
  EXPECT_NE(b.find(std::string("\xc0\x3e\x01\x00", 4)), std::string::npos);
}

TEST_F(Image, WorkCopyKeepsTheCurrentLevel) {
  INIT_SCRATCH_NAMES();
  fill_large();
  SALVA_COPIA(*before);
  ASSERT_EQ(WRITCO(), 0);
  EXPECT_TRUE(fs::exists(NOMETRAS.trimmed()));
  reset_all();
  ASSERT_EQ(READCO(), 0);
  EXPECT_EQ(DATAB.LIVELLO, 4);
  SALVA_COPIA(*after);
  expect_image_tables_equal(*before, *after);
  fs::remove(NOMETRAS.trimmed());
}

TEST_F(Image, OlderFormGivesTheSegmentsShapeOne) {
  spit("vecchio.m", image_stream(true, 0, 100, 0, 100));
  LEGINP.DAL(8, 1, 1, 1) = 8.5f;   // the fractions the older form lacks keep their values
  LEGINP.ISOTTPT(1, 2, 1) = 9;     // as do the shapes of a law of another kind
  int u = 0;
  ASSERT_EQ(LEGGOOLD("vecchio.m", false, u), 0);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
  EXPECT_EQ(LEGINP.ISOTTPT(2, 1, 1), 1);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 2, 1), 9);
  EXPECT_EQ(LEGINP.DAL(7, 2, 1, 1), 0.01f * 7.0f + 2.0f);
  EXPECT_EQ(LEGINP.DAL(8, 1, 1, 1), 8.5f);
  EXPECT_EQ(LEGINP.HF(4, 2, 1), 12.0f);
  EXPECT_EQ(DATAC.NUMSN, 3);
  EXPECT_EQ(UNITINP.NUNIT(1), 11);
  // Read as the current form, the short segment records are refused.
  reset_all();
  EXPECT_NE(READC2("vecchio.m", false, u), 0);
  EXPECT_EQ(DATAB.NNODI(1), 0);
}

TEST_F(Image, DamagedOrMissingFileKeepsTheMechanism) {
  vrltest::build_fourbar();
  const std::string good = image_stream(false, 0, 1, 0, 1);
  struct Case {
    const char* what;
    std::string bytes;
    std::string_view message;
  } cases[] = {
      {"cut inside the law-file table", good.substr(0, good.size() - 90), MSG_IMG_LETTURA},
      {"empty file", "", MSG_IMG_LETTURA},
      {"a broken record frame", good.substr(0, 200) + std::string(8, '\xff'), MSG_IMG_LETTURA},
      {"NUMSN beyond 308", [&] {
         std::string b = good;
         b[119 + 4 + 44] = char(309 & 0xFF);  // last count of record 2
         b[119 + 4 + 45] = char(309 >> 8);
         return b;
       }(), MSG_IMG_LETTURA},
      {"counts record of 0xFFFF0000 bytes", with_length(good, 119, 0xFFFF0000u), MSG_IMG_LETTURA},
      {"counts record ending one byte past the file",
       with_length(good, 119, uint32_t(good.size() - 119 - 8 + 1)), MSG_IMG_LETTURA},
      // Negative counts, as 4 bytes in place.
      {"a negative node count", with_length(good, 119 + 4, uint32_t(-4)), MSG_IMG_LETTURA},       // NNODI(1)
      {"a negative driver count", with_length(good, 267 + 4, uint32_t(-1)), MSG_IMG_LETTURA},     // NINP(1)
      {"a negative segment count", with_length(good, 287 + 4 + 94, uint32_t(-2)), MSG_IMG_LETTURA},  // NTRAT
      // Values the mechanism files could not hold again.
      {"a node coordinate that is NaN", [&] {
         std::string b = good;
         const float nan = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(&b[179 + 28], &nan, 4);  // XM of node 2
         return b;
       }(), MSG_IMG_LETTURA},
      {"a coincident-chain node of 1000", [&] {
         std::string b = good;
         const int32_t v = 1000;
         std::memcpy(&b[179 + 28 + 16], &v, 4);  // PUUG of node 2
         return b;
       }(), MSG_IMG_LETTURA},
      {"a level-present flag of 100", [&] {
         std::string b = good;
         b[119 + 4 + 20] = 100;  // VERCO(1)
         return b;
       }(), MSG_IMG_LETTURA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spit("rotto.mm", c.bytes);
    platform::script_ui().shown.clear();
    int u = 5;
    g_largest = 0;
    EXPECT_NE(READC2("rotto.mm", true, u), 0);
    // Nothing is allocated for a record that cannot be in the file.
    EXPECT_LT(g_largest.load(), std::size_t(4) << 20);
    EXPECT_EQ(u, 0);
    EXPECT_FALSE(ISOPEN_U(10));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], c.message);
    EXPECT_EQ(NOME_MECCANISMO.trimmed(), "quadrilatero");
    EXPECT_EQ(DATAB.NNODI(1), 4);
    EXPECT_EQ(DATAB.NNODI(2), 0);
    EXPECT_EQ(DATAB.XM(2, 1), 12.5f);
    EXPECT_EQ(LEGINP.NTRAT(1, 1), 2);
    EXPECT_EQ(DATAC.NUMSN, 0);
    // The older form's reader refuses the same.
    platform::script_ui().shown.clear();
    EXPECT_NE(LEGGOOLD("rotto.mm", false, u), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{std::string(c.message)});
    EXPECT_EQ(DATAB.XM(2, 1), 12.5f);
  }
  platform::script_ui().shown.clear();
  int u = 0;
  EXPECT_NE(READC2("manca.mm", false, u), 0);
  EXPECT_EQ(boxes(), std::vector<std::string>{std::string(MSG_IMG_APERTURA_R) +
                                              "\nIl file manca.mm non e' stato letto (file inesistente)."});
  EXPECT_FALSE(fs::exists("manca.mm"));
  EXPECT_EQ(DATAB.NNODI(1), 4);
  // A file that cannot be created: reported, nothing written.
  fs::create_directory("cartella.mm");
  platform::script_ui().shown.clear();
  EXPECT_NE(WRITC2("cartella.mm", false, u), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].rfind(std::string(MSG_IMG_APERTURA_W) +
                                 "\nIl file cartella.mm non e' stato scritto (il nome e' quello di una cartella)",
                             0),
            0u);
}

TEST_F(Image, LawBlocksRoundTripThroughTheArchiveForm) {
  // Level 1: a three-record law, a one-record law, an empty one and a missing one;
  // level 2 absent but with a stale file-defined driver that must not be walked.
  DATAB.VERCO(1) = 1;
  DATAB.NNODI(1) = 2;
  LEGINP.NINP(1) = 4;
  const char* names[4] = {"tre.dat", "uno.dat", "vuota.dat", "manca.dat"};
  for (int i = 1; i <= 4; ++i) {
    LEGINP.ISOTTP(i, 1) = 2;
    LEGINP.FILEIN(i, 1) = names[i - 1];
  }
  LEGINP.NINP(2) = 1;
  LEGINP.ISOTTP(1, 2) = 2;
  LEGINP.FILEIN(1, 2) = "stantia.dat";
  auto law = [](const char* n, int records) {
    fio::open(4, n, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
    for (int k = 0; k < records; ++k) write_law_record(4, 0.1f * float(k), float(k), 2.0f * float(k), -1.0f);
    fio::close(4);
  };
  law("tre.dat", 3);
  law("uno.dat", 1);
  law("vuota.dat", 0);
  law("stantia.dat", 2);
  int u = 0;
  ASSERT_EQ(WRITC2("leggi.mm", true, u), 0);
  ASSERT_EQ(u, 10);
  WRITE_LDM(u);
  EXPECT_FALSE(ISOPEN_U(10));
  // The blocks at the end of the file: 3 + 1 + tag alone + tag alone records.
  const std::string b = slurp("leggi.mm");
  Stream s;
  for (int k = 0; k < 3; ++k) {
    s.t(k < 2 ? "   " : "+++", 3);
    s.r(0.1f * float(k));
    s.r(float(k));
    s.r(2.0f * float(k));
    s.r(-1.0f);
    s.end();
  }
  s.t("+++", 3);
  for (float v : {0.0f, 0.0f, 0.0f, -1.0f}) s.r(v);
  s.end();
  s.t("+++", 3);
  s.end();
  s.t("+++", 3);
  s.end();
  ASSERT_GE(b.size(), s.bytes.size());
  EXPECT_EQ(b.substr(b.size() - s.bytes.size()), s.bytes);

  const std::string tre = slurp("tre.dat"), uno = slurp("uno.dat");
  for (const char* n : names) fs::remove(n);
  fs::remove("stantia.dat");
  reset_all();
  ASSERT_EQ(READC2("leggi.mm", true, u), 0);
  READ_LDM(u);
  EXPECT_FALSE(ISOPEN_U(10));
  EXPECT_EQ(slurp("tre.dat"), tre);
  EXPECT_EQ(slurp("uno.dat"), uno);
  EXPECT_TRUE(fs::exists("vuota.dat"));
  EXPECT_EQ(fs::file_size("vuota.dat"), 0u);
  EXPECT_EQ(fs::file_size("manca.dat"), 0u);
  EXPECT_FALSE(fs::exists("stantia.dat"));
}

TEST_F(Image, LawFilesAreWrittenUnderTheirPlainNameOnly) {
  DATAB.VERCO(1) = 1;
  LEGINP.NINP(1) = 2;
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "uno.dat";
  LEGINP.ISOTTP(2, 1) = 2;
  LEGINP.FILEIN(2, 1) = "due.dat";
  for (const char* n : {"uno.dat", "due.dat"}) {
    fio::open(4, n, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
    write_law_record(4, 1, 2, 3, 4);
    fio::close(4);
  }
  int u = 0;
  ASSERT_EQ(WRITC2("nomi.mm", true, u), 0);
  WRITE_LDM(u);
  // The names stored in the file point elsewhere.
  std::string b = slurp("nomi.mm");
  const std::string a = std::string("uno.dat") + std::string(43, ' ');
  const std::string z = std::string("../fuori/x.dat") + std::string(36, ' ');
  b.replace(b.find(a), 50, z);
  b.replace(b.find(std::string("due.dat") + std::string(43, ' ')), 50, std::string("..") + std::string(48, ' '));
  spit("nomi.mm", b);
  fs::remove("uno.dat");
  fs::remove("due.dat");
  reset_all();
  ASSERT_EQ(READC2("nomi.mm", true, u), 0);
  READ_LDM(u);
  EXPECT_TRUE(fs::exists("x.dat"));
  EXPECT_FALSE(fs::exists("../fuori"));
  EXPECT_EQ(LEGINP.FILEIN(1, 1).trimmed(), "x.dat");
  EXPECT_EQ(fs::file_size("x.dat"), 24u);
  EXPECT_FALSE(fs::exists("due.dat"));
}

TEST_F(Image, LawFileNameHeldAsTheTextFileGivesItBack) {
  // The name field of the constant-velocity driver as stored, and the name held: the
  // text mechanism file writes it after five blanks, cut at a NUL, with control
  // characters as blanks, and reads it without its leading blanks.
  struct Case {
    const char* what;
    std::string field, held;
  } cases[] = {
      {"leading blanks", "   legge.dat", "legge.dat"},
      {"a leading tab", "\tlegge.dat", "legge.dat"},
      {"a control character, then a NUL", std::string("leg\x01ge\0xy", 10), "leg ge"},
      {"a blank and a NUL", std::string(" \0", 2), ""},
  };
  for (bool OLD : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (OLD ? ", older form" : ""));
      reset_all();
      std::string b = image_stream(OLD, 0, 100, 0, 100);
      const std::string field = c.field + std::string(50 - c.field.size(), ' ');
      b.replace(b.find("legge.dat"), 50, field);
      spit("nome.m", b);
      int u = 0;
      ASSERT_EQ(OLD ? LEGGOOLD("nome.m", false, u) : READC2("nome.m", false, u), 0);
      EXPECT_EQ(LEGINP.FILEIN(2, 1).view(), c.held + std::string(50 - c.held.size(), ' '));
      // The image written, read and written again: the same bytes, the same name.
      SALVA_COPIA(*before);
      ASSERT_EQ(WRITC2("uno.mm", false, u), 0);
      reset_all();
      ASSERT_EQ(READC2("uno.mm", false, u), 0);
      EXPECT_EQ(LEGINP.FILEIN(2, 1).view(), before->leginp.FILEIN(2, 1).view());
      ASSERT_EQ(WRITC2("due.mm", false, u), 0);
      EXPECT_EQ(slurp("due.mm"), slurp("uno.mm"));
      // Through the text mechanism file the name comes back as held.
      ASSERT_TRUE(SALVA_FILE_VRL("nome.vrl"));
      ASSERT_TRUE(READC21("nome.vrl", true));
      EXPECT_EQ(LEGINP.FILEIN(2, 1).view(), before->leginp.FILEIN(2, 1).view());
    }
  }
}
