#include "framework/win_app.h"

// The window loads its icon through the application object, which the
// program's own would provide.
CWinApp testApp;
