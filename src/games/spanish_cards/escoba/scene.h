/*
 * Offers the single entry point that builds the Escoba scene.
 */
#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::spanish_cards::escoba {

void BuildScene(Object& root);

}  // namespace merivalo::spanish_cards::escoba
