#pragma once

#include <QString>

// What the window says when another program holds its port: the port label's
// and the start button's description, and their tooltip, whose lines are
// broken to fit a screen. Written out, not taken from the resources.
inline const QString kPortInUse =
    "ポート50001を開けませんでした。別のプログラムがすでにポート50001を使っています。"
    "そのプログラムが終了し、このプログラムを起動し直すまで、"
    "このウィンドウには受信データが表示されません。";
inline const QString kPortInUseShown =
    "ポート50001を開けませんでした。別のプログラムがすでにポート\n"
    "50001を使っています。そのプログラムが終了し、\n"
    "このプログラムを起動し直すまで、このウィンドウには受信データが表示\n"
    "されません。";
