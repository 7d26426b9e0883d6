/*
 * Finds the installed shell link, or provides the inert base in its place.
 */
#include "services/shell_link.h"

#include "platform/provider.h"

namespace merivalo {

ShellLink& Shell() {
  ShellLink* link = Provided<ShellLink>();
  return link ? *link : Provide<ShellLink>();
}

}  // namespace merivalo
