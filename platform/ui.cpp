#include "platform/ui.h"

#include "platform/script/script_ui.h"

namespace platform {

namespace {
Ui* current = nullptr;
}

Ui& ui() { return current ? *current : script_ui(); }
void set_ui(Ui* u) { current = u; }

}  // namespace platform
