/*
 * Presents a QPlainTextEdit to Qt's accessibility framework as editable text without the direction
 * marks held in its document. No text is cached, so answers follow the document as it changes.
 * Cursor positions pass through ToOffset on the way out, and offsets from the caller through
 * ToPosition on the way in. Both must drop the same characters as Shown(), or offsets and text
 * drift apart.
 */
#include "edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "framework/base/stand_ins.h"
#include "qt_text.h"

namespace {

class EditAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit EditAccessible(QPlainTextEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The cast to the second base has to happen here, where the type is known: it shifts the
    // pointer, and a void* cannot be adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit().isReadOnly();
        state.editable = !Edit().isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Shown() : QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }

    int cursorPosition() const override { return ToOffset(Edit().textCursor().position()); }
    void setCursorPosition(int offset) override {
        // textCursor() returns a copy, so the move takes effect only with setTextCursor.
        QTextCursor cursor = Edit().textCursor();
        cursor.setPosition(ToPosition(offset));
        Edit().setTextCursor(cursor);
    }

    int selectionCount() const override { return Edit().textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = Edit().textCursor();
        const bool any = index == 0 && cursor.hasSelection();
        *startOffset = any ? ToOffset(cursor.selectionStart()) : 0;
        *endOffset = any ? ToOffset(cursor.selectionEnd()) : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor cursor = Edit().textCursor();
        cursor.clearSelection();
        Edit().setTextCursor(cursor);
    }
    // The first setPosition drops the old anchor and the second keeps the new one, so the anchor
    // sits at the start offset and the caret at the end offset, even when the end lies before the
    // start.
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = Edit().textCursor();
        cursor.setPosition(ToPosition(startOffset));
        cursor.setPosition(ToPosition(endOffset), QTextCursor::KeepAnchor);
        Edit().setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        QTextCursor cursor(Edit().document());
        cursor.setPosition(ToPosition(offset));
        // cursorRect gives the caret's box in viewport coordinates, so it is widened to the
        // character's advance and then mapped to the screen.
        QRect box = Edit().cursorRect(cursor);
        box.setWidth(QFontMetrics(Edit().font()).horizontalAdvance(shown.at(offset)));
        return {Edit().viewport()->mapToGlobal(box.topLeft()), box.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = Edit().viewport()->mapFromGlobal(point);
        return Edit().viewport()->rect().contains(inside)
                   ? ToOffset(Edit().cursorForPosition(inside).position())
                   : -1;
    }
    // The whole text counts as one run without attributes; a negative offset gets an empty range.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = offset < 0 ? 0 : characterCount();
        return {};
    }
    void scrollToSubstring(int startIndex, int) override {
        setCursorPosition(startIndex);
        Edit().ensureCursorVisible();
    }

  private:
    QPlainTextEdit& Edit() const { return *static_cast<QPlainTextEdit*>(widget()); }
    QString Document() const { return Edit().document()->toPlainText(); }
    QString Shown() const { return ToQString(FromShownQString(Document())); }

    // Offsets count the characters shown; positions in the document count
    // the layer's marks as well.
    int ToOffset(int position) const {
        const QString document = Document();
        int offset = 0;
        for (qsizetype i = 0; i < position && i < document.size(); ++i) {
            offset += IsDirectionControl(document[i].unicode()) ? 0 : 1;
        }
        return offset;
    }
    // Marks are skipped before the offset is compared, so the result is the shown character
    // itself, past any marks in front of it. With marks at 0 and 3 and letters at 1, 2 and 4,
    // offset 2 gives position 4, while ToOffset turns both 3 and 4 into 2. An offset outside the
    // text, or equal to its length, gives the document's end.
    int ToPosition(int offset) const {
        const QString document = Document();
        int seen = 0;
        qsizetype i = 0;
        for (; i < document.size(); ++i) {
            if (IsDirectionControl(document[i].unicode())) {
                continue;
            }
            if (seen == offset) {
                break;
            }
            ++seen;
        }
        return static_cast<int>(i);
    }
};

}  // namespace

QAccessibleInterface* CreateEditAccessible(QPlainTextEdit* edit) {
    return new EditAccessible(edit);
}
