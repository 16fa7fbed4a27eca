// The graphic cursor driven by the scripted user's keys and pointer.
#include <algorithm>
#include <string>

#include "app/cursor.h"
#include "graphics/device.h"
#include "pick_fixture.h"
#include "tests/graphics/recorder.h"

using namespace std::string_literals;

namespace {

struct Cursor : PickWindow {};

// Queues a named key, failing the test on an unknown name.
void ext(const char* name) { ASSERT_TRUE(platform::script_keys().ext(name)) << name; }

}  // namespace

TEST_F(Cursor, TheKeyThatEndsThePick) {
  struct Caso {
    const char* azione;  // "click", "rclick", a character, or a named key
    int ch;              // raw ending code
  } casi[] = {
      {"click", 128}, {"rclick", 129}, {"a", 'A'}, {"7", '7'}, {"Esc", 27}, {"Enter", 13},
      {"Tab", 9},     {"Ctrl+Z", 26},  {"F10", 3}, {"F2", '<'}, {"Backspace", 8},
  };
  for (const Caso& c : casi) {
    std::string a = c.azione;
    if (a == "click" || a == "rclick") keys().click(100, 200, a == "rclick");
    else if (a.size() == 1) keys().key(a[0]);
    else ext(c.azione);
    float x = 5, y = 6;
    char ch = 0;
    VCURSR3(1, "", x, y, ch);
    EXPECT_EQ(static_cast<unsigned char>(ch), c.ch) << a;
    if (a == "click" || a == "rclick") {
      EXPECT_EQ(x, 100.0f);
      EXPECT_EQ(y, 250.0f);
    }
  }
  // F2 toggled the bell, and nothing asked for a redraw.
  EXPECT_FALSE(OK_BELL);
  EXPECT_FALSE(RIDIS);
  EXPECT_EQ(keys().pending(), 0u);
}

TEST_F(Cursor, AMoveWithCtrlHeldEndsThePick) {
  platform::set_input_hook([](platform::InputWait w) {
    if (w == platform::InputWait::KeyPoll)
      platform::deliver_pointer_event(platform::UNIT_MAIN, platform::PTR_MOVE, platform::KS_CONTROL, 40, 50);
  });
  float x = 0, y = 0;
  char ch = 0;
  VCURSR(1, "", x, y, ch);
  EXPECT_EQ(static_cast<unsigned char>(ch), 135);
  EXPECT_EQ(x, 40.0f);
  EXPECT_EQ(y, 400.0f);
}

TEST_F(Cursor, AButtonStillHeldMustBeReleasedAndPressedAgain) {
  keys().click(100, 200);
  keys().ext("Esc");
  float x = 0, y = 0;
  char ch = 0;
  VCURSR(1, "", x, y, ch);
  EXPECT_EQ(static_cast<unsigned char>(ch), 128);
  // The button of that click is still down when the next pick starts: it does not end it.
  VCURSR(1, "", x, y, ch);
  EXPECT_EQ(ch, 27);
}

TEST_F(Cursor, ArrowsMoveThePointerByOneTenOrFiftyPixels) {
  struct Caso {
    std::vector<const char*> tasti;
    int dx, dy;  // pixels; screen y grows downwards
  } casi[] = {
      {{"Right"}, 1, 0},          {{"Left"}, -1, 0},           {{"Up"}, 0, -1},
      {{"Down"}, 0, 1},           {{"Ctrl+Right"}, 10, 0},     {{"Ctrl+Left"}, -10, 0},
      {{"Ctrl+Up"}, 0, -10},      {{"Ctrl+Down"}, 0, 10},      {{"Alt+Left"}, -50, 0},
      {{"Alt+Up"}, 0, -50},       {{"Alt+Down"}, 0, 50},
      {{"Alt+Right", "Alt+Right", "Alt+Right"}, 150, 0},
      {{"Home", "Right", "Down"}, 1, 1},  // other extended keys do nothing
  };
  for (const Caso& c : casi) {
    keys().reset();
    RESET_KEYS();
    start_pointer(320, 225);
    for (const char* t : c.tasti) ext(t);
    keys().ext("Esc");
    float x = 0, y = 0;
    char ch = 0;
    VCURSR(1, "", x, y, ch);
    EXPECT_EQ(ch, 27) << c.tasti[0];
    EXPECT_EQ(x, float(320 + c.dx)) << c.tasti[0];
    EXPECT_EQ(y, float(GH - (225 + c.dy))) << c.tasti[0];
  }
}

TEST_F(Cursor, ThePointerIsFollowed) {
  keys().move(10, 20);
  keys().move(30, 40);
  keys().key('q');
  float x = 0, y = 0;
  char ch = 0;
  VCURSR(1, "", x, y, ch);
  EXPECT_EQ(ch, 'Q');
  EXPECT_EQ(x, 30.0f);
  EXPECT_EQ(y, float(GH - 40));
}

TEST_F(Cursor, RubberFiguresAreDrawnInExclusiveOrAndGoneAfterThePick) {
  // A scheme on the screen: a line and a filled box under the rubber figures.
  INK(12);
  MOVEA(50, 50);
  DRAWA(500, 300);
  gfx::device().rectangle_w(true, 200, 100, 260, 160);
  INK(15);
  const auto prima = image();
  for (int modo : {4, 5, 6}) {
    keys().reset();
    RESET_KEYS();
    std::vector<uint32_t> durante;
    int polls = 0;
    platform::set_input_hook([&](platform::InputWait w) {
      if (w == platform::InputWait::KeyPoll && ++polls == 4) durante = image();
      keys().on_wait(int(w));
    });
    keys().move(400, 100);
    keys().move(300, 50);
    keys().move(250, 150);
    keys().move(220, 120);
    keys().click(200, 300);
    float x = 100, y = 100;
    char ch = 0;
    VCURSR(modo, "", x, y, ch);
    EXPECT_EQ(static_cast<unsigned char>(ch), 128) << modo;
    EXPECT_NE(durante, prima) << modo;
    EXPECT_TRUE(durante.size() == prima.size()) << modo;
    EXPECT_EQ(image(), prima) << "modo " << modo;
  }
  // The pick leaves the colour and the copy mode it found.
  EXPECT_EQ(platform::active_surface().color(), 15);
  EXPECT_EQ(platform::active_surface().write_mode(), platform::WriteMode::Copy);
}

TEST_F(Cursor, DistanceAndAngleReadOut) {
  ConRegistratore con;
  con.reg.w = 640;
  con.reg.h = 480;
  SWINDO(0, 1, 0, 1);
  VWINDO(0, 640, 0, GH);
  start_pointer(30, GH - 40);
  keys().ext("Esc");
  float x = 0, y = 0;
  char ch = 0;
  VCURSR3(4, "", x, y, ch);
  // Row 30 from column 2: five pieces, each in its colour.
  std::vector<Scritta> lette;
  for (const Scritta& s : con.reg.scritte)
    if (s.riga == 30) lette.push_back(s);
  ASSERT_EQ(lette.size(), 5u);
  const std::pair<std::string, int> attesi[] = {{"x:     30.00", 1},
                                                {" y:     40.00", 2},
                                                {" dx:     30.00", 1},
                                                {" dy:     40.00", 2},
                                                {" d:     50.00 @:  53.13", 7}};
  int col = 2;
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lette[i].testo, attesi[i].first);
    EXPECT_EQ(lette[i].colore, attesi[i].second);
    EXPECT_EQ(lette[i].colonna, col);
    col += int(attesi[i].first.size());
  }
  // The rubber line in colour 7, drawn once and once more to remove it.
  ASSERT_EQ(con.reg.segmenti.size(), 2u);
  for (const Segmento& s : con.reg.segmenti) {
    EXPECT_EQ(s.colore, 7);
    EXPECT_DOUBLE_EQ(s.x1, 0);
    EXPECT_DOUBLE_EQ(s.y1, 0);
    EXPECT_DOUBLE_EQ(s.x2, 30);
    EXPECT_DOUBLE_EQ(s.y2, 40);
  }
  EXPECT_FALSE(con.reg.xor_on);
}

TEST_F(Cursor, ANarrowWindowLeavesOutWholePieces) {
  ConRegistratore con;
  struct Caso {
    int larghezza;
    std::size_t pezzi;
  } casi[] = {{76, 5}, {75, 4}, {53, 4}, {52, 3}, {12, 1}, {11, 0}};
  for (const Caso& c : casi) {
    con.reg.pulisci();
    WRITE_MOUSE_COORD(30, 2, c.larghezza, 30, 0, 40, 0, 6);
    EXPECT_EQ(con.reg.scritte.size(), c.pezzi) << c.larghezza;
  }
  // Other modes: the position only, with four decimals, whatever the width.
  con.reg.pulisci();
  WRITE_MOUSE_COORD(30, 2, 5, -1.5, 0, 12.25, 0, 1);
  ASSERT_EQ(con.reg.scritte.size(), 2u);
  EXPECT_EQ(con.reg.scritte[0].testo, "x:     -1.5000");
  EXPECT_EQ(con.reg.scritte[1].testo, " y:     12.2500");
}

TEST_F(Cursor, TypedEntryOfANodeOrOfCoordinates) {
  DATAB.NNODI(1) = 12;
  for (int i = 1; i <= 12; ++i) {
    DATAB.XM(i, 1) = float(10 * i);
    DATAB.YM(i, 1) = float(5 * i);
  }
  float x = 0, y = 0;
  char ch = 0;
  int nodo = -1;
  // Enter, node 3.
  keys().ext("Enter");
  answer("3");
  VCURSR2(1, "", x, y, nodo, ch);
  EXPECT_EQ(nodo, 3);
  EXPECT_EQ(x, 30.0f);
  EXPECT_EQ(y, 15.0f);
  EXPECT_EQ(ch, 13);
  ASSERT_EQ(ui().dialogs.size(), 1u);
  EXPECT_EQ(ui().dialogs[0].at_start[0].text, "Digita l'indice del Nodo\n0,1 -   12");
  EXPECT_EQ(ui().dialogs[0].at_start[1].text, "0");
  // Through VCURSR the code becomes its letter.
  keys().ext("Enter");
  answer("3");
  VCURSR(1, "", x, y, ch);
  EXPECT_EQ(ch, 'M');
  // Node 0, then the coordinates, with the picked point as the defaults.
  ui().reset();
  start_pointer(100, GH - 60);
  keys().ext("Tab");
  answer("0");
  answer("10");
  answer("20");
  VCURSR(1, "", x, y, ch);
  EXPECT_EQ(ch, 'I');
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(y, 20.0f);
  ASSERT_EQ(ui().dialogs.size(), 3u);
  EXPECT_EQ(ui().dialogs[1].at_start[0].text, "Coordinata x mm ");
  EXPECT_EQ(ui().dialogs[1].at_start[1].text, "100.0");
  EXPECT_EQ(ui().dialogs[2].at_start[1].text, "60.0");
  // A number beyond the nodes is asked again, showing it.
  ui().reset();
  keys().ext("Enter");
  answer("13");
  answer("-1");
  answer("12");
  VCURSR2(1, "", x, y, nodo, ch);
  EXPECT_EQ(nodo, 12);
  ASSERT_EQ(ui().dialogs.size(), 3u);
  EXPECT_EQ(ui().dialogs[1].at_start[1].text, "13");
  // Cancelled: back to the cursor, which a click then ends.
  ui().reset();
  keys().ext("Enter");
  ui().dialog_escape();
  keys().ext("F10");
  answer("0");
  ui().dialog_escape();
  click_at(50, 70);
  VCURSR2(1, "", x, y, nodo, ch);
  EXPECT_EQ(static_cast<unsigned char>(ch), 128);
  EXPECT_EQ(nodo, 0);
  EXPECT_EQ(x, 50.0f);
  EXPECT_EQ(y, 70.0f);
  EXPECT_EQ(ui().dialogs.size(), 3u);
}

TEST_F(Cursor, F1RedrawsAndPicksAgainOnlyInTheRedrawingForms) {
  ext("F1");
  float x = 0, y = 0;
  char ch = 0;
  VCURSR(1, "", x, y, ch);
  EXPECT_EQ(ch, ';');
  EXPECT_FALSE(OK_NODI);
  EXPECT_TRUE(RIDIS);  // left pending

  RESETFLAGS();
  ext("F1");
  keys().key('x');
  VCURSR_B(1, "", x, y, ch);
  EXPECT_EQ(ch, 'X');
  EXPECT_FALSE(OK_NODI);
  EXPECT_FALSE(RIDIS);  // carried out

  RESETFLAGS();
  int nodo = -1;
  ext("F3");
  keys().key('y');
  DAMMINODO(1, "", x, y, nodo, ch, 1);
  EXPECT_EQ(ch, 'Y');
  EXPECT_FALSE(OK_FRAME);
  EXPECT_FALSE(RIDIS);
  EXPECT_EQ(nodo, 0);
}
