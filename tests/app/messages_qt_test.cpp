// Messages and questions shown as real Qt windows (offscreen), answered by a user in
// the window thread while the program thread waits.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <string>

#include "app/messages.h"
#include "platform/dialog.h"
#include "platform/qt/qt_app.h"
#include "platform/qt/qt_ui.h"
#include "tests/common/qt_ui_fixture.h"
#include "tests/qt_driver.h"

using namespace platform;

namespace {

using QtMessages = qt_test::QtUiTest;

void press_escape(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// What a message box showed.
struct Seen {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton def = QMessageBox::NoButton;
  bool topmost = false;
};

void yn(std::string_view t, char& c) { MESSAGGIOYN(t, c); }
void ny(std::string_view t, char& c) { MESSAGGIONY(t, c); }
void ask(std::string_view t, char& c) { ASKOK(0, 0, t, c); }
void ync(std::string_view t, char& c) { MESSAGGIOYNC(t, c); }
void okc(std::string_view t, char& c) { MESSAGGIOOKC(t, c); }
void msg(std::string_view t, char&) { MESSAGGIO(t); }
void err(std::string_view t, char&) { ERRORE(t); }
void help(std::string_view t, char&) { MESSAG_HELP("Guida", t); }

using SB = QMessageBox::StandardButton;

struct Case {
  const char* name;
  void (*call)(std::string_view, char&);
  const char* caption;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  SB def;
  SB press;  // NoButton: the Escape key
  char answer;
  bool topmost;
};

const Case CASES[] = {
    {"MESSAGGIO", msg, "------  Messaggio -----", QMessageBox::Information, SB::Ok, SB::Ok, SB::Ok, '-', false},
    {"ERRORE", err, " ------ Errore -----", QMessageBox::Critical, SB::Ok, SB::Ok, SB::NoButton, '-', false},
    {"MESSAG_HELP", help, "Guida", QMessageBox::Information, SB::Ok, SB::Ok, SB::Ok, '-', true},
    {"MESSAGGIOYN yes", yn, "Messaggio Varlo", QMessageBox::Question, SB::Yes | SB::No, SB::Yes, SB::Yes, 'Y', false},
    {"MESSAGGIOYN no", yn, "Messaggio Varlo", QMessageBox::Question, SB::Yes | SB::No, SB::Yes, SB::No, 'N', false},
    {"MESSAGGIONY no", ny, "Messaggio Varlo", QMessageBox::Question, SB::Yes | SB::No, SB::No, SB::No, 'N', false},
    {"ASKOK yes", ask, "Messaggio Varlo", QMessageBox::Question, SB::Yes | SB::No, SB::Yes, SB::Yes, 'Y', false},
    {"MESSAGGIOYNC yes", ync, "Messaggio Varlo", QMessageBox::Question, SB::Yes | SB::No | SB::Cancel, SB::Cancel,
     SB::Yes, 'Y', false},
    {"MESSAGGIOYNC no", ync, "Messaggio Varlo", QMessageBox::Question, SB::Yes | SB::No | SB::Cancel, SB::Cancel,
     SB::No, 'N', false},
    {"MESSAGGIOYNC escape", ync, "Messaggio Varlo", QMessageBox::Question, SB::Yes | SB::No | SB::Cancel,
     SB::Cancel, SB::NoButton, 'C', false},
    {"MESSAGGIOOKC ok", okc, "Messaggio Varlo", QMessageBox::Warning, SB::Ok | SB::Cancel, SB::Ok, SB::Ok, 'Y',
     false},
    {"MESSAGGIOOKC escape", okc, "Messaggio Varlo", QMessageBox::Warning, SB::Ok | SB::Cancel, SB::Ok,
     SB::NoButton, 'C', false},
};

}  // namespace

TEST_F(QtMessages, EveryRoutineShowsItsBoxAndGivesItsLetter) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.name);
    Seen seen;
    char cmd = '-';
    qt_test::drive([&] { c.call("Testo\nseconda riga", cmd); },
                   [&](QWidget* w) {
                     auto* box = qobject_cast<QMessageBox*>(w);
                     ASSERT_NE(box, nullptr);
                     seen.caption = box->windowTitle();
                     seen.text = box->text();
                     seen.icon = box->icon();
                     seen.buttons = box->standardButtons();
                     seen.def = box->standardButton(box->defaultButton());
                     seen.topmost = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                     if (c.press == SB::NoButton)
                       press_escape(box);
                     else
                       box->button(c.press)->click();
                   });
    EXPECT_EQ(seen.caption.toStdString(), c.caption);
    EXPECT_EQ(seen.text, "Testo\nseconda riga");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.def, c.def);
    EXPECT_EQ(seen.topmost, c.topmost);
    EXPECT_EQ(cmd, c.answer);
  }
}

namespace {

// The face the program names for its boxes: Liberation Sans at 11 pixels (8 points).
QFont box_face() {
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  return f;
}

// The message of a link's values, as V shows it: its first line is wider than half a
// screen.
const char* const VALORI =
    "\n MASSA [Kg] :     20.000 | MOMENTO DI INERZIA BARICENTRICO [Kg x m^2] :      0.002\n\n"
    " COORDINATE ASSOLUTE DEL BARICENTRO  [mm] :\n"
    "       X =     50.000    Y =    150.000\n"
    " COORDINATE RELATIVE DEL BARICENTRO  [mm]:\n"
    "    Xrel =     50.000 Yrel =     50.000\n"
    " COORDINATE POLARI DEL BARICENTRO  [mm / gradi]:\n"
    "      Ro =     70.711 teta =     45.000";

}  // namespace

// Every box shows its text in the program's face for boxes, whatever the desktop's
// default font, and breaks the text's lines only where the text breaks them: the text
// takes one line of the face for each of its own lines, each whole on the label's width,
// and the box is wider than the longest. (Qt's box wrapped the values' first line inside
// its unit, "[Kg x" / "m^2] :", in the desktop's font.)
TEST_F(QtMessages, EveryBoxShowsItsTextInTheProgramsFaceBrokenOnlyAtItsNewlines) {
  struct Box {
    const char* name;
    void (*call)(std::string_view, char&);
    const char* text;
  };
  const Box boxes[] = {
      {"values", msg, VALORI},
      {"question", yn, "Vuoi Abbandonare l'Analisi dinamica ? ( Y /N)"},
      {"error", err, "INSERIRE PARAMETRI <> 0"},
  };
  const QFontInfo face(box_face());
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    QString family;
    int label_height = 0, label_width = 0, box_width = 0;
    QFont shown;
    char cmd = '-';
    qt_test::drive([&] { b.call(b.text, cmd); },
                   [&](QWidget* w) {
                     auto* box = qobject_cast<QMessageBox*>(w);
                     ASSERT_NE(box, nullptr);
                     if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                       shown = label->font();
                       label_height = label->contentsRect().height();
                       label_width = label->contentsRect().width();
                     }
                     box_width = box->width();
                     box->done(0);
                   });
    EXPECT_EQ(QFontInfo(shown).family().toStdString(), face.family().toStdString());
    EXPECT_EQ(QFontInfo(shown).pixelSize(), 11);
    const QFontMetrics m(shown);
    const QStringList lines = QString::fromUtf8(b.text).split('\n');
    int longest = 0;
    for (const QString& line : lines) longest = std::max(longest, m.horizontalAdvance(line));
    EXPECT_LE(longest, label_width);
    EXPECT_GT(box_width, longest);
    EXPECT_LT(label_height, (int(lines.size()) + 1) * m.lineSpacing()) << label_height << " " << m.lineSpacing();
  }
}

// The text window shows its text in the program's face for it, "Courier" in Liberation
// Mono at 13 pixels (10 points), and its button in the face of the boxes, whatever the
// desktop's default fonts.
TEST_F(QtMessages, TheTextWindowIsInTheProgramsFaces) {
  QFont mono("Liberation Mono");
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPixelSize(13);
  QFont text, button;
  qt_test::drive([&] { ui_->show_text("Elenco", "riga 1\nriga 2\n"); },
                 [&](QWidget* w) {
                   if (auto* e = w->findChild<QPlainTextEdit*>()) text = e->font();
                   if (auto* b = w->findChild<QPushButton*>()) button = b->font();
                   static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_EQ(QFontInfo(text).family().toStdString(), QFontInfo(mono).family().toStdString());
  EXPECT_EQ(QFontInfo(text).pixelSize(), 13);
  EXPECT_EQ(QFontInfo(button).family().toStdString(), QFontInfo(box_face()).family().toStdString());
  EXPECT_EQ(QFontInfo(button).pixelSize(), 11);
}

// A narrow box is at least as wide as its caption needs in a window manager's title
// bar: the caption in the bold face of the boxes, a quarter more for a manager's wider
// title font, and five bar heights for its icon, its three buttons and their margins.
// (Under openbox a 190-pixel question showed "Mess... Varlo". The window tests see each
// caption whole on the screen: Captions.ANarrowBoxShowsItsCaptionWhole.)
TEST_F(QtMessages, ANarrowBoxIsAsWideAsItsCaptionNeeds) {
  struct Box {
    const char* name;
    void (*call)(std::string_view, char&);
    const char* text;
    const char* caption;
  };
  const Box boxes[] = {
      {"question", yn, "Carico una bitmap?", "Messaggio Varlo"},
      {"message", msg, "Fatto", "------  Messaggio -----"},
      {"error", err, "No", " ------ Errore -----"},
  };
  QFont bold = box_face();
  bold.setBold(true);
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    int width = 0;
    char cmd = '-';
    qt_test::drive([&] { b.call(b.text, cmd); },
                   [&](QWidget* w) {
                     width = w->width();
                     static_cast<QMessageBox*>(w)->done(0);
                   });
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(b.caption) * 5 / 4 + 5 * CAPTION_HEIGHT);
  }
}

// With Qt's Italian texts the buttons read as the questions name them, and the keys
// S, N and Escape that the texts name answer, pressed where the keyboard focus is.
TEST_F(QtMessages, ItalianButtonsAnswerTheKeysTheTextsName) {
  QTranslator* italian = install_qt_translations();
  ASSERT_NE(italian, nullptr) << "qtbase_it.qm not found";
  struct Tasto {
    const char* name;
    void (*call)(std::string_view, char&);
    Qt::Key key;
    char answer;
  };
  const Tasto cases[] = {{"YNC S", ync, Qt::Key_S, 'Y'}, {"YNC N", ync, Qt::Key_N, 'N'},
                         {"YNC Esc", ync, Qt::Key_Escape, 'C'}, {"YN S", ny, Qt::Key_S, 'Y'},
                         {"YN N", yn, Qt::Key_N, 'N'}};
  for (const Tasto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList texts;
    char cmd = '-';
    qt_test::drive([&] { c.call("Salvare?\n[S]i / [N]o / [ESC] annulla", cmd); },
                   [&](QWidget* w) {
                     auto* box = qobject_cast<QMessageBox*>(w);
                     ASSERT_NE(box, nullptr);
                     ASSERT_TRUE(QTest::qWaitForWindowActive(box));
                     for (SB b : {SB::Yes, SB::No, SB::Cancel})
                       if (QAbstractButton* p = box->button(b)) texts << p->text().remove('&');
                     QWidget* f = QApplication::focusWidget();
                     QTest::keyClick(f ? f : box, c.key);
                     // A key that answers nothing must not leave the test waiting.
                     QTimer::singleShot(2000, box, [box] { box->done(-1); });
                   });
    EXPECT_EQ(cmd, c.answer);
    EXPECT_EQ(texts.mid(0, 2), (QStringList{"Sì", "No"}));
    if (c.call == ync) {
      EXPECT_EQ(texts.value(2), "Annulla");
    }
  }
  QCoreApplication::removeTranslator(italian);
  delete italian;
}

TEST_F(QtMessages, AYesNoBoxIgnoresEscapeAndTheCloseBox) {
  char cmd = '-';
  bool still_shown = false;
  qt_test::drive([&] { MESSAGGIONY("Uscire?", cmd); },
                 [&](QWidget* w) {
                   auto* box = static_cast<QMessageBox*>(w);
                   press_escape(box);
                   box->close();
                   still_shown = box->isVisible();
                   box->button(SB::Yes)->click();
                 });
  EXPECT_TRUE(still_shown);
  EXPECT_EQ(cmd, 'Y');
}

TEST_F(QtMessages, InTheWindowThreadTheBoxRunsDirectlyAndStopsAtANul) {
  char cmd = '-';
  QString text;
  qt_test::drive([&] { MESSAGGIONY(std::string_view("Chiudere?\0resto", 15), cmd); },
                 [&](QWidget* w) {
                   auto* box = static_cast<QMessageBox*>(w);
                   text = box->text();
                   box->button(SB::No)->click();
                 },
                 false);
  EXPECT_EQ(text, "Chiudere?");
  EXPECT_EQ(cmd, 'N');
}

TEST_F(QtMessages, SubaskynShowsDialog175SizedToItsText) {
  const std::string text = std::string(50, 'x') + "\n" + std::string(20, 'y') + "\nz";
  struct Geometry {
    QSize client;
    QRect label, ok, cancel;
    QString shown;
    bool has_picture = false;
    int char_height = 0;
  } g;
  char cmd = '-';
  qt_test::drive([&] { SUBASKYN(text, cmd); },
                 [&](QWidget* w) {
                   g.client = w->findChild<QWidget*>("client")->size();
                   g.char_height = QFontMetrics(w->font()).boundingRect(QRect(0, 0, 10000, 1000), 0, "Xg").height();
                   for (QLabel* l : w->findChildren<QLabel*>()) {
                     if (!l->pixmap().isNull())
                       g.has_picture = true;
                     else
                       g.label = l->geometry(), g.shown = l->text();
                   }
                   for (QPushButton* b : w->findChildren<QPushButton*>())
                     (b->text() == "OK" ? g.ok : g.cancel) = b->geometry();
                   for (QPushButton* b : w->findChildren<QPushButton*>())
                     if (b->text() == "OK") b->click();
                 });
  EXPECT_EQ(cmd, 'Y');
  EXPECT_EQ(g.shown.toStdString(), text);
  EXPECT_TRUE(g.has_picture);
  // Heights in units of the font the dialog shows, of the height a line of its text
  // takes (Courier keeps its 8-pixel width):
  // the 70 units grow by the two lines and 16, less the text's 19 units; the buttons,
  // at 43 units below the caption, move by the lines less the text's height and 9.
  auto down = [&](int units) { return (units * g.char_height + 4) / 8; };
  EXPECT_EQ(g.client, QSize(600, down(70) + 16 * 2 - down(19) + 16));
  EXPECT_EQ(g.label, QRect(80, 25, 450, 48));
  const int top = 16 * 2 - down(19) + 22 + down(43) - 9;
  EXPECT_EQ(g.ok, QRect(76 + 113, top, 100, down(14)));
  EXPECT_EQ(g.cancel, QRect(198 + 113, top, 100, down(14)));

  cmd = '-';
  qt_test::drive([&] { SUBASKYN("Continuare?", cmd); }, [&](QWidget* w) { press_escape(w); });
  EXPECT_EQ(cmd, 'N');
}
