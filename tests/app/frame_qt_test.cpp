// The window set-up through the Qt frame window (offscreen): client area, sizes, font,
// title and menu bar as Qt shows them, the close box question and a pop-up pick.
#include <QAction>
#include <QMenu>
#include <QCursor>
#include <QDialog>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/cursor.h"
#include "app/keys.h"
#include "outputs/dxf/dxf.h"
#include "platform/dialog.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/qt_window.h"
#include "tests/app/qt_frame_fixture.h"

using namespace platform;

namespace {

struct QtFrame : QtFrameTest {
  // The window system maximises the frame to a client area of w x h pixels.
  void maximized_to(int w, int h) {
    set_frame_maximizer([this, w, h] {
      QMetaObject::invokeMethod(frame_.get(), [this, w, h] { frame_->set_client_size(w, h); },
                                Qt::BlockingQueuedConnection);
    });
  }
  // Runs f in a program thread while this (the window) thread handles events. (The
  // application's quit would close the frame, which asks its question.)
  static void program(const std::function<void()>& f) {
    std::atomic<bool> done{false};
    std::thread t([&] {
      f();
      done = true;
    });
    while (!done) QApplication::processEvents(QEventLoop::AllEvents, 5);
    t.join();
    for (int i = 0; i < 10; ++i) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The frame maximised to 1024 x 740, the graphics set up, and the frame active.
  bool started() {
    maximized_to(1024, 740);
    program([] { INITT(0); });
    return QTest::qWaitForWindowActive(frame_.get());
  }
  // Another window takes the keyboard and ends, so that none of the program's has it.
  static bool none_active() {
    QWidget fuori;
    fuori.setWindowTitle("fuori");
    fuori.show();
    fuori.activateWindow();
    if (!QTest::qWaitForWindowActive(&fuori)) return false;
    fuori.hide();
    QTest::qWait(20);
    return QApplication::activeWindow() == nullptr;
  }
  // Counts the program's reads of the pointer state: a pick follows the pointer.
  static void count_pointer_reads(std::atomic<int>& reads) {
    set_input_hook([&reads](InputWait w) {
      if (w == InputWait::PointerRead) ++reads;
    });
  }
  QAction* action(int menu, int item) {
    QList<QAction*> tops = frame_->menuBar()->actions();
    if (menu >= tops.size() || !tops[menu]->menu()) return nullptr;
    QList<QAction*> items = tops[menu]->menu()->actions();
    return item < items.size() ? items[item] : nullptr;
  }
};

TEST_F(QtFrame, ClientAreaGivesTheGraphicsWindowExtentAndFont) {
  struct Caso {
    int cw, ch, w, h, ew, eh, fh;
  } casi[] = {{1024, 740, 994, 710, 993, 709, 14}, {831, 600, 801, 570, 800, 569, 11}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cw);
    frame_->setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    set_frame_fixed(false);
    maximized_to(k.cw, k.ch);
    program([] { INITT(0); });
    EXPECT_EQ(frame_->drawing_area()->width(), k.cw);
    EXPECT_EQ(frame_->drawing_area()->height(), k.ch);
    EXPECT_EQ(surface(UNIT_MAIN).width(), k.w);
    EXPECT_EQ(surface(UNIT_MAIN).height(), k.h);
    int16_t w, h, hg;
    READWINDOWSIZE(w, h, hg);
    EXPECT_EQ(w, k.ew);
    EXPECT_EQ(h, k.eh);
    EXPECT_EQ(surface(UNIT_MAIN).font().height, k.fh);
  }
  // What Qt shows: the title, the program's menus, and a frame with a window manager's
  // frame (the offscreen platform gives one) never held at one size, which would take
  // its maximise away.
  program([] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); });
  EXPECT_EQ(frame_->windowTitle().toStdString(), "VaRLO 10  v1.1");
  EXPECT_NE(frame_->minimumSize(), frame_->maximumSize());
  QList<QAction*> tops = frame_->menuBar()->actions();
  ASSERT_EQ(tops.size(), 3);
  EXPECT_EQ(tops[0]->text().toStdString(), "Opzioni");
  EXPECT_EQ(tops[2]->text().toStdString(), "&Imposta Dir. Archivio");
  ASSERT_NE(action(0, 1), nullptr);
  EXPECT_EQ(action(0, 1)->text().toStdString(), "&Modifica Colori");
}

// The menu bar and its menus are in the program's face for boxes, Liberation Sans at 11
// pixels (8 points), whatever the desktop's default font.
TEST_F(QtFrame, TheMenuBarAndItsMenusAreInTheProgramsFace) {
  program([] { INITT(0); });
  program([] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); });
  QFont face("Liberation Sans");
  face.setStyleHint(QFont::SansSerif);
  face.setPixelSize(11);
  const std::string family = QFontInfo(face).family().toStdString();
  EXPECT_EQ(QFontInfo(frame_->menuBar()->font()).family().toStdString(), family);
  EXPECT_EQ(QFontInfo(frame_->menuBar()->font()).pixelSize(), 11);
  QList<QAction*> tops = frame_->menuBar()->actions();
  ASSERT_FALSE(tops.isEmpty());
  for (QAction* top : tops) {
    ASSERT_NE(top->menu(), nullptr);
    EXPECT_EQ(QFontInfo(top->menu()->font()).family().toStdString(), family) << top->text().toStdString();
    EXPECT_EQ(QFontInfo(top->menu()->font()).pixelSize(), 11);
  }
}

// The frame is shown maximised and the graphics window is sized from the client area
// it has then. Under a window manager the frame is not given equal least and greatest
// sizes, with which a window manager takes the maximised state away; without one it
// keeps its size by them.
TEST_F(QtFrame, TheFrameShowsMaximisedAndTheGraphicsWindowTakesItsClientArea) {
  for (bool wm : {true, false}) {
    SCOPED_TRACE(wm);
    TearDown();
    SetUp();
    frame_->setWindowFlag(Qt::FramelessWindowHint, !wm);
    program([] { INITT(0); });
    EXPECT_TRUE(frame_->isMaximized());
    EXPECT_TRUE(frame_->windowHandle()->isExposed());
    const QSize area = frame_->drawing_area()->size();
    EXPECT_EQ(surface(UNIT_MAIN).width(), area.width() - 30);
    EXPECT_EQ(surface(UNIT_MAIN).height(), area.height() - 30);
    EXPECT_EQ(frame_->minimumSize() == frame_->maximumSize(), !wm);
  }
}

TEST_F(QtFrame, CloseBoxAnsweredNoKeepsTheFrame) {
  maximized_to(1024, 740);
  program([] { INITT(0); });
  std::string domanda;
  bool answered = false;
  QTimer user;
  user.setInterval(5);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || answered || !box->isVisible()) return;
    answered = true;
    domanda = box->text().toStdString();
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    box->button(QMessageBox::No)->click();
  });
  user.start();
  bool chiusa = frame_->close();  // as the close box does
  user.stop();
  EXPECT_TRUE(answered);
  EXPECT_FALSE(chiusa);
  EXPECT_TRUE(frame_->isVisible());
  EXPECT_FALSE(exit_requested());
  EXPECT_NE(domanda.find("VUOI CHIUDERE UGUALMENTE L'APPLICAZIONE ?"), std::string::npos);
}

TEST_F(QtFrame, PopUpPickPostsTheItemsLetter) {
  maximized_to(1024, 740);
  program([] {
    INITT(0);
    MENUCOM("Comandi Gestore", "A: Archivio\n \n&e: fine");
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the frame shows the new bar
  });
  QList<QAction*> tops = frame_->menuBar()->actions();
  ASSERT_EQ(tops.size(), 4);
  EXPECT_EQ(tops[3]->text().toStdString(), "Comandi Gestore");
  ASSERT_NE(action(3, 2), nullptr);
  EXPECT_TRUE(action(3, 1)->isSeparator());
  RESET_KEYS();
  action(3, 2)->trigger();
  EXPECT_TRUE(PEEK.TASTO_PENDENTE.load());
  EXPECT_EQ(char(PEEK.TASTO_CODICE.load()), 'e');
  // The DXF entry posts its own key for the waiting prompt, never a command letter.
  RESET_KEYS();
  DISABLEMENUCOLORS();
  action(0, 4)->trigger();  // save the scheme as DXF
  EXPECT_EQ(PEEK.TASTO_CODICE.load() & 0xFF, int(TASTO_DXF));
  EXPECT_TRUE(RICHIESTA_DXF.exchange(false));
  RESET_KEYS();
}

// Whenever a box or a dialog of the program ends, the main window has the keyboard
// focus again and keys reach the program, whatever the window system did meanwhile
// (here another window takes the focus while the box is up, as the screen's root
// does when a window ends without a window manager).
TEST_F(QtFrame, TheMainWindowTakesTheFocusBackAfterADialog) {
  ASSERT_TRUE(started());
  QWidget altrove;
  altrove.setWindowTitle("altrove");
  Dialog cartelle;
  ASSERT_TRUE(cartelle.init(175));
  struct Caso {
    const char* nome;
    std::function<void()> chiede;
  };
  const Caso casi[] = {
      {"box", [] { ui().message_box("Salvare?", "Varlo", MB_YESNO | MB_ICONQUESTION); }},
      {"dialog", [&] { cartelle.run(); }},
      {"file", [] {
         std::string f;
         Ui::FileRequest r;
         r.title = "Leggi";
         ui().file_dialog(r, f);
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    bool answered = false;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || answered || !w->isVisible()) return;
      answered = true;
      altrove.show();
      altrove.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&altrove));
      w->hide();  // ends its modal run
      altrove.hide();
    });
    user.start();
    program(c.chiede);
    user.stop();
    EXPECT_TRUE(answered);
    EXPECT_EQ(QApplication::activeWindow(), frame_.get());
    EXPECT_EQ(QApplication::focusWidget(), frame_->drawing_area());
  }
}

// A pick ends with a press on the drawing area and the program opens a window at once,
// so the button comes up while that window holds the pointer (a modal one blocks the
// main window, which sees no release). When the window ends, the drawing area has the
// keyboard focus and the next pick takes a typed key at once, with no pointer event.
TEST_F(QtFrame, AKeyTypedAfterAWindowOpenedByAPickIsTakenAtOnce) {
  ASSERT_TRUE(started());
  PRIMO_PICK = true;
  std::atomic<int> reads{0};
  count_pointer_reads(reads);
  Dialog tratto, scelta;
  ASSERT_TRUE(tratto.init(102));
  ASSERT_TRUE(scelta.init(102));
  std::atomic<bool> shown{false}, chiudi{false};
  auto clicca = [](QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  };
  struct Caso {
    const char* nome;
    std::function<void()> apre;         // program thread
    std::function<void(QWidget*)> chiude;  // the user ends the window
  };
  const Caso casi[] = {
      {"box", [] { ui().message_box("Fatto", "Varlo", MB_OK); },
       [&](QWidget* w) { clicca(qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)); }},
      {"segment dialog", [&] { tratto.run(); }, [&](QWidget* w) { clicca(w->findChild<QPushButton*>("1")); }},
      {"modeless", [&] {
         ui().show_modeless(scelta);
         shown = true;
         while (!chiudi) std::this_thread::sleep_for(std::chrono::milliseconds(1));
         ui().close_modeless(scelta);
       },
       [&](QWidget* w) {
         w->activateWindow();
         EXPECT_TRUE(QTest::qWaitForWindowActive(w));
         chiudi = true;
       }},
  };
  QWindow* finestra = frame_->windowHandle();
  qt::DrawingArea* area = frame_->drawing_area();
  // The bounds are for a machine under load: each wait ends as soon as its state is met.
  auto attendi = [](const std::function<bool()>& fatto, int ms) { return QTest::qWaitFor(fatto, ms); };
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QPoint dove = area->mapTo(frame_.get(), QPoint(200 + 60 * n++, 150));
    shown = chiudi = false;
    reads = 0;
    std::atomic<int> fase{0};
    char primo = 0, secondo = 0;
    std::thread t([&] {
      float x = 0, y = 0;
      VCURSR3(1, "", x, y, primo);
      fase = 1;
      c.apre();
      reads = 0;
      fase = 2;
      VCURSR3(1, "", x, y, secondo);
      fase = 3;
    });
    // The user, also from inside a modal window's own event loop: the button comes up
    // over the new window, then the user ends it.
    bool fatto = false;
    QTimer utente;
    utente.setInterval(5);
    QObject::connect(&utente, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w && shown)
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top != frame_.get() && top->isVisible()) w = top;
      if (fatto || !w || !w->isVisible()) return;
      fatto = true;
      QTest::mouseRelease(finestra, Qt::LeftButton, {}, dove);
      c.chiude(w);
    });
    EXPECT_TRUE(attendi([&] { return reads >= 2; }, 10000));  // the pick follows the pointer
    utente.start();
    QTest::mousePress(finestra, Qt::LeftButton, {}, dove);
    // The next pick runs; a key typed where the keyboard focus is ends it at once.
    EXPECT_TRUE(attendi([&] { return fase == 2 && reads >= 3; }, 10000));
    utente.stop();
    EXPECT_TRUE(fatto);
    EXPECT_EQ(QApplication::focusWidget(), area);
    QTest::keyClick(finestra, Qt::Key_H, Qt::ShiftModifier);
    const bool subito = attendi([&] { return fase == 3; }, 5000);
    // A pick still waiting for the button is let go by a pointer move, once the button
    // is up: a failure above ends here instead of hanging.
    if (!fatto) QTest::mouseRelease(finestra, Qt::LeftButton, {}, dove);
    for (int k = 0; k < 100 && fase != 3; ++k) {
      if (QWidget* w = QApplication::activeModalWidget()) w->hide();
      chiudi = true;
      QTest::mouseMove(finestra, dove + QPoint(k % 2 + 1, 0));
      QTest::keyClick(finestra, Qt::Key_Escape);
      attendi([&] { return fase == 3; }, 50);
    }
    t.join();
    EXPECT_EQ(static_cast<unsigned char>(primo), 128);  // ended by the left button
    EXPECT_TRUE(subito);
    EXPECT_EQ(secondo, 'H');
  }
  set_input_hook(nullptr);
}

// A button pressed on the drawing area and let go while a modal window blocks it is
// reported by the area's poll, later, only to let the button go: with the keys held,
// a pick would take it as a move with Shift.
TEST_F(QtFrame, AButtonLetGoOverAModalWindowIsReportedWithoutTheKeysHeldLater) {
  ASSERT_TRUE(started());
  MOUSEINIT(1);
  QWindow* finestra = frame_->windowHandle();
  qt::DrawingArea* area = frame_->drawing_area();
  const QPoint dove = area->mapTo(frame_.get(), QPoint(200, 150));
  PtrPos p;
  QTest::mousePress(finestra, Qt::LeftButton, {}, dove);
  GETPTRPOS(p);
  EXPECT_EQ(p.keystate, int(KS_LBUTTON));
  QDialog modale(frame_.get());
  modale.setWindowModality(Qt::ApplicationModal);
  modale.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&modale));
  // Shift held for the next entry while the button comes up over the modal window.
  QTest::keyPress(finestra, Qt::Key_Shift, Qt::ShiftModifier);
  QTest::mouseRelease(finestra, Qt::LeftButton, Qt::ShiftModifier, dove);
  QTest::qWait(60);  // the area's polls
  GETPTRPOS(p);
  EXPECT_EQ(p.keystate, 0);
  QTest::keyRelease(finestra, Qt::Key_Shift);
  modale.hide();
  MOUSEFINIT(1);
  RESET_KEYS();
}

// The menu bar takes the keyboard for its menus (Alt alone, Alt+Down) while no widget of
// the program has the focus, as happens without a window manager when a window of the
// program has ended; once it lets go (Escape, the menu closed), a key typed into the
// main window reaches the program again, with no click into the drawing area.
TEST_F(QtFrame, KeysReachTheProgramOnceTheMenuBarLetsGoOfTheKeyboard) {
  ASSERT_TRUE(started());
  QWindow* finestra = frame_->windowHandle();
  struct Caso {
    const char* nome;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> tasti;
  };
  const Caso casi[] = {
      {"Alt, Esc", {{Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
      {"Alt+Down, Esc, Esc",
       {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Another window had the keyboard and has ended: none of the program's has it.
    ASSERT_TRUE(none_active());
    for (const auto& [k, m] : c.tasti) {
      if (QWidget* menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, k, m);
      else
        QTest::keyClick(finestra, k, m);
      QTest::qWait(10);
    }
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(frame_->menuBar()->activeAction(), nullptr);
    RESET_KEYS();
    QTest::keyClick(finestra, Qt::Key_L);
    EXPECT_TRUE(PEEK.TASTO_PENDENTE.load());
    EXPECT_EQ(PEEK.TASTO_CODICE.load(), 'l');
    EXPECT_EQ(frame_->focusWidget(), frame_->drawing_area());
    RESET_KEYS();
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  }
}

// A pick ended by a key after a box of the program takes the pointer where it is when
// the key comes, though the pointer moved over the box, which kept its moves from the
// main window: the same point as a pick ended there by a click.
TEST_F(QtFrame, AKeyEndingAPickAfterABoxTakesThePointerWhereItIs) {
  ASSERT_TRUE(started());
  PRIMO_PICK = true;
  std::atomic<int> reads{0};
  count_pointer_reads(reads);
  QWindow* finestra = frame_->windowHandle();
  qt::DrawingArea* area = frame_->drawing_area();
  const QPoint prima = area->mapTo(frame_.get(), QPoint(150, 120));
  const QPoint dopo = area->mapTo(frame_.get(), QPoint(420, 300));
  // A pick runs in the program thread; end(x, y) ends it once it follows the pointer.
  auto pick = [&](const std::function<void()>& before, const std::function<void()>& end, float& x, float& y) {
    std::atomic<bool> fatto{false};
    std::thread t([&] {
      before();
      reads = 0;
      char c = 0;
      VCURSR3(1, "", x, y, c);
      fatto = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return reads >= 2; }, 3000));
    end();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fatto.load(); }, 3000));
    // A pick still waiting is let go by a pointer move and Escape.
    for (int k = 0; k < 100 && !fatto; ++k) {
      QTest::mouseMove(finestra, prima + QPoint(k % 2 + 1, 0));
      QTest::keyClick(finestra, Qt::Key_Escape);
      if (QTest::qWaitFor([&] { return fatto.load(); }, 50)) break;
    }
    t.join();
  };
  float cx = 0, cy = 0;
  pick([] {}, [&] { QTest::mouseClick(finestra, Qt::LeftButton, {}, dopo); }, cx, cy);
  // The pointer is at `prima`, a box comes; the user moves the pointer to `dopo` over
  // it and ends it with its button there.
  QCursor::setPos(finestra->mapToGlobal(prima));
  QTest::mouseMove(finestra, prima);
  QTimer utente;
  utente.setInterval(5);
  bool answered = false;
  QObject::connect(&utente, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || answered || !box->isVisible()) return;
    answered = true;
    QCursor::setPos(finestra->mapToGlobal(dopo));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  utente.start();
  float kx = 0, ky = 0;
  pick([] { ui().message_box("Fatto", "Varlo", MB_OK); },
       [&] { QTest::keyClick(finestra, Qt::Key_H, Qt::ShiftModifier); }, kx, ky);
  EXPECT_TRUE(answered);
  EXPECT_EQ(kx, cx);
  EXPECT_EQ(ky, cy);
  // The same for the first pick of a run, which comes a while after the box: the window
  // has reported the pointer's place by then, before the pick took the pointer's events,
  // and putting the pointer where it already is brings no move.
  QCursor::setPos(finestra->mapToGlobal(prima));
  QTest::mouseMove(finestra, prima);
  answered = false;
  float lx = 0, ly = 0;
  pick([&] {
         // The pointer state as a run starts: nothing heard of yet.
         MOUSEFINIT(1);
         CBMOUSE(0, 0, 0, 0, 0);
         PRIMO_PICK = true;
         ui().message_box("Fatto", "Varlo", MB_OK);
         std::this_thread::sleep_for(std::chrono::milliseconds(300));
       },
       [&] { QTest::keyClick(finestra, Qt::Key_H, Qt::ShiftModifier); }, lx, ly);
  utente.stop();
  EXPECT_TRUE(answered);
  EXPECT_EQ(lx, cx);
  EXPECT_EQ(ly, cy);
  set_input_hook(nullptr);
}

// An outside program's window (the diagram viewer) takes the keyboard focus while the
// program waits for it; when it ends none of the program's windows has the focus, and
// the main window's drawing area takes it back.
TEST_F(QtFrame, TheMainWindowTakesTheFocusBackAfterAnOutsideProgram) {
  ASSERT_TRUE(started());
  ASSERT_TRUE(none_active());
  program([] { ui().outside_program_ended(); });
  EXPECT_EQ(QApplication::activeWindow(), frame_.get());
  EXPECT_EQ(QApplication::focusWidget(), frame_->drawing_area());
}

}  // namespace

namespace {

// The stress window of the cam module, opened from the program thread, once the frame
// window shows it.
void apri_camme() {
  QtFrame::program([] {
    OPENWINDOWCAMME();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the frame shows it
  });
}

// The stress window goes beside the frame's right edge at the top, 100 pixels larger
// than its extent each way (its extent is 4/6 of the frame's client height less 30, by
// that height less 30, less one pixel), and opens without taking the keyboard focus.
// A window manager then maximises it; without one (nothing drawn around the frame) it
// stays where it was put, at that size.
TEST_F(QtFrame, StressWindowGoesBesideTheFrameRightEdge) {
  struct Caso {
    bool wm;
    int cw, ch, x, w, h;
  } casi[] = {{true, 1024, 740, 542, 572, 809}, {false, 1280, 999, 625, 745, 1068}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.wm);
    TearDown();
    SetUp();
    frame_->setWindowFlag(Qt::FramelessWindowHint, !k.wm);
    maximized_to(k.cw, k.ch);
    program([] { INITT(0); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    apri_camme();
    QWidget* cam = frame_->cam_area();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->isVisible());
    EXPECT_EQ(cam->windowTitle().toStdString(), "Sollecitazioni Meccaniche");
    const QRect posto(frame_->drawing_area()->mapToGlobal(QPoint(k.x, 0)), QSize(k.w, k.h));
    if (k.wm) {
      EXPECT_TRUE(cam->isMaximized());
      EXPECT_EQ(cam->normalGeometry().size(), posto.size());
    } else {
      EXPECT_FALSE(cam->isMaximized());
      EXPECT_EQ(cam->frameGeometry().topLeft(), posto.topLeft());
      EXPECT_EQ(cam->size(), posto.size());
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), frame_.get());
    EXPECT_EQ(QApplication::focusWidget(), frame_->drawing_area());
  }
}

// The focus bookkeeping while the stress window is open: the focus unit follows the
// window activated, also when a box of the program has ended after the stress window
// was the active one and the user has then gone back to the main window (as a click on
// it does under a window manager), and a click. Keys typed into either window reach the
// key mailbox throughout.
TEST_F(QtFrame, TheFocusUnitFollowsTheWindowActivatedOrClickedWhileTheStressWindowIsOpen) {
  ASSERT_TRUE(started());
  apri_camme();
  QWidget* cam = frame_->cam_area();
  ASSERT_NE(cam, nullptr);
  auto batte = [](QWindow* w, Qt::Key k) {
    RESET_KEYS();
    QTest::keyClick(w, k);
    return PEEK.TASTO_PENDENTE.load() ? int(PEEK.TASTO_CODICE.load()) : -1;
  };
  // The user goes to the stress window, a box of the program comes and is answered.
  cam->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(cam));
  EXPECT_EQ(focus_unit(), UNIT_CAM);
  EXPECT_EQ(batte(cam->windowHandle(), Qt::Key_H), 'h');
  bool answered = false;
  QTimer user;
  user.setInterval(5);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || answered || !box->isVisible()) return;
    answered = true;
    box->button(QMessageBox::Ok)->click();
  });
  user.start();
  program([] { ui().message_box("ANGOLO CAMMA", "------  Messaggio -----", MB_OK); });
  user.stop();
  EXPECT_TRUE(answered);
  // Back to the main window: Escape and M typed there reach the program.
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  EXPECT_EQ(focus_unit(), UNIT_MAIN);
  EXPECT_EQ(batte(frame_->windowHandle(), Qt::Key_Escape), 27);
  EXPECT_EQ(batte(frame_->windowHandle(), Qt::Key_M), 'm');
  // A click into the stress window is a pick there from its press on.
  QTest::mousePress(cam, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(focus_unit(), UNIT_CAM);
  QTest::mouseRelease(cam, Qt::LeftButton, {}, QPoint(20, 20));
  RESET_KEYS();
}

}  // namespace
