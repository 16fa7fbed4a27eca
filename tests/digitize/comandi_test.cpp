// The strip commands of the digitizing loop on small fixtures, in a window of 640 x 450
// world units, one per pixel (node box 6.4 units, link band 2.13; the strip from
// x = 583.75).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../app/pick_fixture.h"
#include "digitize/digita1.h"
#include "digitize/digstate.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/datab.h"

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
}

// Icon cells of the strip in this window (a cell 28.125 units).
constexpr float XS = 583.75f, G = 28.125f;
void cella(int riga, bool destra, float& x, float& y) {
  x = XS + (destra ? 1.5f : 0.5f) * G;
  y = 450 - (riga + 0.5f) * G;
}

struct Comandi : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    RESET_DIGSTATE();
    reset_leginp();
    DATAB.VERCO(1) = 1;
    DATAB.NNODI(1) = 1;
  }
  void TearDown() override {
    reset_leginp();
    PickWindow::TearDown();
  }
  static SeguitoDig comando(int c, int* subito = nullptr, int* j = nullptr) {
    float x = 0, y = 0;
    int J = 0, s = 0;
    bool acc = false;
    const SeguitoDig r = COMANDO_DIG(c, x, y, J, acc, s);
    if (subito != nullptr) *subito = s;
    if (j != nullptr) *j = J;
    return r;
  }
  // A click on the node-kind icon K (1..9).
  static void icona(int k) {
    const int riga[10] = {0, 0, 1, 2, 0, 1, 2, 3, 4, 4};
    const bool destra[10] = {false, false, false, false, true, true, true, false, false, true};
    float x, y;
    cella(riga[k], destra[k], x, y);
    click_at(x, y);
  }
  int boxes(const std::string& t = "") const {
    int k = 0;
    for (const auto& s : ui().shown)
      if (s.kind == "box" && s.text.find(t) != std::string::npos) ++k;
    return k;
  }
  static int nn() { return DATAB.NNODI(1); }
};

TEST_F(Comandi, UltimoOnAnEmptyLevelChangesNothing) {
  KOD_DIG = 4;
  MODO_DIG = 0;
  const Datab prima = DATAB;
  EXPECT_EQ(comando(18), SeguitoDig::CORTA);
  EXPECT_EQ(nn(), 1);
  EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
  EXPECT_EQ(KOD_DIG, 4);
  EXPECT_EQ(MODO_DIG, 0);
}

TEST_F(Comandi, UltimoAfterADirectionPairRemovesBothPointsAndWhatNamedThem) {
  // A frame hinge, a frame carriage that follows the pair, the pair (its first point
  // on the hinge), a linear driver of the carriage measured from the pair's first
  // point and a driver of the hinge's link.
  nodo(1, 100, 100, 1, 0, 0, 3);
  nodo(2, 200, 150, 2, 0, 3);
  nodo(3, 100, 100, 8, 0);
  nodo(4, 300, 100, 8, 1);
  DATAB.NNODI(1) = 5;
  movente(1, 2, 2, 3, 5);
  movente(2, 1, 9, 0, 6);
  DEFLEG(3);
  EXPECT_EQ(comando(18), SeguitoDig::CAMPO);
  EXPECT_EQ(nn(), 3);
  EXPECT_EQ(DATAB.PUUG(1, 1), 0);
  EXPECT_EQ(DATAB.PUMEC(2, 1), 0);
  for (int i : {3})
    EXPECT_EQ(DATAB.KOD(i, 1) + DATAB.IPEN(i, 1) + DATAB.ELEM(i, 1) + DATAB.PUUG(i, 1) + DATAB.PUMEC(i, 1), 0);
  EXPECT_EQ(STATO_DIG, 2);
  EXPECT_EQ(KOD_DIG, 2);
  EXPECT_EQ(MODO_DIG, 12);
  EXPECT_EQ(FLAG_DIG, 0);
  // The carriage's driver named a removed point: it goes, the other moves up.
  ASSERT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 9);
  EXPECT_EQ(LEGINP.TCICLO(1, 1), 6);
}

TEST_F(Comandi, UltimoAfterAJoinedHingeKeepsTheJoinMode) {
  nodo(1, 100, 100, 1, 0);
  nodo(2, 100, 200, 4, 1);
  nodo(3, 300, 200, 4, 1);
  nodo(4, 300, 150, 5, 0, 2);  // a carriage on link 3
  DATAB.NNODI(1) = 5;
  EXPECT_EQ(comando(18), SeguitoDig::CAMPO);
  EXPECT_EQ(comando(18), SeguitoDig::CAMPO);
  // Node 3 gone: the carriage lost nothing yet (it went first), node 2 is the last.
  EXPECT_EQ(nn(), 3);
  EXPECT_EQ(MODO_DIG, 0);  // slot 3 had a bar: the next node is joined
  EXPECT_EQ(KOD_DIG, 4);
  EXPECT_EQ(DATAB.KOD(3, 1), 0);
}

TEST_F(Comandi, TuttoNoChangesNothingYesEmptiesTheLevel) {
  nodo(1, 100, 100, 1, 0);
  nodo(2, 100, 200, 4, 1);
  DATAB.NNODI(1) = 3;
  movente(1, 1, 2, 0, 5);
  KOD_DIG = 5;
  MODO_DIG = 0;
  FLAG_DIG = 1;
  const Datab prima = DATAB;
  const Leginp prima_l = LEGINP;
  ui().box_answers.push_back(platform::IDNO);
  int j = 0;
  EXPECT_EQ(comando(19, nullptr, &j), SeguitoDig::CORTA);
  EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
  EXPECT_EQ(std::memcmp(&prima_l, &LEGINP, sizeof(Leginp)), 0);
  EXPECT_EQ(KOD_DIG, 5);
  EXPECT_EQ(boxes(" CANCELLO TUTTO ?"), 1);
  ui().box_answers.push_back(platform::IDYES);
  EXPECT_EQ(comando(19, nullptr, &j), SeguitoDig::PIENA);
  EXPECT_EQ(j, 1);
  EXPECT_EQ(nn(), 1);
  EXPECT_EQ(LEGINP.NINP(1), 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(DATAB.KOD(i, 1), 0);
    EXPECT_EQ(DATAB.XM(i, 1), 0.0f);
    EXPECT_EQ(DATAB.IPEN(i, 1), 0);
  }
  EXPECT_EQ(KOD_DIG, 1);
  EXPECT_EQ(MODO_DIG, 12);
  EXPECT_EQ(FLAG_DIG, 0);
  EXPECT_EQ(TIPO_MOV_DIG, 0);
}

TEST_F(Comandi, TuttoWithTheCountBeyondTheTableClearsTheTable) {
  for (int i = 1; i <= 300; ++i) nodo(i, float(i), 10, 1, 0);
  DATAB.NNODI(1) = 301;
  ui().box_answers.push_back(platform::IDYES);
  EXPECT_EQ(comando(19), SeguitoDig::PIENA);
  EXPECT_EQ(nn(), 1);
  EXPECT_EQ(DATAB.KOD(300, 1), 0);
  EXPECT_EQ(DATAB.XM(300, 1), 0.0f);
}

TEST_F(Comandi, CambioVincoloChangesTheWholeChain) {
  // Three hinges at (300, 100), a bar 1-2 and a bar 4-5 from them; a free hinge 6 on
  // the bar 1-2 a unit above it.
  nodo(1, 100, 100, 1, 0);
  nodo(2, 300, 100, 4, 1, 0, 3);
  nodo(3, 300, 100, 4, 0, 0, 5);
  nodo(4, 300, 300, 4, 1);
  nodo(5, 300, 100, 4, 0);
  nodo(6, 200, 101, 4, 0);
  DATAB.NNODI(1) = 7;
  click_at(302, 99);
  icona(5);
  EXPECT_EQ(comando(24), SeguitoDig::CAMPO);
  for (int i : {2, 3, 5}) EXPECT_EQ(DATAB.KOD(i, 1), 5) << i;
  EXPECT_EQ(DATAB.KOD(4, 1), 4);
  EXPECT_EQ(DATAB.KOD(6, 1), 4);
  // The free hinge becomes a carriage on the bar: its reference and its foot on it.
  click_at(200, 101);
  icona(6);
  EXPECT_EQ(comando(24), SeguitoDig::CAMPO);
  EXPECT_EQ(DATAB.KOD(6, 1), 6);
  EXPECT_EQ(DATAB.PUMEC(6, 1), 1);
  EXPECT_FLOAT_EQ(DATAB.YM(6, 1), 100);
  EXPECT_FLOAT_EQ(DATAB.XM(6, 1), 200);
  // Back to a hinge: no reference.
  click_at(200, 100);
  icona(4);
  EXPECT_EQ(comando(24), SeguitoDig::CAMPO);
  EXPECT_EQ(DATAB.PUMEC(6, 1), 0);
}

TEST_F(Comandi, CambioVincoloRefusalsChangeNothing) {
  nodo(1, 100, 100, 1, 0);
  nodo(2, 300, 100, 4, 1);
  DATAB.NNODI(1) = 3;
  const Datab prima = DATAB;
  // Away from the nodes.
  click_at(200, 300);
  EXPECT_EQ(comando(24), SeguitoDig::CORTA);
  EXPECT_EQ(boxes("NODO NON IDENTIFICATO"), 1);
  // An icon at the node prompt, a point at the kind prompt, a command icon as kind.
  icona(5);
  EXPECT_EQ(comando(24), SeguitoDig::CORTA);
  click_at(300, 100);
  click_at(200, 300);
  EXPECT_EQ(comando(24), SeguitoDig::CORTA);
  click_at(300, 100);
  float x, y;
  cella(3, true, x, y);  // the piston pictogram
  click_at(x, y);
  EXPECT_EQ(comando(24), SeguitoDig::CORTA);
  EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
}

TEST_F(Comandi, ModesAndCodes) {
  nodo(1, 100, 100, 1, 0);
  DATAB.NNODI(1) = 2;
  // 11 with one node only: nothing; with two, the next node is attached.
  EXPECT_EQ(comando(11), SeguitoDig::CORTA);
  EXPECT_EQ(FLAG_DIG, 0);
  nodo(2, 200, 100, 4, 1);
  DATAB.NNODI(1) = 3;
  comando(11);
  EXPECT_EQ(FLAG_DIG, 1);
  MODO_DIG = 0;
  comando(12);
  EXPECT_EQ(MODO_DIG, 12);
  EXPECT_EQ(FLAG_DIG, 1);
  TIPO_MOV_DIG = 2;
  comando(13);
  EXPECT_EQ(MODO_DIG, 0);
  EXPECT_EQ(FLAG_DIG, 0);
  EXPECT_EQ(TIPO_MOV_DIG, 0);
  // Redraws.
  EXPECT_EQ(comando(27), SeguitoDig::VISTA);
  // Codes without a button.
  for (int c : {29, 30, 31, 36}) {
    ui().reset();
    EXPECT_EQ(comando(c), SeguitoDig::CORTA);
    EXPECT_EQ(boxes("errore 3 -codice menu' errato"), 1) << c;
  }
  // The merge given up at its file dialog (cancelled, then No to reading again)
  // changes nothing.
  DATAB.KOD(DATAB.NNODI(1), 1) = 0;
  const Datab prima = DATAB;
  ui().reset();
  ui().box_answers.push_back(platform::IDNO);
  EXPECT_EQ(comando(23), SeguitoDig::VISTA);
  EXPECT_EQ(boxes(" VUOI RIDARE IL NOME FILE ?"), 1);
  EXPECT_EQ(TIPO_MOV_DIG, 0);
  EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
}

TEST_F(Comandi, DriverIconsAndErasures) {
  nodo(1, 100, 100, 1, 0);
  nodo(2, 100, 200, 4, 1);
  nodo(3, 300, 200, 4, 1);
  DATAB.NNODI(1) = 4;
  // An icon at the driver prompt is handed back to be run at once.
  float x, y;
  cella(6, true, x, y);  // icon 13
  click_at(x, y);
  int subito = 0;
  EXPECT_EQ(comando(14, &subito), SeguitoDig::CORTA);
  EXPECT_EQ(subito, 13);
  EXPECT_EQ(TIPO_MOV_DIG, 0);
  EXPECT_EQ(LEGINP.NINP(1), 0);
  // A crank driver, then its erasure.
  click_at(100, 150);
  EXPECT_EQ(comando(14), SeguitoDig::CORTA);
  ASSERT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 2);
  TIPO_MOV_DIG = 1;
  click_at(100, 150);
  EXPECT_EQ(comando(17), SeguitoDig::CAMPO);
  EXPECT_EQ(LEGINP.NINP(1), 0);
  // "Nodo/Asta": the link under the point.
  click_at(200, 200);
  EXPECT_EQ(comando(20), SeguitoDig::CAMPO);
  EXPECT_EQ(DATAB.IPEN(3, 1) == 1 && DATAB.KOD(3, 1) == 4, false);
  // Nothing under the point.
  click_at(500, 400);
  EXPECT_EQ(comando(20), SeguitoDig::CORTA);
}

}  // namespace
