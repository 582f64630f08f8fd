#include "controls.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QVariant>
#include <optional>

#include "accessibility.h"
#include "focus_look.h"
#include "icon_data.h"
#include "menu.h"
#include "qt_text.h"
#include "shortened_text.h"

namespace {

// A multi-line edit as the templates mean it: without "want return", Enter
// (like Esc and Tab) belongs to the dialog; an input limit holds for typing.
class EditControl final : public QPlainTextEdit {
  public:
    EditControl(std::uint32_t style, QWidget* parent)
        : QPlainTextEdit(parent), m_wantReturn((style & style::ES_WANTRETURN) != 0) {
        setReadOnly((style & style::ES_READONLY) != 0);
        if (isReadOnly()) {
            setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setTabChangesFocus(true);
        // Every paragraph left to right, whatever letters it starts with.
        QTextOption option = document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        document()->setDefaultTextOption(option);
        if ((style & style::WS_BORDER) == 0) {
            setFrameShape(QFrame::NoFrame);
        }
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (m_settingText) {
                return;
            }
            m_given.reset();
            if (m_limit > 0 && FromShownQString(toPlainText()).GetLength() > m_limit) {
                document()->undo();
            }
        });
    }

    void SetText(const QString& text) {
        m_settingText = true;
        setPlainText(text);
        m_settingText = false;
        m_given = text;
    }
    // The document holds a line end, a line or paragraph separator or one of
    // its own frame marks as a paragraph break, and its plain text has a
    // space for a no-break space: the edit's text is the one it was given
    // until the user changes it.
    QString Text() const { return m_given ? *m_given : toPlainText(); }
    void SetLimit(int nChars) { m_limit = nChars; }

  protected:
    // The caret alone is hard to find: with the focus, the frame takes the
    // focus colour, as focused line edits have it. The scroll area paints its
    // frame in its paint event; the viewport covers the rest.
    bool event(QEvent* event) override {
        const bool handled = QPlainTextEdit::event(event);
        if (event->type() == QEvent::Paint && hasFocus() && frameWidth() > 0) {
            DrawFocusFrame(*this, rect(), frameWidth(),
                           FocusColour(palette(), {QPalette::Window, QPalette::Base}));
        }
        return handled;
    }

    // Copying (and dragging, and the selection) gives what is shown, less the
    // layer's own marks.
    QMimeData* createMimeDataFromSelection() const override {
        auto* mime = new QMimeData;
        mime->setText(ToQString(FromShownQString(textCursor().selection().toPlainText())));
        return mime;
    }

    // Static controls let mouse presses through to the dialog; an edit keeps
    // all of its own, whichever button.
    void mousePressEvent(QMouseEvent* event) override {
        QPlainTextEdit::mousePressEvent(event);
        event->accept();
    }

    // The toolkit's own menu, which from the keyboard starts on its first
    // item as the window's menus do.
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (event->reason() != QContextMenuEvent::Keyboard) {
            QPlainTextEdit::contextMenuEvent(event);
            return;
        }
        QMenu* menu = createStandardContextMenu(event->pos());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        SelectFirstItemOnceShown(*menu);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        // Shift+F10 is the dialog's: it asks this edit for its menu.
        const bool menuKey = key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
        if (key == Qt::Key_Escape || menuKey ||
            (!m_wantReturn && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

  private:
    bool m_wantReturn;
    bool m_settingText = false;
    std::optional<QString> m_given;
    int m_limit = 0;
};

// A push button keeps every mouse press, whichever button; the toolkit's
// would pass on those of the other buttons.
class ButtonControl final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    // The default button's outline is the style's focus outline too, so a
    // focused button gets a ring of its own inside, on its face, in the
    // colour of its text: the style keeps that readable on whatever face it
    // gives the button (a default one's is tinted with the highlight).
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (hasFocus()) {
            DrawFocusFrame(*this, rect().adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset),
                           kRingWidth, palette().color(QPalette::ButtonText));
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        QPushButton::mousePressEvent(event);
        event->accept();
    }

  private:
    static constexpr int kRingInset = 3;
    static constexpr int kRingWidth = 1;
};

// What a label paints of its text.
QString DisplayedText(const QLabel& label) {
    return ShortenedToFit(label.text(), label.font(), label.contentsRect().size());
}

// Paints a label's text cut, for display only, when it does not fit the
// label's box: the leading characters that fit and "…". The label's text
// (read back, put whole in its tooltip, read by a screen reader) stays whole.
// A text that fits is painted by the label itself as ever.
class ShortenedDisplay final : public QObject {
  public:
    // The layout has measured the template text already: a label that first
    // paints it as laid out is not measured again.
    ShortenedDisplay(QLabel* label, const QString& text, const DialogLayout::Placement& placement)
        : QObject(label) {
        label->installEventFilter(this);
        if (placement.textFits && (text.isEmpty() || !text.back().isSpace())) {
            last_ = {text, placement.font, placement.rect.size(), text};
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        auto* label = static_cast<QLabel*>(watched);
        const QString& displayed = Displayed(*label);
        if (displayed == label->text()) {
            return false;
        }
        // As the toolkit paints a plain text label.
        QPainter painter(label);
        const Qt::LayoutDirection direction =
            label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags =
            static_cast<int>(QStyle::visualAlignment(direction, label->alignment()).toInt()) |
            Qt::TextExpandTabs;
        label->style()->drawItemText(&painter, label->contentsRect(), flags, label->palette(),
                                     label->isEnabled(), displayed, label->foregroundRole());
        return true;
    }

  private:
    // Measuring is the costly part of painting: a label painted again with
    // the same text, font and box shows what it showed.
    struct Shown {
        QString text;
        QFont font;
        QSize box;
        QString displayed;
    };

    const QString& Displayed(const QLabel& label) {
        const QSize box = label.contentsRect().size();
        if (!last_ || last_->text != label.text() || last_->font != label.font() ||
            last_->box != box) {
            last_ = {label.text(), label.font(), box, DisplayedText(label)};
        }
        return last_->displayed;
    }

    std::optional<Shown> last_;
};

// Icons show at the system icon size, from the control's top left corner.
constexpr int kIconSize = 32;

QWidget* Create(const ControlTemplate& control, const DialogLayout::Placement& placement,
                QWidget* dialog) {
    const QString text = ToShownQString(CString(control.text));
    switch (control.kind) {
        case ControlKind::PushButton: {
            auto* button = new ButtonControl(text, dialog);
            button->setDefault((control.style & style::BS_DEFPUSHBUTTON) != 0);
            return button;
        }
        case ControlKind::Label: {
            QLabel* label = CreateAccessibleLabel(dialog);
            // Network text must never become markup, and an ampersand is a
            // character like any other.
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            new ShortenedDisplay(label, text, placement);
            return label;
        }
        case ControlKind::Edit: {
            auto* edit = new EditControl(control.style, dialog);
            edit->SetText(text);
            return edit;
        }
        case ControlKind::Icon: {
            auto* icon = new QLabel(dialog);
            if (HICON handle = LoadIconResource(control.iconId)) {
                icon->setPixmap(handle->icon.pixmap(kIconSize, kIconSize));
            }
            return icon;
        }
    }
    return nullptr;
}

constexpr const char* kValueFieldsName = "value-fields";

int ValueFields(const QWidget* control) {
    return control->property(kValueFieldsName).toInt();
}

}  // namespace

QWidget* CreateControl(const ControlTemplate& control, const DialogLayout::Placement& placement,
                       QWidget* dialog) {
    QWidget* widget = Create(control, placement, dialog);
    if (control.id != kNoId) {
        widget->setObjectName(QString::number(control.id));
    }
    widget->setFont(placement.font);
    QRect box = placement.rect;
    if (control.kind == ControlKind::Icon) {
        box.setSize(QSize(kIconSize, kIconSize));
    }
    widget->setGeometry(box);
    const bool tabStop = (control.style & style::WS_TABSTOP) != 0;
    if (control.kind == ControlKind::Label || control.kind == ControlKind::Icon) {
        widget->setFocusPolicy(Qt::NoFocus);
    } else {
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    return widget;
}

QWidget* FindControl(const QWidget* dialog, int id) {
    return dialog->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

bool HasTabStop(const QWidget* control) {
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

CString ControlText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return FromShownQString(label->text());
    }
    if (const auto* edit = dynamic_cast<const EditControl*>(control)) {
        return FromShownQString(edit->Text());
    }
    return {};
}

void SetControlText(QWidget* control, const CString& text) {
    const int valueFields = ValueFields(control);
    if (ControlText(control) == ShownText(text, valueFields)) {
        return;
    }
    const QString qtext = ToShownQString(text, valueFields);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(qtext);
    } else if (auto* edit = dynamic_cast<EditControl*>(control)) {
        edit->SetText(qtext);
    }
}

bool ControlTextFits(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return DisplayedText(*label) == label->text();
    }
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(control)) {
        const QTextDocument* document = edit->document();
        qreal bottom = document->documentMargin();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // Lays the block out if it is not yet.
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout* lines = block.layout();
            for (int i = 0; i < lines->lineCount(); ++i) {
                bottom += lines->lineAt(i).height();
            }
        }
        return bottom <= edit->viewport()->height();
    }
    return true;
}

void SetControlTextLimit(QWidget* control, int nChars) {
    if (auto* edit = dynamic_cast<EditControl*>(control)) {
        edit->SetLimit(nChars);
    }
}

void SetControlValueFields(QWidget* control, int nFields) {
    control->setProperty(kValueFieldsName, nFields);
}
