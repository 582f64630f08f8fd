#pragma once

#include <memory>

class CMenu;
class CWnd;
class QWidget;

// The title bar and its menu belong to the desktop, which lets no program add
// to them, so a window that asks for a window menu gets one of the layer's
// own: it holds the standard Close entry, takes what the program appends, and
// opens at the window's top left corner with Alt+Space (where the desktop
// passes that key on) or Alt+Hyphen (which desktops leave free). Its
// commands reach the window as WM_SYSCOMMAND.
std::unique_ptr<CMenu> CreateWindowMenu(CWnd& window, QWidget& widget);
