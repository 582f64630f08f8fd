#pragma once

#include <QMenu>
#include <QStringList>

// Popup menus as a user sees and uses them.

// The items' texts, top to bottom; a separator reads "-".
QStringList ItemTexts(const QMenu& menu);

// Chooses the item with that text; fails the test when there is none.
void ChooseItem(QMenu& menu, const QString& text);
