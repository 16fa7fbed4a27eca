#pragma once
// The window tests: the program's real windows on an X server of the test's own, with
// no window manager and under openbox, as CTest runs them (tests/window/run-in-x). On
// any other platform they fail, saying so, unless the person asked for them to be
// skipped (VARLO_SKIP_WINDOW_TESTS=1).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPoint>

#include <ostream>

#include "tests/qt_driver.h"

namespace x_test {

// Whether a window manager runs on the display: run-in-x names the one it started.
inline bool window_manager() { return !qEnvironmentVariableIsEmpty("VARLO_TEST_WM"); }

// Called from a window test's SetUp, after the application is made: with no X display
// the test fails, or is skipped where the person asked for that; the caller's test
// then does not run.
inline void need_x_display() {
  if (QGuiApplication::platformName() == "xcb") return;
  if (qgetenv("VARLO_SKIP_WINDOW_TESTS") == "1") GTEST_SKIP() << "VARLO_SKIP_WINDOW_TESTS=1";
  FAIL() << "needs an X display of its own: run it through tests/window/run-in-x, as CTest does; "
            "VARLO_SKIP_WINDOW_TESTS=1 skips it";
}

}  // namespace x_test

// Places and moves print as (x, y) in a failure.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

struct XWindow : ::testing::Test {
  void SetUp() override {
    qt_test::app();
    x_test::need_x_display();
  }
};
