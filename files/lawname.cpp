#include "files/lawname.h"

std::string LAW_PLAIN_NAME(std::string_view NAME) {
  if (auto p = NAME.find('\0'); p != std::string_view::npos) NAME = NAME.substr(0, p);
  while (!NAME.empty() && NAME.back() == ' ') NAME.remove_suffix(1);
  while (!NAME.empty() && NAME.front() == ' ') NAME.remove_prefix(1);
  std::string s(NAME);
  if (std::size_t p = s.find_last_of("/\\"); p != std::string::npos) s = s.substr(p + 1);
  if (s.size() >= 2 && s[1] == ':') s = s.substr(2);
  if (s.empty() || s == "." || s == "..") return {};
  return s;
}
