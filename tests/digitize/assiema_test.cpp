// The merge of a stored mechanism into the one being drawn, run with the scripted
// user in a 640 x 480 window: stored files written by the test, reference nodes given
// by their typed numbers, every placed node held against a 2-D transform of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../app/pick_fixture.h"
#include "../common/tempdir.h"
#include "../graphics/recorder.h"
#include "../model/mech_fixtures.h"
#include "app/scratch.h"
#include "app/ui_standins.h"
#include "digitize/assiema.h"
#include "digitize/digstate.h"
#include "digitize/posiziona.h"
#include "digitize/tablet.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "forces/datiforze.h"
#include "graphics/bitmaps.h"
#include "graphics/symbols.h"
#include "platform/bitmap.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "modify/undo.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

struct Pt {
  double x, y;
};

// The placement as the user sets it, applied to a stored point: offset from the
// reference, scale, counter-clockwise turn, mirror signs, then the placed point.
struct Trasf {
  double s = 1, gradi = 0;
  int sx = 1, sy = 1;
  double px = 0, py = 0;
  Pt operator()(Pt p, Pt ref) const {
    const double t = gradi * M_PI / 180.0;
    const double dx = (p.x - ref.x) * s, dy = (p.y - ref.y) * s;
    return {(std::cos(t) * dx - std::sin(t) * dy) * sx + px, (std::sin(t) * dx + std::cos(t) * dy) * sy + py};
  }
};

// The stored four-bar of level 2 with a point on its coupler, a carriage following
// the crank and a hinge coincident with the coupler end; its crank driver has a law
// of two segments.
const fx::N QUADRILATERO[7] = {{10, 20, 1},           {30, 20, 4, 1}, {60, 50, 4, 1, 0, 7}, {80, 20, 1, 1},
                               {45, 45, 7, 0, 0, 0, 3}, {20, 25, 5, 0, 2}, {60, 50, 4}};

class Merge : public PickWindow {
 public:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_as_");
    PickWindow::SetUp();
    fx::clear_all();
    RESET_DATIFORZE();
    RESET_UNDO();
    RESET_DIGSTATE();
    RESET_MENU_POS();
    INIT_SCRATCH_NAMES();
    file_ = (dir_ / "q.vrl").string();
  }
  void TearDown() override {
    PickWindow::TearDown();
    fio::close_all();
    fx::clear_all();
    RESET_UNDO();
    test_common::leave_temp_dir(old_, dir_);
  }

  // Level l of the stored file: the nodes given, or N hinges in a row; D drivers.
  static void livello(int l, const std::vector<fx::N>& nodi, int D = 0) {
    DATAB.LIVELLO = l;
    fx::nodes(nodi);
    const int i = DATAB.NNODI(l);
    for (int d = 1; d <= D; ++d) fx::driver(d, 1, 2 + (d - 1) % std::max(1, i - 1));
  }
  static std::vector<fx::N> fila(int n) {
    std::vector<fx::N> v;
    for (int i = 1; i <= n; ++i) v.push_back({float(i), float(i % 7), 4, i > 1 ? 1 : 0});
    return v;
  }
  // The file of the test: level 1 a crank, level 2 the four-bar with its law (or
  // NODI stored nodes and D drivers), step 0.005 s and end time 2 s on level 2.
  void scrivi(const std::vector<fx::N>* nodi = nullptr, int D = 1, std::function<void()> ritocco = {}) {
    fx::clear_all();
    livello(1, {{0, 0, 1}, {0, 10, 4, 1}}, 1);
    if (nodi) {
      livello(2, *nodi, D);
      if (ritocco) ritocco();
    } else {
      livello(2, std::vector<fx::N>(std::begin(QUADRILATERO), std::end(QUADRILATERO)), 1);
      LEGINP.ISOTTP(1, 2) = 1;
      LEGINP.NTRAT(1, 2) = 2;
      LEGINP.TINIZ(1, 2) = 0.1f;
      LEGINP.TFINE(1, 2) = 1.1f;
      LEGINP.TSIN(1, 2) = 0.2f;
      LEGINP.NCICLI(1, 2) = 3;
      for (int s = 1; s <= 2; ++s) {
        LEGINP.TEFG(s, 1, 2) = 0.5f * s;
        LEGINP.HF(s, 1, 2) = 1.25f * s;
        LEGINP.ISOTTPT(s, 1, 2) = s + 2;
        for (int m = 1; m <= 10; ++m) LEGINP.DAL(m, s, 1, 2) = 0.01f * m + s;
      }
    }
    LEGINP.PASSO(2) = 0.005f;
    LEGINP.TMAX(2) = 2.0f;
    NOME_MECCANISMO = "STORED";
    DATAB.LIVELLO = 1;
    ASSERT_TRUE(SALVA_FILE_VRL(file_));
    fx::clear_all();
    RESET_UNDO();
  }
  // The base being drawn on level 1: a crank 1-2 driven, or B hinges in a row and D
  // drivers; the pending node after them. Level 3 holds two nodes of its own.
  static void base(int B = -1, int D = 1, float passo = 0.01f) {
    if (B < 0)
      livello(1, {{100, 100, 1}, {150, 100, 4, 1}}, 1);
    else
      livello(1, fila(B), D);
    LEGINP.PASSO(1) = passo;
    LEGINP.TMAX(1) = 1.0f;
    livello(3, {{1, 2, 1}, {3, 4, 4, 1}});
    DATAB.LIVELLO = 1;
    DATAB.NNODI(1) += 1;
    DATAB.KOD(DATAB.NNODI(1), 1) = 0;
    NOMECORRENTE = "base.vrl";
  }
  // The file chosen, level LIV typed; the stored and the base reference nodes typed
  // by number (Enter at the cursor, then the number).
  void scelta(int liv, int nodo_stored, int nodo_base = 0) {
    ui().file_answers.push_back(file_);
    answer(std::to_string(liv));
    keys().ext("Enter");
    answer(std::to_string(nodo_stored));
    if (nodo_base > 0) {
      keys().ext("Enter");
      answer(std::to_string(nodo_base));
    }
  }
  // O answered Yes, then E at the zoom that follows.
  void conferma() {
    keys().key('O');
    ui().box_answers.push_back(platform::IDYES);
    keys().key('E');
  }
  int boxes(const std::string& t) const {
    int k = 0;
    for (const auto& s : ui().shown)
      if (s.kind == "box" && s.text.find(t) != std::string::npos) ++k;
    return k;
  }
  int dialoghi(const std::string& t) const {
    int k = 0;
    for (const auto& d : ui().dialogs)
      for (const auto& c : d.at_start)
        if (c.id == ID_PROMPT && c.text.find(t) != std::string::npos) ++k;
    return k;
  }
  fs::path old_, dir_;
  std::string file_;
};

TEST_F(Merge, FourBarAppendedAfterTheCrankRenumberedWithItsLaw) {
  scrivi();
  base();
  // A work copy that is there before the merge stays as it was.
  { std::ofstream(NOMETRAS.str()) << "copia"; }
  const auto prima3 = std::make_unique<Datab>(DATAB);
  scelta(2, 1, 2);
  keys().key('T');
  answer("10");
  answer("0");
  keys().key('R');
  answer("90");
  conferma();
  ASSIEMA();
  EXPECT_EQ(keys().pending(), 0u);

  // B + N2 nodes and the pending node of kind 0.
  ASSERT_EQ(DATAB.NNODI(1), 2 + 7 + 1);
  EXPECT_EQ(DATAB.KOD(10, 1), 0);
  EXPECT_EQ(DATAB.LIVELLO, 1);
  const Trasf t{1, 90, 1, 1, 150 + 10, 100};
  const Pt ref{10, 20};
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    const fx::N& s = QUADRILATERO[i - 1];
    const Pt p = t({s.x, s.y}, ref);
    EXPECT_NEAR(DATAB.XM(2 + i, 1), p.x, 1e-4);
    EXPECT_NEAR(DATAB.YM(2 + i, 1), p.y, 1e-4);
    EXPECT_EQ(DATAB.KOD(2 + i, 1), s.kod);
    EXPECT_EQ(DATAB.IPEN(2 + i, 1), s.ipen);
    EXPECT_EQ(DATAB.PUMEC(2 + i, 1), s.pumec ? s.pumec + 2 : 0);
    EXPECT_EQ(DATAB.ELEM(2 + i, 1), s.elem ? s.elem + 2 : 0);
    EXPECT_EQ(DATAB.PUUG(2 + i, 1), s.puug ? s.puug + 2 : 0);
  }
  // The base's nodes as they were.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(DATAB.XM(i, 1), prima3->XM(i, 1));
    EXPECT_EQ(DATAB.KOD(i, 1), prima3->KOD(i, 1));
  }
  // The driver appended with its law; the crank's second node stays 0.
  ASSERT_EQ(LEGINP.NINP(1), 2);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 2);
  EXPECT_EQ(LEGINP.NODINP1(2, 1), 4);
  EXPECT_EQ(LEGINP.NODINP2(2, 1), 0);
  EXPECT_EQ(LEGINP.ITIPO(2, 1), 1);
  EXPECT_EQ(LEGINP.ISOTTP(2, 1), 1);
  EXPECT_EQ(LEGINP.NTRAT(2, 1), 2);
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(2, 1), 0.1f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(2, 1), 1.1f);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(2, 1), 0.2f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(2, 1), 1.0f);
  EXPECT_EQ(LEGINP.NCICLI(2, 1), 3);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_FLOAT_EQ(LEGINP.TEFG(s, 2, 1), 0.5f * s);
    EXPECT_FLOAT_EQ(LEGINP.HF(s, 2, 1), 1.25f * s);
    EXPECT_EQ(LEGINP.ISOTTPT(s, 2, 1), s + 2);
    for (int m = 1; m <= 10; ++m) EXPECT_FLOAT_EQ(LEGINP.DAL(m, s, 2, 1), 0.01f * m + s);
  }
  // The finer step, the longer end time.
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.005f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 2.0f);
  // The other levels and the mechanism's file are the base's, not the stored file's.
  EXPECT_EQ(DATAB.NNODI(2), 0);
  EXPECT_EQ(DATAB.NNODI(3), 2);
  EXPECT_EQ(DATAB.XM(2, 3), 3.0f);
  EXPECT_EQ(NOMECORRENTE.str().substr(0, 8), "base.vrl");
  // The work copy untouched; the undo copy holds no undo.
  std::ifstream f(NOMETRAS.str());
  std::string c;
  f >> c;
  EXPECT_EQ(c, "copia");
  EXPECT_EQ(DATIUNDO.LIVELLO_UNDO, 0);
  EXPECT_EQ(dialoghi(" CHE LIVELLO UTILIZZO "), 1);
}

TEST_F(Merge, EmptyBaseTakesTheReferenceAtTheOriginAndTheStoredStep) {
  scrivi();
  DATAB.VERCO(1) = 1;
  DATAB.NNODI(1) = 1;
  scelta(2, 3);  // no base reference is asked
  conferma();
  ASSIEMA();
  EXPECT_EQ(keys().pending(), 0u);
  ASSERT_EQ(DATAB.NNODI(1), 7 + 1);
  const Pt ref{60, 50};
  for (int i = 1; i <= 7; ++i) {
    const Pt p = Trasf{}({QUADRILATERO[i - 1].x, QUADRILATERO[i - 1].y}, ref);
    EXPECT_NEAR(DATAB.XM(i, 1), p.x, 1e-4) << i;
    EXPECT_NEAR(DATAB.YM(i, 1), p.y, 1e-4) << i;
  }
  EXPECT_EQ(DATAB.XM(3, 1), 0.0f);
  EXPECT_EQ(DATAB.PUUG(3, 1), 7);
  EXPECT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 2);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.005f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 2.0f);
  // The stored file's other levels do not stay behind.
  EXPECT_EQ(DATAB.NNODI(2), 0);
  EXPECT_EQ(DATAB.VERCO(2), 0);
}

// Every way to give the merge up leaves the base exactly as it was.
TEST_F(Merge, CancelledAnywhereTheBaseIsBackBitForBit) {
  struct Caso {
    const char* nome;
    void (*script)(Merge&);
    const char* messaggio;
  };
  const Caso casi[] = {
      {"file dialog cancelled, not asked again",
       [](Merge& m) {
         m.ui().file_answers.push_back("");
         m.ui().box_answers.push_back(platform::IDNO);
       },
       " VUOI RIDARE IL NOME FILE ?"},
      {"Escape at the stored reference",
       [](Merge& m) {
         m.ui().file_answers.push_back(m.file_);
         m.answer("2");
         m.keys().ext("Esc");
       },
       nullptr},
      {"Escape at the base reference",
       [](Merge& m) {
         m.ui().file_answers.push_back(m.file_);
         m.answer("2");
         m.keys().ext("Enter");
         m.answer("1");
         m.keys().ext("Esc");
       },
       nullptr},
      {"D answered No, then Yes",
       [](Merge& m) {
         m.scelta(2, 1, 2);
         m.keys().key('S');
         m.keys().key('X');
         m.keys().key('D');
         m.ui().box_answers.push_back(platform::IDNO);
         m.keys().key('D');
         m.ui().box_answers.push_back(platform::IDYES);
       },
       " annulli il merge? "},
  };
  scrivi();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fx::clear_all();
    base();
    const auto db = std::make_unique<Datab>(DATAB);
    const auto lg = std::make_unique<Leginp>(LEGINP);
    c.script(*this);
    ASSIEMA();
    EXPECT_EQ(keys().pending(), 0u);
    EXPECT_EQ(std::memcmp(db.get(), &DATAB, sizeof(Datab)), 0);
    EXPECT_EQ(std::memcmp(lg.get(), &LEGINP, sizeof(Leginp)), 0);
    EXPECT_EQ(NOMECORRENTE.str().substr(0, 8), "base.vrl");
    if (c.messaggio) {
      EXPECT_GE(boxes(c.messaggio), 1);
    }
  }
}

// The stored file's reading releases every background picture; the base's come back
// whether the merge is confirmed or cancelled.
TEST_F(Merge, TheBaseKeepsItsBackgroundPicture) {
  platform::Pixmap m;
  m.resize(40, 30);
  ASSERT_TRUE(platform::write_bmp_file("sfondo.bmp", m));
  scrivi();
  for (bool conferma_merge : {true, false}) {
    SCOPED_TRACE(conferma_merge);
    fx::clear_all();
    base();
    RELEASEALLBITMAP();
    CARICABITMAP("sfondo.bmp");
    ASSERT_TRUE(MY_BMP(1).CARICATA);
    const int hdc = MY_BMP(1).CONTESTO.HDC;
    scelta(2, 1, 2);
    if (conferma_merge) {
      conferma();
    } else {
      keys().key('D');
      ui().box_answers.push_back(platform::IDYES);
    }
    ASSIEMA();
    EXPECT_EQ(keys().pending(), 0u);
    EXPECT_EQ(DATAB.NNODI(1), conferma_merge ? 10 : 3);
    EXPECT_TRUE(MY_BMP(1).CARICATA);
    EXPECT_EQ(MY_BMP(1).CONTESTO.HDC, hdc);
    for (int l = 2; l <= 4; ++l) EXPECT_FALSE(MY_BMP(l).CARICATA) << l;
  }
  RELEASEALLBITMAP();
}

TEST_F(Merge, LimitsOfNodesAndDriversAndTheStep) {
  struct Caso {
    int B, N2, D, N1;
    float passo;
    const char* errore;  // nullptr: merged
    float passo_dopo;
  };
  const Caso casi[] = {
      {100, 190, 1, 1, 0.01f, nullptr, 0.005f},
      {100, 191, 1, 1, 0.01f, "ERRORE -> TROPPI NODI", 0},
      {30, 12, 30, 10, 0.0f, nullptr, 0.031415928f},
      {30, 12, 30, 11, 0.01f, " ERRORE  -> TROPPI MOVENTI", 0},
      {100, 191, 30, 11, 0.01f, "ERRORE -> TROPPI NODI", 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.B) + "+" + std::to_string(c.N2) + " " + std::to_string(c.D) + "+" +
                 std::to_string(c.N1));
    const auto nodi = fila(c.N2);
    scrivi(&nodi, c.N1);
    base(c.B, c.D, c.passo);
    ui().reset();
    const auto db = std::make_unique<Datab>(DATAB);
    scelta(2, 1, 1);
    if (!c.errore) conferma();
    ASSIEMA();
    if (c.errore) {
      EXPECT_EQ(boxes(c.errore), 1);
      EXPECT_EQ(boxes("TROPPI"), 1);
      EXPECT_EQ(std::memcmp(db.get(), &DATAB, sizeof(Datab)), 0);
      keys().reset();
    } else {
      EXPECT_EQ(keys().pending(), 0u);
      EXPECT_EQ(DATAB.NNODI(1), c.B + c.N2 + 1);
      EXPECT_EQ(LEGINP.NINP(1), c.D + c.N1);
      EXPECT_EQ(LEGINP.NODINP1(c.D + 1, 1), c.B + 2);
      EXPECT_FLOAT_EQ(LEGINP.PASSO(1), c.passo_dopo);
    }
  }
}

TEST_F(Merge, ALevelOutsideOneToFourOrAbsentIsAskedAgain) {
  scrivi();
  base();
  ui().file_answers.push_back(file_);
  answer("5");
  answer("0");
  answer("4");
  answer("2");
  keys().ext("Esc");
  ASSIEMA();
  EXPECT_EQ(dialoghi(" CHE LIVELLO UTILIZZO "), 4);
  EXPECT_EQ(keys().pending(), 0u);
}

TEST_F(Merge, AStoredLevelNamingNodesItHasNotIsRefused) {
  struct Caso {
    const char* nome;
    int campo;  // 0 PUMEC, 1 ELEM, 2 PUUG, 3 a driver's second node
    int valore;
  };
  for (const Caso& c : {Caso{"PUMEC", 0, 9}, Caso{"ELEM", 1, 8}, Caso{"PUUG", 2, -1}, Caso{"driver", 3, 8}}) {
    SCOPED_TRACE(c.nome);
    std::vector<fx::N> q(std::begin(QUADRILATERO), std::end(QUADRILATERO));
    if (c.campo == 0) q[5].pumec = c.valore;
    if (c.campo == 1) q[4].elem = c.valore;
    if (c.campo == 2) q[2].puug = c.valore;
    scrivi(&q, 0, [&] {
      if (c.campo == 3) fx::driver(1, 3, 2, c.valore);
    });
    base();
    const auto db = std::make_unique<Datab>(DATAB);
    ui().file_answers.push_back(file_);
    ui().box_answers.push_back(platform::IDNO);
    answer("2");
    ASSIEMA();
    EXPECT_EQ(boxes("ERRORE -> IL LIVELLO SCELTO NOMINA NODI CHE NON HA"), 1);
    EXPECT_EQ(std::memcmp(db.get(), &DATAB, sizeof(Datab)), 0);
  }
}

// The placement loop on four stored nodes in the save area: a link 1-2 from the
// reference node 1, a point 3 off it, a frame hinge 4.
class Piazza : public Merge {
 protected:
  void SetUp() override {
    Merge::SetUp();
    const Pt p[4] = {{0, 0}, {20, 0}, {10, 5}, {-5, 10}};
    const int k[4] = {1, 4, 7, 1}, pen[4] = {0, 1, 0, 0};
    for (int i = 1; i <= 4; ++i) {
      DATIUNDO.XUNDO(i) = float(p[i - 1].x);
      DATIUNDO.YUNDO(i) = float(p[i - 1].y);
      DATIUNDO.KODOLD(i) = k[i - 1];
      DATIUNDO.IPENOLD(i) = pen[i - 1];
      stored_[i - 1] = p[i - 1];
    }
  }
  // The loop's keys, and "=v" for a value typed in the next dialog.
  void passi(const std::vector<std::string>& tasti) {
    for (const std::string& p : tasti) {
      if (p[0] == '=')
        answer(p.substr(1));
      else
        keys().key(p[0]);
    }
  }
  // The loop run from the first placement on (200, 100), confirmed.
  void piazza() {
    PiazzaAssiema P;
    P.N2 = 4;
    P.XB = P.PX = 200;
    P.YB = P.PY = 100;
    TRASFORMA_ASSIEMA(P);
    keys().key('O');
    ui().box_answers.push_back(platform::IDYES);
    EXPECT_TRUE(PIAZZA_ASSIEMA(4, 0, 0, 200, 100));
    EXPECT_EQ(keys().pending(), 0u);
  }
  void attesi(const Trasf& t) {
    for (int i = 1; i <= 4; ++i) {
      const Pt q = t(stored_[i - 1], {0, 0});
      EXPECT_NEAR(DATAB.XSOL(i), q.x, 1e-4) << i;
      EXPECT_NEAR(DATAB.YSOL(i), q.y, 1e-4) << i;
    }
  }
  Pt stored_[4];
};

TEST_F(Piazza, TransformsAgainstTheIndependentPlacement) {
  struct Caso {
    const char* nome;
    std::vector<std::string> passi;  // keys, and "=v" for a value typed in the next dialog
    Trasf t;
  };
  const Caso casi[] = {
      {"S X mirrors the y offsets", {"S", "X"}, {1, 0, 1, -1, 200, 100}},
      {"S X then S N brings them back", {"S", "X", "S", "N"}, {1, 0, 1, 1, 200, 100}},
      {"S with a wrong key asks again", {"S", "Q", "E"}, {1, 0, -1, -1, 200, 100}},
      {"R 90 after S X", {"S", "X", "R", "=90"}, {1, 90, 1, -1, 200, 100}},
      {"S X after R 90", {"R", "=90", "S", "X"}, {1, 90, 1, -1, 200, 100}},
      {"F 2 doubles", {"F", "=2"}, {2, 0, 1, 1, 200, 100}},
      {"F 0 and -1 asked again", {"F", "=0", "=-1", "=3"}, {3, 0, 1, 1, 200, 100}},
      {"T 10, 0", {"T", "=10", "=0"}, {1, 0, 1, 1, 210, 100}},
      {"S Y, R 30, F 0.5", {"S", "Y", "R", "=30", "F", "=0.5"}, {0.5, 30, -1, 1, 200, 100}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ui().reset();
    passi(c.passi);
    piazza();
    attesi(c.t);
  }
  // R 90 after S X is not S X after R 90.
  const Pt a = Trasf{1, 90, 1, -1, 0, 0}({20, 0}, {0, 0});
  const Pt b = Trasf{1, 90, 1, 1, 0, 0}(Trasf{1, 0, 1, -1, 0, 0}({20, 0}, {0, 0}), {0, 0});
  EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1.0);
}

TEST_F(Piazza, CursorThenTranslationStartsFromTheBaseReference) {
  // C at the pixel of (300, 50), E; then T 10, 0.
  keys().key('C');
  click_at(300, 50);
  keys().key('E');
  keys().key('T');
  answer("10");
  answer("0");
  piazza();
  attesi({1, 0, 1, 1, 210, 100});
  // C alone, then T keeping the offset C left (the presets confirmed).
  ui().reset();
  keys().key('C');
  click_at(300, 50);
  keys().key('E');
  keys().key('T');
  ui().dialog_press(platform::IDOK);
  ui().dialog_press(platform::IDOK);
  piazza();
  EXPECT_NEAR(DATAB.XSOL(1), 300, 1.0);
  EXPECT_NEAR(DATAB.YSOL(1), 50, 1.0);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_NEAR(DATAB.XSOL(i) - DATAB.XSOL(1), stored_[i - 1].x, 1e-4);
    EXPECT_NEAR(DATAB.YSOL(i) - DATAB.YSOL(1), stored_[i - 1].y, 1e-4);
  }
}

TEST_F(Piazza, AnUnchangedFactorOrAngleDoesNotRedraw) {
  Registratore reg;
  gfx::set_device(&reg);
  struct Caso {
    const char* nome;
    std::vector<std::string> passi;
    bool ridisegna;
  };
  const Caso casi[] = {
      {"F 1", {"F", "=1"}, false},
      {"R 0", {"R", "=0"}, false},
      {"F 2", {"F", "=2"}, true},
      {"R 45", {"R", "=45"}, true},
      {"S N", {"S", "N"}, true},
      {"T 0, 0", {"T", "=0", "=0"}, true},
      {"queries and help", {"H"}, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ui().reset();
    passi(c.passi);
    // The sketch drawn once at the start; a redraw paints it over in colour 0 first.
    reg.pulisci();
    piazza();
    int cancellati = 0;
    for (const Segmento& s : reg.segmenti) cancellati += s.colore == 0;
    EXPECT_EQ(cancellati > 0, c.ridisegna);
  }
  EXPECT_EQ(boxes("Tasti Abilitati:\n? : Richiesta posizione di un punto"), 1);
  gfx::set_device(nullptr);
}

TEST_F(Piazza, QueriesAnswerAsTypedByHand) {
  // Enter at the cursor, node 0, then the two coordinates.
  auto punto = [this](const char* x, const char* y) {
    keys().ext("Enter");
    answer("0");
    answer(x);
    answer(y);
  };
  keys().key('K');
  punto("0", "0");
  punto("3", "4");
  keys().key('A');
  punto("0", "0");
  punto("1", "0");
  punto("0", "1");
  keys().key('A');
  punto("0", "0");
  punto("0", "1");
  punto("1", "0");
  keys().key('?');
  punto("3", "4");
  // W and Escape end a query without an answer.
  keys().key('K');
  keys().key('W');
  keys().key('A');
  punto("0", "0");
  keys().ext("Esc");
  piazza();
  std::vector<std::string> risposte;
  for (const auto& s : ui().shown)
    if (s.kind == "box" && s.caption.find("Messaggio -----") != std::string::npos) risposte.push_back(s.text);
  ASSERT_EQ(risposte.size(), 4u);
  EXPECT_EQ(risposte[0],
            " DIST.  =      5.000 [mm]   \n ANGOLO =     53.130 [gradi]\n DX     =      3.000 [mm]   \n"
            " DY     =      4.000 [mm]   ");
  EXPECT_EQ(risposte[1], " ANGOLO =     90.000 [gradi]");
  EXPECT_EQ(risposte[2], " ANGOLO =    -90.000 [gradi]");
  EXPECT_EQ(risposte[3], "    X   =      3.000      [mm]   \n    Y   =      4.000      [mm]   ");
  // The placement stayed where it was.
  attesi({1, 0, 1, 1, 200, 100});
}

// The sketch drawn on the recorder: a direction pair on a link is its segment and a
// line from its middle to the middle of the link; frame links are not drawn.
TEST(SchizzoAssiema, DirectionPairOnALinkAndFrameLinks) {
  Registratore reg;
  gfx::set_device(&reg);
  RESET_UNDO();
  RESET_DATAB();
  DIM_SIMBOLO = 1.0f;
  // Link 1-2 (nodes 1, 2), pair 3-4 of kind 9 on link 2, frame link 4-5.
  const Pt p[5] = {{0, 0}, {40, 0}, {10, 20}, {30, 20}, {30, 40}};
  const int k[5] = {1, 4, 9, 9, 1}, pen[5] = {0, 1, 0, 1, 3}, el[5] = {0, 0, 2, 0, 0};
  for (int i = 1; i <= 5; ++i) {
    DATIUNDO.KODOLD(i) = k[i - 1];
    DATIUNDO.IPENOLD(i) = pen[i - 1];
    DATIUNDO.IELEMOLD(i) = el[i - 1];
    DATAB.XSOL(i) = float(p[i - 1].x);
    DATAB.YSOL(i) = float(p[i - 1].y);
  }
  INK(3);
  SCHIZZO_ASSIEMA(5);
  auto tratto = [&](Pt a, Pt b) {
    for (const Segmento& s : reg.segmenti)
      if ((std::hypot(s.x1 - a.x, s.y1 - a.y) < 1e-4 && std::hypot(s.x2 - b.x, s.y2 - b.y) < 1e-4) ||
          (std::hypot(s.x1 - b.x, s.y1 - b.y) < 1e-4 && std::hypot(s.x2 - a.x, s.y2 - a.y) < 1e-4))
        return true;
    return false;
  };
  EXPECT_TRUE(tratto({0, 0}, {40, 0}));     // the link
  EXPECT_TRUE(tratto({10, 20}, {30, 20}));  // the pair
  EXPECT_TRUE(tratto({20, 20}, {20, 0}));   // middle of the pair to middle of the link
  EXPECT_FALSE(tratto({30, 20}, {30, 40})); // the frame link
  gfx::set_device(nullptr);
  RESET_UNDO();
}

// 250 nodes each joined to the one before and attached to a link: three points a
// node, more than one list holds, drawn whole in pieces.
TEST(SchizzoAssiema, ALongSketchIsDrawnInPieces) {
  Registratore reg;
  gfx::set_device(&reg);
  RESET_UNDO();
  RESET_DATAB();
  const int n = 250;
  for (int i = 1; i <= n; ++i) {
    DATIUNDO.KODOLD(i) = 4;
    DATIUNDO.IPENOLD(i) = i > 1 ? 1 : 0;
    DATIUNDO.IELEMOLD(i) = i > 2 ? 2 : 0;
    DATAB.XSOL(i) = float(i);
    DATAB.YSOL(i) = float(i % 2);
  }
  INK(3);
  SCHIZZO_ASSIEMA(n);
  // Every link of the chain and every line to the middle of link 2.
  int catena = 0, attacchi = 0;
  for (const Segmento& s : reg.segmenti) {
    if (std::fabs(std::fabs(s.x2 - s.x1) - 1) < 1e-6 && std::fabs(std::fabs(s.y2 - s.y1) - 1) < 1e-6) ++catena;
    if ((std::fabs(s.x1 - 1.5) < 1e-6 && std::fabs(s.y1 - 0.5) < 1e-6) ||
        (std::fabs(s.x2 - 1.5) < 1e-6 && std::fabs(s.y2 - 0.5) < 1e-6))
      ++attacchi;
  }
  EXPECT_EQ(catena, n - 1);
  EXPECT_EQ(attacchi, n - 2);
  gfx::set_device(nullptr);
  RESET_UNDO();
}

// The world window fitted to the work area of "menu_pos.dat".
TEST_F(Merge, WindowFittedToTheWorkArea) {
  struct Caso {
    const char* file;  // nullptr: no file
    float x1, w, y1, h;  // expected window
  };
  const Caso casi[] = {
      {"0 0 0 0 0 0 1\n0 0 4 3\n", -100, 400, -100 - 50, 300},
      {"0 0 0 0 0 0 1\n0 0 8 2\n", -300, 800, -100, 200},
      {nullptr, -100, 400, -100, 200},
      {"0 0 0 0 0 0 1\n0 0 4\n", -100, 400, -100, 200},
      {"0 0 0 0 0 0 1\n0 0 0 3\n", -100, 400, -100, 200},
      {"0 0 0 0 0 0 1\n0 0 4 0\n", -100, 400, -100, 200},
      {"0 0 0 0 0 0 1\n0 0 quattro 3\n", -100, 400, -100, 200},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file ? c.file : "none");
    fs::remove(FILE_MENU_POS);
    if (c.file) std::ofstream(std::string(FILE_MENU_POS)) << c.file;
    VWINDO(-100, 400, -100, 200);
    float a, b, d, e;
    if (AREA_LAVORO("test", false, a, b, d, e)) FINESTRA_AREA_LAVORO(a, b, d, e);
    EXPECT_NEAR(GFXSTATO.XMIN, c.x1, 1e-3);
    EXPECT_NEAR(GFXSTATO.XRANGE, c.w, 1e-3);
    EXPECT_NEAR(GFXSTATO.YMIN, c.y1, 1e-3);
    EXPECT_NEAR(GFXSTATO.YRANGE, c.h, 1e-3);
  }
}

}  // namespace
