/*
 * A missing button ends Click with a fatal failure, but the caller carries on.
 */
#include "controls.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

void Click(const QWidget& window, int id) {
    auto* button = Control<QPushButton>(window, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}
