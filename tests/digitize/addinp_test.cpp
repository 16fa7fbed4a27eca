// Driver assignment on small fixtures, in a window of 640 x 450 world units, one per
// pixel (node box 6.4 units, link band 2.13).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../app/pick_fixture.h"
#include "digitize/addinp.h"
#include "digitize/digstate.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/datab.h"

namespace {

// A node of level 1.
void nodo(int i, float x, float y, int kod, int ipen, int pumec = 0, int puug = 0) {
  DATAB.XM(i, 1) = x;
  DATAB.YM(i, 1) = y;
  DATAB.KOD(i, 1) = kod;
  DATAB.IPEN(i, 1) = ipen;
  DATAB.PUMEC(i, 1) = pumec;
  DATAB.PUUG(i, 1) = puug;
}

// A driver of level 1 put in directly, with a law told apart by its cycle time.
void movente(int j, int tipo, int n1, int n2, float tciclo) {
  LEGINP.NINP(1) = std::max(LEGINP.NINP(1), j);
  LEGINP.ITIPO(j, 1) = tipo;
  LEGINP.NODINP1(j, 1) = n1;
  LEGINP.NODINP2(j, 1) = n2;
  LEGINP.TCICLO(j, 1) = tciclo;
  LEGINP.ISOTTP(j, 1) = 3;
  LEGINP.NTRAT(j, 1) = int(tciclo);
  LEGINP.HF(1, j, 1) = 2 * tciclo;
}

struct Addinp : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    RESET_DIGSTATE();
    reset_leginp();
    DATAB.VERCO(1) = 1;
  }
  void TearDown() override {
    reset_leginp();
    PickWindow::TearDown();
  }
  // Four-bar: crank 1-2 (link 2), coupler 2-3 (link 3), rocker 4-5 (link 5, node 4 on
  // node 3); the pending node 6.
  static void quadrilatero() {
    nodo(1, 100, 100, 1, 0);
    nodo(2, 100, 200, 4, 1);
    nodo(3, 300, 250, 4, 1, 0, 4);
    nodo(4, 300, 250, 4, 0);
    nodo(5, 400, 100, 1, 1);
    DATAB.NNODI(1) = 6;
  }
  // Slider-crank: crank 1-2, coupler 2-3 to the frame slider 3, which runs along the
  // frame direction pair 4-5; the pending node 6.
  static void manovellismo() {
    nodo(1, 100, 100, 1, 0);
    nodo(2, 100, 200, 4, 1);
    nodo(3, 300, 100, 3, 1, 4);
    nodo(4, 200, 100, 8, 0);
    nodo(5, 500, 100, 8, 1);
    DATAB.NNODI(1) = 6;
  }
  // ADDINP at (X, Y) with driver kind TIPO; the mode back.
  static int chiama(int tipo, float x, float y, int modo = 0, bool modify = false) {
    TIPO_MOV_DIG = tipo;
    ADDINP(x, y, modo, modify);
    return modo;
  }
  int boxes() const {
    int k = 0;
    for (const auto& s : ui().shown)
      if (s.kind == "box") ++k;
    return k;
  }
  bool box(const std::string& t) const {
    for (const auto& s : ui().shown)
      if (s.kind == "box" && s.text.find(t) != std::string::npos) return true;
    return false;
  }
  static int ninp() { return LEGINP.NINP(1); }
  static int n1(int j) { return LEGINP.NODINP1(j, 1); }
  static int n2(int j) { return LEGINP.NODINP2(j, 1); }
  static int tipo(int j) { return LEGINP.ITIPO(j, 1); }
};

// Points on the links of the four-bar.
constexpr float MANOVELLA[2] = {100, 150}, BIELLA[2] = {200, 225}, BILANCIERE[2] = {350, 175};

TEST_F(Addinp, RotaryDriversAddedOrRefused) {
  struct Caso {
    const char* nome;
    int tipo;                   // driver kind asked for
    const float* prima;         // first link picked
    const float* seconda;       // second link picked (relative drivers)
    int gia_tipo, gia1, gia2;   // a driver already there (kind 0: none)
    int gia_tipo2, gia21;       // a second one already there (absolute)
    const char* messaggio;      // refusal, or nullptr
    int atteso1, atteso2;       // the new driver's nodes
  } casi[] = {
      {"absolute on a free link", 1, MANOVELLA, nullptr, 0, 0, 0, 0, 0, nullptr, 2, 0},
      {"second absolute on a link", 1, MANOVELLA, nullptr, 1, 2, 0, 0, 0, " MOVENTE GIA' ASSEGNATO ", 0, 0},
      {"absolute on a relative's second link", 1, BILANCIERE, nullptr, 3, 3, 5, 0, 0, nullptr, 5, 0},
      {"absolute where a linear names the node", 1, MANOVELLA, nullptr, 2, 2, 0, 0, 0, nullptr, 2, 0},
      {"relative, first link free", 3, BIELLA, BILANCIERE, 0, 0, 0, 0, 0, nullptr, 3, 5},
      {"relative, first link drives: exchanged", 3, MANOVELLA, BIELLA, 1, 2, 0, 0, 0, nullptr, 3, 2},
      {"relative, both links drive", 3, MANOVELLA, BIELLA, 1, 2, 0, 1, 3, " MOVENTE GIA' ASSEGNATO ", 0, 0},
      {"relative, the same pair", 3, BIELLA, BILANCIERE, 3, 3, 5, 0, 0, " MOVENTE GIA' ASSEGNATO ", 0, 0},
      {"relative, the same pair reversed", 3, BILANCIERE, BIELLA, 3, 3, 5, 0, 0, " MOVENTE GIA' ASSEGNATO ", 0, 0},
      {"relative, second pick off the links", 3, BIELLA, nullptr, 0, 0, 0, 0, 0, "  ASTA NON RICONOSCIUTA ", 0, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    reset_leginp();
    ui().reset();
    quadrilatero();
    int prima = 0;
    if (c.gia_tipo != 0) movente(++prima, c.gia_tipo, c.gia1, c.gia2, 5);
    if (c.gia_tipo2 != 0) movente(++prima, c.gia_tipo2, c.gia21, 0, 6);
    const Leginp prima_tab = LEGINP;
    if (c.tipo == 3) {
      if (c.seconda != nullptr)
        click_at(c.seconda[0], c.seconda[1]);
      else
        click_at(50, 400);
    }
    const int modo = chiama(c.tipo, c.prima[0], c.prima[1]);
    EXPECT_EQ(TIPO_MOV_DIG, 0);
    if (c.messaggio != nullptr) {
      EXPECT_EQ(modo, -1);
      EXPECT_TRUE(box(c.messaggio));
      EXPECT_EQ(std::memcmp(&prima_tab, &LEGINP, sizeof(Leginp)), 0);
      continue;
    }
    EXPECT_EQ(modo, 0);
    EXPECT_EQ(boxes(), 0);
    ASSERT_EQ(ninp(), prima + 1);
    EXPECT_EQ(tipo(prima + 1), c.tipo);
    EXPECT_EQ(n1(prima + 1), c.atteso1);
    EXPECT_EQ(n2(prima + 1), c.atteso2);
    // The default law: one cycle over 2 pi s.
    EXPECT_FLOAT_EQ(LEGINP.TCICLO(prima + 1, 1), 6.2831855f);
  }
}

TEST_F(Addinp, TheFortyFirstDriverIsRefusedAndRemovalStillWorks) {
  quadrilatero();
  for (int j = 1; j <= 40; ++j) movente(j, 2, 10 + j, 0, float(j));
  movente(40, 1, 2, 0, 40);
  EXPECT_EQ(chiama(1, BIELLA[0], BIELLA[1]), -1);
  EXPECT_TRUE(box(" TROPPI MOVENTI ??? "));
  EXPECT_EQ(ninp(), 40);
  EXPECT_EQ(chiama(1, MANOVELLA[0], MANOVELLA[1], 1), 1);
  EXPECT_EQ(ninp(), 39);
  EXPECT_EQ(n1(39), 49);
}

TEST_F(Addinp, LinearDrivers) {
  struct Caso {
    const char* nome;
    float x, y;          // the node picked
    float rx, ry;        // the reference point picked (x < 0: none asked)
    const char* messaggio;
    int atteso2;
  } casi[] = {
      {"hinge", 100, 200, -1, 0, "CARRELLO/PATTINO NON RICONOSCIUTO ", 0},
      {"nothing there", 50, 400, -1, 0, "CARRELLO/PATTINO NON RICONOSCIUTO ", 0},
      {"reference at the pair's first point", 301, 101, 201, 99, nullptr, 4},
      {"reference at the pair's second point", 301, 101, 499, 101, nullptr, 5},
      {"reference at neither end", 301, 101, 100, 100, " ERRORE IL PUNTO NON APPARTIENE ALLA GUIDA ", 0},
      {"reference on no node", 301, 101, 350, 300, " ERRORE IL PUNTO NON APPARTIENE ALLA GUIDA ", 0},
      {"reference picked on the strip", 301, 101, 600, 440, " ERRORE IL PUNTO NON APPARTIENE ALLA GUIDA ", 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    reset_leginp();
    ui().reset();
    manovellismo();
    if (c.rx >= 0) click_at(c.rx, c.ry);
    const int modo = chiama(2, c.x, c.y);
    EXPECT_EQ(TIPO_MOV_DIG, 0);
    if (c.messaggio != nullptr) {
      EXPECT_EQ(modo, -1);
      EXPECT_TRUE(box(c.messaggio));
      EXPECT_EQ(ninp(), 0);
      continue;
    }
    ASSERT_EQ(ninp(), 1);
    EXPECT_EQ(tipo(1), 2);
    EXPECT_EQ(n1(1), 3);
    EXPECT_EQ(n2(1), c.atteso2);
  }
  // A second linear driver on the slider is refused; without a reference segment
  // none is asked for.
  ui().reset();
  click_at(201, 99);
  EXPECT_EQ(chiama(2, 300, 100), 0);
  click_at(201, 99);
  EXPECT_EQ(chiama(2, 300, 100), -1);
  EXPECT_TRUE(box(" MOVENTE GIA' ASSEGNATO "));
  reset_leginp();
  DATAB.PUMEC(3, 1) = 0;
  EXPECT_EQ(chiama(2, 300, 100), 0);
  EXPECT_EQ(n2(1), 0);
}

TEST_F(Addinp, RemovalTakesTheFirstMatchAndTheLaterDriversMoveDownWithTheirLaws) {
  manovellismo();
  // A link without a driver: -1, no message, nothing changed.
  EXPECT_EQ(chiama(1, MANOVELLA[0], MANOVELLA[1], 1), -1);
  EXPECT_EQ(boxes(), 0);
  movente(1, 1, 2, 0, 7);
  movente(2, 2, 3, 4, 8);
  movente(3, 3, 3, 2, 9);
  DEFLEG(1);
  LEGINP.TCICLO(1, 1) = 7;
  const Leginp prima = LEGINP;
  // The first of three goes (a linear removal that finds no node looks for a link).
  EXPECT_EQ(chiama(2, MANOVELLA[0], MANOVELLA[1], 1), 1);
  ASSERT_EQ(ninp(), 2);
  for (int j = 1; j <= 2; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(tipo(j), prima.ITIPO(j + 1, 1));
    EXPECT_EQ(n1(j), prima.NODINP1(j + 1, 1));
    EXPECT_EQ(n2(j), prima.NODINP2(j + 1, 1));
    EXPECT_EQ(LEGINP.TCICLO(j, 1), prima.TCICLO(j + 1, 1));
    EXPECT_EQ(LEGINP.ISOTTP(j, 1), prima.ISOTTP(j + 1, 1));
    EXPECT_EQ(LEGINP.NTRAT(j, 1), prima.NTRAT(j + 1, 1));
    EXPECT_EQ(LEGINP.HF(1, j, 1), prima.HF(1, j + 1, 1));
  }
  // A removal at the slider takes the driver whose first node it is.
  EXPECT_EQ(chiama(2, 300, 100, 1), 1);
  ASSERT_EQ(ninp(), 1);
  EXPECT_EQ(tipo(1), 3);
  EXPECT_EQ(boxes(), 0);
}

TEST_F(Addinp, TheModifyCommandsCursorCancelsWithW) {
  quadrilatero();
  keys().key('W');
  EXPECT_EQ(chiama(3, BIELLA[0], BIELLA[1], 0, true), -1);
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(ninp(), 0);
  EXPECT_EQ(TIPO_MOV_DIG, 0);
  // A pick there is taken.
  click_at(BILANCIERE[0], BILANCIERE[1]);
  EXPECT_EQ(chiama(3, BIELLA[0], BIELLA[1], 0, true), 0);
  EXPECT_EQ(n1(1), 3);
  EXPECT_EQ(n2(1), 5);
}

}  // namespace

#include "../guides/guide_fixtures.h"

namespace {

// A slider on a guide: the line guide from (100, 100) along x, its reference node 1;
// the frame slider 2 on it at abscissa 100; the pending node 3.
struct AddinpGuida : Addinp {
  void SetUp() override {
    Addinp::SetUp();
    RESET_GUIDE();
    DATAB.NNODI(1) = 1;
    gfx::prima_retta(100, 100, 0, 300);
    nodo(2, 200, 100, 3, 0, 1);
    DATAB.NNODI(1) = 3;
  }
  void TearDown() override {
    RESET_GUIDE();
    Addinp::TearDown();
  }
};

TEST_F(AddinpGuida, TheSenseAlongTheGuideIsPicked) {
  ASSERT_EQ(DATAB.KOD(1, 1), 11);
  // Further along: +1; behind: -1; both drivers on the one slider.
  click_at(300, 100);
  EXPECT_EQ(chiama(2, 200, 100), 0);
  click_at(150, 101);
  EXPECT_EQ(chiama(2, 200, 100), 0);
  ASSERT_EQ(ninp(), 2);
  EXPECT_EQ(tipo(1), 2);
  EXPECT_EQ(n1(1), 2);
  EXPECT_EQ(n2(1), 1);
  EXPECT_EQ(n1(2), 2);
  EXPECT_EQ(n2(2), -1);
  EXPECT_EQ(boxes(), 0);
  // Escape, or a point off the guide: nothing added, mode and kind left as they were.
  keys().ext("Esc");
  EXPECT_EQ(chiama(2, 200, 100), 0);
  EXPECT_EQ(TIPO_MOV_DIG, 2);
  click_at(300, 300);
  EXPECT_EQ(chiama(2, 200, 100), 0);
  EXPECT_EQ(TIPO_MOV_DIG, 2);
  EXPECT_EQ(ninp(), 2);
  EXPECT_EQ(boxes(), 0);
}

}  // namespace
