#pragma once

// Starts the layer's socket support. POSIX sockets need no start, so this
// succeeds; it is a file of its own so a test can link a failing one.
bool AfxSocketInit();
