#include "app/morvane_app.h"

// The program's one application object; the entry routine finds it through
// AfxGetApp. Kept apart so tests can link the class without it.
CMorvaneApp theApp;
