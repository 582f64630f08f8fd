#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialog_runner.h"
#include "framework/data_exchange.h"
#include "test_resources.h"

namespace {

class TextDlg : public CDialog {
  public:
    TextDlg() : CDialog(IDD_TEST) {}

    CString m_strMessage;
    CString m_strSender;
    CString m_strTime;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_MESSAGE, m_strMessage);
        DDX_Text(pDX, IDC_SENDER, m_strSender);
        DDX_Text(pDX, IDC_TIME, m_strTime);
    }
};

// Built unit for unit, so the expectation itself looks for no byte-order mark.
QString Units(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// What the edit, two labels and the title show of one text, and what the
// save direction reads back from them, by where it was seen.
using Seen = std::vector<std::pair<std::string, QString>>;

Seen ShowEverywhere(const CString& text) {
    TextDlg dialog;
    dialog.m_strMessage = text;
    dialog.m_strSender = text;
    dialog.m_strTime = text;
    Seen seen;
    InspectModal(dialog, [&](QWidget& window) {
        dialog.SetWindowText(text);
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        auto* sender = Control<QLabel>(window, IDC_SENDER);
        auto* time = Control<QLabel>(window, IDC_TIME);
        ASSERT_TRUE(edit != nullptr && sender != nullptr && time != nullptr);
        seen = {{"edit", edit->toPlainText()},
                {"sender label", sender->text()},
                {"time label", time->text()},
                {"title", window.windowTitle()}};
        dialog.m_strMessage = dialog.m_strSender = dialog.m_strTime = CString();
        ASSERT_TRUE(dialog.UpdateData(true));
        seen.insert(seen.end(), {{"edit read back", ToQString(dialog.m_strMessage)},
                                 {"sender read back", ToQString(dialog.m_strSender)},
                                 {"time read back", ToQString(dialog.m_strTime)},
                                 {"title read back", ToQString(dialog.GetWindowText())}});
    });
    return seen;
}

// U+FEFF and U+FFFE at the start of a text are characters of it, not a
// byte-order mark telling how to read the rest.
TEST(ShownTextTest, ByteOrderMarksCrossAsCharacters) {
    const std::u16string_view texts[] = {u"\uFFFE1000,23.5,45,10:15", u"\uFEFF1000,23.5",
                                         u"\uFEFF\uFFFE", u"10:15\uFFFE\uFEFF"};
    for (const std::u16string_view text : texts) {
        SCOPED_TRACE(Units(text).toStdString());
        for (const auto& [where, shown] : ShowEverywhere(CString(std::u16string(text)))) {
            EXPECT_EQ(shown, Units(text)) << where;
        }
    }
}

}  // namespace
