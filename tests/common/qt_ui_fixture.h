#pragma once
// A test with the program's Qt user interface in force, on the test's one application.
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/qt_ui.h"
#include "platform/ui.h"
#include "tests/qt_driver.h"

namespace qt_test {

struct QtUiTest : ::testing::Test {
  void SetUp() override {
    app();
    ui_.reset(platform::create_qt_ui(nullptr));
    platform::set_ui(ui_.get());
  }
  void TearDown() override { platform::set_ui(nullptr); }
  std::unique_ptr<platform::Ui> ui_;
};

}  // namespace qt_test
