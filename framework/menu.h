#pragma once

#include <memory>
#include <vector>

#include "framework/base/cstring.h"
#include "win_types.h"

class CWnd;
class QMenu;

// Flags of AppendMenu and TrackPopupMenu that the program uses.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;

// A menu: loaded from the resources, or a window's own window menu. Items
// carry command identifiers; a popup's chosen command reaches its owner
// window after the popup has closed, as a message posted to it.
class CMenu {
  public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Builds the menu resource; false when there is none (the menu is then
    // empty) or this object holds a menu already.
    bool LoadMenu(UINT nIDResource);
    // An empty popup menu, for items appended; false when this object holds a
    // menu already.
    bool CreatePopupMenu();
    // Releases the menu, its popups and their objects; false when there was
    // none.
    bool DestroyMenu();

    // The popup at that position, owned by this menu; nullptr when the item
    // there is no popup or there is no such item.
    CMenu* GetSubMenu(int nPos);
    int GetMenuItemCount() const;

    // A separator (MF_SEPARATOR) or a command item (MF_STRING) at the end;
    // '&' marks the access key.
    bool AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const CString& text = {});

    // Shows the menu at the screen point until the user chooses or dismisses
    // it. A chosen item is posted to pWnd as WM_COMMAND, or as WM_SYSCOMMAND
    // when this is pWnd's window menu. Returns false when nothing could be
    // shown.
    bool TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

    // End of the class-library calls. For the layer and its tests only: the
    // toolkit's menu; nullptr when none.
    QMenu* GetQMenu() const { return m_menu; }

  private:
    // A popup of a loaded menu, which that menu owns.
    explicit CMenu(QMenu* popup);

    QMenu* m_menu = nullptr;
    std::unique_ptr<QMenu> m_owned;
    std::vector<std::unique_ptr<CMenu>> m_popups;
};

// A menu opened from the keyboard starts on its first item that can be
// chosen, so that it is heard at once and one Enter chooses it. The item is
// set once the menu shows, which is when assistive technology hears of it.
void SelectFirstItemOnceShown(QMenu& menu);
