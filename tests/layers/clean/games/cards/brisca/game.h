#pragma once

#include "../common/deck.h"
#include "games/cards/common/deck.h"
