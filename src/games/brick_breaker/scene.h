#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::Arkanoid {

void BuildScene(Object& root);

}  // namespace merivalo::Arkanoid
