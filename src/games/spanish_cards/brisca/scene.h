#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::spanish_cards::brisca {

void BuildScene(Object& root);

}  // namespace merivalo::spanish_cards::brisca
