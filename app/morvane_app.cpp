#include "morvane_app.h"

#include <cerrno>
#include <string>

#include "framework/base/system_error.h"
#include "framework/message_box.h"
#include "framework/platform_calls.h"
#include "framework/sockets.h"
#include "framework/start_failure.h"
#include "reception/endpoint.h"
#include "res/resource.h"
#include "ui/morvane_dlg.h"

namespace {

// The system lacks what a socket takes, rather than refusing this one: the
// program cannot start.
bool LacksResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS;
}

}  // namespace

bool CMorvaneApp::InitInstance() {
    INITCOMMONCONTROLSEX commonControls{};
    commonControls.dwSize = sizeof(commonControls);
    static_assert(sizeof(commonControls) == 8);
    commonControls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&commonControls);

    CWinApp::InitInstance();

    if (!AfxSocketInit()) {
        AfxMessageBox(IDP_SOCKETS_INIT_FAILED, MB_OK);
        return false;
    }

    AfxEnableControlContainer();
    // The desktop entry's name, so the desktop matches the window to it.
    SetAppID(u"org.morvanetic.Morvanetic");
    SetRegistryKey(u"アプリケーション ウィザードで生成されたローカル アプリケーション");

    // A port that cannot be bound stops nothing: the window opens anyway,
    // never shows a reading, and says why where the user looks for it.
    int openError = 0;
    const winsock::SOCKET sock = reception::OpenEndpoint(reception::kReadingPort, openError);
    if (LacksResources(openError)) {
        reception::CloseEndpoint(sock);
        ReportStartFailure("UDP port " + std::to_string(reception::kReadingPort) +
                           " could not be opened: " + SystemErrorText(openError).ToUtf8());
        return false;
    }
    CMorvaneDlg dlg(nullptr, sock);
    dlg.SetEndpointError(openError);
    dlg.DoModal();
    reception::CloseEndpoint(sock);

    // The window was the program: end without a message loop.
    return false;
}

const MessageMap* CMorvaneApp::GetMessageMap() const {
    static constexpr MessageMapEntry kEntries[] = {
        MapCommand<ID_HELP, &CWinApp::OnHelp>(),
    };
    static const MessageMap kMap{CWinApp::GetMessageMap(), kEntries};
    return &kMap;
}
