#include "platform/runrecord.h"

namespace platform {

int record_made(const std::filesystem::path&, int, Made, const std::filesystem::path&) { return 0; }
void record_gone(const std::filesystem::path&) {}
bool record_holds(const std::filesystem::path&) { return false; }
std::vector<std::string> take_record() { return {}; }
void end_record() {}

}  // namespace platform
