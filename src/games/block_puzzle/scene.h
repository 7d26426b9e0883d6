#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::Blocks {

void BuildScene(Object& root);

}  // namespace merivalo::Blocks
