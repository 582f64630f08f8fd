#include <gtest/gtest.h>

#include <QDialog>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tests/reception/scoped_endpoint.h"
#include "tests/support/loopback.h"
#include "tests/ui/main_window.h"
#include "ui/morvane_dlg.h"

// Datagrams crafted to make the window show something other than what was
// sent, each after its own tick, in a UTF-8 locale.
namespace main_window {
namespace {

class ForeignText : public testing::Test {
  protected:
    void SetUp() override {
        if (const char* previous = std::getenv("LC_ALL")) {
            m_savedLcAll = previous;
        }
        setenv("LC_ALL", "C.UTF-8", 1);
        ASSERT_NE(endpoint.Port(), 0);
        ASSERT_TRUE(sender.IsOpen());
    }
    void TearDown() override {
        if (m_savedLcAll) {
            setenv("LC_ALL", m_savedLcAll->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

    // One datagram, one tick, and what the window then shows in the
    // message box and in one control of the row it chose.
    struct Step {
        std::string payload;
        int control;
        std::string shown;
    };
    void ShowEach(std::initializer_list<Step> steps) {
        RunModal(dlg, [&](QDialog& dialog) {
            Click(dialog, IDC_BUTTON_START);
            for (const Step& step : steps) {
                SCOPED_TRACE(step.payload);
                ASSERT_TRUE(sender.SendTo(endpoint.Port(), step.payload));
                ASSERT_TRUE(loopback::WaitReadable(endpoint.get()));
                Tick(dialog);
                EXPECT_EQ(ControlText(dialog, kMessage), step.payload);
                EXPECT_EQ(ControlText(dialog, step.control), step.shown);
            }
        });
    }

    ScopedEndpoint endpoint{0};
    loopback::Sender sender;
    CMorvaneDlg dlg{nullptr, endpoint.get()};

  private:
    std::optional<std::string> m_savedLcAll;
};

TEST_F(ForeignText, LeadingByteOrderMarksShowAsSent) {
    const std::string feff = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
    const std::string fffe = "\xEF\xBF\xBE";  // U+FFFE
    ShowEach({
        // U+FFFE before the code makes it no number: row 3, code 0.
        {fffe + "1000,23.5,45,10:15", kRows[2].place, "0"},
        {"2000,1,2," + feff + "10:15", kRows[1].time, feff + "10:15"},
        {"1000,1,2," + fffe + "10:15", kRows[0].time, fffe + "10:15"},
    });
}

}  // namespace
}  // namespace main_window
