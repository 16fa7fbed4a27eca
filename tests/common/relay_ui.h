#pragma once
// A user interface that hands every request to the scripted user: a test derives from
// it and overrides only the requests it watches or answers otherwise.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_ui.h"
#include "platform/ui.h"

namespace test_common {

class RelayUi : public platform::Ui {
 public:
  int message_box(std::string_view t, std::string_view c, unsigned f) override { return s().message_box(t, c, f); }
  int run_dialog(platform::Dialog& d) override { return s().run_dialog(d); }
  void console_line(std::string_view t) override { s().console_line(t); }
  bool file_dialog(const FileRequest& r, std::string& c) override { return s().file_dialog(r, c); }
  bool file_dialog_multi(const FileRequest& r, std::vector<std::string>& c) override {
    return s().file_dialog_multi(r, c);
  }
  bool show_modeless(platform::Dialog& d) override { return s().show_modeless(d); }
  void close_modeless(platform::Dialog& d) override { s().close_modeless(d); }
  bool choose_color(int32_t& c, std::array<int32_t, 16>& k) override { return s().choose_color(c, k); }
  bool browse_folder(std::string_view t, std::string& f) override { return s().browse_folder(t, f); }
  void show_text(std::string_view c, std::string_view t) override { s().show_text(c, t); }

 private:
  static platform::ScriptUi& s() { return platform::script_ui(); }
};

}  // namespace test_common
