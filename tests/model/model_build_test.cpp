#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "app/scratch.h"
#include "model/equaut.h"
#include "model/loop.h"
#include "model/verifica.h"
#include "platform/units.h"
#include "tests/model/mech_fixtures.h"

namespace fs = std::filesystem;

namespace {

bool frame_kind(int k) { return k == 1 || k == 2 || k == 3 || k == 8 || k == 11; }
int head(int n) {
  // Chain head by a forward walk from every node (independent of MINORE).
  const int l = DATAB.LIVELLO;
  for (int h = 1; h <= DATAB.NNODI(l); ++h)
    for (int m = h; m != 0; m = DATAB.PUUG(m, l))
      if (m == n) return h;
  return n;
}

// Cycle rank of the link graph taken from the node table: links, points fixed to
// links and sliding vectors as edges, coincident nodes as one vertex, every frame
// node merged into one vertex, dead ends pruned; rank = E - V + components.
int cycle_rank() {
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l);
  auto vert = [&](int n) {
    int h = head(n);
    return frame_kind(DATAB.KOD(h, l)) || frame_kind(DATAB.KOD(n, l)) ? 0 : h;
  };
  std::vector<std::pair<int, int>> edges;
  for (int n = 1; n <= nn; ++n) {
    int k = DATAB.KOD(n, l);
    if (k == 8 || k == 11) continue;
    if (n >= 2 && DATAB.IPEN(n, l) == 1) edges.push_back({vert(n - 1), vert(n)});
    int e = DATAB.ELEM(n, l);
    if (e != 0 && DATAB.IPEN(e, l) != 3) edges.push_back({vert(e), vert(n)});
  }
  for (int n = 1; n <= nn; ++n)
    if (DATAB.PUMEC(n, l) != 0 && DATAB.PUUG(n, l) == 0) edges.push_back({vert(DATAB.PUMEC(n, l)), vert(n)});
  // Prune dead ends (vertices of degree 1 other than the frame) until none is left.
  for (bool pruned = true; pruned;) {
    pruned = false;
    std::map<int, int> deg;
    for (auto [a, b] : edges) ++deg[a], ++deg[b];
    for (std::size_t i = 0; i < edges.size(); ++i) {
      auto [a, b] = edges[i];
      if ((a != 0 && deg[a] == 1) || (b != 0 && deg[b] == 1)) {
        edges.erase(edges.begin() + long(i));
        pruned = true;
        break;
      }
    }
  }
  std::set<int> verts;
  for (auto [a, b] : edges) verts.insert(a), verts.insert(b);
  std::map<int, int> parent;
  for (int v : verts) parent[v] = v;
  auto find = [&](int v) {
    while (parent[v] != v) v = parent[v];
    return v;
  };
  for (auto [a, b] : edges) parent[find(a)] = find(b);
  int comps = 0;
  for (int v : verts) comps += find(v) == v;
  return int(edges.size()) - int(verts.size()) + comps;
}

// Each loop of MATLOP sums to zero from the node coordinates, or runs between two
// frame nodes and sums to the vector between them; the rows are independent.
void check_loops() {
  const int l = DATAB.LIVELLO;
  const int nv = DATAC.NUMVET;
  std::vector<std::vector<double>> rows;
  for (int i = 1; i <= DATAC.NUMLOOP; ++i) {
    SCOPED_TRACE("loop " + std::to_string(i));
    double sx = 0, sy = 0;
    std::map<int, int> deg;
    std::vector<double> row(std::size_t(nv), 0.0);
    for (int v = 1; v <= nv; ++v) {
      int s = DATAC.MATLOP(i, v);
      if (s == 0) continue;
      row[std::size_t(v - 1)] = s;
      int a = DATAC.MATEST(1, v), b = DATAC.MATEST(2, v);
      sx += s * (double(DATAB.XM(b, l)) - DATAB.XM(a, l));
      sy += s * (double(DATAB.YM(b, l)) - DATAB.YM(a, l));
      ++deg[a], ++deg[b];
    }
    std::vector<int> ends;
    for (auto [n, d] : deg)
      if (d % 2) ends.push_back(n);
    if (ends.empty()) {
      EXPECT_NEAR(sx, 0, 1e-3);
      EXPECT_NEAR(sy, 0, 1e-3);
    } else {
      ASSERT_EQ(ends.size(), 2u);
      EXPECT_TRUE(frame_kind(DATAB.KOD(ends[0], l)));
      EXPECT_TRUE(frame_kind(DATAB.KOD(ends[1], l)));
      double fx = double(DATAB.XM(ends[1], l)) - DATAB.XM(ends[0], l);
      double fy = double(DATAB.YM(ends[1], l)) - DATAB.YM(ends[0], l);
      EXPECT_NEAR(std::fabs(sx), std::fabs(fx), 1e-3);
      EXPECT_NEAR(std::fabs(sy), std::fabs(fy), 1e-3);
      EXPECT_NEAR(sx * fy - sy * fx, 0, 1e-2);
      EXPECT_GT(sx * fx + sy * fy + 1e-9, -1e-9);
    }
    rows.push_back(row);
  }
  // Rank by elimination.
  int rank = 0;
  for (std::size_t c = 0; c < std::size_t(nv) && rank < int(rows.size()); ++c) {
    std::size_t p = std::size_t(rank);
    while (p < rows.size() && std::fabs(rows[p][c]) < 1e-9) ++p;
    if (p == rows.size()) continue;
    std::swap(rows[p], rows[std::size_t(rank)]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r == std::size_t(rank) || std::fabs(rows[r][c]) < 1e-9) continue;
      double f = rows[r][c] / rows[std::size_t(rank)][c];
      for (std::size_t k = 0; k < std::size_t(nv); ++k) rows[r][k] -= f * rows[std::size_t(rank)][k];
    }
    ++rank;
  }
  EXPECT_EQ(rank, DATAC.NUMLOOP);
}

int variables() {
  int n = 0;
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    int c = DATAC.KODE(v);
    if ((c == 2 && DATAC.INDDIP(v) == 0) || (c != 1 && c != 2 && c != 4)) ++n;
  }
  return n;
}

std::vector<int> codes() {
  std::vector<int> k;
  for (int v = 1; v <= DATAC.NUMVET; ++v) k.push_back(DATAC.KODE(v));
  return k;
}

std::string read_file(const std::string& name) {
  std::ifstream f(name);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

class ModelBuild : public ::testing::Test {
 protected:
  fs::path old_, dir_;
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_model_");
    fio::close_all();
    fx::clear_all();
    PID = "111";
    NOMESTAM = "stam.111";
  }
  void TearDown() override {
    fio::close_all();
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  bool build() {
    bool ok = false;
    EQUAUT(ok);
    EXPECT_EQ(ok, MODELLO_OK);
    return ok;
  }
  std::vector<std::string> boxes() {
    std::vector<std::string> t;
    for (auto& s : platform::script_ui().shown) t.push_back(s.text);
    return t;
  }
};

TEST_F(ModelBuild, FourBar) {
  fx::four_bar();
  CINEMATICA_OK = true;
  ASSERT_TRUE(build()) << ::testing::PrintToString(boxes());
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_EQ(codes(), (std::vector<int>{6, 2, 2}));
  EXPECT_EQ(DATAC.NUMLOOP, 1);
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(DATAC.MATLOP(1, v), 1);
  EXPECT_TRUE(boxes().empty());
  // The model report is in the print spool.
  std::string report = read_file("stam.111");
  EXPECT_NE(report.find("MATRICE DEI LOOP ( matlop(iloop,jvet) )"), std::string::npos);
  EXPECT_NE(report.find("ESTREMI DEI VETTORI ( matest(i,j) )"), std::string::npos);
}

TEST_F(ModelBuild, AcceptedFixturesCloseTheirLoops) {
  struct Case { const char* name; void (*make)(); int loops; } cases[] = {
      {"four-bar", [] { fx::four_bar(); }, 1},
      {"slider-crank", fx::slider_crank, 1},
      {"six-bar", fx::six_bar, 2},
      {"coupler point", fx::coupler_point, 1},
      {"coincident joint", fx::coincident_joint, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx::clear_all();
    c.make();
    ASSERT_TRUE(build()) << ::testing::PrintToString(boxes());
    EXPECT_EQ(DATAC.NUMLOOP, c.loops);
    EXPECT_EQ(DATAC.NUMLOOP, cycle_rank());
    EXPECT_EQ(variables() - LEGINP.NINP(1), 2 * DATAC.NUMLOOP + NINGR(1));
    check_loops();
  }
}

TEST_F(ModelBuild, SixBarSecondLoopSharesThePathFromTheFrame) {
  fx::six_bar();
  ASSERT_TRUE(build());
  // Vectors 1-2, 2-3, 3-4, 3-6 (node 5 is the chain of 3), 6-7.
  EXPECT_EQ(DATAC.MATEST(1, 4), 3);
  int loop1[] = {1, 1, 1, 0, 0}, loop2[] = {1, 1, 0, 1, 1};
  for (int v = 1; v <= 5; ++v) {
    EXPECT_EQ(DATAC.MATLOP(1, v), loop1[v - 1]) << v;
    EXPECT_EQ(DATAC.MATLOP(2, v), loop2[v - 1]) << v;
  }
}

TEST_F(ModelBuild, CouplerPointIsAnOpenChain) {
  fx::coupler_point();
  ASSERT_TRUE(build());
  EXPECT_EQ(DATAC.KODE(4), 4);
  EXPECT_EQ(DATAC.INDDIP(4), 2);
  EXPECT_EQ(DATAC.MATLOP(1, 4), 0);
  EXPECT_EQ(DATAC.MATLOP(2, 1), 0);  // the open walk was removed
  bool seen = false;
  for (int k = 1; k <= DATAC.NUMSN; ++k) seen |= DATAC.SN(1, k) == 5;
  EXPECT_TRUE(seen);
}

TEST_F(ModelBuild, TriangleAtTheEndOfAChain) {
  // Frame hinge 1 - 2, then the triangle 2-3-4-2 (node 5 closes it on node 2).
  fx::nodes({{0, 0, 1}, {20, 0, 4, 1, 0, 5}, {40, 10, 4, 1}, {40, -10, 4, 1}, {20, 0, 4, 1}});
  bool ok = false;
  EQUAUT(ok);  // no driver: the count does not match, the loops are still found
  EXPECT_EQ(DATAC.NUMLOOP, 1);
  EXPECT_EQ(DATAC.MATLOP(1, 1), 0);
  for (int v = 2; v <= 4; ++v) EXPECT_NE(DATAC.MATLOP(1, v), 0);
  check_loops();
}

TEST_F(ModelBuild, CountMismatchShowsTheCountsAndAsksToPrint) {
  fx::four_bar(false);
  MODELLO_OK = true;
  EXPECT_FALSE(build());
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0],
            " errore nel numero di loop\n numero loop           =     1\n numero ingranaggi     =     0\n"
            " numero vettori indip. =     3\n numero moventi        =     0");
  EXPECT_EQ(boxes()[1], "STAMPO LA STRUTTURA DATI ?");
  EXPECT_FALSE(MODELLO_OK);
}

TEST_F(ModelBuild, GearRowCountsInTheCheck) {
  fx::four_bar(false);
  NINGR(1) = 1;
  EXPECT_TRUE(build()) << ::testing::PrintToString(boxes());
}

TEST_F(ModelBuild, NoFrameNodeGivesNoLoop) {
  fx::nodes({{0, 0, 4}, {20, 0, 4, 1}, {20, 20, 4, 1}, {0, 0, 4, 1}});
  EXPECT_FALSE(build());
  EXPECT_EQ(DATAC.NUMLOOP, 0);
}

TEST_F(ModelBuild, DanglingHingeIsReportedThenTheWalkFails) {
  fx::nodes({{0, 0, 1}, {20, 40, 4, 1}, {60, 40, 4, 1}});
  fx::driver(1, 1, 2);
  DATAC.NUMLOOP = 7;  // from a previous build
  EXPECT_FALSE(build());
  EXPECT_EQ(boxes(), (std::vector<std::string>{"  manca un collegamento al nodo:    3",
                                               " non esistono collegamenti\nil sist.art. non e' completo!"}));
  EXPECT_EQ(DATAC.NUMLOOP, 7);
  EXPECT_NE(read_file("stam.111").find("nodo=3"), std::string::npos);
}

TEST_F(ModelBuild, ExtractionRefusalStopsTheBuild) {
  fx::four_bar(false);
  fx::driver(1, 1, 1);
  EXPECT_FALSE(build());
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_FALSE(fs::exists("stam.111"));
}

TEST_F(ModelBuild, TooManyLoopsIsRefused) {
  // A zigzag of 202 links: frame hinge, hinge, frame hinge, hinge, ... Every pair of
  // links runs from the frame to the frame: 101 loops, one more than the table holds.
  const int l = 1;
  int n = 0;
  auto add = [&](float x, float y, int kod, int ipen) {
    ++n;
    DATAB.XM(n, l) = x, DATAB.YM(n, l) = y, DATAB.KOD(n, l) = kod, DATAB.IPEN(n, l) = ipen;
  };
  add(0, 0, 1, 0);
  for (int k = 0; k < 101; ++k) {
    add(float(k) + 0.5f, 1, 4, 1);
    add(float(k) + 1, 0, 1, 1);
  }
  DATAB.NNODI(l) = n;
  EXPECT_FALSE(build());
  EXPECT_EQ(boxes().back(), "Numero di loop troppo elevato");
  EXPECT_EQ(DATAC.NUMLOOP, 100);
  EXPECT_FALSE(MODELLO_OK);
}

TEST_F(ModelBuild, Verifica) {
  struct Drv { float tiniz, tciclo; int ncicli; };
  struct Case { std::vector<Drv> d; std::vector<float> tfine; float tmax, passo; } cases[] = {
      {{{0, 2, 3}}, {6}, 6, 0.01f},
      {{{0, 2, 1}, {1, 0.5f, 4}}, {2, 3}, 3, 0.0025f},
      {{{0, 1, -1}, {1, 2, 2}}, {5, 5}, 5, 0.005f},
      {{{0.5f, 1, 0}, {0, 2, 1}}, {0.5f, 2}, 2, 0.005f},
  };
  for (const Case& c : cases) {
    fx::clear_all();
    // A four-bar driven at the crank, plus a second crank on the rocker (relative to
    // nothing) when two drivers are given: the second driver is a linear one on a
    // slider-crank of level 1 instead, so the model stays determined.
    if (c.d.size() == 1) {
      fx::four_bar();
    } else {
      // Crank 1-2 and rod 2-3 to a carriage 3 on the direction 3-4, with the
      // carriage's travel also driven... one mechanism with two drivers: two
      // independent cranks (four-bars side by side).
      fx::nodes({{0, 0, 1}, {20, 40, 4, 1}, {80, 60, 4, 1}, {100, 0, 1, 1},
                 {200, 0, 1}, {220, 40, 4, 1}, {280, 60, 4, 1}, {300, 0, 1, 1}});
      fx::driver(1, 1, 2);
      fx::driver(2, 1, 6);
    }
    for (std::size_t i = 0; i < c.d.size(); ++i) {
      LEGINP.TINIZ(int(i) + 1, 1) = c.d[i].tiniz;
      LEGINP.TCICLO(int(i) + 1, 1) = c.d[i].tciclo;
      LEGINP.NCICLI(int(i) + 1, 1) = c.d[i].ncicli;
    }
    bool ok = false;
    VERIFICA(ok);
    ASSERT_TRUE(ok) << ::testing::PrintToString(boxes());
    for (std::size_t i = 0; i < c.tfine.size(); ++i) EXPECT_FLOAT_EQ(LEGINP.TFINE(int(i) + 1, 1), c.tfine[i]);
    EXPECT_FLOAT_EQ(LEGINP.TMAX(1), c.tmax);
    EXPECT_FLOAT_EQ(LEGINP.PASSO(1), c.passo);
  }
}

TEST_F(ModelBuild, VerificaRefusalsKeepTheTimes) {
  fx::four_bar(false);
  LEGINP.PASSO(1) = 0.5f, LEGINP.TMAX(1) = 9.f, LEGINP.TFINE(1, 1) = 4.f;
  bool ok = true;
  VERIFICA(ok);
  EXPECT_FALSE(ok);
  // A cycle time of 0 would give a step of 0.
  fx::driver(1, 1, 2, 0, 0, 0, 1);
  platform::script_ui().reset();
  VERIFICA(ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], " PASSO D'ANALISI NULLO: \nUN MOVENTE HA TEMPO DI CICLO NULLO");
  EXPECT_EQ(LEGINP.PASSO(1), 0.5f);
  EXPECT_EQ(LEGINP.TMAX(1), 9.f);
  EXPECT_EQ(LEGINP.TFINE(1, 1), 4.f);
}
