#pragma once

#include "framework/dialog_template.h"

// The dialog templates the layer's tests are built on.

inline constexpr unsigned IDD_TEST = 200;   // the texts and boxes of the program's window
inline constexpr unsigned IDD_SMALL = 201;  // a smaller one, to open over IDD_TEST
inline constexpr unsigned IDD_MISSING = 299;
// The program's own main window, so its texts are checked as the layer lays them out.
inline constexpr unsigned IDD_PROGRAM_MAIN = 102;

// Controls of IDD_TEST.
inline constexpr int IDC_MESSAGE = 1001;  // multi-line read-only edit, first tab stop
inline constexpr int IDC_START = 1005;    // second push button
inline constexpr int IDC_SENDER = 1006;   // label with a template text of its own
inline constexpr int IDC_TEMP = 1007;     // labels bound to reals
inline constexpr int IDC_HUMID = 1008;
inline constexpr int IDC_PLACE = 1011;   // label bound to an integer
inline constexpr int IDC_TIME = 1012;    // label bound to text
inline constexpr int IDC_MARKUP = 1013;  // label whose template text looks like markup

// The one string: %2 before %1, a %3 with no text for it, and a lone %.
inline constexpr unsigned IDS_TEST_FORMAT = 400;
inline constexpr unsigned IDS_TEST_MISSING_STRING = 499;

// A menu of one popup: two commands with a separator between them.
inline constexpr unsigned IDR_TEST_MENU = 300;
inline constexpr unsigned IDM_TEST_FIRST = 301;
inline constexpr unsigned IDM_TEST_SECOND = 302;

extern const DialogTemplate kTestDialog;
extern const DialogTemplate kSmallDialog;
