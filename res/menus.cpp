/*
 * Holds the context menu as nested constant tables, items within a popup within a menu, and hands
 * it out by identifier.
 */
#include "framework/resources.h"
#include "resource.h"

namespace {

constexpr MenuItemTemplate kContextItems[] = {
    {u"About", ID_CONTEXT_ABOUT},
};

constexpr PopupTemplate kContextPopups[] = {
    {u"About", kContextItems},
};

constexpr MenuTemplate kContextMenu = {kContextPopups};

}  // namespace

const MenuTemplate* FindMenuResource(unsigned id) {
    // Any other identifier gives null, so a caller must check before using the result.
    return id == IDR_MENU_CONTEXT ? &kContextMenu : nullptr;
}
