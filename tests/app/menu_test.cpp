// The text box of the menus and prompts, drawn on the main window and answered by the
// scripted user.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/ui_fixture.h"

using namespace platform;

namespace {

struct TextBox : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    start();  // 994 x 710, font 14 x 8: cells of 8 x 14 pixels
  }
  Surface& s() { return surface(UNIT_MAIN); }
  std::vector<uint8_t> image() {
    Surface& f = s();
    std::lock_guard<std::recursive_mutex> g(f.lock());
    int l, t, r, b;
    f.viewport(l, t, r, b);
    f.set_viewport(0, 0, f.width() - 1, f.height() - 1);
    std::vector<uint8_t> v(std::size_t(f.image_size(0, 0, f.width() - 1, f.height() - 1)));
    f.get_image(0, 0, f.width() - 1, f.height() - 1, v);
    f.set_viewport(l, t, r, b);
    return v;
  }
  int pixel(int x, int y) {
    Surface& f = s();
    int l, t, r, b;
    f.viewport(l, t, r, b);
    return f.get_pixel(x - l, y - t);
  }
};

TEST_F(TextBox, CommandBoxOfThreeLinesSpansFiveRowsAndTheLongestLinePlusTwo) {
  // A drawing window in a corner of the screen does not move or clip the box.
  SWINDO(0.5f, 0.5f, 0.0f, 0.5f);
  VWINDO(0, 10, 0, 10);
  std::vector<uint8_t> prima = image();
  char c = 0;
  MENU(0.0f, 1.0f, std::string("A: uno\nB: due righe\nC: tre") + '\0', c, 1, 7, 5, 10);
  // Five rows of 14 pixels, or, where the face's glyphs run below the cell, one row
  // below the third line's glyphs.
  int glifo = 0;
  {
    std::lock_guard<std::recursive_mutex> g(s().lock());
    glifo = s().gtext_height();
  }
  const int right = (1 + 11 + 1) * 8, bottom = std::max((1 + 3 + 1) * 14, (1 + 3) * 14 + glifo + 1);
  EXPECT_EQ(pixel(0, 0), 5);
  EXPECT_EQ(pixel(right, bottom), 5);
  EXPECT_EQ(pixel(right, 0), 5);
  EXPECT_EQ(pixel(right + 1, bottom + 1), 0);
  EXPECT_EQ(pixel(3, 3), 10);  // the margin is filled
  EXPECT_EQ(MENUBOX.X.load(), 0);
  EXPECT_EQ(MENUBOX.Y.load(), 0);
  EXPECT_TRUE(MENUBOX.SALVATO.load());
  // The caller's drawing window is kept.
  EXPECT_EQ(GFXSTATO.VLEFT, 496);
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  EXPECT_EQ(x2, 10);
  MENU_OFF();
  EXPECT_FALSE(MENUBOX.SALVATO.load());
  EXPECT_EQ(image(), prima);
}

TEST_F(TextBox, ABoxHoldsTextWiderThanItsCellsAndLeavesNothingBehind) {
  // Capitals of the bold face run wider than the 8-pixel cell: the box grows to the
  // text, and putting the screen back leaves no tail of it.
  const std::string lungo(40, 'W');
  Surface& f = s();
  int testo = 0;
  {
    std::lock_guard<std::recursive_mutex> g(f.lock());
    for (char ch : lungo) testo += f.gtext_width(std::string_view(&ch, 1));
  }
  ASSERT_GT(testo, 40 * 8);
  std::vector<uint8_t> prima = image();
  char c = 0;
  MENU(0.0f, 1.0f, lungo + '\0', c, 1, 7, 5, 10);
  const int right = 2 * 8 + testo;
  EXPECT_EQ(pixel(right, 14), 5);
  EXPECT_EQ(pixel(right - 1, 14), 10);
  MENU_OFF();
  EXPECT_EQ(image(), prima);
}

TEST_F(TextBox, ABoxHoldsItsLinesDescendersAndLeavesNothingBehind) {
  // The face's glyphs run below the 14-pixel cell: the last line's descenders stay
  // inside the box, above its bottom border, and putting the screen back clears them.
  struct Caso {
    const char* testo;
    int bordo, fondo;
  } casi[] = {
      {"Seleziona una guida ('I' nuova guida, 'D' duplica guida,'E' elimina guida)", 3, 9},
      {"Selezionare il lato", 3, 9},
      {"Puntare Asta/Nodo/Ingranaggio", 3, 9},
      {"Puntare un'Asta o il Nodo", 3, 9},
      {"Reazioni Vincolari Nodo: \n\n A : Componenti Assolute \n R : Componenti Relative all'Asta \n P : "
       "Componenti Polari ",
       5, 10},
  };
  {
    Surface& f = s();
    std::lock_guard<std::recursive_mutex> g(f.lock());
    ASSERT_GT(f.gtext_height(), 14);
  }
  std::vector<uint8_t> prima = image();
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.testo);
    char c = 0;
    MENU(0.0f, 1.0f, std::string(k.testo) + '\0', c, 1, 7, k.bordo, k.fondo);
    int bottom = 0;  // the bottom border: the last row of the border colour at the left edge
    for (int y = 0; y < 200; ++y)
      if (pixel(0, y) == k.bordo) bottom = y;
    int lowest = -1;  // the lowest row that holds text
    for (int y = 0; y <= bottom + 10; ++y)
      for (int x = 1; x < 700; ++x)
        if (pixel(x, y) == 7) lowest = y;
    EXPECT_GT(lowest, 0);
    EXPECT_LT(lowest, bottom);
    MENU_OFF();
    EXPECT_EQ(image(), prima);
  }
}

TEST_F(TextBox, BoxNearTheEdgesIsClippedToTheDrawingArea) {
  int16_t w, h, hg;
  READWINDOWSIZE(w, h, hg);
  std::string lungo(60, 'x');
  char c = 0;
  // Text cells of 8 x 16 place the box near the bottom right; its rows of 14 pixels
  // and 60 columns run past the area.
  MENU(0.96f, 0.0f, lungo + "\n2\n3\n4\n5\n6\n7\n8" + '\0', c, 1, 7, 5, 10);
  EXPECT_EQ(pixel(w, hg), 5);  // right and bottom edges on the area's limits
  EXPECT_EQ(pixel(w, hg - 5), 5);
  MENU_OFF();
}

TEST_F(TextBox, PromptReturnsTheKeyUpperCasedAndPutsTheScreenBack) {
  std::vector<uint8_t> prima = image();
  struct Caso {
    const char* tasto;  // typed character, or a named key
    bool nome;
    char atteso;
  } casi[] = {{"a", false, 'A'}, {"Z", false, 'Z'}, {"1", false, '1'}, {"F2", true, '<'}, {"Right", true, 'M'}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.tasto);
    if (k.nome)
      keys.ext(k.tasto);
    else
      keys.key(k.tasto[0]);
    bool bell = OK_BELL;
    char c = 0;
    PROMPT(" G > ", c);
    EXPECT_EQ(c, k.atteso);
    EXPECT_EQ(OK_BELL, std::string(k.tasto) == "F2" ? !bell : bell);
    EXPECT_FALSE(MENUBOX.SALVATO.load());
    EXPECT_EQ(image(), prima);
  }
  // The scripted user's record sees the prompt's text.
  EXPECT_EQ(user.shown.back().kind, "console");
  EXPECT_EQ(user.shown.back().text, " G > ");
}

TEST_F(TextBox, F1AtACommandBoxTogglesNodeNumbersAndAsksForARedraw) {
  keys.ext("F1");
  char c = 0;
  COMANDO("A: uno\nB: due", c);
  EXPECT_EQ(c, ';');
  EXPECT_FALSE(OK_NODI);
  EXPECT_TRUE(RIDIS);
}

TEST_F(TextBox, MenuOffWithoutABoxDoesNothing) {
  std::vector<uint8_t> prima = image();
  MENU_OFF();
  EXPECT_EQ(image(), prima);
  EXPECT_TRUE(s().console_lines().empty());
}

TEST_F(TextBox, DummyBoxRepaintsWithoutSavingAndKeepsTheDrawingState) {
  char c = 0;
  PROMPT2(" G > ");
  std::vector<uint8_t> con_box = image();
  INK(12);
  XORMODE();
  PROMPT2_DUMMY(" G > ");
  EXPECT_EQ(image(), con_box);
  EXPECT_EQ(s().color(), 12);
  EXPECT_EQ(s().write_mode(), WriteMode::Xor);
  SETMODE();
  MENU_OFF();
  (void)c;
}

TEST_F(TextBox, TakingLinesOutOfAMenuText) {
  std::string buffer = "\n\nAB: uno\n  &x due\n \nC";
  buffer += '\0';
  buffer.resize(40, ' ');
  std::vector<char> riga(8, '?');
  struct Passo {
    const char* riga;
    char lettera;
  } passi[] = {{"AB: uno", 'A'}, {"  &x due", 'x'}, {" ", '\0'}, {"C", 'C'}};
  for (const Passo& p : passi) {
    char c = '?';
    GET_STRINGA(buffer, riga, c);
    std::string letta(riga.data(), std::min(riga.size(), std::string(riga.data(), riga.size()).find('\0')));
    EXPECT_EQ(letta, std::string(p.riga).substr(0, 7)) << p.riga;  // a line holds 7 characters here
    EXPECT_EQ(c, p.lettera) << p.riga;
  }
  EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
