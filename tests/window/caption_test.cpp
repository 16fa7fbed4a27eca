// Caption bars on a real X display: the template dialogs' own bar, and the boxes and
// file dialogs, which a window manager frames and which otherwise take that bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qt_ui.h"
#include "tests/window/x_fixture.h"

using namespace platform;

namespace {

struct Captions : XWindow {
  void SetUp() override {
    XWindow::SetUp();
    if (IsSkipped()) return;
    ui_.reset(create_qt_ui(nullptr));
    set_ui(ui_.get());
  }
  void TearDown() override { set_ui(nullptr); }
  std::unique_ptr<Ui> ui_;
};

// A press on a window's point grip, the pointer then taken by d on the screen and let
// go there; the window under the pointer is where it was until it moves. True once
// the window has moved.
bool drag(QWidget* w, QPoint grip, QPoint d) {
  const QPoint before = w->pos();
  QWindow* h = w->windowHandle();
  QTest::mousePress(h, Qt::LeftButton, {}, grip);
  QTest::mouseMove(h, grip + d);
  QTest::qWait(50);
  QTest::mouseRelease(h, Qt::LeftButton, {}, grip + d - (w->pos() - before));
  return QTest::qWaitFor([&] { return w->pos() != before; }, 1000);
}

// Where a window is, then after a drag by (+40, +30) from grip and one by (-70, +15)
// from the same point of the window.
struct Drags {
  QPoint before, first, second;
};

Drags two_drags(QWidget* w, QPoint grip) {
  Drags d;
  d.before = w->pos();
  drag(w, grip, QPoint(40, 30));
  d.first = w->pos();
  drag(w, grip, QPoint(-70, 15));
  d.second = w->pos();
  return d;
}

// What the screen shows in the top rows of a window: a bar of a colour other than the
// window's own, and the columns where text of another colour is drawn on it, in the
// device pixels of the screen (more than the window's own when it is scaled).
struct ShownBar {
  bool bar = false;
  int text_left = -1, text_right = -1;
};

ShownBar shown_bar(QWidget* w) {
  const QRect g = w->geometry();
  const QImage im = w->screen()->grabWindow(0, g.x(), g.y(), g.width(), CAPTION_HEIGHT).toImage();
  ShownBar s;
  if (im.isNull()) return s;
  const int h = im.height();
  const QColor back = im.pixelColor(2, h / 2);
  s.bar = back != w->palette().color(QPalette::Window);
  if (!s.bar) return s;
  for (int x = 1; x < im.width() - h; ++x)
    for (int y = 2; y < h - 2; ++y)
      if (im.pixelColor(x, y) != back) {
        if (s.text_left < 0) s.text_left = x;
        s.text_right = x;
        break;
      }
  return s;
}

// What a box or dialog shows once it is on the screen, framed by the window manager or
// given the bar; without a window manager, where it is, then after two drags of its
// caption.
struct Seen {
  bool framed = false, own_bar = false, below_bar = true;
  ShownBar shown;
  Drags moved;
};

Seen look_at(QWidget* w) {
  Seen s;
  QWindow* h = w->windowHandle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return h->isExposed(); }, 2000));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !h->frameMargins().isNull() || w->findChild<QWidget*>("caption"); }, 2000));
  QTest::qWait(100);
  s.framed = !h->frameMargins().isNull();
  s.own_bar = w->findChild<QWidget*>("caption") != nullptr;
  s.shown = shown_bar(w);
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!c->isVisible() || c->objectName() == "caption") continue;
    if (c->geometry().top() < CAPTION_HEIGHT || !w->rect().contains(c->geometry())) s.below_bar = false;
  }
  if (!x_test::window_manager()) s.moved = two_drags(w, QPoint(40, CAPTION_HEIGHT / 2));
  return s;
}

// Under a window manager its frame, and nothing of the program's; else the bar over
// the contents with the caption in the bold face the program names for its captions,
// moved by each drag.
void expect_caption(const Seen& s, const QString& caption) {
  if (x_test::window_manager()) {
    EXPECT_TRUE(s.framed);
    EXPECT_FALSE(s.own_bar);
    return;
  }
  EXPECT_FALSE(s.framed);
  EXPECT_TRUE(s.own_bar);
  EXPECT_TRUE(s.below_bar);
  EXPECT_TRUE(s.shown.bar);
  if (s.shown.bar) {
    QFont bold("Liberation Sans");  // the face of the program's captions
    bold.setStyleHint(QFont::SansSerif);
    bold.setPixelSize(11);
    bold.setBold(true);
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_NEAR(s.shown.text_right - s.shown.text_left + 1,
                QFontMetrics(bold).horizontalAdvance(caption.trimmed()) * scale, 3 * scale);
  }
  EXPECT_EQ(s.moved.first, s.moved.before + QPoint(40, 30));
  EXPECT_EQ(s.moved.second, s.moved.before + QPoint(-30, 45));
}

}  // namespace

// A drag on a dialog's caption bar moves the dialog by the drag, the first time too:
// pressed 120 pixels in from its left edge and dragged by (+40, +30) from (300, 200),
// then by (-70, +15). (A window manager's own move, asked for at the press, took no
// part of a drag the program was handed, and moved a dialog by its own position as
// well on its first drag.)
TEST_F(Captions, ADialogMovesByTheDragOfItsCaptionBar) {
  Dialog d;
  ASSERT_TRUE(d.init(109));  // the folder settings, with a caption and a close box
  Drags moved;
  qt_test::drive([&] { d.run(); },
                 [&](QWidget* w) {
                   w->move(300, 200);
                   EXPECT_TRUE(QTest::qWaitFor([&] { return w->pos() == QPoint(300, 200); }, 1000));
                   moved = two_drags(w, QPoint(120, CAPTION_HEIGHT / 2));
                   static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_EQ(moved.before, QPoint(300, 200));
  EXPECT_EQ(moved.first, QPoint(340, 230));
  EXPECT_EQ(moved.second, QPoint(270, 245));
}

// Every box and file dialog the program shows has its caption on the screen and moves
// by a drag of it: under a window manager by the manager's frame, untouched by the
// program; with none by the caption bar of the template dialogs, which it takes over
// its contents, all of which stay in sight below the bar, with a close box that ends
// it where its frame would have one. Seen on the screen's pixels: the bar, and its
// text as wide as the caption is in the bar's bold face.
TEST_F(Captions, EveryBoxAndFileDialogShowsItsCaptionAndMovesByItsDrag) {
  struct Box {
    const char* kind;
    const char* caption;  // null: the title the window system's dialog gives itself
    bool close_box;       // a Yes/No box is ended by its buttons alone
    std::function<void(Ui&)> show;
  };
  const Box boxes[] = {
      {"help box", "- Comandi Modulo Gestore -", true,
       [](Ui& u) {
         u.message_box(" Tasti Abilitati:\nA Archivio\nH Aiuto", "- Comandi Modulo Gestore -",
                       MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
       }},
      {"error box", " ------ Errore -----", true,
       [](Ui& u) {
         u.message_box("Inserire un nome di massimo 50 caratteri", " ------ Errore -----", MB_OK | MB_ICONSTOP);
       }},
      {"yes/no question", "Messaggio Varlo", false,
       [](Ui& u) { u.message_box("Salvare il meccanismo?", "Messaggio Varlo", MB_YESNO | MB_ICONQUESTION); }},
      {"yes/no/cancel question", "Messaggio Varlo", true,
       [](Ui& u) {
         u.message_box("Salvare il meccanismo?", "Messaggio Varlo", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
       }},
      {"save file dialog", "Salva nell'archivio", true,
       [](Ui& u) {
         Ui::FileRequest r;
         r.open = false;
         r.title = "Salva nell'archivio";
         r.initial_dir = QDir::tempPath().toStdString();
         r.filters = {{"Varlo files (*.Vrl)", "*.vrl"}};
         std::string chosen;
         u.file_dialog(r, chosen);
       }},
      {"open files dialog", "Apri", true,
       [](Ui& u) {
         Ui::FileRequest r;
         r.title = "Apri";
         r.initial_dir = QDir::tempPath().toStdString();
         std::vector<std::string> chosen;
         u.file_dialog_multi(r, chosen);
       }},
      {"folder dialog", "Cartella dell'archivio", true,
       [](Ui& u) {
         std::string folder = QDir::tempPath().toStdString();
         u.browse_folder("Cartella dell'archivio", folder);
       }},
      {"colour dialog", nullptr, true,
       [](Ui& u) {
         int32_t colour = 0x0000FF;
         std::array<int32_t, 16> custom{};
         u.choose_color(colour, custom);
       }},
      {"text window", "Elenco", true, [](Ui& u) { u.show_text("Elenco", "riga 1\nriga 2\n"); }},
  };
  const bool wm = x_test::window_manager();
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.kind);
    QString caption;
    Seen seen;
    bool close_box = false, closed_by_box = false;
    qt_test::drive([&] { b.show(*ui_); },
                   [&](QWidget* w) {
                     caption = b.caption ? QString::fromUtf8(b.caption) : w->windowTitle();
                     seen = look_at(w);
                     if (!wm) {
                       close_box = w->findChild<QWidget*>("close") != nullptr;
                       if (close_box) {
                         const QPoint box(w->width() - CAPTION_HEIGHT / 2, CAPTION_HEIGHT / 2);
                         QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, box);
                         closed_by_box = QTest::qWaitFor([&] { return !w->isVisible(); }, 1000);
                       }
                     }
                     if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                   });
    expect_caption(seen, caption);
    if (wm) continue;
    EXPECT_EQ(close_box, b.close_box);
    EXPECT_EQ(closed_by_box, b.close_box);
  }
}

// The boxes a file dialog shows over itself are the same: the question before the save
// dialog replaces a file that is there, with the dialog's own caption.
TEST_F(Captions, AFileDialogsOwnBoxShowsItsCaptionAndMovesByItsDrag) {
  std::ofstream("pompa.vrl") << "0\n";  // in the test's own folder
  Ui::FileRequest r;
  r.open = false;
  r.title = "Salva nell'archivio";
  r.initial_dir = std::filesystem::current_path().string();
  r.filters = {{"Varlo files (*.Vrl)", "*.vrl"}};
  QPointer<QFileDialog> dialog;
  bool asked = false;
  Seen seen;
  qt_test::drive([&] { std::string chosen; ui_->file_dialog(r, chosen); },
                 [&](QWidget* w) {
                   if (auto* d = qobject_cast<QFileDialog*>(w)) {
                     dialog = d;
                     d->selectFile("pompa.vrl");
                     // The save asks its question in an event loop of its own.
                     QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
                     return;
                   }
                   asked = true;
                   seen = look_at(w);
                   static_cast<QDialog*>(w)->reject();  // not replaced: the dialog stays
                   QTimer::singleShot(0, qApp, [&] { if (dialog) dialog->reject(); });
                 });
  ASSERT_TRUE(asked);
  expect_caption(seen, "Salva nell'archivio");
}

namespace {

// The rows of a window's caption as the screen shows them: its frame's above the
// client area under a window manager, else the caption bar at the client's top.
QImage caption_rows(QWidget* w) {
  QWindow* h = w->windowHandle();
  const QRect f = h->frameGeometry();
  const int top = h->geometry().y() - f.y();
  const qreal s = w->screen()->devicePixelRatio();
  // A grab of part of the screen may come back black on Xvfb: the whole screen, cut.
  return w->screen()->grabWindow(0).toImage().copy(
      QRect(f.topLeft() * s, QSize(f.width(), top > 0 ? top : CAPTION_HEIGHT) * s));
}

// The caption a title bar shows, cut out of its rows: the widest run of columns that
// differ from the bar's background (its column at a quarter of the width), runs closer
// than 16 pixels taken as one; on a wide window the icon and the buttons lie apart.
QImage caption_shown(const QImage& bar) {
  const int back = bar.width() / 4;
  auto drawn = [&](int x) {
    for (int y = 2; y < bar.height() - 2; ++y)
      if (bar.pixel(x, y) != bar.pixel(back, y)) return true;
    return false;
  };
  int best_left = -1, best_right = -1, left = -1, right = -1;
  for (int x = 0; x <= bar.width(); ++x) {
    const bool d = x < bar.width() && drawn(x);
    if (d && left >= 0 && x - right <= 16) {
      right = x;
    } else if (d || x == bar.width()) {
      if (left >= 0 && right - left > best_right - best_left) best_left = left, best_right = right;
      left = right = x;
    }
  }
  return best_left < 0 ? QImage() : bar.copy(best_left, 0, best_right - best_left + 1, bar.height());
}

// The caption rows of W once they show a caption and two grabs 100 ms apart agree: a
// window manager on a loaded machine draws a new title bar late.
QImage settled_caption_rows(QWidget* w) {
  QImage last = caption_rows(w);
  static_cast<void>(QTest::qWaitFor(
      [&] {
        QTest::qWait(100);
        QImage now = caption_rows(w);
        const bool settled = now == last && !caption_shown(now).isNull();
        last = std::move(now);
        return settled;
      },
      5000));
  return last;
}

// Whether the bar shows the picture somewhere along it, pixel for pixel.
bool shows(const QImage& bar, const QImage& picture) {
  if (picture.isNull() || picture.height() != bar.height()) return false;
  for (int x = 0; x + picture.width() <= bar.width(); ++x)
    if (bar.copy(x, 0, picture.width(), bar.height()) == picture) return true;
  return false;
}

}  // namespace

// A narrow box shows its caption whole, pixel for pixel as the same box widened to 700
// pixels shows it: under a window manager in the manager's title bar, with none in the
// box's own bar. (Under openbox the 242-pixel "... Pausa" box showed
// "------  Mes...ggio -----": openbox draws its titles in DejaVu Sans, whose dashes
// and letters are wider than the boxes' face by more than a quarter.)
TEST_F(Captions, ANarrowBoxShowsItsCaptionWhole) {
  struct Box {
    const char* name;
    const char* text;
    const char* caption;
    unsigned flags;
  };
  const Box boxes[] = {
      {"pause", " ... Pausa ", "------  Messaggio -----", MB_OK | MB_ICONINFORMATION},
      {"error", "No", " ------ Errore -----", MB_OK | MB_ICONSTOP},
      {"question", "Carico una bitmap?", "Messaggio Varlo", MB_YESNO | MB_ICONQUESTION},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    QImage narrow, wide;
    int width = 0;
    // A box shown while the window manager is still starting (a loaded machine) is
    // framed late and its bar caught half drawn: shown again, up to three times.
    for (int tries = 0; tries < 3 && caption_shown(wide).isNull(); ++tries) {
      qt_test::drive([&] { ui_->message_box(b.text, b.caption, b.flags); },
                     [&](QWidget* w) {
                       QWindow* h = w->windowHandle();
                       EXPECT_TRUE(QTest::qWaitFor([&] { return h->isExposed(); }, 2000));
                       EXPECT_TRUE(QTest::qWaitFor(
                           [&] { return !h->frameMargins().isNull() || w->findChild<QWidget*>("caption"); }, 2000));
                       width = w->width();
                       narrow = settled_caption_rows(w);
                       w->setFixedSize(700, w->height());
                       EXPECT_TRUE(QTest::qWaitFor([&] { return h->frameGeometry().width() >= 700; }, 2000));
                       wide = settled_caption_rows(w);
                       static_cast<QMessageBox*>(w)->done(0);
                     });
    }
    const QImage caption = caption_shown(wide);
    ASSERT_FALSE(caption.isNull());
    EXPECT_TRUE(shows(narrow, caption)) << "the " << width << "-pixel box shows its caption cut";
  }
}

// A box that took the caption bar, with no window manager at its show, gives it up when
// a window manager starts later and frames it: the manager's caption alone, the
// contents back at the top and the window shorter by the bar. (The box showed the
// manager's caption over its own bar.) With a window manager running from the start no
// box takes the bar (EveryBoxAndFileDialogShowsItsCaptionAndMovesByItsDrag).
// Starts a window manager of its own, so it runs only on a display with none.
struct LateWindowManager : Captions {};

TEST_F(LateWindowManager, ABoxGivesUpItsCaptionBarToALateWindowManager) {
  ASSERT_FALSE(x_test::window_manager()) << "starts a window manager of its own: needs a display with none";
  const QString openbox = QStandardPaths::findExecutable("openbox");
  ASSERT_FALSE(openbox.isEmpty()) << "openbox is not installed (scripts/install-deps)";
  bool own_bar = false, framed = false, bar_gone = false;
  int before = 0, after = 0, top = -1;
  QProcess manager;
  qt_test::drive([&] { ui_->message_box("Carico una bitmap?", "Messaggio Varlo", MB_YESNO | MB_ICONQUESTION); },
                 [&](QWidget* w) {
                   QWindow* h = w->windowHandle();
                   own_bar = QTest::qWaitFor([&] { return w->findChild<QWidget*>("caption") != nullptr; }, 2000);
                   before = w->height();
                   // Its settings, cache and session files in the test's own folder.
                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                   env.insert("XDG_CONFIG_HOME", QDir::currentPath());
                   env.insert("XDG_CACHE_HOME", QDir::currentPath());
                   manager.setProcessEnvironment(env);
                   manager.start(openbox, {"--sm-disable"});
                   framed = QTest::qWaitFor([&] { return !h->frameMargins().isNull(); }, 5000);
                   bar_gone = QTest::qWaitFor([&] { return w->findChild<QWidget*>("caption") == nullptr; }, 2000);
                   QTest::qWait(100);
                   after = w->height();
                   top = w->height();
                   for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                     if (c->isVisible()) top = std::min(top, c->geometry().top());
                   static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
                 });
  manager.terminate();
  manager.waitForFinished(3000);
  ASSERT_TRUE(own_bar);
  ASSERT_TRUE(framed);
  EXPECT_TRUE(bar_gone);
  EXPECT_EQ(after, before - CAPTION_HEIGHT);
  EXPECT_LT(top, CAPTION_HEIGHT);
}
