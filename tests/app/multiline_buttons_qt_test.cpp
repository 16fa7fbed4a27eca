// The multi-line buttons of the templates shown as real Qt dialogs (offscreen): their
// texts broken only between words, each line whole on the button's face.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

#include "platform/dialog.h"
#include "platform/qt/qt_ui.h"
#include "tests/common/qt_ui_fixture.h"
#include "tests/qt_driver.h"

using namespace platform;

namespace {

using QtButtons = qt_test::QtUiTest;

}  // namespace

// Every multi-line push button of the templates shows its text with each word whole,
// the lines broken only between words, each line as wide as the button's face holds in
// the font the button is shown in: RESET of M > D's length dialog and of the polar
// dialog's two groups on one line. (RESET showed on three lines, "RE / SE / T".)
TEST_F(QtButtons, AMultiLineButtonBreaksItsTextOnlyBetweenWords) {
  struct Button {
    int dialog, id;
    const char* text;
    int lines;
  };
  const Button buttons[] = {
      {177, 1002, "RESET", 1},
      {176, 1011, "RESET", 1},
      {176, 1010, "RESET", 1},
      {133, 1098, "Stampa in formato importabile in Excel (con tabultatore ',')", 2},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(testing::Message() << "dialog " << b.dialog << ", button " << b.id);
    Dialog d;
    ASSERT_TRUE(d.init(b.dialog));
    QString shown;
    QStringList wider;  // lines wider than the face, with their width and the face's
    qt_test::drive([&] { d.run(); },
                   [&](QWidget* w) {
                     auto* button = w->findChild<QPushButton*>(QString::number(b.id));
                     ASSERT_NE(button, nullptr);
                     shown = button->text();
                     QStyleOptionButton o;
                     o.initFrom(button);
                     const int face = button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button).width();
                     for (const QString& line : shown.split('\n'))
                       if (const int need = QFontMetrics(button->font()).horizontalAdvance(line); need > face)
                         wider << QString("%1 (%2 of %3)").arg(line).arg(need).arg(face);
                     static_cast<QDialog*>(w)->reject();
                   });
    EXPECT_EQ(shown.split('\n').join(' ').toStdString(), b.text);
    EXPECT_EQ(shown.count('\n') + 1, b.lines) << shown.toStdString();
    EXPECT_TRUE(wider.isEmpty()) << wider.join(", ").toStdString();
  }
}
