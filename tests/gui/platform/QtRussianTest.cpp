/*
 * Checks that once InstallQtRussian succeeds on the running application, standard button boxes and
 * the non-native save dialog show Russian texts.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/QtRussian.h"

namespace {

TEST(QtRussian, StandardDialogsSpeakRussian) {
    ASSERT_TRUE(InstallQtRussian(*qApp));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    // Ampersands are removed so the check holds whether or not a shortcut letter is marked.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), "Отмена");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove('&'), "Сохранить");

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), "Сохранить как");
}

}  // namespace
