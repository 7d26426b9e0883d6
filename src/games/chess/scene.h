/*
 * Declares the one function that fills a root object with the chess screen.
 */
#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::chess {

void BuildScene(Object& root);

}  // namespace merivalo::chess
