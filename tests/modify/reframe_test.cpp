// N of command M on the four-bar of the archive (nodes 1 (0, 0), 2 (40, 0), 3 the
// coupler-rocker joint, 4 (100, 0)), with node 5 at (0, 30) joined to nothing.
#include <cmath>
#include <string>

#include "gears/gears.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "modify/undo.h"
#include "road_fx.h"

namespace {

using platform::script_keys;
using platform::script_ui;
using roadfx::ModRoad;

float X(int n) { return DATAB.XM(n, 1); }
float Y(int n) { return DATAB.YM(n, 1); }

// Runs command N on the archive's four-bar and reads the node coordinates after the program has
// used up its script.
class Riferimento : public ModRoad {
 protected:
  // N with the origin on node ORIGINE's point, scale 1, then the axis and symmetry
  // keys (and the points or the angle in between).
  void nuovo(float ox, float oy, std::function<void()> asse, char simmetria) {
    keys("M");
    // The step runs later, inside run(), so it captures by value. Node 5 is added here because the
    // four-bar has been read from the archive by then.
    step(" M >", [=] {
      DATAB.NNODI(1) = 5;
      DATAB.XM(5, 1) = 0;
      DATAB.YM(5, 1) = 30;
      DATAB.KOD(5, 1) = 4;
      // The pointer must be on the new origin before N is pressed. The scale dialog's answer is
      // queued ahead of anything asse queues, so that a later dialog, such as the angle's, gets
      // its own.
      punta(ox, oy);
      keys("N");
      script_ui().dialog_press(platform::IDOK);  // scale 1
      asse();
      script_keys().key(simmetria);
    });
    step(" M >", [] { keys("G"); });
    ASSERT_TRUE(run());
  }
};

TEST_F(Riferimento, OriginOnlyShiftsEveryNode) {
  nuovo(40, 0, [] { script_keys().key('N'); }, 'N');
  EXPECT_EQ(X(1), -40.0f);
  EXPECT_EQ(X(2), 0.0f);
  // Every x loses 40: node 4 goes from 100 to 60.
  EXPECT_EQ(X(4), 60.0f);
  EXPECT_EQ(Y(5), 30.0f);
  EXPECT_NEAR(X(3), roadfx::A4, 1e-3);  // as the file's fields hold the joint
  EXPECT_NEAR(Y(3), roadfx::H4, 1e-3);
}

TEST_F(Riferimento, AxisThroughTwoVerticalNodesPutsThemOnPositiveX) {
  nuovo(0, 0, [] {
    // The two clicks, on nodes 1 and 5, set the direction of the new x axis, so (0, 30) becomes
    // (30, 0).
    script_keys().key('P');
    clicca(0, 0);
    clicca(0, 30);
  }, 'N');
  EXPECT_NEAR(X(1), 0, 1e-5);
  EXPECT_NEAR(Y(1), 0, 1e-5);
  EXPECT_NEAR(X(5), 30, 1e-4);
  EXPECT_NEAR(Y(5), 0, 1e-4);
  EXPECT_NEAR(X(2), 0, 1e-4);  // (40, 0) turned a right angle clockwise
  EXPECT_NEAR(Y(2), -40, 1e-4);
}

TEST_F(Riferimento, AngleAndSymmetry) {
  // x2, y2 is where node 2, drawn at (40, 0), must end. An angle of 90 takes it to (0, 40), and
  // symmetry X then changes the sign of y, giving (0, -40).
  struct Caso {
    const char* angolo;
    char simmetria;
    float x2, y2;
  } casi[] = {{"90", 'N', 0, 40}, {"90", 'X', 0, -40}, {"0", 'E', -40, 0}, {"0", 'Y', -40, 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.simmetria);
    // Each case runs the whole program again, so tables, undo, script and steps are cleared, and
    // the archive file saved in SetUp is queued once more.
    program_fx::reset_tables();
    RESET_UNDO();
    script_ui().reset();
    script_keys().reset();
    steps_.clear();
    roadfx::quadrilatero();
    script_ui().file_answers.push_back(file_);
    keys("ARG");
    // Capturing c by reference works because nuovo runs the program before it returns.
    nuovo(0, 0, [&c] {
      script_keys().key('A');
      script_ui().dialog_set_text(1353, c.angolo);
      script_ui().dialog_press(platform::IDOK);
    }, c.simmetria);
    EXPECT_NEAR(X(2), c.x2, 1e-4);
    EXPECT_NEAR(Y(2), c.y2, 1e-4);
  }
}

TEST_F(Riferimento, GearsRefuseTheChange) {
  keys("M");
  std::unique_ptr<Datab> datab;
  std::unique_ptr<Datiundo> undo;
  bool intatto = false;
  step(" M >", [&] {
    NINGR(1) = 1;
    // Copied after the gear is entered and before N, so only what N does can make a difference.
    datab = mfx::copia(DATAB);
    undo = mfx::copia(DATIUNDO);
    punta(40, 0);
    keys("N");
  });
  step(" M >", [&] {
    // Compared at the next prompt, before G can touch anything. The undo data must be unchanged
    // too: a refused command may not replace the saved state.
    intatto = mfx::uguale(DATIUNDO, *undo) && mfx::uguale(DATAB, *datab);
    keys("G");
  });
  ASSERT_TRUE(run());
  EXPECT_TRUE(intatto);
  int n = 0;
  for (const auto& s : script_ui().shown)
    n += s.kind == "box" && s.caption == "ERROR MESSAGE" &&
         s.text == "Il meccanismo contiene INGRANAGGI: modifica non consentita.";
  EXPECT_EQ(n, 1);
}

}  // namespace
