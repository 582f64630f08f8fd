#pragma once

#include "framework/dialog_template.h"

// The main window's layout.
extern const DialogTemplate kMainDialog;
