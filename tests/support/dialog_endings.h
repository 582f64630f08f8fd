#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "framework/win_types.h"

// One way a user ends a dialog, and what DoModal then returns.
struct DialogEnding {
    const char* name;
    std::function<void(QWidget& window)> end;
    INT_PTR result;
};

// Every way a user ends a dialog that has an OK button: its click, Enter and
// Esc on it, the close box; and, given the id of an edit control, Enter, the
// keypad's Enter and Esc pressed in that edit. Each key goes to the control,
// which takes the focus first.
std::vector<DialogEnding> DialogEndings(std::optional<int> edit = std::nullopt);
