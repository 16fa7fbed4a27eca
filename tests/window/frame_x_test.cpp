// The frame window on a real X server under a window manager: its normal size after
// the maximise is undone, and the graphics window following a change of the client
// area while a prompt waits. Each test needs the xcb platform and a window manager that frames the window,
// and is skipped without them.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/keys.h"
#include "app/menu.h"
#include "tests/app/qt_frame_fixture.h"
#include "tests/window/x_fixture.h"

using namespace platform;

namespace {

struct FrameX : QtFrameTest {
  void SetUp() override {
    QtFrameTest::SetUp();
    x_test::need_x_display();
  }
  // Runs f in a program thread while this (the window) thread handles events and
  // calls each, once, between the steps; a program still waiting 5 s after the last
  // step gets a key.
  static void program(const std::function<void()>& f, const std::function<void()>& meanwhile = {}) {
    std::atomic<bool> done{false};
    std::thread t([&] {
      f();
      done = true;
    });
    if (meanwhile) meanwhile();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      if (std::chrono::steady_clock::now() > deadline && !PEEK.TASTO_PENDENTE) CHPRES('Q');
    }
    t.join();
    QTest::qWait(50);
  }
  // The frame shown maximised and the graphics set up; false without a window manager.
  bool started_managed() {
    program([] { INITT(0); });
    return frame_->frameGeometry() != frame_->geometry();
  }
  // The maximise undone, as by a double click on the caption, and the frame settled.
  void unmaximise() {
    frame_->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame_->isMaximized(); }, 2000));
    QTest::qWait(1200);
  }
};

// Un-maximised, the frame (its window manager's frame with the caption included) lies
// whole in the screen's free area, not at the free area's size with its caption above it.
TEST_F(FrameX, TheFrameUnMaximisedLiesWholeInTheScreensFreeArea) {
  if (!started_managed()) GTEST_SKIP() << "no window manager";
  ASSERT_TRUE(frame_->isMaximized());
  unmaximise();
  const QRect free = frame_->screen()->availableGeometry();
  EXPECT_FALSE(frame_->isMaximized());
  EXPECT_TRUE(free.contains(frame_->frameGeometry())) << "free area " << free.x() << "," << free.y() << " "
                                                       << free.width() << "x" << free.height() << ", frame "
                                                       << frame_->frameGeometry().x() << ","
                                                       << frame_->frameGeometry().y() << " "
                                                       << frame_->frameGeometry().width() << "x"
                                                       << frame_->frameGeometry().height();
}

// A resize of the frame is no answer to the waiting prompt: the graphics window is sized
// again from the new client area (30 pixels less each way) and drawn anew at once, the
// old picture gone, while the prompt goes on waiting; the person's key answers it.
TEST_F(FrameX, AResizedFrameIsDrawnAnewAndThePromptGoesOnWaiting) {
  if (!started_managed()) GTEST_SKIP() << "no window manager";
  unmaximise();
  std::atomic<bool> pronto{false};
  char letto = 0;
  bool ridisegno = true;
  int16_t ew = 0, eh = 0, eg = 0;
  bool ancora_in_attesa = false;
  program(
      [&] {
        // The old picture: the whole graphics window in colour 4.
        Surface& s = surface(UNIT_MAIN);
        s.set_color(4);
        s.rectangle(true, 0, 0, s.width() - 1, s.height() - 1);
        pronto = true;
        PROMPT(" G > ", letto);
        ridisegno = GET_RIDIS();
        READWINDOWSIZE(ew, eh, eg);
      },
      [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return pronto.load(); }, 2000));
        frame_->resize(frame_->width() - 300, frame_->height() - 200);
        EXPECT_TRUE(QTest::qWaitFor([&] { return surface(UNIT_MAIN).width() == frame_->drawing_area()->width() - 30; },
                                    2000));
        QTest::qWait(300);
        ancora_in_attesa = MENUBOX.SALVATO;  // the box is still up: no answer yet
        CHPRES('K');
      });
  const QSize area = frame_->drawing_area()->size();
  Surface& s = surface(UNIT_MAIN);
  EXPECT_TRUE(ancora_in_attesa);
  EXPECT_EQ(letto, 'K');
  EXPECT_FALSE(ridisegno);
  EXPECT_EQ(s.width(), area.width() - 30);
  EXPECT_EQ(s.height(), area.height() - 30);
  EXPECT_EQ(ew, area.width() - 31);
  EXPECT_EQ(eh, area.height() - 31);
  // Below the prompt's box, where nothing has drawn since: the background again.
  EXPECT_NE(s.get_pixel(s.width() / 2, s.height() - 2), 4);
}

}  // namespace
