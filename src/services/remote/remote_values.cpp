/*
 * Gives readers of remote keys one place to ask, whether or not a service or the analytics manager
 * exists.
 */
#include "services/remote/remote_values.h"

#include "platform/provider.h"
#include "platform/remote/remote_service.h"
#include "services/analytics/firebase_manager.h"

namespace merivalo {

bool IsRemoteAvailable() { return Provided<RemoteService>() != nullptr; }

bool IsRemoteReady() {
  return FirebaseManager::Instance && FirebaseManager::Instance->isRemoteReady_;
}

std::string RemoteText(std::string_view key) {
  const RemoteService* service = Provided<RemoteService>();
  // Callers such as InitInfoParse treat empty text as nothing to apply.
  return service ? service->GetString(key) : std::string();
}

}  // namespace merivalo
