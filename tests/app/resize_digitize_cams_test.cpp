// Command D and the cam module through the scripted user on the four-bar read from the
// archive: the frame resized while the command waits, the picture then compared with
// the one the same command shows at that wait when it is started at the new size.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../common/relay_ui.h"
#include "../common/surface_image.h"
#include "../modify/road_fx.h"
#include "platform/dialog.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "platform/ui.h"

using platform::script_keys;
using platform::script_ui;

namespace {

// The frame starts with a client area of 1024 x 740 pixels; it is resized taller and
// narrower, or wider and lower.
constexpr int kW = 1000, kH = 800;
constexpr int kW2 = 1280, kH2 = 700;  // wider and lower
constexpr const char* kDigita = " DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO";

std::vector<uint32_t> foto() { return test_common::surface_image(platform::surface(platform::UNIT_MAIN)); }

// The scripted user, who takes the picture when a message box with a text or a dialog
// of a template comes up, after the frame was resized there when asked.
struct Fotografo : test_common::RelayUi {
  std::string box;    // a text of the box
  int dialogo = 0;    // the dialog's template
  bool ridimensiona = false;
  int w = 0, h = 0;
  std::vector<uint32_t>* dove = nullptr;

  void scatta() {
    if (ridimensiona) {
      platform::set_frame_client_area(w, h);
      platform::modal_wait();  // the program waits on the open box meanwhile
    }
    if (dove && dove->empty()) *dove = foto();
  }
  int message_box(std::string_view t, std::string_view c, unsigned f) override {
    if (!box.empty() && t.find(box) != std::string_view::npos) scatta();
    return RelayUi::message_box(t, c, f);
  }
  int run_dialog(platform::Dialog& d) override {
    if (dialogo != 0 && d.templ().id == dialogo) scatta();
    return RelayUi::run_dialog(d);
  }
};

struct ResizeRoad : roadfx::ModRoad {
  using ModRoad::clicca;
  using ModRoad::keys;
  using ModRoad::step;
  void TearDown() override {
    platform::set_ui(nullptr);
    ModRoad::TearDown();
  }
  Fotografo ui_;
};

// A road to a wait: the keys and steps that lead there, and where the picture is
// taken: at a console prompt, at a message box with a text, or at a dialog.
struct Caso {
  const char* nome;
  int w, h;  // the new size
  std::function<void(ResizeRoad&)> strada;
  const char* prompt = nullptr;
  const char* box = nullptr;
  int dialogo = 0;
  // The digitizing world window is kept through a resize (the picks of the nodes
  // drawn go on in it): the axes drawn in it, along the left and bottom edges, are
  // spaced by it and are left out of the comparison.
  bool assi_nel_mondo = false;
};
void PrintTo(const Caso& c, std::ostream* o) { *o << c.nome; }

// D, and No to saving the four-bar: every mechanism in memory goes.
void d_dopo_n(ResizeRoad& r) {
  r.step(" G > ", [] {
    script_ui().box_answers.push_back(platform::IDNO);
    ResizeRoad::keys("D");
  });
}
void d_scala(ResizeRoad& r) {
  d_dopo_n(r);
  script_ui().box_answers.push_back(platform::IDNO);  // no background picture
}
void d_digita(ResizeRoad& r) {
  d_scala(r);
  r.step("  > ", [] { ResizeRoad::keys("1"); });
}
// V on the rocker, then C: the follower dialog.
void camma(ResizeRoad& r) {
  r.step(" G > ", [] { ResizeRoad::keys("V"); });
  r.step("V > INDICA NODO/ASTA/LEGGE", [] { ResizeRoad::clicca((40 + roadfx::A4 + 100) / 2, roadfx::H4 / 2); });
  r.step(" V > ", [] { ResizeRoad::keys("C"); });
}
// The follower dialog answered for a rocking roller, then Profila: the cam window.
void camma_profilata(ResizeRoad& r) {
  camma(r);
  auto& ui = script_ui();
  ui.dialog_set_checked(1287, true);
  for (auto [id, v] : {std::pair{1266, "20"}, {1289, "80"}, {1290, "0"}, {1291, "120"}, {1292, "60"}})
    ui.dialog_set_text(id, v);
  ui.dialog_press(1334);
}

struct ResizeCase : ResizeRoad, ::testing::WithParamInterface<Caso> {
  void SetUp() override {
    ResizeRoad::SetUp();
    ui_.w = GetParam().w;
    ui_.h = GetParam().h;
  }
  // The road run to its wait; the frame resized there (or else before the road, at
  // the first " G > "); the picture at the wait.
  std::vector<uint32_t> percorri(bool a_meta) {
    std::vector<uint32_t> f;
    const Caso& c = GetParam();
    if (!a_meta) step(" G > ", [&c] { script_keys().resize(c.w, c.h); });
    ui_.box = c.box ? c.box : "";
    ui_.dialogo = c.dialogo;
    ui_.ridimensiona = a_meta;
    ui_.dove = &f;
    platform::set_ui(&ui_);
    c.strada(*this);
    if (c.prompt) {
      if (a_meta) step(c.prompt, [&c] { script_keys().resize(c.w, c.h); });
      step(c.prompt, [&f] { f = foto(); });
    }
    run();
    platform::set_ui(nullptr);
    return f;
  }
};

TEST_P(ResizeCase, ThePictureIsTheOneDrawnAtTheNewSizeFromTheStart) {
  const std::vector<uint32_t> dopo = percorri(true);
  const int w = platform::surface(platform::UNIT_MAIN).width();
  TearDown();
  SetUp();
  const std::vector<uint32_t> nuova = percorri(false);
  ASSERT_FALSE(nuova.empty());
  ASSERT_EQ(dopo.size(), nuova.size());
  EXPECT_EQ(w, GetParam().w - 30);
  const int h = int(nuova.size()) / w;
  int diversi = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (GetParam().assi_nel_mondo && (x < 8 || y > 0.85 * h)) continue;
      diversi += dopo[std::size_t(y) * w + x] != nuova[std::size_t(y) * w + x];
    }
  EXPECT_EQ(diversi, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ResizeCase,
    ::testing::Values(Caso{"d_bitmap_question", kW, kH, d_dopo_n, nullptr, "Carico una bitmap?"},
                      Caso{"d_scale_menu", kW, kH, d_scala, "  > "},
                      Caso{"d_strip", kW, kH, d_digita, kDigita, nullptr, 0, true},
                      Caso{"d_strip_wider", kW2, kH2, d_digita, kDigita, nullptr, 0, true},
                      Caso{"cam_follower_sketch", kW, kH, camma, nullptr, nullptr, 167},
                      Caso{"cam_window", kW, kH, camma_profilata, " C > "},
                      Caso{"cam_window_wider", kW2, kH2, camma_profilata, " C > "}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
