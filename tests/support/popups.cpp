#include "popups.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

QStringList ItemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

void ChooseItem(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->text() == text) {
            // From the keyboard: the press that opened a context menu may
            // still be held, and a menu takes no click before its release.
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "no item " << text.toStdString() << " in the menu";
}
