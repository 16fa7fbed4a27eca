#pragma once
// The window tests: the program's real windows on an X server of the test's own, with
// no window manager and under openbox, as CTest runs them (tests/window/run-in-x). On
// any other platform, the offscreen one of a test binary run whole, they skip.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPoint>

#include <ostream>

#include "tests/qt_driver.h"

namespace x_test {

// Whether a window manager runs on the display: run-in-x names the one it started.
inline bool window_manager() { return !qEnvironmentVariableIsEmpty("VARLO_TEST_WM"); }

}  // namespace x_test

// Places and moves print as (x, y) in a failure.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

struct XWindow : ::testing::Test {
  void SetUp() override {
    qt_test::app();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display of its own (CTest)";
  }
};
