#include "dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "controls.h"
#include "dialog_layout.h"
#include "dialog_widget.h"
#include "menu.h"
#include "qt_text.h"
#include "resources.h"
#include "window_menu.h"

namespace {

bool g_anyDialogHasRun = false;

Qt::WindowFlags FlagsFor(const DialogTemplate& dialog, const QWidget* owner) {
    // A window of its own (with its own taskbar entry) or a dialog over its
    // owner; either way fixed, with no minimise or maximise box.
    Qt::WindowFlags flags = (dialog.exStyle & style::WS_EX_APPWINDOW) != 0 || owner == nullptr
                                ? Qt::Window
                                : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if ((dialog.style & style::WS_CAPTION) == style::WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if ((dialog.style & style::WS_SYSMENU) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

// Over the owner, or on the screen without one: the frame's centre on the
// area's. Where the platform places windows itself (Wayland), the request is
// ignored.
void Centre(QWidget& widget, const QWidget* owner) {
    QRect area;
    if (owner != nullptr) {
        area = owner->window()->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (!area.isValid()) {
        return;
    }
    // The frame is known once the native window exists; where the window
    // manager adds it later, the margins are zero here.
    widget.winId();
    const QMargins frame =
        widget.windowHandle() != nullptr ? widget.windowHandle()->frameMargins() : QMargins();
    const QRect frameRect = QRect(QPoint(), widget.size()).marginsAdded(frame);
    widget.move(area.center() - frameRect.center() + frameRect.topLeft());
}

// The controls in template order; returns the first that takes the focus
// from the keyboard.
QWidget* CreateControls(const DialogTemplate& dialog, const DialogLayout& layout,
                        DialogWidget& widget, const std::function<void(UINT)>& onClick) {
    QWidget* firstTabStop = nullptr;
    QLabel* caption = nullptr;
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        QWidget* created = CreateControl(control, layout.controls[i], &widget);
        // A static text without an identifier labels the edit or the
        // addressed static text that follows it: assistive technology names
        // the edit by it and ties the value to it. Buttons name themselves.
        const bool labelled = control.kind == ControlKind::Edit ||
                              (control.kind == ControlKind::Label && control.id != kNoId);
        if (caption != nullptr && labelled) {
            caption->setBuddy(created);
        }
        caption = control.kind == ControlKind::Label && control.id == kNoId && !control.text.empty()
                      ? qobject_cast<QLabel*>(created)
                      : nullptr;
        if (firstTabStop == nullptr && HasTabStop(created)) {
            firstTabStop = created;
        }
        if (auto* button = qobject_cast<QPushButton*>(created)) {
            const UINT id = static_cast<UINT>(control.id);
            QObject::connect(button, &QPushButton::clicked, &widget,
                             [onClick, id] { onClick(id); });
        }
    }
    return firstTabStop;
}

// The window as its template gives it, its controls included; returns the
// first control that takes the focus from the keyboard.
QWidget* Build(DialogWidget& widget, const DialogTemplate& dialog, const DialogLayout& layout,
               const QWidget* owner, const std::function<void(UINT)>& onClick) {
    // An owned dialog blocks its owner's input, and only its owner's; the
    // owner stays enabled, so its controls keep their look.
    if (owner != nullptr) {
        widget.setWindowModality(Qt::WindowModal);
    }
    widget.setWindowTitle(ToShownQString(CString(dialog.caption)));
    widget.setFont(layout.font);
    widget.setFixedSize(layout.clientSize);
    return CreateControls(dialog, layout, widget, onClick);
}

}  // namespace

bool CDialog::AnyHasRun() {
    return g_anyDialogHasRun;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParent)
    : m_nIDTemplate(nIDTemplate), m_pParent(pParent) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialog = FindDialogTemplate(m_nIDTemplate);
    if (dialog == nullptr) {
        return -1;
    }
    QWidget* owner = m_pParent != nullptr ? m_pParent->GetWidget() : QApplication::activeWindow();

    DialogWidget widget(*this, owner, FlagsFor(*dialog, owner));
    QWidget* firstTabStop =
        Build(widget, *dialog, LayoutFor(*dialog), owner, [this](UINT id) { RouteCommand(id); });
    const bool hasWindowMenu = (dialog->style & style::WS_SYSMENU) != 0;
    Attach(&widget, hasWindowMenu ? CreateWindowMenu(*this, widget) : nullptr);
    g_anyDialogHasRun = true;
    if (OnInitDialog() && firstTabStop != nullptr) {
        firstTabStop->setFocus(Qt::OtherFocusReason);
    }
    Centre(widget, owner);
    const int result = widget.exec();
    Detach();
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (auto* dialog = qobject_cast<QDialog*>(GetWidget())) {
        dialog->done(nResult);
    }
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

const MessageMap* CDialog::GetMessageMap() const {
    static constexpr MessageMapEntry kEntries[] = {
        MapCommand<IDOK, &CDialog::OnOK>(),
        MapCommand<IDCANCEL, &CDialog::OnCancel>(),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}
