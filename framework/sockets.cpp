/*
 * Returns true at once and keeps no state between calls.
 */
#include "sockets.h"

bool AfxSocketInit() {
    return true;
}
