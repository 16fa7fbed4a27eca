// The extension by drawing again, run with the scripted user on a four-bar with link
// masses, forces, a table and a gear: the strip and the field picked at the drawing
// prompts by the world window in force.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "../app/pick_fixture.h"
#include "../common/tempdir.h"
#include "../erase/erase_fx.h"
#include "../gears/gear_fx.h"
#include "app/scratch.h"
#include "dig_fixture.h"
#include "digitize/amplia.h"
#include "digitize/digstate.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "kinetostatics/ricerca.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "modify/undo.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* PROMPT_DIG = " DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO";

class Amplia : public PickWindow {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_amp_");
    PickWindow::SetUp();
    fio::close_all();
    efx::reset_all();
    RESET_UNDO();
    RESET_DIGSTATE();
    INIT_SCRATCH_NAMES();
    // Four-bar 1-2-3-4 with the crank driven; links 1-2, 2-3, 3-4 with masses; a
    // force on node 3, a couple with a table on the rocker, a gear on the crank.
    fx::four_bar();
    DEFLEG(1);
    LEGINP.PASSO(1) = 0.05f;
    LEGINP.TMAX(1) = 1.0f;
    CIN_RICERCA();
    for (int k = 1; k <= MASSE.NELEM(1); ++k) {
      MASSE.M(k, 1) = 1.5f * k;
      MASSE.MJ(k, 1) = 0.01f * k;
      MASSE.XG(k, 1) = 0.1f * k;
      MASSE.YG(k, 1) = -0.1f * k;
    }
    MASSE.INERZIA(1) = true;
    efx::tabella(1, 1, 100.0f);
    efx::forza(1, 1, 1, 3);         // on node 3
    efx::forza(1, 2, 13, 3, 0, 1);  // couple with a table on link 3, the rocker
    gfx8::gear(1, {{'R', 2, 1, 30}, {'R', 4, 3, 15}});
    VWINDO(-50, 200, -50, 140);
  }
  void TearDown() override {
    platform::set_input_hook(nullptr);
    PickWindow::TearDown();
    fio::close_all();
    efx::reset_all();
    RESET_UNDO();
    test_common::leave_temp_dir(old_, dir_);
  }
  int shown(std::string_view t) const {
    int n = 0;
    for (const auto& s : ui().shown) n += s.text.find(t) != std::string::npos;
    return n;
  }
  // The extension as key # of the modify command starts it; STEP runs at each wait
  // for input while no action is queued, with the count of drawing prompts so far.
  void amplia(std::function<void(int)> step) {
    platform::set_input_hook([&](platform::InputWait w) {
      if (keys().pending() == 0) step(shown(PROMPT_DIG));
      keys().on_wait(int(w));
    });
    NINGROLD = NINGR;
    ASSERT_TRUE(SALVA_INGR2());
    try {
      AMPLIA();
    } catch (const platform::ScriptEnd&) {
      ADD_FAILURE() << "the extension still waits for input";
      for (const auto& x : ui().shown) std::printf("%s: %s\n", x.kind.c_str(), x.text.c_str());
      for (int i = 1; i <= DATAB.NNODI(1); ++i)
        std::printf("%d: %g %g k%d p%d pm%d pu%d el%d\n", i, DATAB.XM(i, 1), DATAB.YM(i, 1), DATAB.KOD(i, 1),
                    DATAB.IPEN(i, 1), DATAB.PUMEC(i, 1), DATAB.PUUG(i, 1), DATAB.ELEM(i, 1));
    }
    platform::set_input_hook(nullptr);
  }
  static void icona(int code) {
    float x1, x2, y1, y2, x, y;
    SEEDW(x1, x2, y1, y2);
    ASSERT_TRUE(digfx::cell_centre(code, x1, x2, y1, y2, x, y));
    punto(x, y);
  }
  static void punto(float x, float y) {
    int px = 0, py = 0;
    digfx::pixel_of(x, y, px, py);
    keys().click(px, py);
  }
  fs::path old_, dir_;
};

TEST_F(Amplia, StopGivesEverythingBackEvenAfterAnErasure) {
  const auto db = std::make_unique<Datab>(DATAB);
  const auto lg = std::make_unique<Leginp>(LEGINP);
  const auto ms = std::make_unique<Masse>(MASSE);
  const auto fz = std::make_unique<Datiforze>(DATIFORZE);
  const std::string gears = gfx8::dump(1);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  bool copia = false;
  int fatto = 0;
  amplia([&](int prompts) {
    if (prompts == 0 || fatto == prompts) return;
    fatto = prompts;
    copia = fs::exists(NOME_AMPLIA());
    if (prompts == 1) {
      // The rocker erased: masses, forces and the gear's nodes renumbered.
      icona(20);
      punto(90, 30);
    } else {
      icona(26);
      ui().box_answers.push_back(platform::IDYES);
    }
  });
  EXPECT_EQ(fatto, 2);
  EXPECT_TRUE(copia);
  EXPECT_FALSE(fs::exists(NOME_AMPLIA()));
  EXPECT_EQ(std::memcmp(db.get(), &DATAB, sizeof(Datab)), 0);
  EXPECT_EQ(std::memcmp(lg.get(), &LEGINP, sizeof(Leginp)), 0);
  EXPECT_EQ(std::memcmp(ms.get(), &MASSE, sizeof(Masse)), 0);
  EXPECT_EQ(std::memcmp(fz.get(), &DATIFORZE, sizeof(Datiforze)), 0);
  EXPECT_EQ(gfx8::dump(1), gears);
  float a1, a2, b1, b2;
  SEEDW(a1, a2, b1, b2);
  EXPECT_EQ(a1, x1);
  EXPECT_EQ(a2, x2);
  EXPECT_EQ(b1, y1);
  EXPECT_EQ(b2, y2);
}

TEST_F(Amplia, TheRockerTakenBackWithUltimoTakesItsCoupleAndMass) {
  int fatto = 0;
  amplia([&](int prompts) {
    if (prompts == 0 || fatto == prompts) return;
    fatto = prompts;
    if (prompts == 1) {
      // Ultimo takes node 4 back; the same hinge joined to node 3 again.
      icona(18);
      icona(13);
      icona(1);
      punto(110, 10);
      icona(25);
    }
  });
  ASSERT_EQ(DATAB.NNODI(1), 4) << fatto;
  ASSERT_EQ(MASSE.NELEM(1), 3);
  EXPECT_FALSE(fs::exists(NOME_AMPLIA()));
  EXPECT_TRUE(MODELLO_OK);
  // The crank and the coupler keep their ends and their mass data; the link 3-4 is
  // new (its end 4 was taken back): no mass, no inertia, centre at the middle.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(MASSE.NP(k), k + 1);
    EXPECT_EQ(MASSE.NP2(k), k);
    const bool vecchia = k < 3;
    EXPECT_FLOAT_EQ(MASSE.M(k, 1), vecchia ? 1.5f * k : 0.0f);
    EXPECT_FLOAT_EQ(MASSE.MJ(k, 1), vecchia ? 0.01f * k : 0.0f);
    EXPECT_FLOAT_EQ(MASSE.XG(k, 1), vecchia ? 0.1f * k : 0.5f);
    EXPECT_FLOAT_EQ(MASSE.YG(k, 1), vecchia ? -0.1f * k : 0.0f);
  }
  // The couple no longer acts on any link; the force on node 3 stays.
  for (int i = 1; i <= DATIFORZE.TOTFORZE(1); ++i) EXPECT_NE(DATIFORZE.MFORZE(i, 1, 1), 13) << i;
  ASSERT_EQ(DATIFORZE.TOTFORZE(1), 1);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 2, 1), 3);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 0);
}

TEST_F(Amplia, AModelThatCannotBeBuiltBringsTheLoopBack) {
  // The crank's driver moved onto the frame hinge, the gear taken away: the end
  // command counts the driver, the vector model finds no link for it.
  RESET_GEARS();
  LEGINP.NODINP1(1, 1) = 1;
  const auto db = std::make_unique<Datab>(DATAB);
  int fatto = 0, nn = 0, kod = -1;
  amplia([&](int prompts) {
    if (prompts == 0 || fatto == prompts) return;
    fatto = prompts;
    if (prompts == 1) {
      icona(25);
    } else {
      nn = DATAB.NNODI(1);
      kod = DATAB.KOD(nn, 1);
      icona(26);
      ui().box_answers.push_back(platform::IDYES);
    }
  });
  EXPECT_EQ(fatto, 2);
  EXPECT_GE(shown(" MOVENTE 1 NON APPLICATO"), 1);
  // Back in the loop with the accepted mechanism and a pending node after it.
  EXPECT_EQ(nn, 5);
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(std::memcmp(db.get(), &DATAB, sizeof(Datab)), 0);
  EXPECT_FALSE(fs::exists(NOME_AMPLIA()));
}

TEST_F(Amplia, AScratchCopyThatCannotBeWrittenDoesNotStart) {
  fs::create_directory(NOME_AMPLIA());  // the name taken by a folder
  const auto db = std::make_unique<Datab>(DATAB);
  int prompts_seen = 0;
  amplia([&](int prompts) { prompts_seen = prompts; });
  EXPECT_EQ(prompts_seen, 0);
  EXPECT_GE(shown("TRASF.DAT"), 1);
  EXPECT_EQ(std::memcmp(db.get(), &DATAB, sizeof(Datab)), 0);
}

// A person's file of the scratch copy's name, which the run did not make: the extension
// does not start, and the file stays byte for byte.
TEST_F(Amplia, APersonsFileOfTheScratchCopysNameStays) {
  std::ofstream(NOME_AMPLIA(), std::ios::binary) << "of the person";
  const auto db = std::make_unique<Datab>(DATAB);
  int prompts_seen = 0;
  amplia([&](int prompts) { prompts_seen = prompts; });
  EXPECT_EQ(prompts_seen, 0);
  EXPECT_EQ(std::memcmp(db.get(), &DATAB, sizeof(Datab)), 0);
  std::ifstream f(NOME_AMPLIA(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "of the person");
}

}  // namespace
