#include "wnd.h"

#include <QTimer>
#include <QWidget>

#include "data_exchange.h"
#include "qt_text.h"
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

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    if (m_widget == nullptr) {
        return 0;
    }
    // One timer per identifier, owned by the widget, so it dies with the
    // window; found again by its name.
    const QString name = QString::number(nIDEvent);
    auto* timer = m_widget->findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    if (timer == nullptr) {
        timer = new QTimer(m_widget);
        timer->setObjectName(name);
        QObject::connect(timer, &QTimer::timeout, m_widget, [this, nIDEvent] {
            Dispatch(WM_TIMER, MessageArgs{.id = static_cast<UINT>(nIDEvent)});
        });
    }
    timer->start(static_cast<int>(nElapse));
    return nIDEvent;
}

void CWnd::InvalidateRect(std::nullptr_t, bool) {
    if (m_widget != nullptr) {
        m_widget->update();
    }
}

bool CWnd::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::OnTimer(UINT_PTR) {}

void CWnd::RouteCommand(UINT id) {
    if (OnCmdMsg(id)) {
        return;
    }
    if (CWinApp* app = AfxGetApp()) {
        app->OnCmdMsg(id);
    }
}

void CWnd::Attach(QWidget* widget) {
    m_widget = widget;
}

void CWnd::Detach() {
    m_widget = nullptr;
}
