#pragma once
// The settings store: the string values the program keeps for the next runs (the
// user's "Environment" values, such as "VARLO_ARCH" and "VARLO_BIN"). They live in
// one small file of name=value lines, "environment" in the folder "varlo" of the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). Value names are
// matched in any case, as the registry does; a value is stored up to its first NUL,
// as a registry string value holds it. Both threads may use the store.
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

}  // namespace platform
