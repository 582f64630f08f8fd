#pragma once

// Identifiers of the program's resources, commands and controls.

// Dialog templates.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_MORVANE_DIALOG = 102;

// Strings.
inline constexpr unsigned IDS_ABOUTBOX = 101;
inline constexpr unsigned IDP_SOCKETS_INIT_FAILED = 103;
// What screen readers say of the main window's values, besides the values.
inline constexpr unsigned IDS_DESC_MESSAGE = 140;
inline constexpr unsigned IDS_DESC_SENDER = 141;
inline constexpr unsigned IDS_DESC_PLACE1 = 142;
inline constexpr unsigned IDS_DESC_TEMP1 = 143;
inline constexpr unsigned IDS_DESC_HUMID1 = 144;
inline constexpr unsigned IDS_DESC_TIME1 = 145;
inline constexpr unsigned IDS_DESC_PLACE2 = 146;
inline constexpr unsigned IDS_DESC_TEMP2 = 147;
inline constexpr unsigned IDS_DESC_HUMID2 = 148;
inline constexpr unsigned IDS_DESC_TIME2 = 149;
inline constexpr unsigned IDS_DESC_PLACE3 = 150;
inline constexpr unsigned IDS_DESC_TEMP3 = 151;
inline constexpr unsigned IDS_DESC_HUMID3 = 152;
inline constexpr unsigned IDS_DESC_TIME3 = 153;
// A value's description with when its datagram arrived: %1 the description,
// %2 the local time.
inline constexpr unsigned IDS_DESC_ARRIVAL = 154;
// A value's tooltip: %1 when its datagram arrived, %2 how long ago.
inline constexpr unsigned IDS_TIP_ARRIVAL = 160;
// How long ago, %1 in whole units.
inline constexpr unsigned IDS_AGE_SECONDS = 161;
inline constexpr unsigned IDS_AGE_MINUTES = 162;
inline constexpr unsigned IDS_AGE_HOURS = 163;
inline constexpr unsigned IDS_AGE_DAYS = 164;
// The start button once pressed.
inline constexpr unsigned IDS_RECEIVING = 170;
// Why the window shows no readings: the port is another program's, or %1
// the system's reason.
inline constexpr unsigned IDS_PORT_IN_USE = 171;
inline constexpr unsigned IDS_PORT_FAILED = 172;

// What screen readers name the main window's values by, before the value:
// %1 the row (its code, or the other codes) for each field.
inline constexpr unsigned IDS_NAME_ROW1 = 180;
inline constexpr unsigned IDS_NAME_ROW2 = 181;
inline constexpr unsigned IDS_NAME_ROW3 = 182;
inline constexpr unsigned IDS_NAME_PLACE = 183;
inline constexpr unsigned IDS_NAME_TEMP = 184;
inline constexpr unsigned IDS_NAME_HUMID = 185;
inline constexpr unsigned IDS_NAME_TIME = 186;
inline constexpr unsigned IDS_NAME_SENDER = 187;
// After the value: its unit, and %1 the local time of day its datagram came.
inline constexpr unsigned IDS_UNIT_TEMP = 188;
inline constexpr unsigned IDS_UNIT_HUMID = 189;
inline constexpr unsigned IDS_NAME_ARRIVAL = 190;
// The message's description: %1 the description, %2 when it came and how long ago.
inline constexpr unsigned IDS_DESC_MESSAGE_AGE = 191;
// What screen readers say as a reading shows: %1 to %4 the row's code,
// temperature, humidity and time; or %1 the message that changed no row.
inline constexpr unsigned IDS_SAY_ROW = 192;
inline constexpr unsigned IDS_SAY_MESSAGE = 193;

// Icon and menu.
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDR_MENU_CONTEXT = 129;

// Commands. A system-menu command keeps its low four bits clear and stays
// below the system's own range (0xF000).
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr unsigned ID_CONTEXT_ABOUT = 32771;

// Controls of the main window.
inline constexpr int IDC_EDIT_MESSAGE = 1001;
inline constexpr int IDC_BUTTON_START = 1005;
inline constexpr int IDC_STATIC_SENDER = 1006;
inline constexpr int IDC_STATIC_TEMP1 = 1007;
inline constexpr int IDC_STATIC_HUMID1 = 1008;
inline constexpr int IDC_STATIC_PLACE1 = 1011;
inline constexpr int IDC_STATIC_TIME1 = 1012;
inline constexpr int IDC_STATIC_PLACE2 = 1015;
inline constexpr int IDC_STATIC_PLACE3 = 1016;
inline constexpr int IDC_STATIC_TEMP2 = 1017;
inline constexpr int IDC_STATIC_HUMID2 = 1018;
inline constexpr int IDC_STATIC_TIME2 = 1019;
inline constexpr int IDC_STATIC_TIME3 = 1020;
inline constexpr int IDC_STATIC_TEMP3 = 1021;
inline constexpr int IDC_STATIC_HUMID3 = 1022;
inline constexpr int IDC_STATIC_PORT = 1023;
