#pragma once

// Whether any dialog has run modally in this process: the entry routine tells
// a start-up that failed before showing anything from one that ran.
bool AnyDialogHasRun();
