/*
 * Maps a dialog's resource id to its constant template, with null for an id it does not know.
 */
#include "about_dialog.h"
#include "framework/resources.h"
#include "main_dialog.h"
#include "resource.h"

const DialogTemplate* FindDialogTemplate(unsigned id) {
    switch (id) {
        case IDD_ABOUTBOX:
            return &kAboutDialog;
        case IDD_MORVANE_DIALOG:
            return &kMainDialog;
        default:
            return nullptr;
    }
}
