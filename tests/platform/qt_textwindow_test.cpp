// The read-only text window of the Qt layer: it shows the text under its caption,
// cannot be edited, and returns when the user closes it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPlainTextEdit>

#include <memory>

#include "platform/qt/qt_ui.h"
#include "tests/qt_driver.h"

TEST(QtTextWindow, ShowsTheTextReadOnlyUntilClosed) {
  qt_test::app();
  std::unique_ptr<platform::Ui> ui(platform::create_qt_ui(nullptr));
  bool returned = false;
  QString shown, caption;
  bool read_only = false;
  qt_test::drive(
      [&] {
        ui->show_text("legge1.txt", "  LEGGE DI MOTO N^   1\n riga due\n");
        returned = true;
      },
      [&](QWidget* w) {
        caption = w->windowTitle();
        if (auto* e = w->findChild<QPlainTextEdit*>()) {
          shown = e->toPlainText();
          read_only = e->isReadOnly();
        }
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      });
  EXPECT_TRUE(returned);
  EXPECT_EQ(caption, "legge1.txt");
  EXPECT_EQ(shown, "  LEGGE DI MOTO N^   1\n riga due\n");
  EXPECT_TRUE(read_only);
}
