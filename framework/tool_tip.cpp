#include "tool_tip.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "qt_text.h"
#include "resources.h"
#include "string_resource.h"
#include "tool_tip_lines.h"

namespace {

constexpr const char* kSourceName = "tool-tip-source";
// The age in a tooltip is told in seconds.
constexpr int kRefreshMs = 1000;
// The toolkit closes a tooltip after some seconds, even under a pointer that
// rests on its control.
constexpr int kStaysOpenMs = std::numeric_limits<int>::max();

class ToolTipSource;

// The layer's own record of the one tooltip open. The toolkit hides a
// tooltip on any key before the dialog sees the key, so what Esc does is
// decided from this record, not from the toolkit's.
ToolTipSource* g_open = nullptr;

// Watches the whole application while a tooltip is open, for what closes it.
class OpenWatch final : public QObject {
  public:
    explicit OpenWatch(ToolTipSource& source) : m_source(source) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ToolTipSource& m_source;
};

// Lives as a child of its control, so it goes when the control goes. A
// tooltip asked of a child of the control (an edit's viewport) comes up to
// the control, and so here.
class ToolTipSource final : public QObject {
  public:
    ToolTipSource(QWidget* control, std::function<CString()> text)
        : QObject(control), m_control(control), m_text(std::move(text)), m_watch(*this) {
        setObjectName(kSourceName);
        m_refresh.setParent(this);
        m_refresh.setObjectName(QStringLiteral("tool-tip-refresh"));
        m_refresh.setInterval(kRefreshMs);
        connect(&m_refresh, &QTimer::timeout, this, &ToolTipSource::Refresh);
        control->installEventFilter(this);
    }
    ~ToolTipSource() override {
        if (g_open == this) {
            g_open = nullptr;
        }
    }
    ToolTipSource(const ToolTipSource&) = delete;
    ToolTipSource& operator=(const ToolTipSource&) = delete;

    void Replace(std::function<CString()> text) { m_text = std::move(text); }

    const QWidget& Control() const { return *m_control; }

    void Refresh() {
        if (g_open != this) {
            return;
        }
        const QString shown = Shown();
        if (shown.isEmpty()) {
            Close();
        } else if (shown != m_shown) {
            m_shown = shown;
            QToolTip::showText(m_at, m_shown, m_control, QRect(), kStaysOpenMs);
        }
    }

    void Close() {
        if (g_open != this) {
            return;
        }
        g_open = nullptr;
        m_refresh.stop();
        QApplication::instance()->removeEventFilter(&m_watch);
        QToolTip::hideText();
    }

    // Closed by the user: it stays closed while the pointer stays.
    void Dismiss() {
        Close();
        m_dismissed = true;
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ToolTip:
                if (!m_dismissed) {
                    Open(static_cast<QHelpEvent*>(event)->globalPos());
                }
                return true;
            case QEvent::Leave:
                m_dismissed = false;
                Close();
                return false;
            default:
                return false;
        }
    }

  private:
    void Open(const QPoint& at) {
        m_at = at;
        m_shown = Shown();
        if (m_shown.isEmpty()) {
            if (g_open != nullptr) {
                g_open->Close();
            }
            QToolTip::hideText();
            return;
        }
        if (g_open != nullptr && g_open != this) {
            g_open->Close();
        }
        QToolTip::showText(m_at, m_shown, m_control, QRect(), kStaysOpenMs);
        if (g_open != this) {
            g_open = this;
            QApplication::instance()->installEventFilter(&m_watch);
        }
        m_refresh.start();
    }

    // The text as markup that shows every character as it is, line breaks
    // and runs of spaces too: a tooltip takes its text for markup whenever it
    // looks like markup, and has no setting against that.
    QString Shown() const {
        const CString text = m_text();
        if (text.IsEmpty()) {
            return {};
        }
        QString html;
        const QFont font = QToolTip::font();
        for (const QString& line :
             ToolTipLines(ToShownQString(text), font, Room(font),
                          ToQString(LoadStringResource(kIdsToolTipMoreLines)))) {
            // An empty paragraph is dropped unless it says it is one.
            html += line.isEmpty()
                        ? QStringLiteral(
                              "<p dir='ltr' style='-qt-paragraph-type:empty; "
                              "white-space:pre; margin:0'><br /></p>")
                        : QStringLiteral("<p dir='ltr' style='white-space:pre; margin:0'>") +
                              line.toHtmlEscaped() + QStringLiteral("</p>");
        }
        return html;
    }

    // Lines as long as read well, and never wider than the screen the
    // tooltip opens on, less what the tooltip puts around its text (its
    // frame and margins, with a few pixels to spare); no more lines than the
    // screen holds.
    QSizeF Room(const QFont& font) const {
        const QScreen* screen = QGuiApplication::screenAt(m_at);
        if (screen == nullptr) {
            screen = m_control->screen();
        }
        const int frame =
            m_control->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, nullptr);
        const int around = 2 * (frame + kAroundText);
        const QSizeF room = QSizeF(screen->geometry().size()) - QSizeF(around, around);
        const qreal reading = kReadingChars * QFontMetricsF(font).averageCharWidth();
        return {std::min(room.width(), reading), room.height()};
    }

    static constexpr qreal kReadingChars = 64;
    static constexpr int kAroundText = 4;

    QWidget* m_control;
    std::function<CString()> m_text;
    OpenWatch m_watch;
    QTimer m_refresh;
    QPoint m_at;
    QString m_shown;
    bool m_dismissed = false;
};

bool OpenWatch::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_source.Dismiss();
                return true;
            }
            // As the toolkit, which hides the tooltip on any key but a modifier.
            if (key->key() < Qt::Key_Shift || key->key() > Qt::Key_ScrollLock) {
                m_source.Close();
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_source.Dismiss();
            return false;
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
            m_source.Close();
            return false;
        default:
            return false;
    }
}

}  // namespace

void SetToolTipSource(QWidget* control, std::function<CString()> text) {
    auto* existing = dynamic_cast<ToolTipSource*>(
        control->findChild<QObject*>(kSourceName, Qt::FindDirectChildrenOnly));
    if (existing != nullptr) {
        existing->Replace(std::move(text));
    } else {
        new ToolTipSource(control, std::move(text));
    }
}

void RefreshOpenToolTip(const QWidget* window) {
    if (g_open != nullptr && window->isAncestorOf(&g_open->Control())) {
        g_open->Refresh();
    }
}
