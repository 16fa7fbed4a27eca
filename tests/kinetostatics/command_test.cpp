// Command C over whole runs: when the kinematic analysis runs, the hold on a key, the
// ends of a run (empty, short, stopped, singular, refused) and the files they leave.
#include <algorithm>
#include <cstdint>

#include "../common/folderwatch.h"

#include "app/keys.h"
#include "cfx.h"
#include "platform/units.h"

using namespace cfx;

namespace {

using Comando = Cin;

void record(std::ofstream& f, const std::vector<float>& v) {
  const int32_t n = int32_t(v.size() * 4);
  f.write(reinterpret_cast<const char*>(&n), 4);
  f.write(reinterpret_cast<const char*>(v.data()), n);
  f.write(reinterpret_cast<const char*>(&n), 4);
}

// Result files written by hand for the four-bar: one record set per position given
// (nodes at rest), with one driver law file.
void risultati(const std::vector<std::vector<float>>& posizioni) {
  std::ofstream xy(NOMEXY.str(), std::ios::binary), svn(NOMESVN.str(), std::ios::binary),
      sva(NOMESVA.str(), std::ios::binary);
  const std::string il = "il01." + PID.str();
  std::ofstream law(il, std::ios::binary);
  UNITINP.NUNIT(1) = 11;
  UNITINP.NOMEFILE(1) = il;
  float t = 0;
  for (const auto& p : posizioni) {
    std::vector<float> r{0.0f, t};
    r.insert(r.end(), p.begin(), p.end());
    record(xy, r);
    record(svn, std::vector<float>(1 + 2 * p.size(), 0.0f));
    record(sva, {t, 0, 0, 0, 0});
    record(law, {t, 0, 0, 0});
    t += 0.1f;
  }
}

TEST_F(Comando, ValidKinematicResultsAreNotRecomputedInvalidOnesAre) {
  quadrilatero();
  modello();
  cinematica(1.0, 0.3f, 0.1f);
  LEGINP.TMAX(1) = 0.5f;  // a new analysis would store 6 steps
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK);
  EXPECT_EQ(sol1(17).size(), 4u);
  EXPECT_EQ(lines("sol1.dat").size(), 4u * 18u);
  CINEMATICA_OK = false;
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK);
  EXPECT_TRUE(CINEMATICA_OK);
  EXPECT_EQ(sol1(17).size(), 6u);
  // The dump of the first step and the numbering trace.
  EXPECT_EQ(lines("Var.tmp").size(), 2u + 17u);
  const auto eq = lines("Equa.tmp");
  ASSERT_EQ(eq.size(), 1u + 17u);
  EXPECT_EQ(eq[1], "XA  1");
  EXPECT_EQ(eq[10], "XN  1");
  EXPECT_EQ(lines("tjac.Tmp").size(), 1u + 17u);
}

// A run's files (its kinematic results, solutions, dumps and traces) are read again by
// the run alone: each is made where it stands, none by a rename.
TEST_F(Comando, ARunMakesItsFilesWhereTheyStandWithoutARename) {
  quadrilatero();
  modello();
  cinematica(1.0, 0.3f, 0.1f);
  CINEMATICA_OK = false;  // the kinematic analysis runs again too
  test_common::FolderWatch watch(".");
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK);
  const std::vector<std::string> e = watch.events();
  EXPECT_NE(std::find(e.begin(), e.end(), "made sol1.dat"), e.end());
  for (const std::string& x : e) EXPECT_EQ(x.rfind("renamed", 0), std::string::npos) << x;
}

TEST_F(Comando, AnInterruptedKinematicRunWritesNoSolution) {
  quadrilatero();
  modello();
  LEGINP.TMAX(1) = 1.0f;
  LEGINP.PASSO(1) = 0.0002f;  // 5000 steps: the question is answered No
  platform::script_ui().box_answers.push_back(platform::IDNO);
  CINETO();
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_FALSE(fs::exists("sol1.dat"));
  EXPECT_FALSE(fs::exists("sol.dat"));
}

TEST_F(Comando, AnEmptyPositionsFileEndsValidWithEmptyFiles) {
  quadrilatero();
  modello();
  risultati({});
  // An earlier analysis's file, which the run made: the analysis writes it anew.
  ASSERT_EQ(fio::open_in_place(1, "sol1.dat"), 0);
  ASSERT_EQ(fio::write_line(1, " old"), 0);
  ASSERT_EQ(fio::close(1), 0);
  CINEMATICA_OK = true;
  CINETO();
  EXPECT_TRUE(CINETOSTATICA_OK);
  EXPECT_TRUE(fs::exists("sol1.dat"));
  EXPECT_EQ(fs::file_size("sol1.dat"), 0u);
  EXPECT_EQ(fs::file_size("sol.dat"), 0u);
}

TEST_F(Comando, AShortRunOfAJammedAnalysisEndsNormally) {
  quadrilatero();
  modello();
  cinematica(1.0, 0.2f, 0.1f);
  LEGINP.TMAX(1) = 1.0f;  // the stored steps stop short of the end time
  CINETO();
  EXPECT_TRUE(CINETOSTATICA_OK);
  EXPECT_EQ(sol1(17).size(), 3u);
}

int g_passo_tasto = 0;

TEST_F(Comando, AKeyHoldsTheRunSStopsAfterTheStepsSoFarPGoesOn) {
  quadrilatero();
  modello();
  cinematica(1.0, 0.6f, 0.1f);
  for (char k : {'S', 'P'}) {
    SCOPED_TRACE(k);
    g_passo_tasto = 3;
    CIN_DOPO_PASSO = [](int n) {
      if (n == g_passo_tasto) CHPRES('x');
    };
    platform::script_keys().key('q');  // ignored while held
    platform::script_keys().key(k == 'S' ? 's' : 'p');
    CINETO();
    if (k == 'S') {
      EXPECT_FALSE(CINETOSTATICA_OK);
      EXPECT_EQ(sol1(17).size(), 3u);
      EXPECT_EQ(lines("sol1.dat").size(), 3u * 18u);
    } else {
      EXPECT_TRUE(CINETOSTATICA_OK);
      EXPECT_EQ(sol1(17).size(), 7u);
    }
  }
}

// At the toggle of coupler and rocker the joint forces along their common line are
// not determined: the run stops there with the time, the earlier step kept.
TEST_F(Comando, ASingularStepStopsTheRunWithItsTime) {
  quadrilatero();
  modello();
  risultati({{0, 0, 0, 40, DATAB.XM(3, 1), DATAB.YM(3, 1), 100, 0}, {0, 0, 0, 40, 60, 40, 100, 40}});
  CINEMATICA_OK = true;
  CINETO();
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_EQ(sol1(17).size(), 1u);
  bool detto = false;
  for (const auto& t : mostrati()) detto = detto || t.find("singolare al tempo t =    0.10000") != std::string::npos;
  EXPECT_TRUE(detto) << ::testing::PrintToString(mostrati());
}

TEST_F(Comando, RowsThatDoNotMatchTheUnknownsStopTheRun) {
  quadrilatero();
  modello();
  cinematica(1.0, 0.2f, 0.1f);
  LEGINP.NINP(1) = 0;  // no driver torque: one row more than the unknowns
  CINETO();
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_EQ(sol1(16).size(), 0u);
  bool detto = false;
  for (const auto& t : mostrati()) detto = detto || t.find("17 equazioni per 16 incognite") != std::string::npos;
  EXPECT_TRUE(detto) << ::testing::PrintToString(mostrati());
}

TEST_F(Comando, AFileThatCannotBeOpenedAbandonsTheRun) {
  quadrilatero();
  modello();
  cinematica(1.0, 0.2f, 0.1f);
  fs::create_directory("sol.dat");
  CINETO();
  EXPECT_FALSE(CINETOSTATICA_OK);
  bool detto = false;
  for (const auto& t : mostrati())
    detto = detto || t.find("Il file sol.dat non e' stato scritto (il nome e' quello di una cartella)") != std::string::npos;
  EXPECT_TRUE(detto) << ::testing::PrintToString(mostrati());
  for (int u : {91, 92, 37, 100, 101, 102, 11}) {
    fio::UnitInfo info;
    fio::inquire_unit(u, info);
    EXPECT_FALSE(info.opened) << u;
  }
}

TEST_F(Comando, MechanismsOutsideTheTablesOrWithoutTheirDataAreRefused) {
  struct Caso {
    const char* nome;
    void (*mecc)();
    const char* testo;
  };
  const Caso casi[] = {
      {"76 aste",
       [] {
         DATAB.NNODI(1) = 77;
         for (int i = 1; i <= 77; ++i) {
           DATAB.XM(i, 1) = float(i);
           DATAB.KOD(i, 1) = 4;
           DATAB.IPEN(i, 1) = i > 1 ? 1 : 0;
         }
       },
       "Troppi elementi"},
      // A carriage whose slide would run to a node after the last one.
      {"guida mancante",
       [] { nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4}, {200, 10, 8}}); },
       "La direzione di scorrimento del nodo 3"},
      // A point fixed to a master node that has no element.
      {"master senza elemento", [] { nodes({{0, 0, 1}, {30, 40, 4, 1}, {50, 50, 9, 0, 0, 0, 5}}); }, "nodo master"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RESET_DATAB();
    RESET_DATAC();
    platform::script_ui().reset();
    DATAB.LIVELLO = 1;
    c.mecc();
    CIN_RICERCA();
    CINEMATICA_OK = true;
    CINETO();
    EXPECT_FALSE(CINETOSTATICA_OK);
    bool detto = false;
    for (const auto& t : mostrati()) detto = detto || t.find(c.testo) != std::string::npos;
    EXPECT_TRUE(detto) << ::testing::PrintToString(mostrati());
    EXPECT_FALSE(fs::exists("sol1.dat"));
  }
}

}  // namespace
