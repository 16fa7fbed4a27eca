// The unknowns of small fixtures: their count, their trace in Var.tmp, their names, and
// for a sound mechanism as many rows as unknowns.
#include "cfx.h"
#include "kinetostatics/intesta.h"
#include "kinetostatics/sistema.h"

using namespace cfx;

namespace {

using Numerazione = Cin;

void imposta() {
  CIN_RICERCA();
  CIN_INCOGNITE();
  CIN_AZIONAMENTI();
  CIN_MSIS();
  CIN_INGR();
}

// Every column 1..NINC held by exactly one entry of the tables.
void colonne_uniche() {
  const auto& I = INCOGNITE;
  std::vector<int> volte(std::size_t(I.NINC) + 1, 0);
  auto conta = [&](int c) {
    if (c == 0) return;
    ASSERT_GE(c, 1);
    ASSERT_LE(c, I.NINC);
    ++volte[std::size_t(c)];
  };
  for (int e = 1; e <= 75; ++e)
    for (int k = 1; k <= 20; ++k) conta(I.SIS_R(e, k));
  for (int e = 1; e <= 75; ++e)
    for (int n = 1; n <= 300; ++n)
      for (int j = 1; j <= 3; ++j) conta(I.SIS_I(e, n, j));
  for (int n = 1; n <= DATAB.NNODI(1); ++n)
    for (int g = 1; g <= 10; ++g)
      for (int j = 1; j <= 2; ++j) conta(I.SIS_L(n, g, j));
  for (int n = 1; n <= 300; ++n)
    for (int j = 1; j <= 3; ++j) conta(I.SIS_TR(n, j));
  for (int c = 1; c <= I.NINC; ++c) EXPECT_EQ(volte[std::size_t(c)], 1) << "column " << c;
}

struct Caso {
  const char* nome;
  void (*mecc)();
  std::vector<std::string> righe;  // lines of Var.tmp after the two headings
};

TEST_F(Numerazione, SmallFixtures) {
  const Caso casi[] = {
      // A hinge of two links digitized as two coincident nodes 2 and 3: all four
      // reactions at the chain end 3.
      {"cerniera",
       [] { nodes({{0, 0, 1}, {10, 0, 4, 1, 0, 3}, {10, 0, 4}, {20, 0, 1, 1}}); },
       {"XN  3  1", "YN  3  1", "XN  1  1", "YN  1  1", "XN  4  2", "YN  4  2", "XN  3  2", "YN  3  2", "Xt  1",
        "Yt  1", "Xt  4", "Yt  4"}},
      // A slider on the frame: its joint with three components and the frame's Xt Yt Mt.
      {"pattino",
       [] { nodes({{0, 0, 8}, {100, 0, 8, 1}, {20, 0, 3, 0, 1}, {20, 30, 7, 1}}); },
       {"XN  3  1", "YN  3  1", "MN  3  1", "Xt  3", "Yt  3", "Mt  3"}},
      // Two absolute drivers on one link: one torque.
      {"due moventi",
       [] {
         nodes({{0, 0, 1}, {0, 40, 4, 1}});
         driver(1, 1, 2);
         driver(2, 1, 2);
       },
       {"Cm  1", "XN  2  1", "YN  2  1", "XN  1  1", "YN  1  1", "Xt  1", "Yt  1"}},
      // A linear driver on a carriage that runs on a guide reacts on the guide: 2.
      {"movente su guida",
       [] {
         nodes({{0, 0, 11}, {30, 0, 5, 0, 1}, {30, 40, 7, 1}});
         driver(1, 2, 2, 1);
       },
       {"XN  2  1", "YN  2  1", "LNx  1  2", "LNy  1  2", "Xt  2", "Yt  2"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RESET_DATAB();
    reset_leginp();
    RESET_INCOGNITE();
    DATAB.LIVELLO = 1;
    c.mecc();
    imposta();
    const auto v = lines("Var.tmp");
    ASSERT_GE(v.size(), 2u);
    std::vector<std::string> righe(v.begin() + 2, v.end());
    EXPECT_EQ(righe, c.righe);
    EXPECT_EQ(INCOGNITE.NINC, int(c.righe.size()));
    colonne_uniche();
  }
  // The guide driver's reaction node carries no unknowns.
  EXPECT_EQ(INCOGNITE.SIS_L(4, 1, 1), 2);
  EXPECT_EQ(INCOGNITE.SIS_L(4, 1, 2), 0);
}

TEST_F(Numerazione, TraceHeadingsAndRowsOfASoundMechanism) {
  // Four-bar with its coupler-rocker joint as two coincident nodes 3 and 4.
  nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1, 0, 4}, {80, 60, 4}, {100, 0, 1, 1}});
  driver(1, 1, 2);
  imposta();
  const auto v = lines("Var.tmp");
  ASSERT_GE(v.size(), 2u);
  EXPECT_EQ(v[0], " Numero di elementi->            3");
  EXPECT_EQ(v[1], " Vettore delle variabili");
  EXPECT_EQ(INCOGNITE.NINC, 17);
  colonne_uniche();
  for (int n = 1; n <= 5; ++n) {
    DATAB.XSOL(n) = DATAB.XM(n, 1) / 1000.0f;
    DATAB.YSOL(n) = DATAB.YM(n, 1) / 1000.0f;
  }
  bool debug = false;
  CIN_SISTEMA(debug);
  CIN2_SISTEMA(debug);
  EXPECT_EQ(INCOGNITE.NEQ, INCOGNITE.NINC);
  // Names: the y reaction at node 12 of element 3 and the frame x reaction at node 5,
  // as the dump prints them.
  INTESTA_INC();
  EXPECT_EQ(std::string(INCOGNITE.TYPEINC(1).view()), " EQUAZIONI ;       ");
  EXPECT_EQ(std::string(INCOGNITE.TYPEINC(INCOGNITE.NINC + 2).view()), "  TERMINI NOTI ;   ");
  const int tr5 = INCOGNITE.SIS_TR(5, 1);
  ASSERT_GT(tr5, 0);
  EXPECT_EQ(std::string(INCOGNITE.TYPEINC(tr5 + 1).view()), "    FXNTR  5;      ");
  INCOGNITE.SIS_I(3, 12, 2) = 1;  // a name for a made-up entry
  DATAB.NNODI(1) = 12;
  INTESTA_INC();
  EXPECT_EQ(std::string(INCOGNITE.TYPEINC(2).view()), "    FYN 12ELE  3;  ");
}

}  // namespace
