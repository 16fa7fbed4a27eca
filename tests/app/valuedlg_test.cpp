// Value dialog 174: the checks of the edit field, RESET, OK and cancel, the layout
// that fits the prompt, and the text form, through the scripted user and through the
// Qt dialogs under the offscreen platform.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <memory>
#include <string>

#include "app/scratch.h"
#include "app/valuedlg.h"
#include "platform/dialog.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"
#include "platform/script/script_file.h"
#include "platform/script/script_ui.h"
#include "tests/qt_driver.h"

using namespace std::string_literals;
using platform::Control;
using platform::IDOK;
using platform::script_ui;

namespace {

// Runs a test against the scripted user. Answers are queued first, the ASK call then plays them on
// the dialog it opens, and the recorded controls are read back afterwards. The scripted user is
// shared by the whole process, so it is reset on both sides of a test to keep leftover answers and
// records out of the next one.
struct ValueDialog : ::testing::Test {
  void SetUp() override {
    platform::set_ui(nullptr);
    script_ui().reset();
  }
  void TearDown() override { script_ui().reset(); }
  // The control with that id as the dialog left it.
  static const Control& at_end(int id) {
    // Needs at least one recorded dialog, since back() has no meaning on an empty list. The
    // reference points into the scripted user's own record, so it has to be read before the next
    // reset().
    for (const Control& c : script_ui().dialogs.back().at_end)
      if (c.id == id) return c;
    throw std::runtime_error("no control " + std::to_string(id));
  }
  // The control as the dialog opened, before the queued answers touched it: with 17 as start value
  // and "12.5" queued, the edit field still reads "17" here.
  static const Control& at_start(int id) {
    for (const Control& c : script_ui().dialogs.back().at_start)
      if (c.id == id) return c;
    throw std::runtime_error("no control " + std::to_string(id));
  }
};

}  // namespace

TEST_F(ValueDialog, TheFieldIsCheckedAtEveryChange) {
  // kind, typed text, message shown, OK enabled, value after OK (when enabled).
  struct Caso {
    bool intero;
    std::string testo, messaggio;
    bool ok;
    // Compared only when OK is enabled; otherwise the variable must still hold the 7 it started
    // with.
    double valore;
  } casi[] = {
      {true, "12.5", "IMMETTERE UN NUMERO INTERO", false, 0},
      {true, "", "IMMETTERE UN NUMERO INTERO", false, 0},
      {true, "1e3", "IMMETTERE UN NUMERO INTERO", false, 0},
      {true, "  -42 ", " ", true, -42},
      {false, "1.5e3", " ", true, 1500},
      {false, "-.25", " ", true, -0.25},
      {false, "2,5", " ", true, 2},  // a comma separates values, as in every free-form read
      {false, "abc", "IMMETTERE UN NUMERO", false, 0},
      {false, "   ", "IMMETTERE UN NUMERO", false, 0},
      {false, "1e99", "IMMETTERE UN NUMERO", false, 0},  // beyond a 4-byte real
  };
  for (const Caso& c : casi) {
    // Also drops the escape that the previous case left unused when its OK was accepted.
    script_ui().reset();
    script_ui().dialog_set_text(ID_VALORE, c.testo);
    script_ui().dialog_press(IDOK);
    // The way out when OK is disabled: the press is refused, the dialog stays open and this escape
    // ends it as a cancel. With "12.5" for an integer the result is one refused press and
    // annullato true; with "  -42 " OK closes the dialog first.
    script_ui().dialog_escape();
    bool annullato = false;
    // 7 is not the expected value of any case, so a variable left alone can be told from one that
    // was written.
    float r = 7;
    int i = 7;
    if (c.intero) ASKINT(0, 0, "Valore", "", i, 0, annullato);
    else ASKREAL(0, 0, "Valore", "", r, 0, 0, annullato);
    // Stops here if no dialog was recorded, because at_end reads the last one.
    ASSERT_EQ(script_ui().dialogs.size(), 1u) << c.testo;
    // No error is shown as a single blank, not as an empty text.
    EXPECT_EQ(at_end(ID_ERRORE).text, c.messaggio) << c.testo;
    EXPECT_EQ(at_end(IDOK).enabled, c.ok) << c.testo;
    EXPECT_EQ(annullato, !c.ok) << c.testo;
    double v = c.intero ? double(i) : double(r);
    EXPECT_DOUBLE_EQ(v, c.ok ? c.valore : 7.0) << c.testo;
    // A disabled OK cannot be pressed.
    EXPECT_EQ(script_ui().dialogs.back().refused.size(), c.ok ? 0u : 1u) << c.testo;
  }
}

// "12.5" is refused for an integer and disables OK. RESET writes "17" back, which clears the
// message and enables OK again, so the press that follows is accepted and the refused list stays
// empty.
TEST_F(ValueDialog, ResetPutsTheStartValueBackAndEnablesOk) {
  script_ui().dialog_set_text(ID_VALORE, "12.5");
  script_ui().dialog_press(ID_RESET);
  script_ui().dialog_press(IDOK);
  int v = 17;
  // Starts as true so that the false expected below has to come from the call.
  bool annullato = true;
  ASKINT(0, 0, "Numero di passi", "", v, 0, annullato);
  EXPECT_FALSE(annullato);
  EXPECT_EQ(v, 17);
  EXPECT_EQ(at_start(ID_VALORE).text, "17");
  EXPECT_EQ(at_end(ID_VALORE).text, "17");
  EXPECT_EQ(at_end(ID_ERRORE).text, " ");
  EXPECT_TRUE(at_end(IDOK).enabled);
  EXPECT_TRUE(script_ui().dialogs.back().refused.empty());
}

TEST_F(ValueDialog, CancelLeavesTheValueUnchanged) {
  script_ui().dialog_set_text(ID_VALORE, "99");
  script_ui().dialog_press(platform::IDCANCEL);
  float v = 2.5f;
  bool annullato = false;
  ASKREAL(0, 0, "Lunghezza", "mm", v, 0, 0, annullato);
  EXPECT_TRUE(annullato);
  EXPECT_EQ(v, 2.5f);
  // Escape is a cancel too.
  script_ui().dialog_escape();
  // Back to false, because the first cancel left it true and would hide a second call that did not
  // set it.
  annullato = false;
  ASKREAL(0, 0, "Lunghezza", "mm", v, 0, 0, annullato);
  EXPECT_TRUE(annullato);
  EXPECT_EQ(v, 2.5f);
}

// The start value goes from float to text and back, and the comparison is exact, so the text must
// carry enough digits to give the same float again. The literal 16777217.0f is itself stored as
// 16777216, as a float has no odd integers above 2^24.
TEST_F(ValueDialog, TheStartValueReadsBackUnchanged) {
  for (float x : {0.1f, -1234.567f, 3.0e-7f, 1.0e9f, 16777217.0f, 0.0f}) {
    script_ui().reset();
    float v = x;
    bool annullato = true;
    ASKREAL(0, 0, "X", "", v, 0, 0, annullato);  // the scripted user just presses OK
    EXPECT_FALSE(annullato);
    EXPECT_EQ(v, x) << at_start(ID_VALORE).text;
    // The text holds a decimal point even for whole values such as 0 and 1.0e9.
    EXPECT_NE(at_start(ID_VALORE).text.find('.'), std::string::npos) << at_start(ID_VALORE).text;
  }
}

// The expected numbers follow from 11 pixels a character and 16 a line. A longest line of 60 needs
// 660, and 665 with the margin; the growth over 464 is 201, and half of it, 100 in whole pixels,
// moves the edit field from x 32 to 132. A trailing line feed counts as one more line, so that
// prompt is 32 high and the field goes down by 16.
TEST_F(ValueDialog, TheDialogGrowsToThePrompt) {
  // 232 x 88 dialog units in Courier 8: a client area of 464 x 143 under a caption
  // bar of 22; the prompt field 394 x 13; the edit field at 32, 39.
  struct Caso {
    std::string prompt;
    int larghezza, alto_prompt, largo_prompt, x_campo, y_campo;
  } casi[] = {
      // Two line feeds, longest line 40: 440 needed, the dialog keeps its 464.
      {std::string(40, 'a') + "\n" + std::string(12, 'b') + "\n" + "c\0"s, 464, 48, 440, 32, 39 + 32},
      // Short one-line prompt: 330 needed, nothing grows.
      {"Valore\0"s, 464, 16, 394, 32, 39},
      // Longest line 60: 665 wide, the controls move right by half the growth.
      {std::string(60, 'x') + "\n\0"s, 665, 32, 660, 32 + 100, 39 + 16},
  };
  for (const Caso& c : casi) {
    script_ui().reset();
    float v = 1;
    bool annullato = false;
    ASKREAL(0, 0, c.prompt, "\0"s, v, 0, 0, annullato);
    const auto& d = script_ui().dialogs.back();
    EXPECT_EQ(d.id, 174);
    EXPECT_EQ(d.window_at_start.w, c.larghezza);
    // Relies on the prompt being the first control of the dialog; the id check below guards that.
    const Control& p = d.at_start[0];
    EXPECT_EQ(p.id, ID_PROMPT);
    // The prompt keeps its corner at 30, 25 even when the dialog widens and the edit field moves
    // right.
    EXPECT_EQ(p.rect, (platform::Rect{30, 25, c.largo_prompt, c.alto_prompt}));
    EXPECT_EQ(at_start(ID_VALORE).rect.x, c.x_campo);
    EXPECT_EQ(at_start(ID_VALORE).rect.y, c.y_campo);
    // The text shown ends before the first NUL, while line feeds ahead of it stay, a trailing one
    // included.
    EXPECT_EQ(p.text, c.prompt.substr(0, c.prompt.find('\0')));
  }
}

// One blank separates prompt and unit, however many the prompt ends with: two after "Passo
// d'analisi" become one, and none after "(verde)" becomes one. A NUL closing the prompt gives that
// blank, and a NUL closing "mm" shows as a blank at the end. A unit that begins with a NUL counts
// as no unit, so "Angolo" stands alone.
TEST_F(ValueDialog, ThePromptShowsItsUnit) {
  struct Caso {
    std::string prompt, unita, mostrato;
  } casi[] = {
      {"Coordinata x\0"s, "mm\0"s, "Coordinata x mm "},
      {"Lunghezza ", "mm", "Lunghezza mm"},
      {"Passo d'analisi  ", "sec", "Passo d'analisi sec"},
      {"VELOCITA'MOVENTE (verde)", "rad/s", "VELOCITA'MOVENTE (verde) rad/s"},
      {"Angolo\0"s, "\0gradi"s, "Angolo"},
  };
  for (const Caso& c : casi) {
    script_ui().reset();
    float v = 0;
    bool annullato = false;
    ASKREAL(0, 0, c.prompt, c.unita, v, 0, 0, annullato);
    EXPECT_EQ(at_start(ID_PROMPT).text, c.mostrato);
    // MENU_STRING holds the same text without its trailing blanks: "Coordinata x mm " on the
    // dialog is "Coordinata x mm" here.
    EXPECT_EQ(MENU_STRING.str(), c.mostrato.substr(0, c.mostrato.find_last_not_of(' ') + 1));
  }
}

TEST_F(ValueDialog, TextAnswersReplaceOnlyTheirPart) {
  // 20 characters, 8 of which may change; the last becomes a NUL.
  std::string testo = "nome-originale-xyz12";
  script_ui().dialog_set_text(ID_VALORE, "ABCDEFGHIJKLMNOP");
  script_ui().dialog_press(IDOK);
  // Of the 16 letters typed, the limit of 8 lets "ABCDEFGH" through. Positions 8 to 18 keep
  // "ginale-xyz1", and the final '2' gives way to the NUL.
  ASKSTR(0, 0, "Nome", testo, 8);
  EXPECT_EQ(testo.substr(0, 19), "ABCDEFGHginale-xyz1");
  EXPECT_EQ(testo[19], '\0');
  // The field opened with all 20 characters, so the NUL does not cut the text shown at the start.
  EXPECT_EQ(at_start(ID_VALORE).text, "nome-originale-xyz12");

  // Cancel puts the start text back (the last character still a NUL).
  testo = "abcdefghij";
  script_ui().reset();
  script_ui().dialog_set_text(ID_VALORE, "zzz");
  script_ui().dialog_escape();
  ASKSTR(0, 0, "Nome", testo, 10);
  EXPECT_EQ(testo, "abcdefghi\0"s);
}

TEST_F(ValueDialog, ALongTextStartsCutAndResetPutsItAllBack) {
  std::string lungo;
  for (int i = 0; i < 100; ++i) lungo += char('a' + i % 26);
  // The extra blank is the character that the closing NUL overwrites, so the 100 letters survive
  // whole. The field opens with the first 60, and RESET then brings back the full 100.
  std::string testo = lungo + " ";
  script_ui().dialog_set_text(ID_VALORE, "breve");
  script_ui().dialog_press(ID_RESET);
  script_ui().dialog_press(IDOK);
  ASKSTR(0, 0, "Commento", testo, 101);
  EXPECT_EQ(at_start(ID_VALORE).text, lungo.substr(0, 60));
  EXPECT_EQ(at_end(ID_VALORE).text, lungo);
  EXPECT_EQ(testo, lungo + '\0');
}

TEST_F(ValueDialog, AMissingTemplateIsReportedAndCountsAsCancel) {
  platform::set_resource_missing("dlg174.dlg", true);
  float v = 3;
  bool annullato = false;
  ASKREAL(0, 0, "X", "", v, 0, 0, annullato);
  // Restored before the checks, so that a failing ASSERT cannot leave the template missing for
  // later tests.
  platform::set_resource_missing("dlg174.dlg", false);
  EXPECT_TRUE(annullato);
  EXPECT_EQ(v, 3.0f);
  ASSERT_FALSE(script_ui().shown.empty());
  EXPECT_EQ(script_ui().shown.front().kind, "console");
  EXPECT_EQ(script_ui().shown.front().text, "Error:dialog not found");
}

// The length is that of the text before the change, and a NUL counts as non-blank: in "abc", NUL,
// two blanks, the NUL is the fourth character, so n is 4 although it then becomes a blank. Only
// the first NUL is replaced: in NUL, 'x', NUL, blank the second one stays and gives 3.
TEST(Len0, LastNonBlankAndTheFirstNulBecomesABlank) {
  struct Caso {
    std::string in, out;
    int n;
  } casi[] = {{"abc\0  "s, "abc   ", 4}, {"abc   ", "abc   ", 3}, {"   ", "   ", 0},
              {"\0x\0 "s, " x\0 "s, 3}, {"", "", 0}};
  // Taken by value because LEN_0 changes the string in place.
  for (Caso c : casi) {
    int n = -1;
    LEN_0(c.in, n);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(c.in, c.out);
  }
}

// ---- the same dialogs shown by Qt ----

namespace {

// The application object must exist before any widget is made, so it comes first in SetUp.
struct QtValueDialog : ::testing::Test {
  void SetUp() override {
    qt_test::app();
    ui_.reset(platform::create_qt_ui(nullptr));
    platform::set_ui(ui_.get());
  }
  // Unhooks the interface before ui_ is destroyed with the fixture, so the platform layer is not
  // left with a dangling pointer.
  void TearDown() override { platform::set_ui(nullptr); }
  std::unique_ptr<platform::Ui> ui_;
};

// Matches the exact label and gives null when there is none; the callers use the result directly,
// so the labels they pass must exist.
QPushButton* bottone(QWidget* w, const QString& t) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == t) return b;
  return nullptr;
}

// Recognises the message label by its text, so a prompt used with it must not be a single blank or
// begin with "IMMETTERE". The "?" matches no expected message and makes the check fail.
QString errore(QWidget* w) {
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l->text().startsWith("IMMETTERE") || l->text() == " ") return l->text();
  return "?";
}

}  // namespace

TEST_F(QtValueDialog, IntegerCheckResetAndOk) {
  int v = 17;
  bool annullato = true;
  QString dopo_12_5, dopo_reset;
  bool ok_dopo_12_5 = true, ok_dopo_reset = false;
  QString campo_dopo_reset;
  // The first function blocks inside the dialog while the second works on its window, so what the
  // window shows is copied to locals and checked after both are done.
  qt_test::drive([&] { ASKINT(0, 0, "Numero di passi", "", v, 0, annullato); },
                 [&](QWidget* w) {
                   auto* e = w->findChild<QLineEdit*>();
                   e->selectAll();
                   e->insert("12.5");
                   dopo_12_5 = errore(w);
                   ok_dopo_12_5 = bottone(w, "OK")->isEnabled();
                   bottone(w, "RESET")->click();
                   dopo_reset = errore(w);
                   ok_dopo_reset = bottone(w, "OK")->isEnabled();
                   campo_dopo_reset = e->text();
                   bottone(w, "OK")->click();
                   // If OK did not close the dialog, this does; otherwise the modal call would not
                   // return and the test would hang instead of failing.
                   if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_EQ(dopo_12_5, "IMMETTERE UN NUMERO INTERO");
  EXPECT_FALSE(ok_dopo_12_5);
  EXPECT_EQ(dopo_reset, " ");
  EXPECT_TRUE(ok_dopo_reset);
  EXPECT_EQ(campo_dopo_reset, "17");
  EXPECT_FALSE(annullato);
  EXPECT_EQ(v, 17);
}

TEST_F(QtValueDialog, RealTypedAndConfirmedOrCancelled) {
  float v = 1;
  bool annullato = true;
  qt_test::drive([&] { ASKREAL(0, 0, "Coordinata x\0"s, "mm\0"s, v, 0, 0, annullato); },
                 [&](QWidget* w) {
                   auto* e = w->findChild<QLineEdit*>();
                   e->selectAll();
                   e->insert("1.5e3");
                   bottone(w, "OK")->click();
                   if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_FALSE(annullato);
  EXPECT_EQ(v, 1500.0f);

  // The second dialog starts from the 1500 the first one stored, so cancelling after typing 7 must
  // leave 1500.
  qt_test::drive([&] { ASKREAL(0, 0, "Coordinata x\0"s, "mm\0"s, v, 0, 0, annullato); },
                 [&](QWidget* w) {
                   auto* e = w->findChild<QLineEdit*>();
                   e->selectAll();
                   e->insert("7");
                   bottone(w, "CANCEL")->click();
                   if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_TRUE(annullato);
  EXPECT_EQ(v, 1500.0f);
}

TEST_F(QtValueDialog, AThreeLinePromptGivesAWideEnoughDialog) {
  const std::string prompt = std::string(40, 'a') + "\n" + std::string(12, 'b') + "\nc\0"s;
  QSize dialogo;
  QRect campo_prompt;
  QString testo;
  float v = 0;
  bool annullato = false;
  qt_test::drive([&] { ASKREAL(0, 0, prompt, "\0"s, v, 0, 0, annullato); },
                 [&](QWidget* w) {
                   dialogo = w->size();
                   // Finds the prompt label by the start of its text, the first line being forty
                   // 'a's.
                   for (QLabel* l : w->findChildren<QLabel*>())
                     if (l->text().startsWith("aaa")) {
                       campo_prompt = l->geometry();
                       testo = l->text();
                     }
                   static_cast<QDialog*>(w)->reject();
                 });
  // Lower bounds, as it is enough that the prompt fits: 40 characters by 11 are 440, plus a margin
  // of 5, and three lines by 16 are 48.
  EXPECT_GE(dialogo.width(), 445);
  EXPECT_GE(campo_prompt.height(), 48);
  EXPECT_GE(campo_prompt.width(), 440);
  EXPECT_EQ(testo.count('\n'), 2);
  EXPECT_TRUE(annullato);
}

// The dialog opens at its template's place (a short prompt shows it there) unless it
// would run over an edge of the screen's free area: then it moves back just enough
// to be whole, and one larger than the area opens at the area's top-left corner.
TEST_F(QtValueDialog, ADialogGrownByItsPromptOpensWholeOnTheScreen) {
  // Builds n lines, each closed by a line feed, so the prompt is n line heights taller than a
  // one-line prompt.
  auto righe = [](int n, std::size_t largo) {
    std::string p;
    for (int k = 0; k < n; ++k) p += std::string(largo, char('a' + k % 26)) + "\n";
    return p + '\0';
  };
  auto aperto = [](const std::string& prompt) {
    QRect r;
    float v = 0;
    bool annullato = false;
    qt_test::drive([&] { ASKREAL(0, 0, prompt, "\0"s, v, 0, 0, annullato); },
                   [&](QWidget* w) {
                     // The frame geometry includes the caption bar and borders, which must be on
                     // the screen too.
                     r = w->frameGeometry();
                     static_cast<QDialog*>(w)->reject();
                   });
    return r;
  };
  const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
  // A short prompt shows where the template puts the dialog; the other cases are measured against
  // this place, so it has to fit to begin with.
  const QRect posto = aperto("Valore\0"s);
  ASSERT_TRUE(schermo.contains(posto)) << posto.x() << "," << posto.y();
  enum Lato { Niente, Sotto, Destra, Tutto };
  // The sizes are worked out from the screen so that the dialog just runs over the chosen edge. If
  // the area ended at 800 and the short dialog stood at 100 with a height of 165, 535 pixels would
  // be free below it: 535 / 16 + 3 gives 36 lines, which add 576 and overrun by 41.
  struct Caso {
    std::string prompt;
    Lato oltre;  // the edge the dialog would run over at its template's place
  } casi[] = {
      {righe(3, 20), Niente},
      // A line more is 16 pixels more, a character more in the longest line 11.
      {righe((schermo.bottom() + 1 - posto.top() - posto.height()) / 16 + 3, 20), Sotto},
      {righe(1, std::size_t((schermo.right() + 1 - posto.left()) / 11 + 3)), Destra},
      {righe(schermo.height() / 16 + 2, std::size_t(schermo.width() / 10)), Tutto},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.oltre);
    const QRect r = aperto(c.prompt);
    const bool largo = r.width() > schermo.width(), alto = r.height() > schermo.height();
    // Checks the case itself: the dialog must exceed the area in both directions for Tutto and not
    // for the others.
    ASSERT_EQ(largo && alto, c.oltre == Tutto) << r.width() << " x " << r.height();
    if (c.oltre == Tutto) {
      EXPECT_EQ(r.topLeft(), schermo.topLeft());
      continue;
    }
    EXPECT_TRUE(schermo.contains(r)) << r.x() << "," << r.y() << " " << r.width() << " x " << r.height();
    // QRect::right() is the last pixel inside, hence the + 1. The dialog is pulled back until its
    // edge meets the area's edge, and the other coordinate keeps the template's place.
    EXPECT_EQ(r.x(), c.oltre == Destra ? schermo.right() + 1 - r.width() : posto.x());
    EXPECT_EQ(r.y(), c.oltre == Sotto ? schermo.bottom() + 1 - r.height() : posto.y());
    // It would have run over that edge where the template put it.
    EXPECT_EQ(posto.x() + r.width() > schermo.right() + 1, c.oltre == Destra);
    EXPECT_EQ(posto.y() + r.height() > schermo.bottom() + 1, c.oltre == Sotto);
  }
}

// The first press of OK is refused because "abc" is not a number, which leaves the dialog open for
// the lines after it. Button 1355 is accepted, "1.5e3" makes the field valid again and the last OK
// stores 1500.
TEST_F(ValueDialog, AnswersFromAScriptFile) {
  std::string error;
  for (const char* l : {"dlgtext 1353 abc", "dlgpress 1", "dlgpress 1355", "dlgtext 1353 1.5e3", "dlgpress 1"})
    ASSERT_TRUE(platform::queue_script_line(l, error)) << l << ": " << error;
  // A control id that is not a number makes the line fail when it is queued, before any dialog
  // opens.
  EXPECT_FALSE(platform::queue_script_line("dlgpress uno", error));
  float v = 4;
  bool annullato = true;
  ASKREAL(0, 0, "X", "", v, 0, 0, annullato);
  EXPECT_FALSE(annullato);
  EXPECT_EQ(v, 1500.0f);
  EXPECT_EQ(script_ui().dialogs.back().refused.size(), 1u);  // OK while the field held "abc"
}
