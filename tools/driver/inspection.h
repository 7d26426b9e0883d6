#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace merivalo {

// Something on the screen that a player would frown at.
struct Flaw {
  enum class Kind {
    MissingText,
    MissingGlyph,
    MissingPicture,
    Overflow,
    OutOfBox,
    SmallText,
    Overlap,
    PartlyCovered,
    SmallButton,
    OffCanvas,
    UnderBanner,
  };

  Ref<const Object> object;
  Kind kind;
  std::string description;
};

// The flaws of what is visible now: not of what is transparent, masked away or covered.
std::vector<Flaw> InspectScreen();

}  // namespace merivalo
