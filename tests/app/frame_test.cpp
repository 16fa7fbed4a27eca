// Window set-up, menu bar, frame procedure and cam window, driven by the scripted user.
#include <string>
#include <vector>

#include "tests/app/ui_fixture.h"

using namespace platform;

namespace {

// The full command list of the main loop, as the main program builds it.
std::string menu_gestore() {
  // 26 rows: 21 commands and 5 rows of one blank, which the bar shows as separators. Picks count
  // both kinds, so the order here fixes the numbers used below: X is row 7 and E row 26.
  const char* righe[] = {
      "A: Archivio Dei Meccanismi",
      "S: Simula il movimento",
      "O: Output (stampa/plotta lo schema cin.)",
      "M: Modifica il Meccanismo",
      " ",
      "B: Modifica i default dell'analisi cinematica",
      "X: Modifica il passo d'analisi (obsoleto -> 'B')",
      "Y: Modifica il numero dei passi d'analisi (obsoleto)",
      "D: Digitalizza Nuovo Meccanismo",
      " ",
      "L: Assegna/Modifica le Leggi di Moto",
      "F: Fasatura Leggi di Moto",
      " ",
      "V: Diagrammi Spostamento, Velocita', Accelerazione",
      "T: Disegno Delle Traiettorie",
      "U: Angolo di Trasmissione",
      "R: Moti Relativi",
      " ",
      "C: Esegue l'analisi Cinetostatica",
      "K: Visualizza i risultati della Cinetostatica",
      "P: Masse, Baricentri, Momenti d'Inerzia",
      "Q: Introduce Forze e Coppie",
      " ",
      "@: Esce temporaneante al S.O.",
      "Z: Zoom",
      "E: End (fine lavoro)",
  };
  // The newline goes before each row but the first, so no empty row follows the last one.
  std::string t;
  for (const char* r : righe) {
    if (!t.empty()) t += '\n';
    t += r;
  }
  // The text is handed over as a fixed-length field: a NUL ends it and blanks fill it up to 1000
  // characters. The menu has to stop at the NUL, or the filling would count as one more row. The
  // resize would also cut a longer text, so the rows and the NUL must stay within 1000.
  t += '\0';
  t.resize(1000, ' ');
  return t;
}

using FrameSetUp = UiTest;

TEST_F(FrameSetUp, GraphicsWindowExtentAndFontFollowTheFrame) {
  // First row traced: 1024 x 740 less 30 each way is 994 x 710, the stored extent is one pixel
  // less, 993 x 709, and the grid is 709 / 16 = 44 rows by 993 / 8 = 124 columns, fractions
  // dropped. In the second row 801 is asked for and 800 stored, and the small font shows that the
  // stored width is the one compared with the threshold.
  struct Caso {
    int cw, ch;         // frame client area
    int w, h;           // graphics window asked for
    int ew, eh;         // stored extent
    int rows, cols;     // text grid of 8 x 16 cells
    int fh, fw;         // font
  } casi[] = {
      {1024, 740, 994, 710, 993, 709, 44, 124, 14, 8},
      {831, 600, 801, 570, 800, 569, 35, 100, 11, 6},  // 800 is not above the threshold
      {832, 600, 802, 570, 801, 569, 35, 100, 14, 8},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cw);
    // Each case is a whole new start within one test body, so the state left by the case before is
    // cleared first.
    platform::reset_runtime();
    reset_gfxstato();
    start(k.cw, k.ch);
    EXPECT_EQ(surface(UNIT_MAIN).width(), k.w);
    EXPECT_EQ(surface(UNIT_MAIN).height(), k.h);
    int16_t w, h, hg, r, c;
    READWINDOWSIZE(w, h, hg);
    READWINDOWTEXTROWCOL(r, c);
    EXPECT_EQ(w, k.ew);
    EXPECT_EQ(h, k.eh);
    EXPECT_EQ(r, k.rows);
    EXPECT_EQ(c, k.cols);
    FontSpec f = surface(UNIT_MAIN).font();
    EXPECT_EQ(f.height, k.fh);
    EXPECT_EQ(f.width, k.fw);
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(frame_title(), "VaRLO 10  v1.1");
    EXPECT_TRUE(frame_fixed());
  }
}

TEST_F(FrameSetUp, MenuBarHasTheProgramsEntries) {
  start();
  std::vector<Menu> bar = menus();
  ASSERT_EQ(bar.size(), 3u);
  EXPECT_EQ(bar[0].title, "Opzioni");
  std::vector<std::string> voci;
  for (const MenuItem& it : bar[0].items) voci.push_back(it.text);
  EXPECT_EQ(voci, (std::vector<std::string>{"Salva bitmap", "&Modifica Colori", "&Bitmap di sfondo", "&Scala Bitmap",
                                             "&Salva meccanismo in .dxf"}));
  EXPECT_EQ(bar[1].title, "Varlo Help");
  ASSERT_EQ(bar[1].items.size(), 1u);
  EXPECT_EQ(bar[1].items[0].text, "&About VaRlo...");
  EXPECT_EQ(bar[2].title, "&Imposta Dir. Archivio");
  ASSERT_EQ(bar[2].items.size(), 1u);
  EXPECT_EQ(bar[2].items[0].text, "&Modifica directory ARCH");
  EXPECT_FALSE(status_bar());
  // The About box shows the run-time's text.
  keys.pick(2, 1);
  // The About entry posts no key of its own, so a typed one is needed to end the wait in GET_CHAR,
  // during which the pick is handled.
  keys.key('x');
  char c = 0;
  GET_CHAR(c);
  ASSERT_EQ(user.shown.size(), 1u);
  EXPECT_EQ(user.shown[0].text, "VaRLO 10  v1.1\nLuglio 2012");
}

TEST_F(FrameSetUp, FullCommandMenuGivesOneItemPerCommandAndASeparatorPerBlankLine) {
  start();
  MENUCOM(std::string("Comandi Gestore") + '\0', menu_gestore());
  std::vector<Menu> bar = menus();
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_EQ(bar[3].title, "Comandi Gestore");
  ASSERT_EQ(bar[3].items.size(), 26u);
  std::string lettere, separatori;
  // Ids start at 601 and go up by one for each command only; a separator uses none. After the loop
  // id is one past the last, hence 621 from id - 1.
  int id = 601;
  for (const MenuItem& it : bar[3].items) {
    if (it.separator) {
      // The item's address less that of the first gives its index; plus one it is the row number
      // as picks count it.
      separatori += std::to_string(&it - bar[3].items.data() + 1) + ",";
      continue;
    }
    EXPECT_EQ(it.id, id++);
    lettere += it.text[0];
  }
  EXPECT_EQ(lettere, "ASOMBXYDLFVTURCKPQ@ZE");
  EXPECT_EQ(id - 1, 621);
  EXPECT_EQ(separatori, "5,10,13,18,23,");
  EXPECT_EQ(bar[3].items[0].text, "A: Archivio Dei Meccanismi");
  EXPECT_EQ(MYMENU.ULTIMO_ID, 621);
  // A second pop-up replaces the first; removing it leaves the program's three menus.
  MENUCOM("Comandi Zoom", "Z: zoom\nE: esci");
  EXPECT_EQ(menus().size(), 4u);
  EXPECT_EQ(menus()[3].title, "Comandi Zoom");
  // The ids start again at 601 for the new pop-up, so its two items end at 602.
  EXPECT_EQ(MYMENU.ULTIMO_ID, 602);
  MENUCOM_OFF();
  EXPECT_EQ(menus().size(), 3u);
  EXPECT_EQ(MYMENU.POSIZIONE, -1);
  // Removing a pop-up that is already gone must not take one of the program's own menus with it.
  MENUCOM_OFF();
  EXPECT_EQ(menus().size(), 3u);
}

TEST_F(FrameSetUp, PickOfAPopUpItemReachesTheWaitingPromptAsItsLetter) {
  start();
  MENUCOM("Comandi Gestore", menu_gestore());
  keys.pick(4, 7);   // "X: Modifica il passo ..."
  keys.pick(4, 26);  // "E: End (fine lavoro)"
  char c1 = 0, c2 = 0;
  PROMPT(" G > ", c1);
  PROMPT(" G > ", c2);
  EXPECT_EQ(c1, 'X');
  EXPECT_EQ(c2, 'E');
}

TEST_F(FrameSetUp, OnlyIdsOfTheShownPopUpPostALetter) {
  start();
  // The empty line gives a separator without an id, so the three commands are 601 to 603 and 604
  // is already outside. The letter is found past leading blanks and the & mark.
  MENUCOM("Prova", "&a: minuscola\n   B: con blank\n\nxy&z");
  struct Caso {
    intptr_t wparam;
    char posta;  // 0: nothing posted
  } casi[] = {
      {601, 'a'}, {602, 'B'}, {603, 'x'}, {0x10000 + 601, 'a'},  // only the low 16 bits count
      {600, 0},   {604, 0},   {0, 0},     {-601, 0},
      {ID_COLORI, 0}, {ID_ABOUT, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.wparam);
    // A letter left by the case before would still be pending and hide a case that posts nothing.
    RESET_KEYS();
    // The result is 1 whether or not a letter is posted, so only the key mailbox tells the cases
    // apart.
    EXPECT_EQ(subclassframe(0, WM_COMMAND, k.wparam, 0), 1);
    EXPECT_EQ(PEEK.TASTO_PENDENTE.load(), k.posta != 0);
    if (k.posta) {
      EXPECT_EQ(char(PEEK.TASTO_CODICE.load()), k.posta);
    }
  }
  // Without a pop-up nothing is a command.
  MENUCOM_OFF();
  RESET_KEYS();
  subclassframe(0, WM_COMMAND, 601, 0);
  EXPECT_FALSE(PEEK.TASTO_PENDENTE.load());
}

TEST_F(FrameSetUp, CommandLetterOfAnItem) {
  struct Caso {
    const char* testo;
    char lettera;
  } casi[] = {
      {"&a: uno", 'a'}, {"&Q", 'Q'}, {"   b: due", 'b'}, {"  &Z zoom", 'Z'},
      {"x&y", 'x'},     {"", '\0'},  {"    ", '\0'},     {"&", '\0'},
  };
  for (const Caso& k : casi) {
    // The start value is none of the expected letters, so a text without a letter must really
    // store the NUL.
    char c = '?';
    GET_FIRST_CHAR(c, k.testo);
    EXPECT_EQ(c, k.lettera) << k.testo;
  }
}

TEST_F(FrameSetUp, CloseBoxAsksWithDefaultNoAndNoKeepsRunning) {
  start();
  const std::string domanda =
      "Chiudendo l'applicazione non verranno salvati alcuni dati.\nSi consiglia di uscire da VaRLO con il "
      "comando di uscita.\nComando [E]sci del modulo [G]estore.\n\nVUOI CHIUDERE UGUALMENTE L'APPLICAZIONE ?";
  // Unanswered, the box takes its default button: No.
  keys.close_box();
  // The refused close leaves the prompt waiting; this key ends it, and comes back as a capital.
  keys.key('q');
  char c = 0;
  PROMPT(" G > ", c);
  EXPECT_EQ(c, 'Q');
  EXPECT_FALSE(exit_requested());
  ASSERT_FALSE(user.shown.empty());
  const Shown* box = nullptr;
  // No break: the last box shown is the one kept.
  for (const Shown& s : user.shown)
    if (s.kind == "box") box = &s;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, domanda);
  // The low four bits of the flags hold the button set; the default button and the icon are in
  // higher bits.
  EXPECT_EQ(box->flags & 0xF, unsigned(MB_YESNO));
  EXPECT_TRUE(box->flags & MB_DEFBUTTON2);
  EXPECT_EQ(box->answer, IDNO);
  EXPECT_EQ(menus().size(), 3u);
}

TEST_F(FrameSetUp, CloseBoxAnsweredYesEndsTheRunWithoutTheEndSteps) {
  start();
  user.box_answers.push_back(IDYES);
  keys.close_box();
  char c = 0;
  EXPECT_THROW(PROMPT(" G > ", c), ScriptEnd);
  EXPECT_TRUE(exit_requested());
  // No palette file is written (the start created it empty).
  EXPECT_EQ(std::filesystem::file_size("color.cfg"), 0u);
}

TEST_F(FrameSetUp, ProgramsOwnCloseAsksNothing) {
  start();
  EXPECT_TRUE(close_frame(1));
  EXPECT_TRUE(exit_requested());
  EXPECT_TRUE(user.shown.empty());
}

TEST_F(FrameSetUp, CamWindowOpensOnceAndSwitchesTheStoredSizes) {
  start(1024, 700);
  bool aperta = true;
  ISWINDOWCAMMEOPEN(aperta);
  EXPECT_FALSE(aperta);
  CLOSEWINDOWCAMME();  // closed: nothing happens
  OPENWINDOWCAMME();
  ISWINDOWCAMMEOPEN(aperta);
  EXPECT_TRUE(aperta);
  EXPECT_EQ(window_title(UNIT_CAM), "Sollecitazioni Meccaniche");
  EXPECT_EQ(active_window(), UNIT_CAM);
  // The product has to come before the division: 670 / 6 in whole numbers is 111, and 4 times that
  // only 444.
  EXPECT_EQ(surface(UNIT_CAM).width(), 446);  // 670 x 4 / 6 = 446.67
  EXPECT_EQ(surface(UNIT_CAM).height(), 670);
  EXPECT_EQ(surface(UNIT_CAM).font().height, 11);
  int16_t w, h, hg;
  READWINDOWSIZE(w, h, hg);
  EXPECT_EQ(w, 445);
  EXPECT_EQ(h, 669);
  // Beside the frame's right edge (1024 - 445 - 10) at the top, 100 pixels larger than
  // its extent, at the bottom of the stacking order and then maximised.
  WindowPlacement p;
  ASSERT_TRUE(window_placement(UNIT_CAM, p));
  EXPECT_EQ(p.x, 569);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.w, 545);
  EXPECT_EQ(p.h, 769);
  EXPECT_TRUE(p.bottom);
  EXPECT_TRUE(p.maximized);
  OPENWINDOWCAMME();  // open: nothing happens
  EXPECT_EQ(surface(UNIT_CAM).width(), 446);
  // 1 selects the main window and 0 the cam window, and the sizes read follow the selection. Both
  // heights are 669 here, so only the widths, 993 and 445, tell the two apart.
  SETWINDOWS(1);
  EXPECT_EQ(active_window(), UNIT_MAIN);
  READWINDOWSIZE(w, h, hg);
  EXPECT_EQ(w, 993);
  EXPECT_EQ(h, 669);
  SETWINDOWS(0);
  EXPECT_EQ(active_window(), UNIT_CAM);
  READWINDOWSIZE(w, h, hg);
  EXPECT_EQ(w, 445);
  // Closed while it is the active window, the cam window must hand that role back to the main one.
  CLOSEWINDOWCAMME();
  ISWINDOWCAMMEOPEN(aperta);
  EXPECT_FALSE(aperta);
  EXPECT_FALSE(window_open(UNIT_CAM));
  EXPECT_FALSE(window_placement(UNIT_CAM, p));
  EXPECT_EQ(active_window(), UNIT_MAIN);
}

TEST_F(FrameSetUp, OptionsItemsTwoToFourGreyedWhileAModuleWorks) {
  start();
  DISABLEMENUCOLORS();
  DISABLEMENUBITMAP();
  DISABLEMENUSCALEBITMAP();
  std::vector<bool> stato;
  std::vector<Menu> bar = menus();
  for (const MenuItem& it : bar[0].items) stato.push_back(it.enabled);
  EXPECT_EQ(stato, (std::vector<bool>{true, false, false, false, true}));
  // A pick of a greyed item does nothing: no colour dialog, no key.
  keys.pick(1, 2);
  keys.pick(1, 4);
  // If a greyed pick had posted a key, the prompt would have ended with that instead of K.
  keys.key('k');
  char c = 0;
  PROMPT(" G > ", c);
  EXPECT_EQ(c, 'K');
  EXPECT_TRUE(user.dialogs.empty());
  ENABLEMENUCOLORS();
  ENABLEMENUBITMAP();
  ENABLEMENUSCALEBITMAP();
  // bar is a copy taken while the items were greyed, so it has to be read again.
  bar = menus();
  for (const MenuItem& it : bar[0].items) EXPECT_TRUE(it.enabled) << it.text;
  // Enabled, the scaling item ends the prompt's wait with the key 163.
  keys.pick(1, 4);
  PROMPT(" G > ", c);
  // 163 does not fit a signed char and would compare as -93 without the cast.
  EXPECT_EQ(static_cast<unsigned char>(c), 163);
}

TEST_F(FrameSetUp, ScriptLinesPickMenusAndCloseTheFrame) {
  start();
  MENUCOM("Comandi", "A: uno\nB: due");
  std::string err;
  ASSERT_TRUE(queue_script_line("menu 4 2", err)) << err;
  ASSERT_TRUE(queue_script_line("close", err)) << err;
  // This answers the question that the close line before it brings up, so it has to follow in the
  // queue.
  ASSERT_TRUE(queue_script_line("box Y", err)) << err;
  // A menu line needs both the menu and the item number; with one missing it is refused and not
  // queued.
  EXPECT_FALSE(queue_script_line("menu 4", err));
  char c = 0;
  PROMPT(" G > ", c);
  EXPECT_EQ(c, 'B');
  // Caught by hand because the text of the exception is checked too, not just its type.
  try {
    PROMPT(" G > ", c);
    FAIL() << "the close went on";
  } catch (const ScriptEnd& e) {
    EXPECT_STREQ(e.what(), "window closed");
  }
}

}  // namespace
