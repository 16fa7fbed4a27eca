#include "wintoolkit/xreg.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/settings.h"
#include "wintoolkit/xtxt.h"

namespace {

// Open keys by handle: the key's full path in the store.
std::mutex keys_lock;
std::map<int32_t, std::string> open_keys;
int32_t next_key = 0;

// A name as the platform receives it: up to its NUL, without trailing blanks.
std::string name_of(std::string_view s) {
  s = s.substr(0, std::size_t(XTXT_CLEN(s)));
  return std::string(s.substr(0, std::size_t(XTXT_USED(s))));
}

// The path of a key handle; false when it names no root and no open key.
bool path_of(int32_t key, std::string& path) {
  switch (key) {
    case HKEY_CLASSES_ROOT: path = "HKEY_CLASSES_ROOT"; return true;
    case HKEY_CURRENT_USER: path = "HKEY_CURRENT_USER"; return true;
    case HKEY_LOCAL_MACHINE: path = "HKEY_LOCAL_MACHINE"; return true;
    case HKEY_USERS: path = "HKEY_USERS"; return true;
    default: break;
  }
  std::lock_guard<std::mutex> g(keys_lock);
  auto it = open_keys.find(key);
  if (it == open_keys.end()) return false;
  path = it->second;
  return true;
}

std::string child(const std::string& path, std::string_view sub) {
  std::string s = name_of(sub);
  return s.empty() ? path : path + "\\" + s;
}

int32_t get_bytes(int32_t key, std::string_view name, std::string& bytes) {
  std::string path;
  if (!path_of(key, path)) return ERROR_INVALID_HANDLE;
  if (!platform::reg_key_exists(path)) return ERROR_FILE_NOT_FOUND;
  platform::RegValue v;
  if (!platform::reg_get(path, name_of(name), v)) return ERROR_FILE_NOT_FOUND;
  bytes = v.bytes;
  return 0;
}

int32_t set_bytes(int32_t key, std::string_view name, int32_t type, std::string bytes) {
  std::string path;
  if (!path_of(key, path)) return ERROR_INVALID_HANDLE;
  if (!platform::reg_key_exists(path)) return ERROR_FILE_NOT_FOUND;
  return platform::reg_set(path, name_of(name), {uint32_t(type), std::move(bytes)}) ? 0 : ERROR_ACCESS_DENIED;
}

template <class T>
int32_t get4(int32_t key, std::string_view name, T& value) {
  static_assert(sizeof(T) == 4);
  std::string b;
  if (int32_t st = get_bytes(key, name, b); st != 0) return st;
  char raw[4];
  std::memcpy(raw, &value, 4);
  std::memcpy(raw, b.data(), std::min<std::size_t>(b.size(), 4));
  std::memcpy(&value, raw, 4);
  return 0;
}

template <class T>
int32_t set4(int32_t key, std::string_view name, T value) {
  static_assert(sizeof(T) == 4);
  std::string b(4, '\0');
  std::memcpy(b.data(), &value, 4);
  return set_bytes(key, name, REG_DWORD, b);
}

}  // namespace

int32_t XREG_OPENKEY(int32_t ROOT, std::string_view SUBKEY, OptInt, OptInt MODE, int32_t* ERROR) {
  auto done = [&](int32_t status, int32_t handle) {
    if (ERROR) *ERROR = status;
    return handle;
  };
  std::string root;
  if (!path_of(ROOT, root)) return done(ERROR_INVALID_HANDLE, 0);
  const std::string path = child(root, SUBKEY);
  const int mode = MODE.value_or(0);
  const bool exists = platform::reg_key_exists(path);
  if (mode == 1 && !exists) return done(ERROR_FILE_NOT_FOUND, 0);
  if (mode == 2 && exists) return done(ERROR_FILE_EXISTS, 0);
  if (!exists && !platform::reg_create_key(path)) return done(ERROR_ACCESS_DENIED, 0);
  std::lock_guard<std::mutex> g(keys_lock);
  do {
    if (++next_key >= 0x7FFFFFFF) next_key = 1;
  } while (open_keys.count(next_key));
  open_keys[next_key] = path;
  return done(0, next_key);
}

int32_t XREG_CLOSEKEY(int32_t& KEY) {
  int32_t status = ERROR_INVALID_HANDLE;
  {
    std::lock_guard<std::mutex> g(keys_lock);
    if (open_keys.erase(KEY)) status = 0;
  }
  KEY = 0;
  return status;
}

int32_t XREG_DELETEKEY(int32_t KEY, std::string_view SUBKEY) {
  std::string path;
  if (!path_of(KEY, path)) return ERROR_INVALID_HANDLE;
  return platform::reg_delete_key(child(path, SUBKEY)) ? 0 : ERROR_FILE_NOT_FOUND;
}

int32_t XREG_DELETEVALUE(int32_t KEY, std::string_view NAME) {
  std::string path;
  if (!path_of(KEY, path)) return ERROR_INVALID_HANDLE;
  return platform::reg_delete_value(path, name_of(NAME)) ? 0 : ERROR_FILE_NOT_FOUND;
}

int32_t XREG_GETSTRING(int32_t KEY, std::string_view NAME, std::span<char> TEXT) {
  std::string b;
  if (int32_t st = get_bytes(KEY, NAME, b); st != 0) return st;
  if (b.size() > TEXT.size() + 1) return ERROR_MORE_DATA;  // the buffer is one byte longer than TEXT
  XTXT_COPY(TEXT, b);
  return 0;
}

int32_t XREG_GETINT(int32_t KEY, std::string_view NAME, int32_t& VALUE) { return get4(KEY, NAME, VALUE); }
int32_t XREG_GETREAL(int32_t KEY, std::string_view NAME, float& VALUE) { return get4(KEY, NAME, VALUE); }
int32_t XREG_GETLOG(int32_t KEY, std::string_view NAME, bool& VALUE) {
  int32_t v = VALUE ? 1 : 0;
  int32_t st = get4(KEY, NAME, v);
  if (st == 0) VALUE = v != 0;
  return st;
}

int32_t XREG_GETBINARY(int32_t KEY, std::string_view NAME, std::span<char> BUFFER) {
  std::string b;
  if (int32_t st = get_bytes(KEY, NAME, b); st != 0) return st;
  std::memcpy(BUFFER.data(), b.data(), std::min(b.size(), BUFFER.size()));
  return 0;
}

int32_t XREG_SETTEXT(int32_t KEY, std::string_view NAME, std::string_view TEXT) {
  return set_bytes(KEY, NAME, REG_SZ, std::string(TEXT) + '\0');
}

int32_t XREG_SETSTRING(int32_t KEY, std::string_view NAME, std::span<const char> BUFFER) {
  return set_bytes(KEY, NAME, REG_SZ, std::string(BUFFER.data(), BUFFER.size()));
}

int32_t XREG_SETINT(int32_t KEY, std::string_view NAME, int32_t VALUE) { return set4(KEY, NAME, VALUE); }
int32_t XREG_SETREAL(int32_t KEY, std::string_view NAME, float VALUE) { return set4(KEY, NAME, VALUE); }
int32_t XREG_SETLOG(int32_t KEY, std::string_view NAME, bool VALUE) { return set4(KEY, NAME, int32_t(VALUE ? 1 : 0)); }
