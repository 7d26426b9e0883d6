#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::two_four_eight {

void BuildScene(Object& root);

}  // namespace merivalo::two_four_eight
