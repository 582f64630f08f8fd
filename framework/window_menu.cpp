/*
 * Builds a popup menu with a Close entry and ties two keyboard shortcuts on the widget to it,
 * handing the menu to the caller.
 */
#include "window_menu.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "menu.h"
#include "qt_text.h"
#include "wnd.h"

std::unique_ptr<CMenu> CreateWindowMenu(CWnd& window, QWidget& widget) {
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    // The toolkit's own translations carry the standard entry's text in the
    // user's language.
    menu->AppendMenu(MF_STRING, SC_CLOSE,
                     FromQString(QCoreApplication::translate("QMdiSubWindow", "&Close")));

    // Returning moves ownership, not the menu, so this pointer stays good while the caller keeps
    // the menu, which must last as long as the shortcuts can fire.
    CMenu* opened = menu.get();
    for (const QKeySequence& keys :
         {QKeySequence(Qt::ALT | Qt::Key_Space), QKeySequence(Qt::ALT | Qt::Key_Minus)}) {
        auto* shortcut = new QShortcut(keys, &widget);
        QObject::connect(shortcut, &QShortcut::activated, &widget, [&window, &widget, opened] {
            const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
            opened->TrackPopupMenu(0, corner.x(), corner.y(), &window);
        });
    }
    return menu;
}
