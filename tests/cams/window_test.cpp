// The cam window: world windows, zoom, the drawing on a recording device and the
// commands through the scripted user.
#include "../graphics/recorder.h"
#include "cams/prof.h"
#include "cams/traca.h"
#include "cfx.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "platform/script/script_keys.h"

using namespace cfx;
using platform::IDNO;
using platform::IDYES;

class Window : public Dir, public ConRegistratore {
 protected:
  platform::ScriptUi& ui = platform::script_ui();
  StatoTraca& S = TRACA_STATO;
  EstremiProfilo est;
  int stato = -1;
  void SetUp() override {
    Dir::SetUp();
    reset_gfxstato();
    WRITEWINDOWSIZE(1024, 768);
    platform::script_keys().reset();
    platform::script_keys().install();
    S = StatoTraca{};
  }
  void TearDown() override {
    EXPECT_TRUE(ui.dialog_actions.empty());
    EXPECT_EQ(platform::script_keys().pending(), 0u);
    Dir::TearDown();
  }
  // A translating roller D 20, T 50 at rest: the profile is the circle of radius 40.
  void riposo(int n) {
    SET_INPUTDATI_CEDENTE(1, std::vector<float>{20, 50, 0, 0});
    SET_TIPO_CEDENTE(1);
    SET_VERSO_ROTAZ(true);
    scrivi_tabella("moto.bin", n, 360, 90, [](double) { return Moto{0, 0, 0}; });
    ASSERT_EQ(fio::open(31, "moto.bin", "SEQUENTIAL", "UNFORMATTED", "OLD"), 0);
    ASSERT_EQ(fio::open(U_PROFILO, "profil.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
    int s = -1;
    PROF2(1, 0, 0, 50, 0, 0, 90, s, 31, U_PROFILO, est, 90);
    ASSERT_EQ(s, 0);
    stato = 0;
  }
  int umoto = 31;
  void traca() { TRACA(1, 0, 0, 50, 0, 0, 90, stato, umoto, U_PROFILO, est, 90, 360); }
  bool scritta(const std::string& t) const {
    for (const Scritta& s : reg.scritte)
      if (s.testo == t) return true;
    return false;
  }
  // Segments of colour C whose ends lie on the circle of radius RHO about the centre.
  int sul_cerchio(int c, double rho) const {
    int n = 0;
    for (const Segmento& s : reg.segmenti)
      if (s.colore == c && std::fabs(std::hypot(s.x1, s.y1) - rho) < 1e-3 &&
          std::fabs(std::hypot(s.x2, s.y2) - rho) < 1e-3)
        ++n;
    return n;
  }
};

TEST_F(Window, WorldWindowsFromTheExtremes) {
  struct Case {
    float T, AT, R, xmin, xmax, ymin, ymax, rmin, rmax;
    float wx, wy, rr;
  };
  const Case cases[] = {
      {50, 0, 10, -40, 40, -40, 40, 40, 40, 120, 120, 40},      // the rest
      {50, 0, 10, -40, 40, -40, 40, 5, 1000, 120, 120, 250},    // capped at 5 T
      {50, 0, 10, -40, 40, -40, 40, 5, 5, 120, 120, 11},        // lifted to 1.1 R
      {100, 0, 0, -5, 5, -5, 5, 1, 2, 200, 15, 2},              // small profile: the frame in view
      {100, 90, 0, -5, 5, -5, 5, -30, 2, 15, 200, 30},          // a negative radius counts by size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rmax);
    S.T = c.T;
    S.AT = c.AT;
    S.R = c.R;
    EstremiProfilo e;
    e.TETA1 = 0;
    e.TETA2 = 360;
    e.XMIN = c.xmin;
    e.XMAX = c.xmax;
    e.YMIN = c.ymin;
    e.YMAX = c.ymax;
    e.RMIN = c.rmin;
    e.RMAX = c.rmax;
    IMPOSTA_FINESTRE(e, 0, 0);
    EXPECT_NEAR(S.VSCRW(1, 1), -c.wx, 1e-3);
    EXPECT_NEAR(S.VSCRW(2, 1), 2 * c.wx, 1e-3);
    EXPECT_NEAR(S.VSCRW(3, 1), -c.wy, 1e-3);
    EXPECT_NEAR(S.VSCRW(4, 1), 2 * c.wy, 1e-3);
    EXPECT_EQ((std::array<float, 4>{S.VSCRW(1, 2), S.VSCRW(2, 2), S.VSCRW(3, 2), S.VSCRW(4, 2)}),
              (std::array<float, 4>{0, 360, 0, 180}));
    EXPECT_NEAR(S.VSCRW(3, 3), -c.rr, 1e-3);
    EXPECT_NEAR(S.VSCRW(4, 3), c.rr, 1e-3);
    EXPECT_EQ(S.VSCRW(4, 4), 1.0f);
    EXPECT_EQ(e.SMAX, 1.0e-4f);  // a rest is drawn flat
  }
}

TEST_F(Window, ZoomByHand) {
  struct Case {
    float x1, y1, x2, y2;
    bool done;
    int area;
    std::array<float, 4> w;  // the area's window after the zoom
  };
  const float sx = 360 / 0.435f, sy = 80 / 0.25f;
  const Case cases[] = {
      {0.1f, 0.2f, 0.3f, 0.4f, true, 1, {-60, 80, -60, 40}},  // profile: origin and size
      // Across the radius diagram's plot box: clipped on the left and the bottom.
      {0.52f, 0.32f, 0.8f, 0.5f, true, 3, {0, 0.24f * sx, -40 + 0.01f * sy, -40 + 0.01f * sy + 0.18f * sy}},
      // From the profile into the right half: the diagram of the upper edge.
      {0.3f, 0.65f, 0.7f, 0.8f, true, 4, {0, 0, 0, 0}},
      {0.1f, 0.1f, 0.1005f, 0.5f, false, 0, {0, 0, 0, 0}},
      {0.1f, 0.1f, 0.4f, 0.1009f, false, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x1);
    S = StatoTraca{};
    const float w0[4][4] = {{-100, 200, -100, 200}, {0, 360, 0, 180}, {0, 360, -40, 40}, {0, 360, -1, 1}};
    for (int k = 1; k <= 4; ++k)
      for (int i = 1; i <= 4; ++i) S.VSCRW(i, k) = w0[k - 1][i - 1];
    EXPECT_EQ(ZOOM_TRACA(c.x1, c.y1, c.x2, c.y2), c.done);
    if (!c.done) {
      EXPECT_TRUE(S.QUATTRO);
      continue;
    }
    EXPECT_FALSE(S.QUATTRO);
    EXPECT_EQ(S.AREA, c.area);
    if (c.area == 4) continue;
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(S.VSCRW(i, c.area), c.w[i - 1], 1e-2) << i;
  }
}

TEST_F(Window, RestDrawsTheCircleAndItsRadii) {
  riposo(37);
  platform::script_keys().text("V");
  ui.box_answers.push_back(IDYES);
  traca();
  EXPECT_EQ(stato, 1);
  EXPECT_TRUE(scritta("Raggio camma min, med, max [mm]:   40.00  40.00  40.00"));
  EXPECT_EQ(sul_cerchio(1, 40), 36);  // the profile polyline through the file's points
  EXPECT_TRUE(scritta(" ANGOLO DI PRESSIONE"));
  EXPECT_TRUE(scritta("10.00"));  // the roller line of the radius diagram
}

TEST_F(Window, CutterEqualToTheRollerTracesThePitchCurve) {
  riposo(37);
  ui.dialog_set_text(1353, "0.005");  // refused: asked again
  ui.dialog_press(1);
  ui.dialog_set_text(1353, "10");
  ui.dialog_press(1);
  platform::script_keys().text("FV");
  ui.box_answers.push_back(IDYES);
  traca();
  int asked = 0;
  for (const auto& d : ui.dialogs) asked += d.id == 174;
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(sul_cerchio(3, 50), 36);
  EXPECT_TRUE(scritta(" RAGGIO FRESA =   10.00 mm"));
  float rf = 0;
  GET_RAGGIOFRESA(rf);
  EXPECT_EQ(rf, 10.0f);
}

TEST_F(Window, CommandsThatAskOrRefuse) {
  riposo(5);
  // S without a cutter path; V and G answered No; M leaves with status 0.
  platform::script_keys().text("SVGM");
  ui.box_answers.push_back(IDNO);
  ui.box_answers.push_back(IDNO);
  traca();
  EXPECT_EQ(stato, 0);
  const auto b = boxes();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0], "ERRORE: RAGGIO FRESA NON ASSEGNATO");
  EXPECT_EQ(b[1], "Hai salvato il cedente? ... Confermi ritorno al modulo [V]isualizza ?");
  EXPECT_EQ(b[2], "Hai salvato il cedente? ... Confermi ritorno al modulo [G]estore ?");
  platform::script_keys().text("G");
  ui.box_answers.push_back(IDYES);
  traca();
  EXPECT_EQ(stato, 2);
}

TEST_F(Window, OneRecordDrawsNoLawCurves) {
  riposo(1);
  TEMPO = -1;
  platform::script_keys().text("V");
  ui.box_answers.push_back(IDYES);
  traca();
  EXPECT_EQ(TEMPO, -1.0f);
  EXPECT_TRUE(scritta("Raggio camma min, med, max [mm]:   40.00  40.00  40.00"));
}
