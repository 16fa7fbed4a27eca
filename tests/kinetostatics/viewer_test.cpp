// Command K's selection, unknowns, table and zoom, driven through the scripted user on
// analysed mechanisms; a crank with a mass as the closed form of a polar diagram.
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/cursor.h"
#include "app/messages.h"
#include "app/valuedlg.h"
#include "cfx.h"
#include "diagrams/incoazion.h"
#include "gears/trovavaringr.h"
#include "graphics/device.h"
#include "graphics/primitives.h"
#include "kinetostatics/diagfiles.h"
#include "kinetostatics/fout.h"
#include "kinetostatics/grafforze.h"
#include "platform/format.h"

namespace {

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

class Viewer : public cfx::Cin {
 protected:
  void SetUp() override {
    cfx::Cin::SetUp();
    RESET_GRAFFORZE();
    PRIMO_PICK = true;
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
  }
  static bool shown(std::string_view x) {
    for (const auto& s : script_ui().shown)
      if (s.text.find(x) != std::string::npos) return true;
    return false;
  }
  static int count(std::string_view x) {
    int n = 0;
    for (const auto& s : script_ui().shown) n += s.text.find(x) != std::string::npos;
    return n;
  }
  static void click_world(float x, float y) {
    int vx = 0, vy = 0;
    gfx::device().world_to_view(x, y, vx, vy);
    script_keys().click(vx + GFXSTATO.VLEFT, vy + GFXSTATO.VTOP);
  }
  // The viewer run; ACTIONS queued at the first pick on the scheme, when the scheme's
  // window is in force.
  static void vista(const std::function<void()>& azioni) {
    bool fatto = false;
    platform::set_input_hook([&](platform::InputWait w) {
      if (!fatto && shown("Puntare Asta/Nodo/Ingranaggio")) {
        fatto = true;
        azioni();
      }
      script_keys().on_wait(int(w));
    });
    try {
      FOUT1();
    } catch (const platform::ScriptEnd&) {
      ADD_FAILURE() << "the script ran out";
    }
    platform::set_input_hook(nullptr);
    script_keys().install();
    EXPECT_TRUE(fatto);
    EXPECT_EQ(script_keys().pending(), 0u);
  }
  // The slider-crank analysed at 1 rad/s over 1 s in steps of 0.01 s.
  static void biella(float P, float M) {
    cfx::biella_manovella();
    modello();
    if (P != 0) cfx::azione(1, 1, 3, 0, P, 0.0f);
    for (int k = 1; k <= MASSE.NELEM(1); ++k)
      if (MASSE.NP(k) == 2 && MASSE.NP2(k) == 1) MASSE.M(k, 1) = M;
    MASSE.GRAVX(1) = 0;
    MASSE.GRAVY(1) = 0;
    MASSE.INERZIA(1) = true;
    cinematica(1.0, 1.0f, 0.01f);
    CINETO();
    ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
  }
  static int manovella() {
    for (int k = 1; k <= MASSE.NELEM(1); ++k)
      if (MASSE.NP(k) == 2 && MASSE.NP2(k) == 1) return k;
    return 0;
  }
  static std::vector<std::pair<double, double>> leggi(const char* nome) {
    std::ifstream f(nome);
    std::vector<std::pair<double, double>> v;
    double t, x;
    while (f >> t >> x) v.emplace_back(t, x);
    return v;
  }
};

TEST_F(Viewer, DriverUnknowns) {
  Incognite& I = INCOGNITE;
  // Two relative drivers on links 1 and 2 (columns 2 and 3): the first column.
  I.NCOL_AZROT = 3;
  I.AZROT(1, 2) = I.AZROT(2, 2) = 1;
  I.AZROT(1, 3) = I.AZROT(2, 3) = 1;
  I.SIS_R(1, 1) = 4;
  I.SIS_R(1, 2) = 7;
  I.SIS_R(1, 3) = 9;
  int ix = -1, iy = -1, im = -1, f = -1;
  GETINCO_ROTANTI(1, 2, 1, ix, iy, im, f);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(im, 7);
  EXPECT_EQ(ix, 0);
  EXPECT_EQ(iy, 0);
  GETINCO_ROTANTI(1, 0, 0, ix, iy, im, f);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(im, 4);
  GETINCO_ROTANTI(1, 0, 1, ix, iy, im, f);
  EXPECT_EQ(f, 0);
  GETINCO_ROTANTI(0, 2, 0, ix, iy, im, f);
  EXPECT_EQ(f, 0);
  // Two linear drivers at node 3, which node 2 coincides with: the last, at node 3.
  DATAB.NNODI(1) = 3;
  DATAB.PUUG(2, 1) = 3;
  I.NLINAZ = 2;
  I.SIS_L(4, 1, 1) = 3;
  I.SIS_L(4, 2, 1) = 3;
  I.SIS_L(3, 1, 1) = 5;
  I.SIS_L(3, 1, 2) = 6;
  I.SIS_L(3, 2, 1) = 8;
  I.SIS_L(3, 2, 2) = 9;
  int nodo = 2;
  GETINCO_LINEARI(nodo, ix, iy, im);
  EXPECT_EQ(nodo, 3);
  EXPECT_EQ(ix, 8);
  EXPECT_EQ(iy, 9);
  EXPECT_EQ(im, 0);
  // None at node 1.
  nodo = 1;
  GETINCO_LINEARI(nodo, ix, iy, im);
  EXPECT_EQ(ix, 0);
  EXPECT_EQ(iy, 0);
  EXPECT_EQ(im, 0);
  EXPECT_TRUE(shown("Debug -> in getInco_lineari"));
}

TEST_F(Viewer, GearUnknownsOfAPickedContact) {
  Incognite& I = INCOGNITE;
  I.SIS_INGR_C(5, 2, 1) = 11;
  I.SIS_INGR_C(5, 2, 2) = 12;
  I.SIS_INGR_C(6, 2, 1) = 13;  // only one component: not a rack contact
  I.SIS_INGR_R(3, 2) = 14;
  struct Caso {
    int gear, elem, genere;
    bool trovato;
    int c1, c2, r;
  } casi[] = {{2, 5, 1, true, 11, 12, -1}, {2, 6, 1, false, 13, 0, -1}, {2, 3, 0, true, -1, -1, 14},
              {2, 4, 0, false, -1, -1, 0}, {1, 5, 1, false, 0, 0, -1}, {2, 5, 7, true, -1, -1, -1}};
  for (const auto& c : casi) {
    int c1 = -1, c2 = -1, r = -1;
    bool t = !c.trovato;
    TROVAVARINGR(c.gear, c.elem, c.genere, c1, c2, r, t);
    EXPECT_EQ(t, c.trovato) << c.gear << " " << c.elem << " " << c.genere;
    EXPECT_EQ(c1, c.c1);
    EXPECT_EQ(c2, c.c2);
    EXPECT_EQ(r, c.r);
  }
}


TEST_F(Viewer, LinearDriverActionAndReactionsAtItsNode) {
  // The slider-crank driven at its piston, 10 mm/s, a force P on the piston.
  cfx::nodes({{0, 0, 1}, {30, 40, 4, 1}, {120, 10, 5, 1, 4}, {0, 10, 8}, {200, 10, 8, 1}});
  cfx::driver(1, 2, 3, 4);
  modello();
  const float P = 50.0f;
  cfx::azione(1, 1, 3, 0, P, 0.0f);
  cinematica(10.0, 1.0f, 0.1f);
  CINETO();
  ASSERT_TRUE(CINETOSTATICA_OK) << ::testing::PrintToString(mostrati());
  const std::string out = (dir / "movente.dat").string();
  vista([&] {
    click_world(120, 10);  // the piston
    script_keys().key('M');  // the driver's unknowns
    script_keys().key('A');
    script_keys().key('R');
    script_ui().file_answers.push_back(out);
    script_keys().key('K');
    click_world(120, 10);
    script_keys().key('R');  // the reactions
    click_world(75, 25);     // of the rod at the piston
    script_keys().ext("Esc");  // Escape at the components menu
    script_keys().key('G');
  });
  EXPECT_TRUE(shown("SCEGLI OPZIONE\n R : Reazioni Vincolari\n M : Incognite Movente"));
  EXPECT_TRUE(shown("REAZIONI VINCOLARI \n\n A : Componenti Assolute"));
  EXPECT_EQ(GETTIPOGRAF(), 1);  // the escape kept the driver's diagram
  // The driver's action: along the slide it balances P; the table shows it negated.
  int nodo = 3, ix = 0, iy = 0, im = 0;
  GETINCO_LINEARI(nodo, ix, iy, im);
  ASSERT_GT(ix, 0);
  const auto passi = cfx::sol1(INCOGNITE.NINC);
  std::ifstream f(out);
  std::string testa;
  std::getline(f, testa);
  std::size_t k = 0;
  for (double t, x, y, c; f >> t >> x >> y >> c; ++k) {
    ASSERT_LT(k, passi.size());
    EXPECT_NEAR(x, -passi[k].x[std::size_t(ix - 1)], 1e-4) << t;
    EXPECT_NEAR(y, -passi[k].x[std::size_t(iy - 1)], 1e-4) << t;
    EXPECT_EQ(c, 0);
  }
  EXPECT_EQ(k, passi.size());
  EXPECT_NEAR(std::fabs(passi[0].x[std::size_t(ix - 1)]), P, 1e-3 * P);
}

TEST_F(Viewer, CrankMassReactionInPolarForm) {
  const float M = 2.0f;
  biella(0, M);
  const std::string out = (dir / "polare.dat").string();
  vista([&] {
    click_world(0, 0);    // the frame hinge
    click_world(15, 20);  // the crank at it
    script_keys().key('P');
    script_keys().key('R');
    script_ui().file_answers.push_back(out);
    script_keys().key('G');
  });
  EXPECT_EQ(GETTIPOGRAF(), 9);
  EXPECT_EQ(GRAFFORZE.ASTA_GRAF, manovella());
  // Centre of mass half-way along the 50 mm crank, 1 rad/s: M w^2 rG towards the pivot.
  const double rg = 0.025, th0 = std::atan2(40.0, 30.0);
  const auto m = leggi("modul.dat"), a = leggi("anoma.dat"), ar = leggi("anomr.dat");
  ASSERT_EQ(m.size(), 101u);
  ASSERT_EQ(a.size(), 101u);
  ASSERT_EQ(ar.size(), 101u);
  for (std::size_t k = 0; k < m.size(); ++k) {
    EXPECT_NEAR(m[k].second, M * rg, 1e-4 * M * rg) << m[k].first;
    const double atteso = std::remainder((th0 + a[k].first) * 180 / cfx::PI + 180, 360.0);
    EXPECT_NEAR(std::remainder(a[k].second - atteso, 360.0), 0, 1e-2) << a[k].first;
    EXPECT_NEAR(std::fabs(ar[k].second), 180, 1e-2) << ar[k].first;
  }
  // The table of the polar kind.
  std::ifstream f(out);
  std::string testa;
  std::getline(f, testa);
  EXPECT_EQ(testa, "Tempo    Modulo    Anomalia_Rif_Assoluto    Anomalia_Rif_relativo");
  double t, v1, v2, v3;
  ASSERT_TRUE(f >> t >> v1 >> v2 >> v3);
  EXPECT_NEAR(v1, M * rg, 1e-4);
  EXPECT_NEAR(v2, a[0].second, 1e-3);
}

TEST_F(Viewer, LinkWithoutDriverIsAskedAgainAndEscapeDrawsNothing) {
  biella(100, 0);
  vista([&] {
    click_world(75, 25);  // the rod: no rotary driver
    script_keys().ext("Esc");
    script_keys().key('R');  // no diagram: nothing to save
    script_keys().key('G');
  });
  EXPECT_EQ(count("Puntare Asta/Nodo/Ingranaggio"), 2);
  EXPECT_EQ(GETTIPOGRAF(), 0);
  EXPECT_FALSE(fs::exists("comx.dat"));
  EXPECT_FALSE(fs::exists("mom.dat"));
}

TEST_F(Viewer, EscapeAtTheComponentsMenuKeepsThePreviousDiagram) {
  biella(100, 0);
  vista([&] {
    click_world(30, 40);  // the crank-rod hinge
    click_world(75, 25);  // the rod at it
    script_keys().key('A');
    script_keys().key('K');
    click_world(30, 40);
    click_world(15, 20);  // the crank at it
    script_keys().ext("Esc");
    script_keys().key('G');
  });
  EXPECT_EQ(GETTIPOGRAF(), 7);
  EXPECT_NE(GRAFFORZE.ASTA_GRAF, manovella());
  EXPECT_TRUE(shown("Reazioni Vincolari Nodo: \n\n A : Componenti Assolute \n R : Componenti Relative all'Asta \n P : Componenti Polari "));
}

TEST_F(Viewer, TorqueTableHasZeroComponentsAndPrintAsksThenDeletes) {
  biella(100, 0);
  const std::string out = (dir / "coppia.dat").string();
  vista([&] {
    click_world(15, 20);  // the crank: its absolute driver's torque
    script_keys().key('R');
    script_ui().file_answers.push_back(out);
    script_keys().key('S');
    script_ui().box_answers.push_back(platform::IDNO);
    script_keys().key('G');
  });
  EXPECT_EQ(GETTIPOGRAF(), 3);
  const auto passi = cfx::sol1(INCOGNITE.NINC);
  const int T = cfx::variabili().at({"Cm", 1, 0});
  std::ifstream f(out);
  std::string testa;
  std::getline(f, testa);
  EXPECT_EQ(testa, "Tempo    Componente_X    Componente_Y    Momento");
  std::size_t k = 0;
  for (double t, x, y, c; f >> t >> x >> y >> c; ++k) {
    ASSERT_LT(k, passi.size());
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_NEAR(c, passi[k].x[std::size_t(T - 1)], 1e-5);
  }
  EXPECT_EQ(k, passi.size());
  // S: the print question asked; answered No, the print file is deleted all the same.
  EXPECT_TRUE(shown(" Procedo alla Stampa ? .. [S]/[N]"));
  std::string pid(PID.view());
  pid = pid.substr(0, pid.find('\0'));
  pid.erase(0, pid.find_first_not_of(' '));
  EXPECT_FALSE(fs::exists("Stamfor." + pid));
}

TEST_F(Viewer, TableOfAReversedKindIsNegated) {
  // Hand-made diagram files of kind 5: the table holds the values with the sign turned.
  std::ofstream("comx.dat") << " 0 1.5\n 0.1 -2\n";
  std::ofstream("comy.dat") << " 0 3\n 0.1 0\n";
  std::ofstream("mom.dat") << " 0 4\n 0.1 5\n";
  SETTIPOGRAF(5);
  GRAFFORZE.TIPOSERIE = 3;
  script_ui().file_answers.push_back((dir / "t.dat").string());
  OUTPUTFILES(false);
  const auto l = cfx::lines("t.dat");
  ASSERT_EQ(l.size(), 3u);
  std::istringstream a(l[1]), b(l[2]);
  double v[4], w[4];
  a >> v[0] >> v[1] >> v[2] >> v[3];
  b >> w[0] >> w[1] >> w[2] >> w[3];
  EXPECT_EQ(v[1], -1.5);
  EXPECT_EQ(v[2], -3);
  EXPECT_EQ(v[3], -4);
  EXPECT_EQ(w[1], 2);
  EXPECT_EQ(w[2], 0);
  std::istringstream c(l[2]);
  std::string tok[4];
  c >> tok[0] >> tok[1] >> tok[2] >> tok[3];
  EXPECT_NE(tok[2][0], '-') << tok[2];  // no negative zero
  // A cancelled dialog writes nothing.
  OUTPUTFILES(false);
  EXPECT_FALSE(fs::exists("Output.dat"));
}

TEST_F(Viewer, ZoomRefusesClosePointsAndAThenRestoresTheLimits) {
  biella(100, 0);
  float salvati[5] = {};
  float zoom[5] = {};
  int fase = 0;
  platform::set_input_hook([&](platform::InputWait w) {
    if (fase == 0 && shown("Puntare Asta/Nodo/Ingranaggio")) {
      fase = 1;
      click_world(0, 0);
      click_world(0, 0);  // the frame's reaction
      script_keys().key('Z');
    } else if (fase == 1 && count(" PRIMO PUNTO") == 1 && script_keys().pending() == 0) {
      fase = 2;
      GETGRAFFORCELIMIT(salvati[0], salvati[1], salvati[2], salvati[3], salvati[4]);
      // The diagram's window is in force: two points 0.005 s apart, then a good pair.
      click_world(0.3f, 0.1f);
      click_world(0.305f, 0.4f);
    } else if (fase == 2 && count(" PRIMO PUNTO") == 2 && script_keys().pending() == 0) {
      fase = 3;
      click_world(0.2f, -0.1f);
      click_world(0.6f, 0.4f);
    } else if (fase == 3 && count(" K > ") == 2 && script_keys().pending() == 0) {
      fase = 4;
      GETGRAFFORCELIMIT(zoom[0], zoom[1], zoom[2], zoom[3], zoom[4]);
      script_keys().key('A');
      script_keys().key('G');
    }
    script_keys().on_wait(int(w));
  });
  try {
    FOUT1();
  } catch (const platform::ScriptEnd&) {
    ADD_FAILURE() << "the script ran out at phase " << fase;
  }
  platform::set_input_hook(nullptr);
  script_keys().install();
  ASSERT_EQ(fase, 4);
  EXPECT_EQ(GETTIPOGRAF(), 10);
  EXPECT_NEAR(zoom[0], 0.2f, 0.005f);
  EXPECT_NEAR(zoom[1], 0.6f, 0.005f);
  // Each full scale times the larger height, 0.4 (to a pixel), in steps of 0.5.
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(zoom[i] * 2, std::floor(zoom[i] * 2)) << i;
    EXPECT_NEAR(zoom[i], salvati[i] * 0.4f, 0.5f + 0.01f * salvati[i]) << i;
  }
  float now[5];
  GETGRAFFORCELIMIT(now[0], now[1], now[2], now[3], now[4]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(now[i], salvati[i]) << i;
}

TEST_F(Viewer, ZoomToABandOfTheFullScale) {
  // A full scale of 10.5 zoomed to the band 0..0.4: 0.5 trunc(10.5 x 0.4 x 2) = 4.0.
  std::ofstream("comx.dat") << " 0 1\n 1 2\n";
  std::ofstream("comy.dat") << " 0 1\n 1 2\n";
  SETTIPOGRAF(7);
  GRAFFORZE.TIPOSERIE = 2;
  SETGRAFFORCELIMIT(0, 1, 10.5f, 10.5f, 10.5f);
  bool fatto = false;
  platform::set_input_hook([&](platform::InputWait w) {
    if (!fatto && shown(" PRIMO PUNTO")) {
      fatto = true;
      click_world(0.1f, 0.0f);
      click_world(0.5f, 0.4f);
    }
    script_keys().on_wait(int(w));
  });
  GRAF_DIS(true);
  platform::set_input_hook(nullptr);
  script_keys().install();
  ASSERT_TRUE(fatto);
  EXPECT_EQ(GRAFFORZE.FONDOSCALA_XY, 4.0f);
  EXPECT_EQ(GRAFFORZE.FONDOSCALA_MOD, 4.0f);
  EXPECT_NEAR(GRAFFORZE.TMIN_GRAF, 0.1f, 0.005f);
  EXPECT_NEAR(GRAFFORZE.TMAX_GRAF, 0.5f, 0.005f);
}

}  // namespace
