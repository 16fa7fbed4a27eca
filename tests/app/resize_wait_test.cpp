// Where a change of the frame's size is followed, through the scripted user on a
// four-bar whose crank jams: a box shown inside an analysis or inside a diagram's
// drawing follows no change (every file, the viewer's scales and its diagram file's
// place stay as they were, and nothing is drawn); a dialog that waits for the person
// follows it, drawing the diagram page as it was drawn, from nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../modify/road_fx.h"
#include "app/fileio.h"
#include "app/ridisegno.h"
#include "app/valuedlg.h"
#include "diagrams/plot1d.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "platform/units.h"

using platform::script_keys;
using platform::script_ui;

namespace {

namespace fs = std::filesystem;

constexpr int kW = 1000, kH = 800;  // the frame's new client area (it starts at 1024 x 740)

// Crank 1-2 of 60 from (0, 0), coupler 2-3 of 50, rocker 3-4 of 60 to (100, 0): the
// crank cannot pass the angle where node 2 is 110 mm from node 4, acos(1/8), and the
// analysis jams there.
const float kCx = 60.0f + 6.25f, kCy = std::sqrt(50.0f * 50.0f - 6.25f * 6.25f);

// What a wait may not change: every file of the test's folder, the viewer's scales and
// its diagram file's place, how often the area was followed, and the picture.
struct Stato {
  bool visto = false;
  std::map<std::string, std::string> file;
  std::vector<float> fs;
  bool diagramma_all_inizio = false;
  uint64_t seguite = 0;
  int w = 0, h = 0;
  std::vector<int> pixel;
};

// A diagram of V: the pick at "V > INDICA NODO/ASTA/LEGGE", the question before it
// (answered M, the moduli; nullptr: none), its prompt.
struct Diagramma {
  const char* name;
  float x, y;
  const char* domanda;
  const char* prompt;
};
const Diagramma kNodo{"nodo", kCx, kCy, "TIPO ANALISI", " V >  "};
const Diagramma kAsta{"asta", (60.0f + kCx) / 2, kCy / 2, nullptr, " V > "};

struct ResizeWait : roadfx::ModRoad {
  void SetUp() override {
    ModRoad::SetUp();
    // The fixture's archive file holds this four-bar instead.
    fx::nodes({{0, 0, 1}, {60, 0, 4, 1}, {kCx, kCy, 4, 1}, {100, 0, 1, 1}});
    roadfx::movente_e_nomi();
    LEGINP.TMAX(1) = 2.0f;  // the crank at 1 rad/s passes the limit of 1.45 rad
    SWINDO(0, 1, 0, 1);
    VWINDO(-50, 200, -75, 150);
    ASSERT_TRUE(SALVA_FILE_VRL(file_));
    program_fx::reset_tables();
    script_ui().file_answers.push_back(file_);
  }
  static platform::Surface& s() { return platform::surface(platform::UNIT_MAIN); }
  Stato stato() const {
    Stato t;
    t.visto = true;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (e.is_regular_file()) t.file[e.path().string()] = roadfx::slurp(e.path());
    for (int i = 1; i <= 6; ++i) t.fs.push_back(GRAFVIEW.FS(i));
    t.diagramma_all_inizio = ISOPEN_U(U_DIAGRAMMA) && fio::at_start(U_DIAGRAMMA);
    t.seguite = AREA_SEGUITA();
    t.w = s().width();
    t.h = s().height();
    for (int y = 0; y < t.h; ++y)
      for (int x = 0; x < t.w; ++x) t.pixel.push_back(s().get_pixel(x, y));
    return t;
  }
  // The frame resized while a modal window is open: the program waits under it as it
  // does for the window system.
  static void ridimensiona() {
    platform::set_frame_client_area(kW, kH);
    platform::modal_wait();
  }
  // V, the diagram picked, at its prompt; with the frame resized first, drawn at the
  // new size from its start.
  void diagramma(const Diagramma& d, bool ridimensionato = false) {
    if (ridimensionato)
      step(" G > ", [] {
        script_keys().resize(kW, kH);
        keys("V");
      });
    else
      keys("V");
    step("V > INDICA NODO/ASTA/LEGGE", [&d] { clicca(d.x, d.y); });
    if (d.domanda) step(d.domanda, [] { keys("M"); });
  }
  // Equal in files, scales and place; and, unless the wait drew anew, in picture too.
  static void uguali(const Stato& a, const Stato& b, bool ridisegnato) {
    ASSERT_TRUE(a.visto && b.visto);
    EXPECT_EQ(a.file.size(), b.file.size());
    for (const auto& [nome, testo] : a.file) {
      auto it = b.file.find(nome);
      ASSERT_NE(it, b.file.end()) << nome;
      EXPECT_TRUE(it->second == testo) << nome;
    }
    EXPECT_EQ(a.fs, b.fs);
    EXPECT_EQ(a.diagramma_all_inizio, b.diagramma_all_inizio);
    if (ridisegnato) return;
    EXPECT_EQ(a.seguite, b.seguite);
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.h, b.h);
    EXPECT_TRUE(a.pixel == b.pixel);
  }
};

// A box shown inside a computation or a drawing, the frame resized under it.
struct BoxCase {
  const char* name;
  const char* box;
  bool nodo;  // shown by the node diagram's A with its curve file refused
};
struct BoxOfAComputation : ResizeWait, ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxOfAComputation, FollowsNoResize) {
  const BoxCase& c = GetParam();
  Stato prima, dopo;
  script_ui().while_box(c.box, [&] {
    prima = stato();
    ridimensiona();
    dopo = stato();
  });
  if (c.nodo) {
    diagramma(kNodo);
    step(" V >  ", [] {
      const fs::path curve = NOME_CURVE();
      fs::remove(curve);
      fs::create_directory(curve);
      keys("A");
    });
  } else {
    keys("V");
  }
  // The first wait for the person after it draws at the new size (a pick, once it
  // looks at the keys).
  int w = 0, h = 0;
  const char* attesa = c.nodo ? " V >  " : "V > INDICA NODO/ASTA/LEGGE";
  if (!c.nodo) step(attesa, [] { punta(0, 0); });
  step(attesa, [&] {
    w = s().width();
    h = s().height();
  });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("box", c.box), 1);
  uguali(prima, dopo, false);
  EXPECT_EQ(w, kW - 30);
  EXPECT_EQ(h, kH - 30);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxOfAComputation,
    ::testing::Values(BoxCase{"passo_fallito", "Il sistema si e` impuntato oppure", false},
                      BoxCase{"impuntamento", "***** Il sistema si e` impuntato", false},
                      BoxCase{"stampo", "STAMPO ?", false},
                      BoxCase{"diagramma_del_nodo", "(1) non posso aprire file temporaneo", true}),
    [](const ::testing::TestParamInfo<BoxCase>& i) { return std::string(i.param.name); });

// A diagram's S: the displacement's full scale answered 500, and the frame resized
// while the velocity's dialog waits. The page is drawn as it was drawn, at the new
// size, as the same diagram drawn at that size from its start shows it under that
// dialog; no file is written and the scales stay as answered.
struct UnderTheScalesDialog : ResizeWait, ::testing::WithParamInterface<Diagramma> {};

TEST_P(UnderTheScalesDialog, TheDiagramIsDrawnAsItWas) {
  const Diagramma& d = GetParam();
  auto scale = [&](std::function<void()> sotto) {
    step(d.prompt, [sotto] {
      script_ui().dialog_set_text(ID_VALORE, "500");
      script_ui().dialog_press(platform::IDOK);
      script_ui().dialog_call(sotto);
      script_ui().dialog_escape();
      keys("S");
    });
  };
  Stato riferimento, prima, dopo;
  diagramma(d, true);
  scale([&] { riferimento = stato(); });
  ASSERT_TRUE(run());
  TearDown();
  SetUp();
  diagramma(d);
  scale([&] {
    prima = stato();
    ridimensiona();
    dopo = stato();
  });
  ASSERT_TRUE(run());
  uguali(prima, dopo, true);
  EXPECT_EQ(dopo.seguite, prima.seguite + 1);
  EXPECT_EQ(prima.fs[0], 500.0f);
  ASSERT_TRUE(riferimento.visto);
  EXPECT_EQ(dopo.w, riferimento.w);
  EXPECT_EQ(dopo.h, riferimento.h);
  // The diagram page, below the scheme band (a node's trajectory drawn there with its
  // series is not drawn again).
  int diversi = 0;
  for (std::size_t i = std::size_t(dopo.w) * std::size_t(dopo.h / 2); i < dopo.pixel.size() && i < riferimento.pixel.size(); ++i)
    diversi += dopo.pixel[i] != riferimento.pixel[i];
  EXPECT_EQ(diversi, 0);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, UnderTheScalesDialog, ::testing::Values(kNodo, kAsta),
                         [](const ::testing::TestParamInfo<Diagramma>& i) { return std::string(i.param.name); });

}  // namespace
