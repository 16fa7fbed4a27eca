// Frame links made and taken back on small fixtures, in a window of 640 x 450 world
// units, one per pixel (node box 6.4 units, link band 2.13).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../app/pick_fixture.h"
#include "digitize/digstate.h"
#include "digitize/telaio.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

void nodo(int i, float x, float y, int kod, int ipen, int pumec = 0, int puug = 0, int elem = 0) {
  DATAB.XM(i, 1) = x;
  DATAB.YM(i, 1) = y;
  DATAB.KOD(i, 1) = kod;
  DATAB.IPEN(i, 1) = ipen;
  DATAB.PUMEC(i, 1) = pumec;
  DATAB.PUUG(i, 1) = puug;
  DATAB.ELEM(i, 1) = elem;
}

void movente(int j, int tipo, int n1, int n2, float tciclo) {
  LEGINP.NINP(1) = std::max(LEGINP.NINP(1), j);
  LEGINP.ITIPO(j, 1) = tipo;
  LEGINP.NODINP1(j, 1) = n1;
  LEGINP.NODINP2(j, 1) = n2;
  LEGINP.TCICLO(j, 1) = tciclo;
  LEGINP.NTRAT(j, 1) = int(tciclo);
}

struct Telaio : PickWindow {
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
  int boxes(const std::string& t = "") const {
    int k = 0;
    for (const auto& s : ui().shown)
      if (s.kind == "box" && s.text.find(t) != std::string::npos) ++k;
    return k;
  }
  bool asked(const std::string& t) const {
    for (const auto& s : ui().shown)
      if (s.text.find(t) != std::string::npos) return true;
    return false;
  }
  static int kod(int i) { return DATAB.KOD(i, 1); }
  static int nn() { return DATAB.NNODI(1); }
  // The link 1-2 (a frame hinge 1 and a hinge 2), the chains at both ends, two
  // carriages following the link, nodes of several kinds joined to it, and drivers
  // of every sort on it; the pending node 12.
  static void meccanismo() {
    nodo(1, 100, 100, 1, 0, 0, 5);
    nodo(2, 300, 100, 4, 1, 0, 3);
    nodo(3, 300, 100, 4, 0);
    nodo(4, 300, 300, 4, 1);
    nodo(5, 100, 100, 4, 0);
    nodo(6, 100, 300, 4, 1);
    nodo(7, 200, 150, 5, 0, 1);
    nodo(8, 250, 150, 6, 0, 1);
    nodo(9, 150, 120, 7, 0, 0, 0, 2);
    nodo(10, 180, 120, 2, 0, 0, 0, 2);
    nodo(11, 220, 130, 4, 0, 0, 0, 2);
    DATAB.NNODI(1) = 12;
    movente(1, 1, 4, 0, 1);  // the link 3-4: stays
    movente(2, 1, 2, 0, 2);  // the link itself: deleted
    movente(3, 3, 6, 2, 3);  // measured against it: absolute
    movente(4, 3, 2, 4, 4);  // driving it: deleted
    movente(5, 2, 7, 1, 5);  // from the link's first node: to the pair's first point
    movente(6, 2, 8, 2, 6);  // from its second node: to the pair's second point
  }
};

TEST_F(Telaio, ALinkBecomesFrame) {
  meccanismo();
  click_at(200, 100);
  ATELAIO();
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(DATAB.IPEN(2, 1), 3);
  // Both ends over their chains.
  for (int i : {1, 5, 2, 3}) EXPECT_EQ(kod(i), 1) << i;
  // The pair, between the lower carriage and the link's ends, on the frame.
  ASSERT_EQ(nn(), 14);
  EXPECT_FLOAT_EQ(DATAB.XM(12, 1), 150);
  EXPECT_FLOAT_EQ(DATAB.YM(12, 1), 125);
  EXPECT_FLOAT_EQ(DATAB.XM(13, 1), 250);
  EXPECT_FLOAT_EQ(DATAB.YM(13, 1), 125);
  EXPECT_EQ(kod(12), 8);
  EXPECT_EQ(kod(13), 8);
  EXPECT_EQ(DATAB.IPEN(12, 1), 0);
  EXPECT_EQ(DATAB.IPEN(13, 1), 1);
  EXPECT_EQ(DATAB.ELEM(12, 1), 2);
  EXPECT_EQ(DATAB.PUMEC(7, 1), 12);
  EXPECT_EQ(DATAB.PUMEC(8, 1), 12);
  EXPECT_EQ(kod(7), 5);
  EXPECT_EQ(kod(8), 6);
  // Joined nodes: a hinge goes to the frame, the others keep their kind.
  EXPECT_EQ(kod(9), 7);
  EXPECT_EQ(kod(10), 2);
  EXPECT_EQ(kod(11), 1);
  // Drivers, in their order, with their laws.
  ASSERT_EQ(LEGINP.NINP(1), 4);
  const int tipo[4] = {1, 1, 2, 2}, n1[4] = {4, 6, 7, 8}, n2[4] = {0, 0, 12, 13};
  const float t[4] = {1, 3, 5, 6};
  for (int j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(LEGINP.ITIPO(j, 1), tipo[j - 1]);
    EXPECT_EQ(LEGINP.NODINP1(j, 1), n1[j - 1]);
    EXPECT_EQ(LEGINP.NODINP2(j, 1), n2[j - 1]);
    EXPECT_EQ(LEGINP.TCICLO(j, 1), t[j - 1]);
    EXPECT_EQ(LEGINP.NTRAT(j, 1), int(t[j - 1]));
  }
  // The frame link is never picked.
  Mondo w{0, 640, 0, 450};
  int k = 0, manca = 0;
  CEAP1(200, 100, k, manca, w);
  EXPECT_EQ(k, 0);

  // Taken back: kind 4 at both ends, the pair on the link, the drivers as they are.
  ui().reset();
  click_at(200, 100);
  CTELAIO();
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(DATAB.IPEN(2, 1), 1);
  for (int i : {1, 5, 2, 3}) EXPECT_EQ(kod(i), 4) << i;
  EXPECT_EQ(kod(12), 9);
  EXPECT_EQ(kod(13), 9);
  EXPECT_EQ(kod(9), 7);
  EXPECT_EQ(kod(10), 5);
  EXPECT_EQ(kod(11), 4);
  EXPECT_EQ(nn(), 14);
  EXPECT_EQ(LEGINP.NINP(1), 4);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 4);
}

TEST_F(Telaio, ALinkThatCannotBeFrameIsLeftAsItWas) {
  struct Caso {
    const char* nome;
    int k1, k2;  // kinds of the link's ends
  } casi[] = {
      {"frame carriage first", 2, 4}, {"frame slider second", 1, 3}, {"frame pair point second", 4, 8},
      {"attached point first", 7, 4}, {"attached point second", 1, 7},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RESET_DATAB();
    reset_leginp();
    ui().reset();
    DATAB.VERCO(1) = 1;
    nodo(1, 100, 100, c.k1, 0);
    nodo(2, 300, 100, c.k2, 1);
    nodo(3, 200, 150, 6, 0, 1);  // a slider on the link
    DATAB.NNODI(1) = 4;
    movente(1, 2, 3, 1, 5);
    const Datab prima = DATAB;
    const Leginp prima_l = LEGINP;
    click_at(200, 100);
    ATELAIO();
    EXPECT_EQ(boxes("VINCOLI ASTA NON AMMESSO"), 1);
    EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
    EXPECT_EQ(std::memcmp(&prima_l, &LEGINP, sizeof(Leginp)), 0);
  }
}

TEST_F(Telaio, ThePairMustFitInTheTable) {
  for (int nodi : {298, 299}) {
    SCOPED_TRACE(nodi);
    RESET_DATAB();
    ui().reset();
    DATAB.VERCO(1) = 1;
    for (int i = 4; i <= nodi; ++i) nodo(i, 10, 400, 7, 0);
    nodo(1, 100, 100, 1, 0);
    nodo(2, 300, 100, 4, 1);
    nodo(3, 200, 150, 5, 0, 1);
    DATAB.NNODI(1) = nodi + 1;
    const Datab prima = DATAB;
    click_at(200, 100);
    ATELAIO();
    if (nodi == 298) {
      EXPECT_EQ(boxes(), 0);
      EXPECT_EQ(nn(), 301);
      EXPECT_EQ(kod(300), 8);
      EXPECT_EQ(DATAB.IPEN(2, 1), 3);
    } else {
      EXPECT_EQ(boxes("Troppi nodi digitalizzati "), 1);
      EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
    }
  }
}

TEST_F(Telaio, MissesAndShortLevels) {
  // One placed node at most: nothing asked.
  nodo(1, 100, 100, 1, 0);
  DATAB.NNODI(1) = 2;
  ATELAIO();
  EXPECT_FALSE(asked("INDICA L'ASTA"));
  EXPECT_EQ(nn(), 2);
  nodo(2, 300, 100, 4, 1);
  // No link under the point.
  nodo(3, 300, 300, 4, 1);
  DATAB.NNODI(1) = 4;
  click_at(500, 400);
  ATELAIO();
  EXPECT_EQ(boxes("ASTA NON IDENTIFICATA"), 1);
  EXPECT_EQ(nn(), 4);
  // A direction pair on a link picked: the link that carries it.
  nodo(4, 150, 200, 9, 0, 0, 0, 2);
  nodo(5, 250, 200, 9, 1);
  DATAB.NNODI(1) = 6;
  click_at(200, 200);
  ATELAIO();
  EXPECT_EQ(DATAB.IPEN(2, 1), 3);
  EXPECT_EQ(kod(4), 8);
  EXPECT_EQ(kod(5), 8);
  EXPECT_EQ(nn(), 6);
}

TEST_F(Telaio, TakingBackPicksTheLowerLinkAndMissesNearTheEnds) {
  nodo(1, 100, 100, 1, 0);
  nodo(2, 300, 100, 1, 3);
  nodo(3, 100, 100, 1, 0);
  nodo(4, 300, 100, 1, 3);
  DATAB.NNODI(1) = 5;
  const Datab prima = DATAB;
  // Near an end, away from both: missed.
  for (float x : {299.0f, 101.0f, 200.0f}) {
    ui().reset();
    click_at(x, x == 200.0f ? 300.0f : 100.0f);
    CTELAIO();
    EXPECT_EQ(boxes("TELAIO NON IDENTIFICATO"), 1) << x;
    EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
  }
  click_at(200, 100);
  CTELAIO();
  EXPECT_EQ(DATAB.IPEN(2, 1), 1);
  EXPECT_EQ(DATAB.IPEN(4, 1), 3);
  // Node 2 is a frame hinge alone at its end: a hinge between links now.
  EXPECT_EQ(kod(1), 4);
  EXPECT_EQ(kod(2), 4);
  EXPECT_EQ(kod(3), 1);
}

}  // namespace

#include "model/datac.h"
#include "model/equaut.h"

namespace {

TEST_F(Telaio, AFrameLinkGivesNoVector) {
  // A four-bar 1-2-3-4 with its crank driven, and the frame drawn as a link 5-6 from
  // the crank's pivot to the rocker's.
  nodo(1, 100, 100, 1, 0, 0, 5);
  nodo(2, 110, 200, 4, 1);
  nodo(3, 350, 250, 4, 1);
  nodo(4, 400, 100, 1, 1, 0, 6);
  nodo(5, 100, 100, 4, 0);
  nodo(6, 400, 100, 4, 1);
  DATAB.NNODI(1) = 7;
  DATAB.VERCO(1) = 1;
  movente(1, 1, 2, 0, 1);
  click_at(250, 100);
  ATELAIO();
  ASSERT_EQ(DATAB.IPEN(6, 1), 3);
  EXPECT_EQ(kod(5), 1);
  EXPECT_EQ(kod(6), 1);
  DATAB.NNODI(1) = 6;
  bool ok = false;
  EQUAUT(ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(DATAC.NUMVET, 3);
  EXPECT_EQ(DATAC.NUMLOOP, 1);
  RESET_DATAC();
}

}  // namespace
