#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::snake {

void BuildScene(Object& root);

}  // namespace merivalo::snake
