/*
 * Keeps the one application object reachable through AfxGetApp and supplies the defaults a derived
 * class starts from.
 */
#include "win_app.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "qt_text.h"

namespace {

CWinApp* g_app = nullptr;

}  // namespace

// The pointer is stored, not the text, so the string must outlive this object.
CWinApp::CWinApp(const char16_t* pszAppName) : m_pszAppName(pszAppName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    // An object that a later one has displaced must leave that one's registration alone.
    if (g_app == this) {
        g_app = nullptr;
    }
}

bool CWinApp::InitInstance() {
    return true;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return LoadIconResource(nIDResource);
}

CString CWinApp::GetAppName() const {
    if (m_pszAppName != nullptr) {
        return CString(m_pszAppName);
    }
    // The toolkit takes it from the executable's file name.
    return FromQString(QCoreApplication::applicationName());
}

void CWinApp::SetAppID(const CString& appId) {
    QGuiApplication::setDesktopFileName(ToQString(appId));
}

void CWinApp::SetRegistryKey(const CString& /*key*/) {}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return g_app;
}
