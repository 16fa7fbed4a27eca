// The settings files: the first byte chooses the file ("environment" when even,
// "registry" when odd), the rest is its text. A value is stored twice: the second
// store reads what the first wrote and must write the same bytes again.
#include <string>

#include "platform/settings.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  giro::avvio();
  const auto cartella = giro::cartella() / "config" / "varlo";
  std::filesystem::create_directories(cartella);
  const bool registro = size > 0 && (data[0] & 1) != 0;
  const auto file = cartella / (registro ? "registry" : "environment");
  giro::scrivi(file, size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
  // Whatever the file holds, reading it must not fail nor change it.
  std::string v;
  platform::setting_get("VARLO_ARCH", v);
  platform::RegValue r;
  platform::reg_get("HKEY_CURRENT_USER\\Software\\Varlo", "x", r);
  giro::richiedi(giro::contenuto(file) == std::string(reinterpret_cast<const char*>(data) + (size > 0), size - (size > 0)),
                 "settings", "a read changed the file");
  const platform::RegValue nuovo{4, std::string("\x01\x02\x03\x04", 4)};
  auto memorizza = [&] {
    return registro ? platform::reg_set(platform::ENVIRONMENT_KEY, "GIRO_NUOVO", nuovo)
                    : platform::setting_set("GIRO_NUOVO", "uno");
  };
  giro::richiedi(memorizza(), "settings", "a value could not be stored");
  const std::string uno = giro::contenuto(file);
  giro::richiedi(memorizza(), "settings", "a value could not be stored again");
  giro::richiedi(giro::contenuto(file) == uno, "settings", "the file written back writes as another");
  return 0;
}
