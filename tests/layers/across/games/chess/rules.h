#pragma once

#include "../checkers/rules.h"
