#pragma once

#include <string_view>

#include "services/remote/remote_config_game_values.h"

// Holds the gameplay values of the run.
namespace merivalo::FirebaseStaticInfo {

inline constexpr std::string_view GAMEPLAY_VALUES_JSON_NAME = "gameplay_values";

// The defaults, until a fetch brings others.
const RemoteConfigGameValues& gameValues();

// Takes over the remote record. An empty or invalid one leaves the current record in place.
void InitInfoParse();

}  // namespace merivalo::FirebaseStaticInfo
