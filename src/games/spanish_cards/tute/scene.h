/*
 * Offers the single entry point that builds the Tute scene.
 */
#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::spanish_cards::tute {

void BuildScene(Object& root);

}  // namespace merivalo::spanish_cards::tute
