// The toolkit's floor: the main window as a bare Qt dialog, written the plainest
// way and doing nothing else, so that measuring the program beside it shows
// what our own code costs. Same widgets, texts, font and pixel geometry as
// the program's window shows before the first reading; the geometry is the
// one the program computes for IPAPGothic at 12 pixels (make bench checks
// that the two windows have the same place and size).
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

struct Label {
    const char* text;
    int x, y, width, height;
};

// The labels, in the order the program creates them.
constexpr Label kLabels[] = {
    {"受信メッセージ", 26, 98, 77, 13},
    {"", 28, 62, 14, 13},
    {"", 130, 62, 105, 13},
    {"Port番号 50001", 247, 60, 90, 13},
    {"送信元IPアドレス", 26, 63, 89, 13},
    {"温度:", 161, 135, 29, 13},
    {"0", 196, 135, 40, 13},
    {"湿度:", 271, 135, 29, 13},
    {"0", 308, 135, 39, 13},
    {"℃", 247, 135, 14, 13},
    {"％", 354, 135, 14, 13},
    {"場所コード:", 28, 137, 60, 13},
    {"0", 91, 137, 51, 13},
    {"時刻:", 58, 158, 29, 13},
    {"", 102, 158, 84, 13},
    {"場所コード:", 28, 200, 60, 13},
    {"0", 91, 200, 51, 13},
    {"温度:", 161, 200, 29, 13},
    {"0", 196, 200, 40, 13},
    {"℃", 247, 200, 14, 13},
    {"湿度:", 271, 200, 29, 13},
    {"0", 308, 200, 39, 13},
    {"％", 354, 200, 14, 13},
    {"時刻:", 58, 219, 29, 13},
    {"", 102, 219, 84, 13},
    {"場所コード:", 28, 263, 60, 13},
    {"0", 91, 263, 51, 13},
    {"温度:", 161, 263, 29, 13},
    {"0", 196, 263, 40, 13},
    {"℃", 247, 265, 14, 13},
    {"湿度:", 271, 263, 29, 13},
    {"0", 308, 263, 39, 13},
    {"％", 354, 263, 14, 13},
    {"時刻:", 58, 291, 29, 13},
    {"", 102, 289, 84, 13},
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QDialog dialog;
    dialog.setWindowTitle("Morvane");
    QFont font("IPAPGothic");
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    dialog.setFont(font);
    dialog.setFixedSize(411, 353);

    auto* ok = new QPushButton("OK", &dialog);
    ok->setGeometry(154, 315, 88, 26);
    ok->setDefault(true);
    auto* start = new QPushButton("受信開始", &dialog);
    start->setGeometry(154, 18, 88, 23);
    auto* message = new QPlainTextEdit(&dialog);
    message->setReadOnly(true);
    message->setGeometry(103, 88, 279, 36);
    for (const Label& label : kLabels) {
        (new QLabel(label.text, &dialog))->setGeometry(label.x, label.y, label.width, label.height);
    }
    // Centred as the program centres it: QDialog's own guess allows for a frame.
    dialog.move(dialog.screen()->availableGeometry().center() - dialog.rect().center());
    return dialog.exec();
}
