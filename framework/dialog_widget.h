#pragma once

#include <QDialog>

class CDialog;

// The toolkit's dialog under a CDialog. Its own ways to end (Esc, the close
// box, accept) go through the dialog's commands, so OnOK and OnCancel, and
// with them the data exchange, are never bypassed. Painting, right-button
// presses and context-menu requests from the keyboard reach the dialog's
// message map.
class DialogWidget final : public QDialog {
  public:
    DialogWidget(CDialog& owner, QWidget* parent, Qt::WindowFlags flags);

    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    CDialog& m_owner;
};
