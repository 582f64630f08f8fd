#pragma once

#include <QDialog>

class CDialog;

// The toolkit's dialog under a CDialog. Its own ways to end (Esc, the close
// box, accept) go through the dialog's commands, so OnOK and OnCancel, and
// with them the data exchange, are never bypassed.
class DialogWidget final : public QDialog {
  public:
    DialogWidget(CDialog& owner, QWidget* parent, Qt::WindowFlags flags);

    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    CDialog& m_owner;
};
