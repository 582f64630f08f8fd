#pragma once

#include "win_types.h"

// The platform's measures; only the icon size is asked for.
int GetSystemMetrics(int nIndex);
