// Window records, the toolkit's window procedure and its callbacks, on window handles
// of the platform and once on a real Qt widget.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>

#include <vector>

#include "platform/qt/qt_ui.h"
#include "platform/ui.h"
#include "tests/qt_driver.h"
#include "wintoolkit/xdraw.h"
#include "wintoolkit/xwnd.h"

namespace {

constexpr int32_t WS_HSCROLL = 0x100000, WS_VSCROLL = 0x200000;

// A frame window whose own handling records what reaches it.
struct Frame {
  int32_t h = platform::window_register(platform::WindowKind::Frame);
  std::vector<uint32_t> own;
  Frame() {
    platform::window_set_proc(h, [this](int32_t, platform::WindowMessage& m, int64_t& r) {
      own.push_back(m.message);
      r = 77;
      return true;
    });
  }
  ~Frame() { platform::window_unregister(h); }
  int64_t send(uint32_t msg, uint64_t wp = 0, int64_t lp = 0) { return XWND_SEND(h, msg, wp, lp); }
};

}  // namespace

TEST(Xwnd, AttachTwiceKeepsTheFirstRecord) {
  Frame f;
  XWND* rec = nullptr;
  EXPECT_TRUE(XWND_ATTACH(f.h, rec));
  ASSERT_NE(rec, nullptr);
  XWND* first = rec;
  EXPECT_FALSE(XWND_ATTACH(f.h, rec));
  EXPECT_EQ(rec, first);
  XWND* other = nullptr;
  EXPECT_TRUE(XWND_ATTACH(f.h, other));  // the window has its record already
  EXPECT_EQ(other, first);
  XWND* none = nullptr;
  EXPECT_FALSE(XWND_ATTACH(12345678, none));
  // Messages reach the first record's callbacks.
  std::vector<int> ids;
  EXPECT_EQ(XWND_SETCMD(*first, 40, [&](XWND&, int32_t id, int32_t) { ids.push_back(id); }), 1);
  EXPECT_EQ(XWND_SETCMD(*first, 41, [&](XWND&, int32_t id, int32_t) {
    ids.push_back(id);
    XWND_SETRESULT(0);
  }), 1);
  EXPECT_EQ(f.send(WM_COMMAND, 40), 1);
  EXPECT_EQ(f.send(WM_COMMAND, 41), 0);
  EXPECT_EQ(f.send(WM_COMMAND, 40), 1);
  EXPECT_EQ(ids, (std::vector<int>{40, 41, 40}));
  int32_t i = 0;
  EXPECT_EQ(XWND_FINDCMD(*first, 41, i), 1);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(XWND_DETACH(rec), 1);
  EXPECT_EQ(rec, nullptr);
  f.own.clear();
  EXPECT_EQ(f.send(WM_COMMAND, 40), 77);  // the window's own handling again
}

TEST(Xwnd, WhatNoCallbackTakesGoesToTheWindowsOwnHandling) {
  Frame f;
  XWND* rec = nullptr;
  ASSERT_TRUE(XWND_ATTACH(f.h, rec));
  for (uint32_t m : {uint32_t(WM_CLOSE), uint32_t(WM_NOTIFY), uint32_t(WM_SETCURSOR), uint32_t(WM_SIZE),
                     uint32_t(WM_COMMAND), uint32_t(WM_KEYDOWN)})
    EXPECT_EQ(f.send(m), 77) << m;
  EXPECT_EQ(f.own.size(), 6u);
  // A message callback that takes its message keeps it from the window.
  int sizes = 0;
  XWND_SETSUB(*rec, WM_SIZE, [&](XWND&, XMSG& m) {
    EXPECT_EQ(m.A[0], 300);
    EXPECT_EQ(m.A[1], 200);
    ++sizes;
    return 1;
  });
  f.send(WM_SIZE, 0, (200 << 16) | 300);
  EXPECT_EQ(sizes, 1);
  EXPECT_EQ(f.own.size(), 6u);
  // The window's end reaches its own handling too; the record is released.
  f.send(WM_NCDESTROY);
  EXPECT_EQ(f.own.back(), uint32_t(WM_NCDESTROY));
  EXPECT_EQ(XWND_RECORD(f.h), nullptr);
  XWND_DETACH(rec);
}

TEST(Xwnd, ScrollRequestsAndTheWheel) {
  XWND w;
  ASSERT_EQ(XWND_CREATE(w, 0, WS_HSCROLL | WS_VSCROLL, "prova", {}, {}, {}, 20, 20), 1);
  EXPECT_EQ(XWND_SETSCROLLAREA(w, 50, 500), 1);
  int32_t pos = -1, page = 0;
  XWND_SEND(w.HWND, WM_HSCROLL, SB_LINEDOWN);
  XWND_GETSCROLL(w, 0, &pos, nullptr, nullptr, &page);
  EXPECT_EQ(pos, 0);  // a line is 50 / 100 = 0 pixels
  EXPECT_EQ(page, 20);
  XWND_SEND(w.HWND, WM_HSCROLL, SB_PAGEDOWN);
  XWND_GETSCROLL(w, 0, &pos);
  EXPECT_EQ(pos, 20);
  XWND_SEND(w.HWND, WM_HSCROLL, SB_PAGEDOWN);
  XWND_GETSCROLL(w, 0, &pos);
  EXPECT_EQ(pos, 31);  // up to the range less the page
  // Three notches towards the user in one message: one step of 500 / 50.
  XWND_SEND(w.HWND, WM_MOUSEWHEEL, uint64_t(uint16_t(int16_t(-3 * WHEEL_DELTA))) << 16);
  XWND_GETSCROLL(w, 1, &pos);
  EXPECT_EQ(pos, 10);
  XWND_SEND(w.HWND, WM_MOUSEWHEEL, uint64_t(WHEEL_DELTA) << 16);
  XWND_GETSCROLL(w, 1, &pos);
  EXPECT_EQ(pos, 0);
  XWND_SEND(w.HWND, WM_VSCROLL, SB_LINEDOWN);
  XWND_GETSCROLL(w, 1, &pos);
  EXPECT_EQ(pos, 5);
  // Fitting without positions puts both bars back to 0.
  XWND_FITSCROLL(w);
  XWND_GETSCROLL(w, 1, &pos);
  EXPECT_EQ(pos, 0);
  int32_t h = w.HWND;
  XWND_DESTROY(h);
  EXPECT_EQ(h, 0);
  EXPECT_FALSE(platform::is_window(w.HWND));
}

TEST(Xwnd, BackBufferPaintFollowsTheScrollPosition) {
  qt_test::app();
  XWND w;
  ASSERT_EQ(XWND_CREATE(w, 0, WS_HSCROLL | WS_VSCROLL, {}, XWND_BACKBUFFER, {}, {}, 20, 20), 1);
  EXPECT_EQ(w.FLAGS & XWND_BACKBUFFER, XWND_BACKBUFFER);
  int paints = 0;
  XWND_SETSUB(w, WM_PAINT, [&](XWND&, XMSG& m) {
    ++paints;
    XBRUSH black{0, 0, 0};
    XDC_FILLRECT_W(*m.DC, 0, 0, 200, 200, &black);
    XDC_SETPIXEL_W(*m.DC, 30.0f, 40.0f, XRGB(0, 200, 0));
    return 1;
  });
  EXPECT_EQ(XWND_SETSCROLLAREA(w, 200, 200, 30, 40), 1);
  EXPECT_GE(paints, 1);
  EXPECT_EQ(XDC_GETPIXEL(w.PICTURE, 0, 0), XRGB(0, 200, 0));
  EXPECT_EQ(XDC_GETPIXEL(w.PICTURE, 1, 1), 0);
  XWND_SEND(w.HWND, WM_HSCROLL, SB_LINEDOWN);  // 200 / 100 = 2 pixels
  EXPECT_EQ(XDC_GETPIXEL(w.PICTURE, 0, 0), 0);
  int32_t h = w.HWND;
  XWND_DESTROY(h);
}

TEST(Xwnd, CursorsDataAndQueries) {
  Frame f;
  XWND* rec = nullptr;
  ASSERT_TRUE(XWND_ATTACH(f.h, rec));
  EXPECT_EQ(XWND_SETCURSOR(*rec, 32649), -1);
  EXPECT_EQ(rec->CURSOR, 32512);  // an id the platform has not: the arrow
  f.own.clear();
  EXPECT_EQ(f.send(WM_SETCURSOR, 0, 1), 1);  // over the client area: the record's cursor
  EXPECT_TRUE(f.own.empty());
  int value = 5;
  EXPECT_EQ(XWND_SETDATA(f.h, &value), 1);
  void* back = nullptr;
  EXPECT_EQ(XWND_GETDATA(f.h, back), 1);
  EXPECT_EQ(back, &value);
  EXPECT_EQ(XWND_REMOVEDATA(f.h), 1);
  EXPECT_EQ(XWND_GETDATA(f.h, back), 0);
  int32_t child = platform::window_register(platform::WindowKind::Control, f.h);
  EXPECT_EQ(XWND_IS(child, -3, f.h), 1);
  EXPECT_EQ(XWND_IS(child, -4), 0);
  EXPECT_EQ(XWND_IS(f.h, -4), 1);
  platform::window_unregister(child);
  XWND_DETACH(rec);
}

TEST(Xwnd, AttachedQtWindowClosesAsBefore) {
  qt_test::app();
  QMainWindow frame;
  int picks = 0;
  QAction* a = frame.menuBar()->addAction("Voce");
  QObject::connect(a, &QAction::triggered, [&] { ++picks; });
  int32_t h = platform::window_register(platform::WindowKind::Frame);
  platform::route_window_events(&frame, h);
  frame.show();
  XWND* rec = nullptr;
  ASSERT_TRUE(XWND_ATTACH(h, rec));
  a->trigger();
  EXPECT_EQ(picks, 1);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_TRUE(frame.close());
  EXPECT_FALSE(frame.isVisible());
  // A callback that takes the close keeps the window open.
  frame.show();
  XWND_SETSUB(*rec, WM_CLOSE, [](XWND&, XMSG&) { return 1; });
  EXPECT_FALSE(frame.close());
  EXPECT_TRUE(frame.isVisible());
  XWND_DETACH(rec);
  platform::window_unregister(h);
}

TEST(Xwnd, PlacementBatchesAndStyles) {
  XWND w;
  ASSERT_EQ(XWND_CREATE(w, 0, 0x10000000, "finestra", XWND_BACKBUFFER, 10, 20, 100, 80), 1);
  int32_t x = 0, y = 0, cw = 0, ch = 0, show = -1;
  EXPECT_EQ(XWND_GETRECT(w.HWND, x, y, &cw, &ch), 1);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(cw, 100);
  // Showing inside a batch waits for its end and moves nothing; maximising is ignored there.
  EXPECT_EQ(XWND_SHOW(w.HWND, 0), 1);
  EXPECT_EQ(XWND_BEGINBATCH(), 1);
  EXPECT_EQ(XWND_BEGINBATCH(), 0);
  XWND_SHOW(w.HWND, 5);
  XWND_SHOW(w.HWND, 3);
  XWND_MOVE(w.HWND, 50, 60);
  XWND_GETPLACEMENT(w.HWND, x, y, nullptr, nullptr, &show);
  EXPECT_EQ(show, 0);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(XWND_ENDBATCH(), 1);
  EXPECT_EQ(XWND_ENDBATCH(), 0);
  XWND_GETPLACEMENT(w.HWND, x, y, nullptr, nullptr, &show);
  EXPECT_EQ(show, 1);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
  int32_t px = 55, py = 70;
  XWND_TOCLIENT(w.HWND, px, py);
  EXPECT_EQ(px, 5);
  EXPECT_EQ(py, 10);
  // A new size reaches the record: its picture follows.
  XWND_RESIZE(w.HWND, 40, 30);
  XWND_GETCLIENTSIZE(w, cw, ch);
  EXPECT_EQ(cw, 40);
  EXPECT_EQ(w.PICTURE.VIEW_WIDTH, 40);
  // The back-buffer bit of the extended style is the record's.
  EXPECT_EQ(XWND_GETSTYLE(w, 1) & XWND_BACKBUFFER, XWND_BACKBUFFER);
  XWND_SETSTYLE(w, XWND_BACKBUFFER, 1, 2);
  EXPECT_EQ(w.FLAGS & XWND_BACKBUFFER, 0);
  EXPECT_EQ(XWND_ENABLE(w.HWND, false), 1);
  EXPECT_EQ(XWND_ENABLE(w.HWND, true), 0);
  int32_t h = w.HWND;
  XWND_DESTROY(h);
}
