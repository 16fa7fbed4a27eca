#pragma once
// The settings store: the string values the program keeps for the next runs (the
// user's "Environment" values, such as "VARLO_ARCH" and "VARLO_BIN"). They live in
// one small file of name=value lines, "environment" in the folder "varlo" of the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). Value names are
// matched in any case, as the registry does; a value is stored up to its first NUL,
// as a registry string value holds it. Both threads may use the store.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The settings file; empty when neither $XDG_CONFIG_HOME nor $HOME is set.
std::filesystem::path settings_file();
// Tests: keep the settings in folder/varlo instead (an empty path goes back to the
// user's configuration folder).
void set_settings_folder(const std::filesystem::path& folder);

// The stored value called name; false, value unchanged, when there is none.
bool setting_get(std::string_view name, std::string& value);
// Stores the value, creating the folder and file when needed; false when the file
// cannot be written (the earlier values are then kept as they were).
bool setting_set(std::string_view name, std::string_view value);

// Keys and typed values kept for the next runs, as the registry holds them. A key is
// a path of names separated by "\\" starting at its root ("HKEY_CURRENT_USER\\..."),
// matched in any case. The key ENVIRONMENT_KEY is always there and keeps its string
// values in the file above, so that folders stored by earlier runs are still read;
// every other key and value lives in the file "registry" beside it. A value is its
// type (REG_SZ 1, REG_DWORD 4, ...) and its bytes as written.
inline constexpr std::string_view ENVIRONMENT_KEY = "HKEY_CURRENT_USER\\Environment";
struct RegValue {
  uint32_t type = 0;
  std::string bytes;
};
bool reg_key_exists(std::string_view key);
// Creates the key and the keys above it; false when the file cannot be written.
bool reg_create_key(std::string_view key);
// Removes the key with its subkeys and values; false when there is no such key.
bool reg_delete_key(std::string_view key);
// False, v unchanged, when the key or the value is missing.
bool reg_get(std::string_view key, std::string_view name, RegValue& v);
// False when the key is missing or the file cannot be written.
bool reg_set(std::string_view key, std::string_view name, const RegValue& v);
bool reg_delete_value(std::string_view key, std::string_view name);

}  // namespace platform
