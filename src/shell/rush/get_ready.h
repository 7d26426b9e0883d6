#pragma once

namespace merivalo {

class Object;

// A pulsing sign that says that play is about to begin. It takes no taps.
Object& AddGetReady(Object& parent);

}  // namespace merivalo
