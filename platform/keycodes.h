#pragma once
// Virtual-key codes and console scan codes (keyboard scan code set 1) of the keys
// the program tells apart, by name. The window system's own key codes are mapped
// onto these; the scripted user names keys by them.
#include <string_view>

namespace platform {

struct KeyDef {
  const char* name;
  int vkey;
  int scan;
  int ch;  // character the key types (Enter 13 ...), 0 for none
};

inline constexpr KeyDef KEY_TABLE[] = {
    {"End", 0x23, 79, 0},     {"Home", 0x24, 71, 0},     {"Left", 0x25, 75, 0},
    {"Up", 0x26, 72, 0},      {"Right", 0x27, 77, 0},    {"Down", 0x28, 80, 0},
    {"Insert", 0x2D, 82, 0},  {"Delete", 0x2E, 83, 0},   {"F1", 0x70, 59, 0},
    {"F2", 0x71, 60, 0},      {"F3", 0x72, 61, 0},       {"F4", 0x73, 62, 0},
    {"F5", 0x74, 63, 0},      {"F6", 0x75, 64, 0},       {"F7", 0x76, 65, 0},
    {"F8", 0x77, 66, 0},      {"F9", 0x78, 67, 0},       {"F10", 0x79, 68, 0},
    {"F11", 0x7A, 87, 0},     {"F12", 0x7B, 88, 0},      {"F13", 0x7C, 100, 0},
    {"F14", 0x7D, 101, 0},    {"F15", 0x7E, 102, 0},     {"F16", 0x7F, 103, 0},
    {"F17", 0x80, 104, 0},    {"F18", 0x81, 105, 0},     {"F19", 0x82, 106, 0},
    {"F20", 0x83, 107, 0},    {"F21", 0x84, 108, 0},     {"F22", 0x85, 109, 0},
    {"F23", 0x86, 110, 0},    {"F24", 0x87, 118, 0},     {"PageUp", 0x21, 73, 0},
    {"PageDown", 0x22, 81, 0}, {"Enter", 0x0D, 28, 13},  {"Esc", 0x1B, 1, 27},
    {"Tab", 0x09, 15, 9},     {"Backspace", 0x08, 14, 8}, {"Shift", 0x10, 42, 0},
    {"Ctrl", 0x11, 29, 0},    {"Alt", 0x12, 56, 0},
};

// The entry of a virtual key or of a name (any case; "Escape" for "Esc"); nullptr when none.
inline const KeyDef* key_by_vkey(int vkey) {
  for (const KeyDef& k : KEY_TABLE)
    if (k.vkey == vkey) return &k;
  return nullptr;
}

inline const KeyDef* key_by_name(std::string_view name) {
  if (name.size() == 6 && (name[0] == 'E' || name[0] == 'e') && name.substr(1) == "scape") name = "Esc";
  for (const KeyDef& k : KEY_TABLE) {
    std::string_view n = k.name;
    if (n.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < n.size() && same; ++i) {
      char a = n[i], b = name[i];
      if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = char(b - 'A' + 'a');
      same = a == b;
    }
    if (same) return &k;
  }
  return nullptr;
}

}  // namespace platform
