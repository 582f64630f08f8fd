#pragma once

#include <QFont>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <vector>

#include "dialog_template.h"

// Where a dialog template's controls go in pixels, with the font it names
// resolved to one this machine has.
struct DialogLayout {
    QFont font;     // the template's font, resolved
    int baseX = 0;  // dialog base units of that font, pixels
    int baseY = 0;
    QSize clientSize;

    struct Placement {
        QRect rect;
        QFont font;
        // A static text's template text, measured in font, fits rect.
        bool textFits = false;
    };
    std::vector<Placement> controls;  // in template order

    QRect ToPixels(int x, int y, int cx, int cy) const;
};

// Computed once per template and kept.
const DialogLayout& LayoutFor(const DialogTemplate& dialog);

// The box a static text needs from its top left corner, its lines one under
// the other, with a little room for rendering at another scale factor.
QSizeF TextExtent(const QFont& font, const QString& text);

// The font of the platform's own dialogs (message boxes, menus), which the
// program's templates name too, resolved.
QFont StandardDialogFont();
// Menus, message boxes and tooltips are no dialogs of a template, and would
// otherwise show in the toolkit's default font, which has no Japanese: the
// application's font, set once, as soon as the toolkit has opened.
void UseDialogFontEverywhere();

// The family a template's face name gets here: the face itself when
// installed, else a Japanese Gothic that Debian ships.
QString ResolveFontFamily(const QString& face);
