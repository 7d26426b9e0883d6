#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::tile_match {

void BuildScene(Object& root);

}  // namespace merivalo::tile_match
