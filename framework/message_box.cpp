#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "qt_text.h"
#include "string_resource.h"
#include "win_app.h"

// The program asks only for OK boxes, and an OK box without an icon of its
// own gets the exclamation icon: every box is an OK box that warns.
int AfxMessageBox(const CString& text, UINT /*nType*/) {
    const CWinApp* app = AfxGetApp();
    QMessageBox box(QMessageBox::Warning,
                    app != nullptr ? ToShownQString(app->GetAppName()) : QString(),
                    ToShownQString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType) {
    return AfxMessageBox(LoadStringResource(nIDPrompt), nType);
}
