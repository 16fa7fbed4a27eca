// A command's own picture after a change of the frame's size, through the scripted user
// on the four-bar read from the archive: the command drawn at the first size, the frame
// resized while it waits, and the main surface compared with the one the same command
// draws when the frame had the new size from its start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/relay_ui.h"
#include "../modify/road_fx.h"
#include "app/scratch.h"
#include "laws/cooinp.h"
#include "graphics/symbols.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using platform::script_keys;
using platform::script_ui;

namespace {

// The frame starts with a client area of 1024 x 740 pixels.
constexpr int kW = 1280, kH = 1000;

// The scripted user, who runs a step of the test as a box or a dialog shows, before
// answering it: what the program shows under a box is drawn while the box waits.
class UtenteDellaFinestra : public test_common::RelayUi {
 public:
  // The step runs once, at the first box or dialog for which QUANDO is true, given the
  // box's text or, for a dialog, the text the program laid it out for.
  std::function<bool(std::string_view)> quando;
  std::function<void()> passo;

  int message_box(std::string_view text, std::string_view caption, unsigned flags) override {
    prova(text);
    return RelayUi::message_box(text, caption, flags);
  }
  int run_dialog(platform::Dialog& d) override {
    prova(MENU_STRING.view());
    return RelayUi::run_dialog(d);
  }

 private:
  void prova(std::string_view testo) {
    if (!passo || !quando || !quando(testo)) return;
    auto f = std::move(passo);
    passo = nullptr;
    f();
  }
};

struct Immagine {
  int w = 0, h = 0;
  std::vector<int> p;
};

Immagine immagine() {
  platform::Surface& s = platform::surface(platform::UNIT_MAIN);
  Immagine m{s.width(), s.height(), {}};
  m.p.reserve(std::size_t(m.w) * std::size_t(m.h));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) m.p.push_back(s.get_pixel(x, y));
  return m;
}

int diverse(const Immagine& a, const Immagine& b) {
  if (a.w != b.w || a.h != b.h) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.p.size(); ++i) n += a.p[i] != b.p[i];
  return n;
}

int disegnati(const Immagine& a) {
  const int fondo = platform::surface(platform::UNIT_MAIN).bk_color();
  int n = 0;
  for (int c : a.p) n += c != fondo;
  return n;
}

struct Caso;

struct ResizeOwnPicture : roadfx::ModRoad, ::testing::WithParamInterface<Caso> {
  using ModRoad::clicca;
  using ModRoad::keys;
  using ModRoad::run;
  using ModRoad::step;
  void SetUp() override {
    ModRoad::SetUp();
    platform::set_ui(&utente_);
  }
  void TearDown() override {
    platform::set_ui(nullptr);
    ModRoad::TearDown();
  }
  // A second run of the program from its start, on the same archive.
  void di_nuovo() {
    fresh();
    RESET_UNDO();
    INIT_SCRATCH_NAMES();
    script_ui().file_answers.push_back(file_);
    keys("ARG");
    platform::set_ui(&utente_);
  }
  // The pointer onto the icon of the crank's law, in the windows in force.
  static void punta_legge() {
    float x = 0, y = 0;
    COOINP(1, x, y, DIM_SIMBOLO);
    punta(x, y);
  }
  UtenteDellaFinestra utente_;
};

// A command's road to its picture, typed at " G > "; the picture waits at the console
// prompt ATTESA, or at the box or dialog for which IN_BOX is true.
struct Caso {
  const char* nome;
  void (*strada)(ResizeOwnPicture&);
  const char* attesa;
  bool (*in_box)(std::string_view);
};

bool pausa(std::string_view t) { return t.find("... Pausa") != std::string_view::npos; }
// The law's data over the law editor (S), not the opening question of the base cycle.
bool dati_legge(std::string_view t) {
  return t.find("LEGGE DI MOTO N^") != std::string_view::npos && t.find("Vuoi") == std::string_view::npos;
}

// U, D: the angle of the coupler at the crank's end against time.
void diagramma_angolo(ResizeOwnPicture& f) {
  f.keys("U");
  f.step(" U > ", [] { ResizeOwnPicture::keys("D"); });
  f.step("INDICA IL NODO", [] { ResizeOwnPicture::clicca(40, 0); });
  f.step("INDICA ASTA", [] { ResizeOwnPicture::clicca(40 + roadfx::A4 / 2, roadfx::H4 / 2); });
}

// L, the crank's law: its base cycle made a generic one, and the segment editor.
void editor(ResizeOwnPicture& f) {
  f.keys("L");
  f.step("LEGGE DI MOTO DA modificare", [] {
    ResizeOwnPicture::punta_legge();
    ResizeOwnPicture::keys(" ");
    script_ui().dialog_press(1);  // "Vuoi Modificare la Legge ?"
    script_ui().dialog_set_text(1353, "1");
    script_ui().dialog_press(1);
  });
}

const Caso CASI[] = {
    {"U", [](ResizeOwnPicture& f) { f.keys("U"); }, " U > ", nullptr},
    // M: the mechanism at the smallest angle in the lower part, no plot.
    {"U_minimo",
     [](ResizeOwnPicture& f) {
       f.keys("U");
       f.step(" U > ", [] { ResizeOwnPicture::keys("M"); });
     },
     " U > ", nullptr},
    // The plot question over that mechanism.
    {"U_minimo_plotto",
     [](ResizeOwnPicture& f) {
       f.keys("U");
       f.step(" U > ", [] { ResizeOwnPicture::keys("M"); });
     },
     nullptr, [](std::string_view t) { return t.find("PLOTTO") != std::string_view::npos; }},
    {"U_diagramma", diagramma_angolo, " D > ", nullptr},
    // U at D's prompt: back at U's, the diagram under the scheme.
    {"U_dopo_diagramma",
     [](ResizeOwnPicture& f) {
       diagramma_angolo(f);
       f.step(" D > ", [] { ResizeOwnPicture::keys("U"); });
     },
     " U > ", nullptr},
    {"F", [](ResizeOwnPicture& f) { f.keys("F"); }, " F > ", nullptr},
    {"F_aiuto",
     [](ResizeOwnPicture& f) {
       f.keys("F");
       f.step(" F > ", [] { ResizeOwnPicture::keys("H"); });
     },
     nullptr, [](std::string_view t) { return t.find("Tasti Abilitati") != std::string_view::npos; }},
    {"L", [](ResizeOwnPicture& f) { f.keys("L"); }, "LEGGE DI MOTO DA modificare", nullptr},
    {"L_vista",
     [](ResizeOwnPicture& f) {
       f.keys("L");
       f.step("LEGGE DI MOTO DA modificare", [] {
         ResizeOwnPicture::punta_legge();
         ResizeOwnPicture::keys("V");
       });
     },
     nullptr, pausa},
    {"L_editor", editor, "F=fine modifica", nullptr},
    {"L_editor_dati",
     [](ResizeOwnPicture& f) {
       editor(f);
       f.step("F=fine modifica", [] { ResizeOwnPicture::keys("S"); });
     },
     nullptr, dati_legge},
};

// The road of case C with the frame resized where its picture waits, or, with
// DA_CAPO, resized at the first " G > "; the main surface as it waits.
Immagine strada(ResizeOwnPicture& f, const Caso& c, bool da_capo) {
  Immagine m;
  auto ridimensiona = [] {
    platform::set_frame_client_area(kW, kH);
    platform::modal_wait();
  };
  f.step(" G > ", [&f, &c, &m, da_capo] {
    if (da_capo) script_keys().resize(kW, kH);
    c.strada(f);
    if (!c.attesa) return;
    if (!da_capo) f.step(c.attesa, [] { script_keys().resize(kW, kH); });
    f.step(c.attesa, [&m] { m = immagine(); });
  });
  if (!c.attesa) {
    f.utente_.quando = c.in_box;
    f.utente_.passo = [&, da_capo] {
      if (!da_capo) ridimensiona();
      m = immagine();
    };
  }
  EXPECT_TRUE(f.run());
  return m;
}

TEST_P(ResizeOwnPicture, IsTheOneDrawnAtTheNewSizeFromTheStart) {
  const Caso& c = GetParam();
  const Immagine dopo = strada(*this, c, false);
  di_nuovo();
  const Immagine da_capo = strada(*this, c, true);
  ASSERT_EQ(da_capo.w, kW - 30);
  EXPECT_GT(disegnati(da_capo), 2000);
  EXPECT_EQ(diverse(dopo, da_capo), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, ResizeOwnPicture, ::testing::ValuesIn(CASI),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
