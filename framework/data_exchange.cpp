/*
 * Moves values between a window's controls and the program's variables, in the one direction fixed
 * when the run is constructed. The DDX and DDV functions first ask the run whether it has failed,
 * then reach the control through it. A number that does not scan or a text over its limit ends in
 * Fail, after which the later calls return at once. Variables saved before the failure keep their
 * new values, as nothing is rolled back.
 */
#include "data_exchange.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "controls.h"
#include "framework/base/numeric_text.h"
#include "message_box.h"
#include "qt_text.h"
#include "wnd.h"

namespace {

// The layer's own messages for a value that does not read back.
constexpr char16_t kNotAnInteger[] = u"Enter an integer.";
constexpr char16_t kNotANumber[] = u"Enter a number.";
constexpr char16_t kTooLong[] = u"Enter no more than %1 characters.";

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, bool bSaveAndValidate)
    : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

CString CDataExchange::ControlText(int nIDC) {
    const QWidget* control = m_pDlgWnd->GetControlWidget(nIDC);
    // A missing control reads as empty text, so a string saved from it is emptied.
    return control != nullptr ? ::ControlText(control) : CString();
}

void CDataExchange::SetControlText(int nIDC, const CString& text) {
    if (QWidget* control = m_pDlgWnd->GetControlWidget(nIDC)) {
        ::SetControlText(control, text);
    }
}

void CDataExchange::SetTextLimit(int nIDC, int nChars) {
    if (QWidget* control = m_pDlgWnd->GetControlWidget(nIDC)) {
        SetControlTextLimit(control, nChars);
    }
}

void CDataExchange::Fail(int nIDC, const CString& message) {
    m_failed = true;
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    // Without the control the run has still failed; only the focus stays where it was.
    if (QWidget* control = m_pDlgWnd->GetControlWidget(nIDC)) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->Failed()) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = pDX->ControlText(nIDC);
    } else {
        pDX->SetControlText(nIDC, value);
    }
}

namespace {

template <class T>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, std::string (*format)(T),
                    std::optional<T> (*scan)(std::string_view), const char16_t* failure) {
    if (pDX->Failed()) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        pDX->SetControlText(nIDC, CString::FromUtf8(format(value)));
    } else if (const std::optional<T> read = scan(pDX->ControlText(nIDC).ToUtf8())) {
        value = *read;
    } else {
        // The variable is not assigned here, so it keeps its earlier number.
        pDX->Fail(nIDC, failure);
    }
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeNumber(pDX, nIDC, value, FormatInteger, ScanInteger, kNotAnInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    ExchangeNumber(pDX, nIDC, value, FormatReal, ScanReal, kNotANumber);
}

void DDV_MaxChars(CDataExchange* pDX, int nIDC, const CString& value, int nChars) {
    if (pDX->Failed()) {
        return;
    }
    // The save check measures the variable, not the control, so DDX_Text must have filled it
    // already. With a limit of 8, a length of 8 passes and 9 fails.
    if (!pDX->m_bSaveAndValidate) {
        pDX->SetTextLimit(nIDC, nChars);
    } else if (value.GetLength() > nChars) {
        pDX->Fail(nIDC, FromQString(ToQString(std::u16string_view(kTooLong)).arg(nChars)));
    }
}
