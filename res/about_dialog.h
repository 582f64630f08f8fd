#pragma once

#include "framework/dialog_template.h"

// The About box's layout.
extern const DialogTemplate kAboutDialog;
