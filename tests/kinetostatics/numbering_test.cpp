// The unknowns of small fixtures: their count, their trace in Var.tmp, their names, and
// for a sound mechanism as many rows as unknowns.
#include "cfx.h"
#include "forces/centres.h"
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


// An entry a row names more than once ends with the value named last, as a walk of the
// row writing one entry after another leaves it: node 2's x joint row with a gear
// column made to coincide with an element's column (+1, then -1), and with the node's
// own column too (+1 once more).
TEST_F(Numerazione, AnEntryARowNamesTwiceEndsWithTheValueNamedLast) {
  nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1, 0, 4}, {80, 60, 4}, {100, 0, 1, 1}});
  driver(1, 1, 2);
  imposta();
  for (int n = 1; n <= 5; ++n) {
    DATAB.XSOL(n) = DATAB.XM(n, 1) / 1000.0f;
    DATAB.YSOL(n) = DATAB.YM(n, 1) / 1000.0f;
  }
  auto& I = INCOGNITE;
  ASSERT_EQ(I.SIS_TR(2, 1), 0);
  ASSERT_EQ(I.SIS_INGR_C(2, 1, 1), 0);
  const int col = I.SIS_I(I.ELEMENTI(2, 1), 2, 1);
  ASSERT_GT(col, 0);
  const struct {
    bool anche_tr;
    double atteso;
  } casi[] = {{false, -1.0}, {true, 1.0}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.anche_tr);
    I.SIS_INGR_C(2, 1, 1) = col;
    I.SIS_TR(2, 1) = c.anche_tr ? col : 0;
    ++CIN_IMPOSTAZIONE;  // the tables changed by hand
    bool debug = false;
    CIN_SISTEMA(debug);
    CIN2_SISTEMA(debug);
    int riga = 0;
    for (int i = 1; i <= I.NEQ; ++i)
      if (I.TYPEEQ(i).trimmed() == "      EQ.X NODO:  2;") riga = i;
    ASSERT_GT(riga, 0);
    EXPECT_EQ(KINSYS.JAC(riga, col), c.atteso);
  }
}
}  // namespace

namespace {

// The rows found for a set-up serve every step: applied forces changed between two
// assemblies, with no new set-up, land in the right-hand sides as they stand, a force
// gone leaves no term, and a new set-up gives the rows of the new tables.
TEST_F(Numerazione, RowsOfASetUpTakeEachAssemblysForces) {
  // The four-bar of the test above with a coupler point, node 6.
  nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1, 0, 4}, {80, 60, 4}, {100, 0, 1, 1}, {50, 70, 7, 0, 0, 0, 3}});
  driver(1, 1, 2);
  imposta();
  const int nn = DATAB.NNODI(1);
  for (int n = 1; n <= nn; ++n) {
    DATAB.XSOL(n) = DATAB.XM(n, 1) / 1000.0f;
    DATAB.YSOL(n) = DATAB.YM(n, 1) / 1000.0f;
  }
  // The link that carries node 6, and its centre.
  int k = 0;
  for (int e = 1; e <= MASSE.NELEM(1); ++e)
    for (int i = 1; i <= MASSE.NNSEC(e); ++i)
      if (MASSE.NS(e, i) == 6) k = e;
  ASSERT_GT(k, 0);
  float cx = 0.0f, cy = 0.0f;
  GETBARABSXY(k, cx, cy, true);
  const double gx = cx, gy = cy;
  const double px = DATAB.XSOL(6), py = DATAB.YSOL(6);
  auto riga = [](const std::string& etichetta) {
    for (int i = 1; i <= INCOGNITE.NEQ; ++i)
      if (INCOGNITE.TYPEEQ(i).trimmed() == etichetta) return i;
    return 0;
  };
  const struct {
    float fx, fy;
  } casi[] = {{0.0f, 0.0f}, {30.0f, -20.0f}, {-7.5f, 4.0f}, {0.0f, 12.0f}};
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.fx << " " << c.fy);
    DATIFORZE.VETF(6, 1) = c.fx;
    DATIFORZE.VETF(6, 2) = c.fy;
    DATIFORZE.VETF(2, 1) = c.fy;  // on the crank-coupler joint
    bool debug = false;
    CIN_SISTEMA(debug);
    CIN2_SISTEMA(debug);
    ASSERT_EQ(INCOGNITE.NEQ, INCOGNITE.NINC);
    const int b = INCOGNITE.NINC + 1;
    char t[32];
    std::snprintf(t, sizeof t, " %15s%3d;", "FX ELEM:", k);
    const int rx = riga(t);
    std::snprintf(t, sizeof t, " %15s%3d;", "FY ELEM:", k);
    const int ry = riga(t);
    std::snprintf(t, sizeof t, " %15s%3d;", "M ELEM:", k);
    const int rm = riga(t);
    std::snprintf(t, sizeof t, " %15s%3d;", "EQ.X NODO:", 2);
    const int rn = riga(t);
    ASSERT_GT(rx * ry * rm * rn, 0);
    // Minus the known actions: the force and its moment about the centre.
    EXPECT_EQ(KINSYS.JAC(rx, b), -double(c.fx));
    EXPECT_EQ(KINSYS.JAC(ry, b), -double(c.fy));
    EXPECT_NEAR(KINSYS.JAC(rm, b), -((px - gx) * c.fy - (py - gy) * c.fx), 1e-6);
    EXPECT_EQ(KINSYS.JAC(rn, b), double(c.fy));
  }
  // A new set-up without the coupler point: its rows, not the old ones.
  DATIFORZE.VETF(6, 1) = DATIFORZE.VETF(6, 2) = DATIFORZE.VETF(2, 1) = 0.0f;
  DATAB.NNODI(1) = 5;
  imposta();
  bool debug = false;
  CIN_SISTEMA(debug);
  CIN2_SISTEMA(debug);
  EXPECT_EQ(INCOGNITE.NEQ, INCOGNITE.NINC);
  EXPECT_EQ(INCOGNITE.NINC, 17);
  for (int i = 1; i <= INCOGNITE.NINC; ++i) EXPECT_EQ(KINSYS.JAC(i, INCOGNITE.NINC + 1), 0.0) << i;
}

}  // namespace
