#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::Rummy {

void BuildScene(Object& root);

}  // namespace merivalo::Rummy
