#include "tool_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "qt_text.h"

namespace {

constexpr const char* kSourceName = "tool-tip-source";

// Lives as a child of its control, so it goes when the control goes. A
// tooltip asked of a child of the control (an edit's viewport) comes up to
// the control, and so here.
class ToolTipSource final : public QObject {
  public:
    ToolTipSource(QWidget* control, std::function<CString()> text)
        : QObject(control), m_text(std::move(text)) {
        setObjectName(kSourceName);
        control->installEventFilter(this);
    }

    void Replace(std::function<CString()> text) { m_text = std::move(text); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        const CString text = m_text();
        if (text.IsEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               AsPlainText(ToShownQString(text)), static_cast<QWidget*>(watched));
        }
        return true;
    }

  private:
    // A tooltip takes its text for markup whenever it looks like markup, and
    // has no setting against that; as escaped markup every character shows
    // as it is, line breaks and runs of spaces too. Markup wraps only between
    // words, and a datagram's text may have none: a long line is broken into
    // pieces of its own, after a space or a Japanese comma or full stop where
    // one is near the end of a piece.
    static QString AsPlainText(const QString& text) {
        QString html;
        for (const QString& line : text.split(u'\n')) {
            qsizetype start = 0;
            do {
                const qsizetype length = PieceLength(line, start);
                html += QStringLiteral("<p dir='ltr' style='white-space:pre; margin:0'>") +
                        line.mid(start, length).toHtmlEscaped() + QStringLiteral("</p>");
                start += length;
            } while (start < line.size());
        }
        return html;
    }

    static qsizetype PieceLength(const QString& line, qsizetype start) {
        if (line.size() - start <= kPieceUnits) {
            return line.size() - start;
        }
        for (qsizetype end = start + kPieceUnits; end > start + kPieceUnits / 2; --end) {
            const QChar last = line.at(end - 1);
            if (last == u' ' || last == u'、' || last == u'。') {
                return end - start;
            }
        }
        // A character of two units stays whole.
        return line.at(start + kPieceUnits).isLowSurrogate() ? kPieceUnits - 1 : kPieceUnits;
    }

    static constexpr qsizetype kPieceUnits = 64;

    std::function<CString()> m_text;
};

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
