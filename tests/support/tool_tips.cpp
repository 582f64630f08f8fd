/*
 * Sends a control the events that a resting or leaving pointer causes, and reads the
 * application-wide tooltip back as plain text.
 */
#include "tool_tips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

// Hiding through QToolTip leaves the old text readable for a while.
void CloseToolTip() {
    // Without this, a control that opens no tooltip could be credited with the previous control's
    // text.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("qtooltip_label")) {
            window->hide();
        }
    }
}

}  // namespace

QString ShownToolTip(QWidget& control) {
    CloseToolTip();
    const QPoint inside(control.width() / 2, control.height() / 2);
    QHelpEvent help(QEvent::ToolTip, inside, control.mapToGlobal(inside));
    QApplication::sendEvent(&control, &help);
    return OpenToolTipText();
}

QString OpenToolTipText() {
    if (!QToolTip::isVisible()) {
        return {};
    }
    const QString text = QToolTip::text();
    // Plain text skips the HTML parser, which would collapse its line breaks and runs of spaces.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void PointerLeaves(QWidget& control) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
}
