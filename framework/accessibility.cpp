#include "accessibility.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "controls.h"
#include "edit_accessible.h"
#include "qt_text.h"

namespace {

// Accessible texts carry no mark of the layer's own.
QString AccessibleText(const CString& text) {
    return ToQString(ShownText(text));
}

class TemplateLabel final : public QLabel {
  public:
    using QLabel::QLabel;

    bool hasMeaning = false;
    CString meaning;
    CString after;
};

class LabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LabelAccessible(TemplateLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        if (!widget()->accessibleName().isEmpty()) {
            return widget()->accessibleName();
        }
        const QString shown = Text();
        const TemplateLabel& label = Label();
        if (!label.hasMeaning || shown.isEmpty()) {
            return shown;
        }
        QString name = AccessibleText(label.meaning) + u' ' + shown;
        if (!label.after.IsEmpty()) {
            name += u' ' + AccessibleText(label.after);
        }
        return name;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) != 0 && Label().buddy() != nullptr) {
            found.append(
                {QAccessible::queryAccessibleInterface(Label().buddy()), QAccessible::Labelled});
        }
        return found;
    }

    // The text as it shows, one line under the other from the top left.
    QString text(int startOffset, int endOffset) const override {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = Text();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(widget()->font());
        const qsizetype lineStart = shown.lastIndexOf(u'\n', offset - 1) + 1;
        const auto line = static_cast<int>(shown.first(lineStart).count(u'\n'));
        const QPoint topLeft =
            Label().contentsRect().topLeft() +
            QPoint(metrics.horizontalAdvance(shown.sliced(lineStart, offset - lineStart)),
                   line * metrics.lineSpacing());
        return {widget()->mapToGlobal(topLeft),
                QSize(metrics.horizontalAdvance(shown.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = offset < 0 ? 0 : characterCount();
        return {};
    }
    // Nothing to select and no caret: the text is read, not edited.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

  private:
    const TemplateLabel& Label() const { return *static_cast<const TemplateLabel*>(widget()); }
    QString Text() const { return ToQString(ControlText(widget())); }
};

// What a window announces: a window of its own that never shows, whose
// accessible name is the last text announced. Being no part of the window it
// speaks for, it is said without that window's context, and stays out of its
// controls.
class Notice final : public QWidget {
  public:
    QString text;
};

class NoticeAccessible final : public QAccessibleWidget {
  public:
    explicit NoticeAccessible(Notice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Notice*>(widget())->text : QString();
    }
};

// Holds a window's notice and goes with the window.
class NoticeHolder final : public QObject {
  public:
    explicit NoticeHolder(QWidget* window) : QObject(window) { setObjectName(kName); }

    static constexpr const char* kName = "accessible-notice";
    Notice notice;
};

QAccessibleInterface* LayerInterfaces(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<TemplateLabel*>(object)) {
        return new LabelAccessible(label);
    }
    if (auto* notice = dynamic_cast<Notice*>(object)) {
        return new NoticeAccessible(notice);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(object)) {
        return CreateEditAccessible(edit);
    }
    return nullptr;
}

void InstallInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(LayerInterfaces);
        return true;
    }();
    static_cast<void>(installed);
}

void TellNameChanged(QObject* object) {
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

constexpr const char* kLiveDescriptionName = "live-description";
constexpr int kLiveDescriptionMs = 1000;

// Lives as a child of its control. The accessibility library of a screen
// reader keeps the description it last heard of, so a text worked out only
// on request would go stale there: it is set again each second instead, while
// anyone may ask (the control has the focus), and only when it changed.
class LiveDescription final : public QObject {
  public:
    LiveDescription(QWidget* control, std::function<CString()> text)
        : QObject(control), m_control(control), m_text(std::move(text)) {
        setObjectName(kLiveDescriptionName);
        m_refresh.setInterval(kLiveDescriptionMs);
        QObject::connect(&m_refresh, &QTimer::timeout, this, [this] { Refresh(); });
        control->installEventFilter(this);
        Refresh();
    }

    void Replace(std::function<CString()> text) {
        m_text = std::move(text);
        Refresh();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            Refresh();
            if (QAccessible::isActive()) {
                m_refresh.start();
            }
        } else if (event->type() == QEvent::FocusOut) {
            m_refresh.stop();
        }
        return false;
    }

  private:
    void Refresh() {
        if (const QString text = AccessibleText(m_text());
            m_control->accessibleDescription() != text) {
            m_control->setAccessibleDescription(text);
        }
    }

    QWidget* m_control;
    std::function<CString()> m_text;
    QTimer m_refresh;
};

}  // namespace

QLabel* CreateAccessibleLabel(QWidget* dialog) {
    InstallInterfaces();
    return new TemplateLabel(dialog);
}

void SetAccessibleMeaning(QLabel* label, const CString& meaning, const CString& after) {
    auto* known = dynamic_cast<TemplateLabel*>(label);
    if (known == nullptr ||
        (known->hasMeaning && known->meaning == meaning && known->after == after)) {
        return;
    }
    known->hasMeaning = true;
    known->meaning = meaning;
    known->after = after;
    TellNameChanged(known);
}

void SetLiveDescription(QWidget* control, std::function<CString()> text) {
    auto* existing = dynamic_cast<LiveDescription*>(
        control->findChild<QObject*>(kLiveDescriptionName, Qt::FindDirectChildrenOnly));
    if (existing != nullptr) {
        existing->Replace(std::move(text));
    } else {
        new LiveDescription(control, std::move(text));
    }
}

void Announce(QWidget* window, const CString& text) {
    InstallInterfaces();
    auto* holder = dynamic_cast<NoticeHolder*>(
        window->findChild<QObject*>(NoticeHolder::kName, Qt::FindDirectChildrenOnly));
    if (holder == nullptr) {
        holder = new NoticeHolder(window);
    }
    Notice* notice = &holder->notice;
    notice->text = AccessibleText(text);
    // The name first, so that a reader that keeps names asks again; then the
    // showing, which a screen reader speaks for a notification.
    TellNameChanged(notice);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
