// A program on the layer's entry routine. It says when its InitInstance runs
// and, with MORVANETIC_PROBE_RUN_DIALOG set, runs a dialog that ends itself;
// with MORVANETIC_PROBE_ABORT_IN_START set, it says so and aborts while the
// toolkit starts; with MORVANETIC_PROBE_OUT_OF_MEMORY set to "throw" its
// InitInstance throws std::bad_alloc, set to "new" it fails as an allocation
// that finds no memory does.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

#include "framework/dialog.h"
#include "framework/win_app.h"
#include "test_resources.h"

namespace {

class SelfEndingDlg : public CDialog {
  public:
    SelfEndingDlg() : CDialog(IDD_SMALL) {}

  protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(1, 1);
        return true;
    }
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry entries[] = {
            MapTimer<&SelfEndingDlg::OnTimer>(),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

  private:
    void OnTimer(UINT_PTR) { EndDialog(IDOK); }
};

class ProbeApp : public CWinApp {
  public:
    bool InitInstance() override {
        std::fputs("InitInstance\n", stdout);
        std::fflush(stdout);
        if (const char* outOfMemory = std::getenv("MORVANETIC_PROBE_OUT_OF_MEMORY")) {
            if (std::string_view(outOfMemory) == "throw") {
                throw std::bad_alloc();
            }
            // What operator new calls when it finds no memory.
            if (const std::new_handler handler = std::get_new_handler()) {
                handler();
            }
        }
        if (std::getenv("MORVANETIC_PROBE_RUN_DIALOG") != nullptr) {
            SelfEndingDlg dialog;
            dialog.DoModal();
        }
        return false;
    }
};

ProbeApp theApp;

// Called from within the application object's constructor.
void AbortInStart() {
    if (std::getenv("MORVANETIC_PROBE_ABORT_IN_START") != nullptr) {
        std::fputs("probe: aborting while the toolkit starts\n", stderr);
        std::abort();
    }
}
Q_COREAPP_STARTUP_FUNCTION(AbortInStart)

}  // namespace
