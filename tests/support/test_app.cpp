/*
 * Holds the one application object and maps ID_HELP to its counter, with CWinApp's map as the
 * base.
 */
#include "test_app.h"

namespace {

TestApp theApp;

}  // namespace

const MessageMap* TestApp::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        MapCommand<ID_HELP, &TestApp::OnHelpCommand>(),
    };
    static const MessageMap map{CWinApp::GetMessageMap(), entries};
    return &map;
}

TestApp& TheTestApp() {
    return theApp;
}
