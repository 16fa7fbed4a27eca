// Follower files: the layout by columns, round trips of the four kinds, a file
// without its materials records, and the Carica checks.
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "cams/filgeo.h"
#include "cfx.h"

using namespace cfx;

namespace {

// Saves follower files with M_SALGEO, reads them back with M_FILGEO and compares records, returned
// values and the materials held globally. The load and save routines behind the dialog,
// LOAD_FILE_CEDENTE and SAVE_FILE_CEDENTE, are checked through queued file answers and the message
// boxes they raise. Contact materials and width are not arguments of M_SALGEO or M_FILGEO: they
// pass through the SET_ and GET_ calls, so tests that depend on them set them before saving.
// Damaged files are made by saving a good one, splitting it into records with this helper,
// changing or cutting records and writing the result under another name.
std::vector<std::string> lines(const std::string& name) {
  std::ifstream f(name);
  std::vector<std::string> out;
  for (std::string l; std::getline(f, l);) out.push_back(l);
  return out;
}

// Arguments of one read, started at recognisable values so that an untouched one shows. E begins
// at -7 and the coefficients at -1, which the files saved here do not contain.
struct Letto {
  bool kok = false, ok = false;
  std::string data, ora, comm;
  float verso = 0, R = 0, T = 0, AT = 0, E = -7, ANG = 0, rf = 0;
  int kind = 0, p1 = -1, p2 = -1, p3 = -1;
};
// Each call starts from a fresh Letto, so any field M_FILGEO leaves alone comes back with its
// default. The materials read from the file are not in the result: they go to the global state and
// must be fetched with the GET_ calls.
Letto leggi(bool rot, const std::string& name) {
  Letto l;
  M_FILGEO(rot, l.kok, l.ok, name, l.data, l.ora, l.comm, l.verso, l.kind, l.p1, l.p2, l.p3, l.R, l.T,
           l.AT, l.E, l.ANG, l.rf);
  return l;
}

}  // namespace

using FollowerFile = Dir;

TEST_F(FollowerFile, KindOneLayoutByColumns) {
  SET_MATERIALI_CEDCAM(206845, 206845, 3.3f, 3.3f);
  SET_LARGHEZZA_CONTATTO(1);
  bool ok = false;
  // The comment is 66 characters long with a NUL inside. The record keeps 40 of them, NUL
  // included: 5 letters, the NUL and 34 blanks. Radii go in and diameters are written, so R = 10
  // and a cutter radius of 10 both appear as 20.000. The sense -1 becomes "antiorario".
  M_SALGEO(ok, "-ultimo-.cam", "-ultimo-", "27-Dec-26", "01:02:03", std::string("prova") + '\0' + std::string(60, ' '),
           -1.0f, 1, 10, 50, 30, 8, 120, 10);
  ASSERT_TRUE(ok);
  const std::vector<std::string> g = {
      " 27-Dec-26          01:02:03",
      " NOME DEL FILE = -ultimo-",
      std::string(" prova") + '\0' + std::string(34, ' '),
      " ",
      "",
      " CEDENTE A PUNTERIA A ROTELLA :     TIPO 1",
      "",
      " DIAMETRO DELLA ROTELLA [mm]  ............  =  20.000",
      " LUNGHEZZA DEL TELAIO (INIZIALE) [mm]  ...  =  50.000",
      " ANGOLO DELLA DIREZIONE DI SCORRIMENTO [gr] =  30.000",
      " ECCENTRICITA' [mm] ......................  =   8.000",
      "",
      " VERSO DI ROTAZIONE DELLA CAMMA :      antiorario",
      " DIAMETRO DELLA FRESA [mm] ...............  =  20.000",
      " Moduli di Elasticita' [N/mm^2] e di Poisson per Camma e Cedente",
  };
  const std::vector<std::string> f = lines("-ultimo-.cam");
  // Must stop the test on failure, because the loop and the checks below index the records
  // directly. Records 15 and 17 (0-based) hold the moduli and the width.
  ASSERT_EQ(f.size(), 18u);
  for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(f[i], g[i]) << i + 1;
  EXPECT_EQ(f[12].substr(39, 10), "antiorario");
  EXPECT_EQ(f[17].substr(0, 1), " ");
}

TEST_F(FollowerFile, RoundTripOfEachKind) {
  struct Case {
    int kind;
    float R, T, AT, E, ANG, verso;
    float R2, E2, ANG2;  // what comes back
    bool rot;
  };
  // The reader leaves E alone for kinds 2 and 4, so the -7 of Letto comes back there. Kind 1 does
  // not return the ANG passed in: 77 goes in and 30 + 90 = 120 comes out. Kinds 3 and 4 are read
  // with rot true.
  const Case cases[] = {
      {1, 10, 50, 30, 8, 77, 1, 10, 8, 120, false},  // ANG back as AT + 90
      {2, 0, 40, 15, 0, 30, -1, 0, -7, 30, false},
      {3, 5, 80, 10, 50, 120, -1, 5, 50, 120, true},
      {4, 6, 90, 0, 0, 100, 1, 6, -7, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    bool ok = false;
    // The name is longer than its field: only the first eight characters, "nome-lun", reach the
    // second record. The comment is shorter than its field and comes back padded with blanks to
    // 40.
    M_SALGEO(ok, "f.cam", "nome-lungo-oltre", "01-Jan-26", "10:00:00", "commento", c.verso, c.kind, c.R, c.T, c.AT,
             c.E, c.ANG, 2.5f);
    ASSERT_TRUE(ok);
    EXPECT_EQ(lines("f.cam")[1], " NOME DEL FILE = nome-lun");
    const Letto l = leggi(c.rot, "f.cam");
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.kok);
    EXPECT_EQ(l.kind, c.kind);
    EXPECT_EQ(l.data, "01-Jan-26");
    EXPECT_EQ(l.ora, "10:00:00");
    EXPECT_EQ(l.comm, "commento" + std::string(32, ' '));
    EXPECT_FLOAT_EQ(l.R, c.R2);
    EXPECT_FLOAT_EQ(l.T, c.T);
    EXPECT_FLOAT_EQ(l.AT, c.AT);
    EXPECT_FLOAT_EQ(l.E, c.E2);
    EXPECT_FLOAT_EQ(l.ANG, c.ANG2);
    EXPECT_EQ(l.verso, c.verso);
    EXPECT_FLOAT_EQ(l.rf, 2.5f);
    int p1, p2, p3;
    // The reader returns three coefficients that belong to the kind. They are compared with those
    // GET_COEFF_P gives once the same kind has been set, so the two sources cannot drift apart.
    SET_TIPO_CEDENTE(c.kind);
    GET_COEFF_P(p1, p2, p3);
    EXPECT_EQ((std::array<int, 3>{l.p1, l.p2, l.p3}), (std::array<int, 3>{p1, p2, p3}));
  }
}

TEST_F(FollowerFile, MaterialsReadBackAndAFileWithoutThemKeepsThoseInUse) {
  SET_MATERIALI_CEDCAM(1000, 2000, 3, 4);
  SET_LARGHEZZA_CONTATTO(7);
  bool ok = false;
  M_SALGEO(ok, "m.cam", "m", "", "", "", 1, 1, 10, 50, 0, 0, 0, 10);
  // Overwrites what was just saved; otherwise the values checked below could simply be those left
  // from before the save, and the read would prove nothing.
  SET_MATERIALI_CEDCAM(1, 1, 1, 1);
  SET_LARGHEZZA_CONTATTO(1);
  ASSERT_TRUE(leggi(false, "m.cam").ok);
  float a, b, c, d, w;
  GET_MATERIALI_CEDCAM(a, b, c, d);
  GET_LARGHEZZA_CONTATTO(w);
  EXPECT_EQ((std::array<float, 5>{a, b, c, d, w}), (std::array<float, 5>{1000, 2000, 3, 4, 7}));
  // Cut after the cutter record: accepted, the materials stay.
  std::vector<std::string> l = lines("m.cam");
  {
    std::ofstream f("corto.cam", std::ios::binary);
    // Fourteen records, 0 to 13, end with the cutter diameter. The CR LF endings also check that
    // the reader accepts a carriage return before the line feed.
    for (int i = 0; i < 14; ++i) f << l[i] << "\r\n";
  }
  SET_MATERIALI_CEDCAM(1, 1, 1, 1);
  const Letto r = leggi(false, "corto.cam");
  EXPECT_TRUE(r.ok);
  // Shows that the geometry was taken from the short file, while the modulus below is still the 1
  // set just before reading.
  EXPECT_FLOAT_EQ(r.T, 50);
  GET_MATERIALI_CEDCAM(a, b, c, d);
  EXPECT_EQ(a, 1.0f);
  // Cut before the sense: refused.
  {
    std::ofstream f("rotto.cam", std::ios::binary);
    // Eleven records, 0 to 10, end with the eccentricity. The sense of rotation is record 12, so
    // the reader runs out of file before a value it cannot do without.
    for (int i = 0; i < 11; ++i) f << l[i] << "\n";
  }
  EXPECT_FALSE(leggi(false, "rotto.cam").ok);
}

// Kind 3 is a rocking follower. With rot false the load must refuse it, show one message and leave
// the caller's comment alone; with rot true the same file is accepted.
TEST_F(FollowerFile, CaricaOfARockerForATranslatingDriverIsRefused) {
  bool ok = false;
  M_SALGEO(ok, (dir / "bil.cam").string(), "bil", "", "", "", 1, 3, 5, 80, 0, 50, 120, 5);
  ASSERT_TRUE(ok);
  auto& ui = platform::script_ui();
  ui.file_answers.push_back((dir / "bil.cam").string());
  std::string comm = "prima";
  int kind = 0;
  float R = 1, T = 2, AT = 3, E = 4, ANG = 5, V = 1, RF = 9;
  LOAD_FILE_CEDENTE(ok, false, comm, kind, R, T, AT, E, ANG, V, RF);
  EXPECT_FALSE(ok);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], "Il cedente deve essere una punteria");
  EXPECT_EQ(comm, "prima");
  // For a rotary driver it loads.
  ui.file_answers.push_back((dir / "bil.cam").string());
  // Cleared again so that the 3 expected below can only come from the file. A second file answer
  // is queued above because each load asks for its own.
  kind = 0;
  LOAD_FILE_CEDENTE(ok, true, comm, kind, R, T, AT, E, ANG, V, RF);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kind, 3);
  EXPECT_FLOAT_EQ(RF, 5);
}

TEST_F(FollowerFile, SalvaOfNoFollowerSaysSo) {
  // Starts true so that the refusal has to be written by the call. The kind passed is 0, meaning
  // no follower is defined.
  bool ok = true;
  SAVE_FILE_CEDENTE(ok, false, "", 0, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_FALSE(ok);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], "Il cedente non e' definito");
}

// One record at a time is spoiled in a good file, and the read must fail as a whole: neither the
// arguments nor the global materials may take part of it. The limits are those of the eight-column
// field with three decimals, -999.999 to 9999.999. -1000 fits the field as typed here but would
// need nine columns when written with three decimals. 1e39 is beyond a four-byte real, whose
// largest value is about 3.4e38.
TEST_F(FollowerFile, DamagedFilesAreRefusedAndChangeNothing) {
  SET_MATERIALI_CEDCAM(1000, 2000, 3, 4);
  SET_LARGHEZZA_CONTATTO(7);
  bool ok = false;
  M_SALGEO(ok, "buono.cam", "buono", "", "", "", 1, 1, 10, 50, 30, 8, 0, 10);
  ASSERT_TRUE(ok);
  const std::vector<std::string> buono = lines("buono.cam");
  // Line (0-based) and the text put in its place; F8.3 fields are columns 46 to 53.
  struct Caso {
    const char* cosa;
    int riga;
    std::string testo;
  } casi[] = {
      {"kind 0", 5, " CEDENTE A PUNTERIA A ROTELLA :     TIPO 0"},
      {"kind 5", 5, " CEDENTE A PUNTERIA A ROTELLA :     TIPO 5"},
      {"kind 9", 5, " CEDENTE A PUNTERIA A ROTELLA :     TIPO 9"},
      {"eccentricity -1000", 10, buono[10].substr(0, 45) + "-1000.00"},
      {"length 1e39", 8, buono[8].substr(0, 45) + "    1e39"},
      {"cutter 1e5", 13, buono[13].substr(0, 45) + "  1.0e+5"},
      {"modulus 1e39", 15, "  1e39 2000 3 4"},
      {"width -1e39", 17, " -1e39"},
  };
  for (const Caso& c : casi) {
    std::vector<std::string> l = buono;
    l[std::size_t(c.riga)] = c.testo;
    {
      std::ofstream f("rotto.cam", std::ios::binary);
      for (const std::string& r : l) f << r << "\n";
    }
    const Letto r = leggi(false, "rotto.cam");
    EXPECT_FALSE(r.ok) << c.cosa;
    // Every argument as the caller had it.
    const Letto prima;
    EXPECT_EQ(r.kind, prima.kind) << c.cosa;
    EXPECT_EQ(r.E, prima.E) << c.cosa;
    EXPECT_EQ(r.T, prima.T) << c.cosa;
    EXPECT_EQ(r.rf, prima.rf) << c.cosa;
    EXPECT_EQ(r.p1, prima.p1) << c.cosa;
    EXPECT_EQ(r.data, prima.data) << c.cosa;
    float a, b, cc, d, w;
    GET_MATERIALI_CEDCAM(a, b, cc, d);
    GET_LARGHEZZA_CONTATTO(w);
    EXPECT_EQ((std::array<float, 5>{a, b, cc, d, w}), (std::array<float, 5>{1000, 2000, 3, 4, 7})) << c.cosa;
  }
  // The edge values of the field read back.
  std::vector<std::string> l = buono;
  // Both texts fill the eight columns exactly. They pin the limits from the inside, as -1000 above
  // does from the outside.
  l[10] = buono[10].substr(0, 45) + "-999.999";
  l[8] = buono[8].substr(0, 45) + "9999.999";
  {
    std::ofstream f("bordo.cam", std::ios::binary);
    for (const std::string& r : l) f << r << "\n";
  }
  const Letto r = leggi(false, "bordo.cam");
  EXPECT_TRUE(r.ok);
  EXPECT_FLOAT_EQ(r.E, -999.999f);
  EXPECT_FLOAT_EQ(r.T, 9999.999f);
}

// The save applies the same limits as the read, to the value as written: a roller radius of 5000
// gives a diameter of 10000.000, nine characters, and is refused. A refused save must also leave
// the file already on disk as it was.
TEST_F(FollowerFile, ValuesTheFileCannotHoldAreNotWritten) {
  SET_MATERIALI_CEDCAM(1000, 2000, 3, 4);
  SET_LARGHEZZA_CONTATTO(7);
  bool ok = false;
  M_SALGEO(ok, "f.cam", "f", "", "", "", 1, 1, 10, 50, 30, 8, 0, 10);
  ASSERT_TRUE(ok);
  const std::vector<std::string> prima = lines("f.cam");
  struct Caso {
    const char* cosa;
    int kind;
    float R, E, rf;
  } casi[] = {
      {"eccentricity -1000", 1, 10, -1000, 10},
      {"roller diameter 10000", 1, 5000, 8, 10},
      {"cutter radius 5000", 1, 10, 8, 5000},
      {"kind 5", 5, 10, 8, 10},
  };
  for (const Caso& c : casi) {
    // Clears the boxes of the previous case, so that the count of one below belongs to this save
    // alone.
    platform::script_ui().reset();
    M_SALGEO(ok, "f.cam", "f", "", "", "", 1, c.kind, c.R, 50, 30, c.E, 0, c.rf);
    EXPECT_FALSE(ok) << c.cosa;
    EXPECT_EQ(boxes().size(), 1u) << c.cosa;
    EXPECT_EQ(lines("f.cam"), prima) << c.cosa;
  }
}

// A file read is held as its save writes it back: save, read and save again give the
// same bytes and the same values, and each value is the one its field writes.
TEST_F(FollowerFile, AFileReadIsHeldAsItsSaveWritesItBack) {
  SET_MATERIALI_CEDCAM(1000, 2000, 3, 4);
  SET_LARGHEZZA_CONTATTO(7);
  bool ok = false;
  M_SALGEO(ok, "base.cam", "base", "27-Dec-26", "01:02:03", "prova", -1, 1, 10, 50, 30, 8, 0, 10);
  ASSERT_TRUE(ok);
  const std::vector<std::string> base = lines("base.cam");
  // Keeps the 45 columns of the label and puts the text after them. The text may run past column
  // 53, where the field ends: of "  6.793317E+01" only "  6.7933" is read, so the exponent is lost
  // and the value held is 6.793.
  const auto campo = [&](int riga, const std::string& t) { return base[std::size_t(riga)].substr(0, 45) + t; };
  struct Caso {
    const char* cosa;
    int riga;
    std::string testo;
    int riga_scritta;  // the record written back, and its text
    std::string scritta;
  } casi[] = {
      {"eccentricity of four decimals", 10, campo(10, "  8.0004"), 10, campo(10, "   8.000")},
      {"exponent form cut at column 53", 7, campo(7, "  6.793317E+01"), 7, campo(7, "   6.793")},
      {"seven decimals", 10, campo(10, ".5525557"), 10, campo(10, "   0.553")},
      {"a negative value rounding to zero", 9, campo(9, " -0.0004"), 9, campo(9, "   0.000")},
      {"cutter of four decimals", 13, campo(13, " 20.0006"), 13, campo(13, "  20.001")},
      {"control characters in the comment", 2, std::string(" pro\x01va\x18"), 2,
       " pro va " + std::string(33, ' ')},
      {"a tab in the time", 0, " 27-Dec-26          01:0\t:03", 0, " 27-Dec-26          01:0 :03"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    std::vector<std::string> l = base;
    l[std::size_t(c.riga)] = c.testo;
    {
      std::ofstream f("letto.cam", std::ios::binary);
      for (const std::string& r : l) f << r << "\r\n";
    }
    const Letto a = leggi(false, "letto.cam");
    ASSERT_TRUE(a.ok);
    // Both saves use the fixed name "giro", because the name is written in the second record and a
    // different one would make the two files differ.
    const auto salva = [](const Letto& x, const char* file) {
      bool s = false;
      M_SALGEO(s, file, "giro", x.data, x.ora, x.comm, x.verso, x.kind, x.R, x.T, x.AT, x.E, x.ANG, x.rf);
      return s;
    };
    ASSERT_TRUE(salva(a, "uno.cam"));
    const Letto b = leggi(false, "uno.cam");
    ASSERT_TRUE(b.ok);
    ASSERT_TRUE(salva(b, "due.cam"));
    const std::vector<std::string> uno = lines("uno.cam");
    EXPECT_EQ(lines("due.cam"), uno);
    EXPECT_EQ(uno[std::size_t(c.riga_scritta)], c.scritta);
    EXPECT_EQ((std::array<std::string, 3>{a.data, a.ora, a.comm}), (std::array<std::string, 3>{b.data, b.ora, b.comm}));
    EXPECT_EQ((std::array<float, 7>{a.verso, a.R, a.T, a.AT, a.E, a.ANG, a.rf}),
              (std::array<float, 7>{b.verso, b.R, b.T, b.AT, b.E, b.ANG, b.rf}));
    // Needed beside the comparison above, since -0.0 equals 0.0. A slide angle of -0.0004 rounds
    // to zero and must be held without its sign, or the field could be written as -0.000.
    EXPECT_FALSE(std::signbit(a.AT));
  }
  // The values held, as the field writes them.
  std::vector<std::string> l = base;
  l[7] = campo(7, "  6.793317E+01");
  l[10] = campo(10, "  8.0004");
  {
    std::ofstream f("letto.cam", std::ios::binary);
    for (const std::string& r : l) f << r << "\n";
  }
  const Letto a = leggi(false, "letto.cam");
  ASSERT_TRUE(a.ok);
  // Exact comparison on purpose: the diameter is rounded to three decimals first and then halved,
  // so R is half of 6.793 and not half of the digits in the file.
  EXPECT_EQ(a.R, 6.793f / 2);
  EXPECT_EQ(a.E, 8.0f);
}
