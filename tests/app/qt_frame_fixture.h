#pragma once
// Start state for the tests of the Qt frame window: the window tests' start state, and
// a frame window of the test's own that owns the Qt user services.
#include <memory>

#include "platform/qt/qt_ui.h"
#include "platform/qt/qt_window.h"
#include "tests/app/ui_fixture.h"

struct QtFrameTest : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    platform::set_input_hook(nullptr);
    ui_.reset(platform::create_qt_ui(nullptr));
    platform::set_ui(ui_.get());
    frame_ = std::make_unique<platform::qt::FrameWindow>();
    static_cast<platform::QtUi*>(ui_.get())->set_owner(frame_.get());
  }
  void TearDown() override {
    frame_.reset();
    platform::set_ui(nullptr);
    UiTest::TearDown();
  }
  std::unique_ptr<platform::Ui> ui_;
  std::unique_ptr<platform::qt::FrameWindow> frame_;
};
