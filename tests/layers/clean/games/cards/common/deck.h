#pragma once

#include "shell/frame/pause.h"
