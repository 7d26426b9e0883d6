/*
 * Declares the function that fills a root object with the dots-and-boxes screen.
 */
#pragma once

namespace merivalo {
class Object;
}

namespace merivalo::dots_and_boxes {

void BuildScene(Object& root);

}  // namespace merivalo::dots_and_boxes
