/*
 * Puts a message-based window interface over a Qt widget that the object points to between Attach
 * and Detach. Without a widget, calls that need one do nothing or return a neutral value. Timer
 * expiries and sent messages go to Dispatch, sent messages without a handler fall through to
 * DefWindowProc, and posted ones come back through SendMessage from the event loop. Commands take
 * their own path through RouteCommand, first to the window and then to the application. Calls on a
 * control look its widget up by identifier each time.
 */
#include "wnd.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "accessibility.h"
#include "controls.h"
#include "data_exchange.h"
#include "icon_data.h"
#include "menu.h"
#include "paint_dc.h"
#include "qt_text.h"
#include "tool_tip.h"
#include "win_app.h"

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

void CWnd::SetWindowText(const CString& text) {
    if (m_widget != nullptr) {
        m_widget->setWindowTitle(ToShownQString(text));
    }
}

CString CWnd::GetWindowText() const {
    return m_widget != nullptr ? FromShownQString(m_widget->windowTitle()) : CString();
}

// The shown icon is rebuilt from both slots on each call, so passing null takes out one icon's
// sizes and leaves the other's. Before the widget exists the call just fills the slot, and nothing
// is shown until a later call finds a widget.
HICON CWnd::SetIcon(HICON hIcon, bool bBigIcon) {
    HICON& slot = bBigIcon ? m_bigIcon : m_smallIcon;
    const HICON previous = slot;
    slot = hIcon;
    if (m_widget != nullptr) {
        QIcon shown;
        for (const HICON icon : {m_bigIcon, m_smallIcon}) {
            if (icon == nullptr) {
                continue;
            }
            for (const QSize& size : icon->icon.availableSizes()) {
                shown.addPixmap(icon->icon.pixmap(size));
            }
        }
        m_widget->setWindowIcon(shown);
    }
    return previous;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    if (m_widget == nullptr) {
        return 0;
    }
    // One timer per identifier, owned by the widget, so it dies with the
    // window; found again by its name.
    const QString name = QString::number(nIDEvent);
    // Direct children only, so that a timer of the same name deeper in the widget tree is not
    // taken for this one. Identifier 1, for example, is looked up as "1".
    auto* timer = m_widget->findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    if (timer == nullptr) {
        timer = new QTimer(m_widget);
        timer->setObjectName(name);
        // A coarse timer may fire up to 5 % early; a period means the period.
        timer->setTimerType(Qt::PreciseTimer);
        // Connected once, when the timer is made: connecting on every call would dispatch WM_TIMER
        // several times per expiry after the identifier is reused.
        QObject::connect(timer, &QTimer::timeout, m_widget, [this, nIDEvent] {
            MessageArgs args{.id = static_cast<UINT>(nIDEvent)};
            Dispatch(WM_TIMER, args);
        });
    }
    // Starting a running timer stops it first, so the new period counts from this call.
    timer->start(static_cast<int>(nElapse));
    return nIDEvent;
}

void CWnd::InvalidateRect(std::nullptr_t, bool) {
    if (m_widget != nullptr) {
        // This schedules a paint event rather than painting now, and several requests before the
        // next one are merged.
        m_widget->update();
    }
}

bool CWnd::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    if (!bSaveAndValidate && m_widget != nullptr) {
        RefreshOpenToolTip(m_widget);
    }
    return !dx.Failed();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        // The command is the low 16 bits of wParam: 0x10001 runs command 1. The result is 0
        // whether or not anything handled it.
        RouteCommand(static_cast<UINT>(wParam & 0xFFFF));
        return 0;
    }
    MessageArgs args{.id = static_cast<UINT>(wParam), .lParam = lParam};
    if (Dispatch(message, args)) {
        return args.result;
    }
    return DefWindowProc(message, wParam, lParam);
}

void CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_widget != nullptr) {
        // Queued even when called from the same thread, so the message runs after the current
        // handler has returned. The widget is the context object: destroying it discards the call.
        // The lambda holds a bare pointer to this window, which must therefore not go before its
        // widget.
        QMetaObject::invokeMethod(
            m_widget, [this, message, wParam, lParam] { SendMessage(message, wParam, lParam); },
            Qt::QueuedConnection);
    }
}

CMenu* CWnd::GetSystemMenu(bool /*bRevert*/) {
    return m_systemMenu.get();
}

bool CWnd::IsIconic() const {
    return m_widget != nullptr && m_widget->isMinimized();
}

bool CWnd::IsWindowEnabled() const {
    if (m_widget == nullptr || !m_widget->isEnabled()) {
        return false;
    }
    // A modal window blocks the whole application, or, when it is modal to
    // its window only, the windows it stands over.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == m_widget || !other->isVisible() || !other->isModal()) {
            continue;
        }
        if (other->windowModality() == Qt::ApplicationModal) {
            return false;
        }
        // What remains here is modal to its window, and that blocks the whole chain of parents.
        // With a dialog C over B over A, both B and A report false, while an unrelated window
        // stays enabled.
        for (const QWidget* over = other->parentWidget(); over != nullptr;
             over = over->parentWidget()) {
            if (over == m_widget) {
                return false;
            }
        }
    }
    return true;
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = m_widget != nullptr ? CRect{0, 0, m_widget->width(), m_widget->height()} : CRect{};
}

// Converts in place; without a widget the point is left as it was.
void CWnd::ClientToScreen(CPoint* point) const {
    if (m_widget != nullptr) {
        const QPoint screen = m_widget->mapToGlobal(QPoint(point->x, point->y));
        *point = {screen.x(), screen.y()};
    }
}

// Null stands both for a window that does not exist and for an unknown identifier, so callers need
// a single test.
QWidget* CWnd::GetControlWidget(int nIDC) const {
    return m_widget != nullptr ? FindControl(m_widget, nIDC) : nullptr;
}

void CWnd::SetControlValueFields(int nIDC, int nFields) {
    if (QWidget* control = GetControlWidget(nIDC)) {
        ::SetControlValueFields(control, nFields);
    }
}

void CWnd::SetControlDescription(int nIDC, const CString& description) {
    QWidget* control = GetControlWidget(nIDC);
    // Every change is announced to assistive technology; the same text again
    // is none.
    if (const QString text = ToShownQString(description);
        control != nullptr && control->accessibleDescription() != text) {
        control->setAccessibleDescription(text);
    }
}

void CWnd::SetControlLiveDescription(int nIDC, std::function<CString()> text) {
    if (QWidget* control = GetControlWidget(nIDC)) {
        SetLiveDescription(control, std::move(text));
    }
}

void CWnd::SetControlMeaning(int nIDC, const CString& meaning, const CString& after) {
    if (auto* label = qobject_cast<QLabel*>(GetControlWidget(nIDC))) {
        SetAccessibleMeaning(label, meaning, after);
    }
}

void CWnd::SetDescription(const CString& description) {
    if (m_widget != nullptr) {
        m_widget->setAccessibleDescription(ToShownQString(description));
    }
}

void CWnd::Announce(const CString& text) {
    if (m_widget != nullptr) {
        ::Announce(m_widget, text);
    }
}

void CWnd::SetControlToolTip(int nIDC, std::function<CString()> text) {
    if (QWidget* control = GetControlWidget(nIDC)) {
        SetToolTipSource(control, std::move(text));
    }
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    const QWidget* control = GetControlWidget(nID);
    rString = control != nullptr ? ControlText(control) : CString();
    return rString.GetLength();
}

bool CWnd::ControlTextFits(int nIDC) const {
    const QWidget* control = GetControlWidget(nIDC);
    return control == nullptr || ::ControlTextFits(control);
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_ICONERASEBKGND:
            // Here wParam carries the drawing context as an integer. With none there is nothing to
            // fill, yet the message still counts as handled and returns 1.
            if (wParam != 0) {
                reinterpret_cast<HDC>(wParam)->FillBackground();
            }
            return 1;
        case WM_SYSCOMMAND:
            // The low four bits are dropped before comparing: 0xF063 gives 0xF060 and still
            // closes.
            if ((wParam & 0xFFF0) == SC_CLOSE && m_widget != nullptr) {
                m_widget->close();
            }
            return 0;
        default:
            return 0;
    }
}

void CWnd::OnTimer(UINT_PTR) {}

// A derived class's handler passes on here the commands it does not know; without that, Close
// would do nothing once the map takes WM_SYSCOMMAND.
void CWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    DefWindowProc(WM_SYSCOMMAND, nID, lParam);
}

// The toolkit fills the background and the controls paint themselves: a
// window has nothing of its own to paint.
void CWnd::OnPaint() {}

// The toolkit gets the press after the handler, whatever it did.
void CWnd::OnRButtonDown(UINT, CPoint) {}

// The application is asked only when the window's map has no handler, so a command handled by both
// runs the window's. One that neither handles is dropped silently.
void CWnd::RouteCommand(UINT id) {
    if (OnCmdMsg(id)) {
        return;
    }
    if (CWinApp* app = AfxGetApp()) {
        app->OnCmdMsg(id);
    }
}

// Takes ownership of the menu but not of the widget, whose lifetime is managed elsewhere.
void CWnd::Attach(QWidget* widget, std::unique_ptr<CMenu> systemMenu) {
    m_widget = widget;
    m_systemMenu = std::move(systemMenu);
}

// Destroys the menu and forgets the widget without deleting it; pointers obtained from
// GetSystemMenu are dangling from here on. The icon slots are emptied too, so a later Attach does
// not start with the earlier window's icons.
void CWnd::Detach() {
    m_systemMenu.reset();
    m_bigIcon = nullptr;
    m_smallIcon = nullptr;
    m_widget = nullptr;
}
