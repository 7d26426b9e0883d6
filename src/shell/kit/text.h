#pragma once

#include <string>

#include "engine/render/label.h"
#include "shell/kit/theme.h"
#include "shell/texts/set_text.h"

namespace merivalo {

// Gives `object` a label that shows the text of `code` and follows the language.
SetText& AddText(Object& object, std::string code, TextStyle style);

}  // namespace merivalo
