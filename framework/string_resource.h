#pragma once

#include "framework/base/cstring.h"
#include "win_types.h"

// A string of the resources; empty when there is no such string.
CString LoadStringResource(UINT nID);
