#include "morvane_app.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Someone who started the program from a terminal looks there first: a second
// copy would otherwise open a window that never shows a reading, and say
// nothing. The reason is the system's, in the user's language.
void ReportEndpointFailure(int error) {
    const unsigned port = reception::kReadingPort;
    if (error == EADDRINUSE) {
        std::fprintf(stderr,
                     "%s: UDP port %u is already in use by another program; "
                     "this window will show no readings\n",
                     program_invocation_short_name, port);
    } else {
        std::fprintf(stderr,
                     "%s: UDP port %u could not be opened (%s); "
                     "this window will show no readings\n",
                     program_invocation_short_name, port, std::strerror(error));
    }
    std::fflush(stderr);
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
    // never shows a reading, and says why where the user looks for it: in
    // its tooltips, and on the terminal.
    int openError = 0;
    const winsock::SOCKET sock = reception::OpenEndpoint(reception::kReadingPort, openError);
    if (LacksResources(openError)) {
        reception::CloseEndpoint(sock);
        ReportStartFailure("UDP port " + std::to_string(reception::kReadingPort) +
                           " could not be opened: " + SystemErrorText(openError).ToUtf8());
        return false;
    }
    if (openError != 0) {
        ReportEndpointFailure(openError);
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
