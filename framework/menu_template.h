#pragma once

#include <span>
#include <string_view>

// Menus as plain data, held by the program's resources and built by CMenu.

// A command item; an item without text and command is a separator.
struct MenuItemTemplate {
    std::u16string_view text;  // '&' marks the access key
    unsigned id;
};

struct PopupTemplate {
    std::u16string_view title;
    std::span<const MenuItemTemplate> items;
};

// A menu whose items are popups, as a context menu resource is.
struct MenuTemplate {
    std::span<const PopupTemplate> popups;
};
