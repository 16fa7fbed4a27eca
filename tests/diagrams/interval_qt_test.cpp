// Key S of the node viewer after a jam at the first step, with the program's dialogs
// and boxes shown as real Qt windows (offscreen): the person presses OK once on each
// dialog, and no dialog shows again.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "diagrams/output1.h"
#include "jam_at_start.h"
#include "platform/qt/qt_ui.h"
#include "tests/qt_driver.h"

using namespace dfx;

namespace {

// What the person saw: a box by its text, a dialog by its prompt.
struct Visto {
  bool dialogo;
  std::string testo;
};

// Runs PROGRAM on a thread of its own while the person, in the window thread, answers
// every window as it shows: OK on a dialog (Escape on one shown again more than twice,
// so that a dialog that keeps coming back still lets the run end), the default button
// on a box. A window counts as new while it carries no mark of an answer: the dialogs
// of one routine may come back at the same address.
std::vector<Visto> come_persona(const std::function<void()>& program) {
  qt_test::app();
  std::vector<Visto> visti;
  int ancora = 0;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w->property("risposto").toBool()) return;
    w->setProperty("risposto", true);
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      visti.push_back({false, box->text().toStdString()});
      if (QAbstractButton* b = box->defaultButton()) QTest::mouseClick(b, Qt::LeftButton);
      else box->accept();
      return;
    }
    auto* prompt = w->findChild<QLabel*>(QString::number(ID_PROMPT));
    const std::string testo = prompt ? prompt->text().toStdString() : std::string();
    const bool di_nuovo = !visti.empty() && visti.back().dialogo && visti.back().testo == testo;
    visti.push_back({true, testo});
    auto* ok = w->findChild<QPushButton*>(QString::number(platform::IDOK));
    if ((di_nuovo && ++ancora > 2) || !ok) static_cast<QDialog*>(w)->reject();
    else QTest::mouseClick(ok, Qt::LeftButton);
  });
  timer.start();
  std::thread t([&] {
    program();
    QMetaObject::invokeMethod(qApp, [] { qApp->quit(); }, Qt::QueuedConnection);
  });
  qApp->exec();
  t.join();
  timer.stop();
  return visti;
}

}  // namespace

TEST_F(Dir, NodeScalesAfterAJamAtTheFirstStepInQtWindows) {
  jam::analyse();
  float x = 0, y = 0;
  jam::joint(x, y);
  window_at(x, y);
  pick_at(x, y, 'K');
  keys("MSG");
  qt_test::app();
  std::unique_ptr<platform::Ui> ui(platform::create_qt_ui(nullptr));
  platform::set_ui(ui.get());
  const auto visti = come_persona([] { OUTPUT1("V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione"); });
  platform::set_ui(nullptr);
  // The three full scales, each once, then the box that there is no range to choose.
  std::vector<std::string> dialoghi;
  bool detto = false;
  for (const Visto& v : visti) {
    if (v.dialogo) dialoghi.push_back(v.testo);
    else detto = detto || v.testo.find("I risultati non coprono un intervallo di tempo") != std::string::npos;
  }
  ASSERT_EQ(dialoghi.size(), 3u) << ::testing::PrintToString(dialoghi);
  EXPECT_NE(dialoghi[0].find("spostamento max."), std::string::npos);
  EXPECT_NE(dialoghi[1].find("velocita`  max."), std::string::npos);
  EXPECT_NE(dialoghi[2].find("accelerazione  max."), std::string::npos);
  EXPECT_TRUE(detto);
}
