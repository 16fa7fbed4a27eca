#pragma once
// Registry keys and values over the settings store (platform/settings.h). A key is
// one of the predefined roots or a handle from XREG_OPENKEY: a number in this
// module's table of open keys. Every operation but XREG_OPENKEY returns a status:
// 0 success, 2 no such key or value, 6 not an open key, 80 the key exists (create
// only), 234 the value is longer than the receiving text, 5 the store could not be
// written. Names lose their trailing blanks and end at a NUL.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

using OptInt = std::optional<int32_t>;

inline constexpr int32_t HKEY_CLASSES_ROOT = int32_t(0x80000000u);
inline constexpr int32_t HKEY_CURRENT_USER = int32_t(0x80000001u);
inline constexpr int32_t HKEY_LOCAL_MACHINE = int32_t(0x80000002u);
inline constexpr int32_t HKEY_USERS = int32_t(0x80000003u);
inline constexpr int32_t KEY_ALL_ACCESS = 0xF003F;
inline constexpr int32_t KEY_QUERY_VALUE = 1, KEY_SET_VALUE = 2;
inline constexpr int32_t REG_SZ = 1, REG_BINARY = 3, REG_DWORD = 4;
inline constexpr int32_t ERROR_FILE_NOT_FOUND = 2, ERROR_ACCESS_DENIED = 5, ERROR_INVALID_HANDLE = 6,
                         ERROR_FILE_EXISTS = 80, ERROR_MORE_DATA = 234;

// MODE 1 opens an existing key only; 2 creates a new key only (an existing one gives
// 0 and status 80); absent or other values open the key, creating it when missing.
// The key handle, or 0; ERROR receives the status when given.
int32_t XREG_OPENKEY(int32_t ROOT, std::string_view SUBKEY, OptInt ACCESS = {}, OptInt MODE = {},
                     int32_t* ERROR = nullptr);
// Closes the key and sets KEY to 0.
int32_t XREG_CLOSEKEY(int32_t& KEY);
// Deletes the subkey with all its subkeys and values.
int32_t XREG_DELETEKEY(int32_t KEY, std::string_view SUBKEY);
int32_t XREG_DELETEVALUE(int32_t KEY, std::string_view NAME);
// Reads a value up to its first NUL into TEXT, blank-padded; a value longer than
// TEXT (NUL included, one more byte) gives 234 and TEXT unchanged.
int32_t XREG_GETSTRING(int32_t KEY, std::string_view NAME, std::span<char> TEXT);
// At most 4 bytes of the value into the variable, whatever the stored type.
int32_t XREG_GETINT(int32_t KEY, std::string_view NAME, int32_t& VALUE);
int32_t XREG_GETREAL(int32_t KEY, std::string_view NAME, float& VALUE);
int32_t XREG_GETLOG(int32_t KEY, std::string_view NAME, bool& VALUE);
// At most BUFFER.size() bytes of the value into BUFFER.
int32_t XREG_GETBINARY(int32_t KEY, std::string_view NAME, std::span<char> BUFFER);
// TEXT at its full length, trailing blanks included, and a NUL, as a string value.
int32_t XREG_SETTEXT(int32_t KEY, std::string_view NAME, std::string_view TEXT);
// The bytes of BUFFER as a string value (a NUL is stored only when BUFFER holds one).
int32_t XREG_SETSTRING(int32_t KEY, std::string_view NAME, std::span<const char> BUFFER);
// The 4 bytes of the variable as a 32-bit value (a real keeps its bit pattern, a
// logical is 1 or 0).
int32_t XREG_SETINT(int32_t KEY, std::string_view NAME, int32_t VALUE);
int32_t XREG_SETREAL(int32_t KEY, std::string_view NAME, float VALUE);
int32_t XREG_SETLOG(int32_t KEY, std::string_view NAME, bool VALUE);
