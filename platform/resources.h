#pragma once
// The resources compiled into the program (dialog templates, bitmaps, default
// tables): every file of the resources folder under its file name.
#include <string_view>

namespace platform {

// The bytes of the resource called name (for example "dlg175.dlg"); found is false
// and the result empty when there is none.
std::string_view find_resource(std::string_view name, bool& found);
// Tests: makes a resource look missing (or present again).
void set_resource_missing(std::string_view name, bool missing);

}  // namespace platform
