#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::tic_tac_toe {

void BuildScene(Object& root);

}  // namespace merivalo::tic_tac_toe
