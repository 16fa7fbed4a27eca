#pragma once
// Fixture of the entry tests of new actions: the action fixture in a 640 x 480 window
// whose world window maps one pixel to one unit, the scripted user's answers to value
// dialogs, and a small scheme of nodes and one link.
#include "afx.h"
#include "app/cursor.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "graphics/primitives.h"
#include "platform/surface.h"

namespace efx {

// The action fixture in a 640 x 480 window whose world window maps one pixel to one
// unit, y up, so that picks land where the test clicks; the cursor's first-pick state
// as the other tests expect it afterwards.
class Finestra : public afx::Azioni {
 protected:
  static constexpr int GH = 450;
  void SetUp() override {
    afx::Azioni::SetUp();
    platform::Surface& s = platform::active_surface();
    s.reset();
    s.resize(640, 480);
    s.set_text_window(30, 80);
    WRITEWINDOWTEXTROWCOL(30, 80);
    WRITEWINDOWSIZE(640, 480);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 640, 0, GH);
    PRIMO_PICK = true;
    platform::set_system_pointer(platform::UNIT_MAIN, 320, 225);
  }
  void TearDown() override {
    platform::active_surface().reset();
    PRIMO_PICK = true;
    afx::Azioni::TearDown();
  }
  static void click_at(float x, float y) { platform::script_keys().click(int(x), GH - int(y)); }
};

// Nodes 1 (100, 100) and 2 (350, 100), 250 mm apart, node 3 (200, 300); link 1 from
// node 4 (400, 300) to node 5 (500, 300).
class Ingresso : public Finestra {
 protected:
  void SetUp() override {
    Finestra::SetUp();
    auto n = [](int i, float x, float y, int kod, int ipen) {
      DATAB.XM(i, 1) = x;
      DATAB.YM(i, 1) = y;
      DATAB.KOD(i, 1) = kod;
      DATAB.IPEN(i, 1) = ipen;
    };
    n(1, 100, 100, 1, 0);
    n(2, 350, 100, 4, 0);
    n(3, 200, 300, 4, 0);
    n(4, 400, 300, 1, 0);
    n(5, 500, 300, 4, 1);
    DATAB.NNODI(1) = 5;
    MASSE.NELEM(1) = 1;
    MASSE.NP(1) = 5;
    MASSE.NP2(1) = 4;
  }
  static void answer(const std::string& v) {
    ui().dialog_set_text(ID_VALORE, v);
    ui().dialog_press(platform::IDOK);
  }
  static void cancel() { ui().dialog_press(platform::IDCANCEL); }
  static std::vector<std::string> domande() {
    std::vector<std::string> v;
    for (const auto& d : ui().dialogs)
      for (const auto& c : d.at_start)
        if (c.id == ID_PROMPT) v.push_back(c.text);
    return v;
  }
  static int M(int i, int c) { return DATIFORZE.MFORZE(i, c, 1); }
  static float M1(int i, int c) { return DATIFORZE.MFORZE1(i, c, 1); }
  static int tot() { return DATIFORZE.TOTFORZE(1); }
};

}  // namespace efx
