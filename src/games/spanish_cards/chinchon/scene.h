#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::spanish_cards::chinchon {

void BuildScene(Object& root);

}  // namespace merivalo::spanish_cards::chinchon
