#pragma once

#include "win_types.h"

// An icon of the resources, loaded once and kept for the process's life.
struct IconData;
using HICON = const IconData*;

// nullptr when the resources hold no such icon.
HICON LoadIconResource(UINT nIDResource);
