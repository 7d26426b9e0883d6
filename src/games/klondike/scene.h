#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::klondike {

void BuildScene(Object& root);

}  // namespace merivalo::klondike
