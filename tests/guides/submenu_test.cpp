// The guide sub-menu through the scripted user: keys at its prompts, picks on a 1:1
// world window, answers in the segment dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include "../app/pick_fixture.h"
#include "../common/tempdir.h"
#include "guides/guidefile.h"
#include "platform/units.h"
#include "guide_fixtures.h"
#include "guides/erase.h"
#include "guides/fillet.h"
#include "guides/submenu.h"

using namespace gfx;

namespace {

class SottoMenu : public PickWindow {
 protected:
  void SetUp() override {
    PickWindow::SetUp();
    clear_all();
    keys().reset();
    keys().install();
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 640, 0, GH);
    DATAB.NNODI(1) = 1;
  }
  void TearDown() override {
    clear_all();
    PickWindow::TearDown();
    PRIMO_PICK = true;  // the next run registers its pointer events again
  }
  static int mostrati(const std::string& t) {
    int n = 0;
    for (const auto& s : ui().shown) n += s.text.find(t) != std::string::npos;
    return n;
  }
  static void retta_nel_dialogo(const char* lunghezza) {
    ui().dialog_select(1031, 2);
    ui().dialog_set_text(1085, lunghezza);
    ui().dialog_press(1);
  }
};

}  // namespace

TEST_F(SottoMenu, AnEmptyLevelStartsWithANewGuideAndACancelChangesNothing) {
  keys().ext("Esc");  // at the origin prompt
  SUB_GUIDA();
  EXPECT_EQ(NUM_GUIDA(1), 0);
  EXPECT_EQ(VETTINI_GUIDA(1), nullptr);
  EXPECT_EQ(DATAB.NNODI(1), 1);
  EXPECT_EQ(keys().pending(), 0u);
}

TEST_F(SottoMenu, BuildAddChangeAndLeave) {
  // I: origin (100, 100), a line of 100 along x.
  click_at(100, 100);
  retta_nel_dialogo("100");
  // A on a guide of one segment: only the side; between the squares it asks again.
  keys().key('A');
  click_at(150, 100);
  click_at(200, 100);
  retta_nel_dialogo("50");
  // M on the new segment: its length becomes 80.
  keys().key('M');
  click_at(225, 100);
  ui().dialog_set_text(1085, "80");
  ui().dialog_press(1);
  keys().key('H');
  keys().ext("Esc");
  SUB_GUIDA();
  EXPECT_EQ(keys().pending(), 0u);
  ASSERT_EQ(NUM_GUIDA(1), 1);
  REC_GUIDA* G = VETTINI_GUIDA(1);
  EXPECT_EQ(NUM_CURVE(1, 1), 2);
  EXPECT_EQ(G->NODO_RIF, 1);
  EXPECT_EQ(DATAB.KOD(1, 1), KOD_GUIDA);
  EXPECT_EQ(DATAB.NNODI(1), 2);
  EXPECT_NEAR(G->TRATTO_SUP->X1, 200, 1e-3);
  EXPECT_NEAR(G->TRATTO_SUP->X2, 280, 1e-3);
  EXPECT_EQ(controlla(G), "");
  EXPECT_EQ(EVIDENZIA_GUIDA(1), 7);
  // The help: 13 lines.
  bool aiuto = false;
  for (const auto& s : ui().shown) {
    if (s.caption.find("-Comandi guide-") == std::string::npos) continue;
    aiuto = true;
    int righe = 0;
    for (char c : s.text) righe += c == '\n';
    EXPECT_EQ(righe, 14);  // "Tasti abilitati:" and the 13 lines
    EXPECT_NE(s.text.find("D   : Duplica la guida(*)\n"), std::string::npos);
  }
  EXPECT_TRUE(aiuto);
  EXPECT_EQ(ui().dialogs.size(), 3u);
  // Saved and read back, the guide is the one built.
  const auto vecchia = std::filesystem::current_path();
  const auto dir = test_common::enter_temp_dir("varlo_gsub_");
  std::vector<REC_TRATTO> prima;
  for (REC_TRATTO* T : in_ordine(G)) prima.push_back(*T);
  const REC_GUIDA g0 = *G;
  fio::open(31, "g.txt", "SEQUENTIAL", "FORMATTED", "REPLACE");
  SALVA_GUIDE(31);
  fio::close(31);
  const int l = DATAB.LIVELLO;
  RESET_GUIDE();
  DATAB.LIVELLO = l;
  fio::open(32, "g.txt", "SEQUENTIAL", "FORMATTED", "OLD");
  std::string riga;
  fio::read_line(32, riga);  // "GUIDE"
  EXPECT_TRUE(LEGGI_GUIDE(32));
  fio::close(32);
  test_common::leave_temp_dir(vecchia, dir);
  ASSERT_EQ(NUM_GUIDA(1), 1);
  REC_GUIDA* R = VETTINI_GUIDA(1);
  EXPECT_EQ(R->NODO_RIF, g0.NODO_RIF);
  EXPECT_NEAR(R->X_RIF, g0.X_RIF, 1e-3);
  EXPECT_NEAR(R->S_MAX, g0.S_MAX, 1e-3);
  const std::vector<REC_TRATTO*> dopo = in_ordine(R);
  ASSERT_EQ(dopo.size(), prima.size());
  for (std::size_t i = 0; i < dopo.size(); ++i) {
    EXPECT_EQ(dopo[i]->TIPO, prima[i].TIPO);
    EXPECT_EQ(dopo[i]->INDICE, prima[i].INDICE);
    EXPECT_NEAR(dopo[i]->X2, prima[i].X2, 1e-3);
    EXPECT_NEAR(dopo[i]->Y2, prima[i].Y2, 1e-3);
    EXPECT_NEAR(dopo[i]->S2, prima[i].S2, 1e-3);
  }
}

TEST_F(SottoMenu, RefusedSelectionsAndCommands) {
  // Guide 1 carries a slider (node 3 runs on reference node 1); guide 2 is closed.
  prima_retta(100, 100, 0, 100);
  primo_arco(400, 200, float(PI / 2), 50, float(PI) * 0.75f, 1);
  aggiungi_arco(50, float(PI) * 0.75f, 1);
  GUIDA_CORR = VETTFIN_GUIDA(1);
  RACCORDA_GUIDA();
  ASSERT_EQ(VETTFIN_GUIDA(1)->CHIUSA, 1);
  DATAB.NNODI(1) = 4;
  DATAB.KOD(3, 1) = 5;
  DATAB.PUMEC(3, 1) = 1;
  ui().reset();
  click_at(150, 100);  // the guide with the slider
  click_at(300, 200);  // the closed guide
  keys().key('A');
  keys().ext("Esc");
  SUB_GUIDA();
  EXPECT_EQ(mostrati("Guida con carrello: modifica  possibile solo dal menu di MODIFCA"), 1);
  EXPECT_EQ(mostrati("Guida chiusa: modifica non consentita"), 1);
  EXPECT_EQ(NUM_CURVE(2, 1), 3);
  EXPECT_EQ(keys().pending(), 0u);
}

TEST_F(SottoMenu, DeletingTheOnlySegmentErasesGuideAndNodeAndLeaves) {
  prima_retta(100, 100, 0, 100);
  ASSERT_EQ(DATAB.NNODI(1), 2);
  click_at(150, 100);
  keys().key('C');
  SUB_GUIDA();
  EXPECT_EQ(NUM_GUIDA(1), 0);
  EXPECT_EQ(DATAB.NNODI(1), 1);
  EXPECT_EQ(keys().pending(), 0u);
}

TEST_F(SottoMenu, CommandsActOnTheSelectedGuideAfterARedraw) {
  prima_retta(100, 100, 0, 100);
  prima_retta(100, 300, 0, 100);
  click_at(150, 100);  // guide 1
  keys().key('H');     // a redraw-free command in between
  keys().key('A');
  click_at(200, 100);
  retta_nel_dialogo("10");
  keys().key('A');  // the add redrew the level: still guide 1
  click_at(205, 100);  // the segment, then its upper end
  click_at(210, 100);
  retta_nel_dialogo("10");
  keys().ext("Esc");
  SUB_GUIDA();
  EXPECT_EQ(NUM_CURVE(1, 1), 3);
  EXPECT_EQ(NUM_CURVE(2, 1), 1);
  EXPECT_EQ(keys().pending(), 0u);
}

TEST_F(SottoMenu, EscapeAfterACancelledAddTakesTheEndMarkersAway) {
  // A, a pick on the upper end's marker, Annulla in the segment dialog, Escape: the
  // level is drawn again without the two end circles that the side prompt showed.
  click_at(100, 100);
  retta_nel_dialogo("40");
  keys().key('A');
  click_at(140, 100);
  ui().dialog_press(platform::IDCANCEL);
  keys().ext("Esc");
  // Pixels of palette entry 2 (the upper end's circle) in a square around the end.
  auto verdi = [] {
    platform::Surface& s = platform::active_surface();
    int n = 0;
    for (int y = py(100) - 20; y <= py(100) + 20; ++y)
      for (int x = px(140) - 20; x <= px(140) + 20; ++x) n += s.get_pixel(x, y) == 2;
    return n;
  };
  int marcati = -1, dopo_annulla = -1;
  platform::set_input_hook([&](platform::InputWait w) {
    const std::string ultimo = ui().shown.empty() ? "" : ui().shown.back().text;
    if (marcati < 0 && ultimo == "Selezionare il lato") marcati = verdi();
    if (dopo_annulla < 0 && ui().dialogs.size() == 2 && ultimo.find("GUIDE >") != std::string::npos)
      dopo_annulla = verdi();
    keys().on_wait(int(w));
  });
  SUB_GUIDA();
  platform::set_input_hook(nullptr);
  EXPECT_EQ(keys().pending(), 0u);
  EXPECT_EQ(NUM_CURVE(1, 1), 1);
  EXPECT_GT(marcati, 0);
  EXPECT_EQ(dopo_annulla, 0);  // the abandoned command took its markers away
  EXPECT_EQ(verdi(), 0);
}
