#include "menu.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "qt_text.h"
#include "resources.h"
#include "wnd.h"

CMenu::CMenu() = default;

CMenu::CMenu(QMenu* popup) : m_menu(popup) {}

CMenu::~CMenu() = default;

bool CMenu::LoadMenu(UINT nIDResource) {
    const MenuTemplate* resource = FindMenuResource(nIDResource);
    if (resource == nullptr || !CreatePopupMenu()) {
        return false;
    }
    for (const PopupTemplate& popup : resource->popups) {
        QMenu* built = m_menu->addMenu(ToShownQString(CString(popup.title)));
        for (const MenuItemTemplate& item : popup.items) {
            if (item.text.empty() && item.id == 0) {
                built->addSeparator();
            } else {
                built->addAction(ToShownQString(CString(item.text)))->setData(item.id);
            }
        }
    }
    return true;
}

bool CMenu::CreatePopupMenu() {
    if (m_menu != nullptr) {
        return false;
    }
    m_owned = std::make_unique<QMenu>();
    m_menu = m_owned.get();
    return true;
}

bool CMenu::DestroyMenu() {
    if (m_menu == nullptr) {
        return false;
    }
    m_popups.clear();
    m_owned.reset();
    m_menu = nullptr;
    return true;
}

CMenu* CMenu::GetSubMenu(int nPos) {
    if (m_menu == nullptr || nPos < 0 || nPos >= m_menu->actions().size()) {
        return nullptr;
    }
    QMenu* popup = m_menu->actions().at(nPos)->menu();
    if (popup == nullptr) {
        return nullptr;
    }
    for (const std::unique_ptr<CMenu>& known : m_popups) {
        if (known->m_menu == popup) {
            return known.get();
        }
    }
    m_popups.push_back(std::unique_ptr<CMenu>(new CMenu(popup)));
    return m_popups.back().get();
}

int CMenu::GetMenuItemCount() const {
    return m_menu != nullptr ? static_cast<int>(m_menu->actions().size()) : -1;
}

bool CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    if (m_menu == nullptr) {
        return false;
    }
    if ((nFlags & MF_SEPARATOR) != 0) {
        m_menu->addSeparator();
    } else {
        m_menu->addAction(ToShownQString(text))->setData(static_cast<qulonglong>(nIDNewItem));
    }
    return true;
}

bool CMenu::TrackPopupMenu(UINT /*nFlags*/, int x, int y, CWnd* pWnd) {
    if (m_menu == nullptr || m_menu->isEmpty() || pWnd == nullptr) {
        return false;
    }
    // One opened by a press of the mouse starts on no item.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        SelectFirstItemOnceShown(*m_menu);
    }
    // An item triggered otherwise than by the menu's own keys and clicks (an
    // assistive technology's press) leaves the menu open and is no result of
    // its run: it is taken here, and closes the menu as a choice does.
    QPointer<QAction> chosen;
    const QMetaObject::Connection triggered =
        QObject::connect(m_menu, &QMenu::triggered, m_menu, [this, &chosen](QAction* action) {
            chosen = action;
            m_menu->close();
        });
    if (QAction* result = m_menu->exec(QPoint(x, y))) {
        chosen = result;
    }
    QObject::disconnect(triggered);
    // The command is posted, not run here: the owner handles it after the
    // popup and whoever opened it are done.
    if (chosen != nullptr && chosen->data().isValid()) {
        const UINT message = pWnd->GetSystemMenu(false) == this ? WM_SYSCOMMAND : WM_COMMAND;
        pWnd->PostMessage(message, static_cast<WPARAM>(chosen->data().toULongLong()));
    }
    return true;
}

void SelectFirstItemOnceShown(QMenu& menu) {
    QTimer::singleShot(0, &menu, [&menu] {
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                menu.setActiveAction(action);
                return;
            }
        }
    });
}
