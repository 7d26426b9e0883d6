#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::four_in_a_row {

void BuildScene(Object& root);

}  // namespace merivalo::four_in_a_row
