#pragma once

#include "../../engine/core/clock.h"
#include "engine/core/timer.h"
