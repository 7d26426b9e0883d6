#pragma once

namespace merivalo {

class Object;

// The scene kMenuScene. It needs the root.
void BuildMenuScene(Object& root);

}  // namespace merivalo
