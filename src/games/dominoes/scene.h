/*
 * Declares the single entry point that builds the dominoes scene under a given root.
 */
#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::dominoes {

void BuildScene(Object& root);

}  // namespace merivalo::dominoes
