/*
 * Puts an empty styled label on the object, then the SetText that carries the code.
 */
#include "shell/kit/text.h"

namespace merivalo {

SetText& AddText(Object& object, std::string code, TextStyle style) {
  object.Add<Label>("", style);
  return object.Add<SetText>(std::move(code));
}

}  // namespace merivalo
