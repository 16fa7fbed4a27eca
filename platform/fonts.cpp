/*
 * Picks the family by whole-name match, so "Courier New" gets the proportional one.
 */
#include "platform/fonts.h"

#include <cctype>

namespace platform {

ShownFace shown_face(std::string_view face) {
  constexpr std::string_view courier = "courier";
  bool fixed = face.size() == courier.size();
  // Without the cast, a negative char would be undefined in tolower.
  for (std::size_t i = 0; fixed && i < face.size(); ++i)
    fixed = std::tolower(static_cast<unsigned char>(face[i])) == courier[i];
  return fixed ? ShownFace{"Liberation Mono", true} : ShownFace{"Liberation Sans", false};
}

}  // namespace platform
