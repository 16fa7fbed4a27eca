// The time-range dialogs of key S in the diagram viewers: after a jam at the first
// step the results hold no range, and S says so instead of offering one it refuses;
// over a range, every dialog takes the value it offers and a refused answer is asked
// again only after a box that says why.
#include <string>
#include <utility>
#include <vector>

#include "../common/relay_ui.h"
#include "diagrams/angolo.h"
#include "diagrams/raggioc.h"
#include "fourbar.h"
#include "jam_at_start.h"

using namespace dfx;

namespace {

const char* CAPTION = "V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione";
constexpr const char* NESSUN_INTERVALLO = "I risultati non coprono un intervallo di tempo";

// The person at the screen: answers what the test scripted and, past that, presses OK
// on a dialog three times more before leaving it with Escape. Every box and dialog is
// logged in order: a box by its text, a dialog by its prompt and how it ended.
class Persona : public test_common::RelayUi {
 public:
  struct Voce {
    bool dialogo;
    std::string testo;
    int esito = 0;
  };
  std::vector<Voce> visti;
  int oltre = 0;  // dialogs met past the script
  void azzera() {
    visti.clear();
    oltre = 0;
  }

  int message_box(std::string_view t, std::string_view c, unsigned f) override {
    visti.push_back({false, std::string(t)});
    return RelayUi::message_box(t, c, f);
  }
  int run_dialog(platform::Dialog& d) override {
    auto& ui = platform::script_ui();
    if (ui.dialog_actions.empty()) {
      if (++oltre <= 3) ui.dialog_press(platform::IDOK);
      else ui.dialog_escape();
    }
    const int r = RelayUi::run_dialog(d);
    std::string prompt;
    for (const auto& c : ui.dialogs.back().at_start)
      if (c.id == ID_PROMPT) prompt = c.text;
    visti.push_back({true, prompt, r});
    return r;
  }
  // Dialogs shown again right after OK, with no box between.
  int riproposti() const {
    int n = 0;
    for (std::size_t i = 0; i + 1 < visti.size(); ++i)
      n += visti[i].dialogo && visti[i].esito == platform::IDOK && visti[i + 1].dialogo &&
           visti[i + 1].testo == visti[i].testo;
    return n;
  }
  bool box(std::string_view t) const {
    for (const Voce& v : visti)
      if (!v.dialogo && v.testo.find(t) != std::string::npos) return true;
    return false;
  }
  int dialoghi(std::string_view prompt) const {
    int n = 0;
    for (const Voce& v : visti) n += v.dialogo && v.testo.find(prompt) != std::string::npos;
    return n;
  }
};

class Intervallo : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    platform::set_ui(&persona);
  }
  void TearDown() override {
    platform::set_ui(nullptr);
    Dir::TearDown();
  }
  static void ok(int n = 1) {
    for (int i = 0; i < n; ++i) platform::script_ui().dialog_press(platform::IDOK);
  }
  Persona persona;
};

}  // namespace

// The four-bar jams at t = 0; V on joint C, the moduli, S and OK on each full scale:
// a box says that there is no range to choose, no dialog comes back, and nothing is
// left to Escape.
TEST_F(Intervallo, NodeScalesAfterAJamAtTheFirstStep) {
  jam::analyse();
  float x = 0, y = 0;
  jam::joint(x, y);
  window_at(x, y);
  persona.azzera();
  typed_pick('K', 4);
  keys("M");
  keys("S");
  ok(3);
  keys("G");
  OUTPUT1(CAPTION);
  EXPECT_EQ(persona.riproposti(), 0);
  EXPECT_EQ(persona.oltre, 0);
  EXPECT_TRUE(persona.box(NESSUN_INTERVALLO));
  EXPECT_EQ(persona.dialoghi("TEMPO"), 0);
}

// The other viewers with a time axis, over the results of a single instant: the link
// viewer, the radius of curvature and the transmission angle. S asks its own scales and
// then says that there is no range, as the node viewer does.
TEST_F(Intervallo, EveryViewerOverASingleInstantSaysThereIsNoRange) {
  struct Caso {
    const char* nome;
    int scale;  // the viewer's own scale dialogs before the range
  } casi[] = {{"asta", 3}, {"raggio", 2}, {"angolo", 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fio::close_all();
    persona.azzera();
    const std::string nome = c.nome;
    if (nome == "angolo") {
      fb::run(2 * PI, 0.0, 0.05);
      window_at(50, 40);
    } else {
      crank(2 * PI, 0.0, 0.05);
      window_at(R / 2, 0);
    }
    if (nome == "asta") typed_pick('K', 0, R / 2, 0);
    if (nome == "raggio") typed_pick('K', 2);
    keys("S");
    ok(c.scale);
    if (nome == "asta") {
      keys("G");
      OUTPUT1(CAPTION);
    } else if (nome == "raggio") {
      keys("G");
      bool ret = false;
      RAGGIOC(ret);
    } else {
      keys("U");
      bool back = false;
      PLOT4D(3, 2, back);
    }
    EXPECT_EQ(persona.riproposti(), 0);
    EXPECT_EQ(persona.oltre, 0);
    EXPECT_TRUE(persona.box(NESSUN_INTERVALLO));
    EXPECT_EQ(persona.dialoghi("TEMPO"), 0);
  }
}

// Over one second of a crank: a refused minimum or maximum is asked again after a box
// that says why; a maximum that a new minimum has passed is offered as the results' end
// and taken as offered.
TEST_F(Intervallo, RangeDialogsTakeWhatTheyOfferAndSayWhyTheyRefuse) {
  struct Caso {
    const char* nome;
    std::vector<std::vector<const char*>> risposte;  // per S: minimum, maximum answers ("" OK as shown)
    const char* box;                                 // the box of a refusal, or nullptr
    float tmin, tmax;
  } casi[] = {
      {"minimo rifiutato", {{"-1", "0.2", ""}}, "Il tempo minimo deve essere", 0.2f, 1.0f},
      {"massimo rifiutato", {{"", "5", "0.6"}}, "Il tempo massimo deve essere", 0.0f, 0.6f},
      {"massimo superato dal minimo", {{"", "0.5"}, {"0.7", ""}}, nullptr, 0.7f, 1.0f},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fio::close_all();
    persona.azzera();
    crank(2 * PI, 1.0, 0.05);
    window_at(R, 0);
    typed_pick('K', 2);
    keys("M");
    for (const auto& s : c.risposte) {
      keys("S");
      ok(3);
      for (const char* v : s) {
        if (*v) platform::script_ui().dialog_set_text(ID_VALORE, v);
        ok();
      }
    }
    keys("G");
    OUTPUT1(CAPTION);
    EXPECT_EQ(persona.riproposti(), 0);
    EXPECT_EQ(persona.oltre, 0);
    if (c.box) {
      EXPECT_TRUE(persona.box(c.box));
    }
    EXPECT_FLOAT_EQ(GRAFVIEW.TMIN, c.tmin);
    EXPECT_FLOAT_EQ(GRAFVIEW.TMAX, c.tmax);
  }
}
