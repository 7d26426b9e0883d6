#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::word_search {

void BuildScene(Object& root);

}  // namespace merivalo::word_search
