#pragma once

#include <QIcon>

#include "icon.h"

// What an icon handle points at.
struct IconData {
    QIcon icon;
};
