#include "platform/resources.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace varlo_resources {
// Generated from the resources folder: {name, bytes} pairs ended by an empty name.
extern const std::pair<std::string_view, std::string_view> TABLE[];
}  // namespace varlo_resources

namespace platform {

namespace {
std::mutex hidden_lock;
std::set<std::string, std::less<>> hidden;
}  // namespace

void set_resource_missing(std::string_view name, bool missing) {
  std::lock_guard<std::mutex> g(hidden_lock);
  if (missing)
    hidden.emplace(name);
  else if (auto it = hidden.find(name); it != hidden.end())
    hidden.erase(it);
}

std::string_view find_resource(std::string_view name, bool& found) {
  {
    std::lock_guard<std::mutex> g(hidden_lock);
    if (hidden.count(name)) {
      found = false;
      return {};
    }
  }
  for (int i = 0; !varlo_resources::TABLE[i].first.empty(); ++i) {
    if (varlo_resources::TABLE[i].first == name) {
      found = true;
      return varlo_resources::TABLE[i].second;
    }
  }
  found = false;
  return {};
}

}  // namespace platform
