/*
 * Gives Ref's dereference its fatal exit, keeping log.h out of ref.h.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

namespace merivalo {

void AbsentRefUsed() { Fatal("an absent Ref was dereferenced"); }

}  // namespace merivalo
