// The save dialog of the Qt layer asks before replacing an existing file, as the file
// request says.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "platform/qt/qt_ui.h"
#include "tests/qt_driver.h"

namespace fs = std::filesystem;

namespace {
struct QtSave : ::testing::Test {
  void SetUp() override {
    qt_test::app();
    ui_.reset(platform::create_qt_ui(nullptr));
    dir = fs::temp_directory_path() / ("varlo-qtsave-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "uscita.txt") << "dati\n";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::unique_ptr<platform::Ui> ui_;
  fs::path dir;
};
}  // namespace

TEST_F(QtSave, AnExistingFileIsReplacedOnlyAfterTheQuestion) {
  platform::Ui::FileRequest req;
  req.title = "FILE DI OUTPUT";
  req.filters = {{"File (*.txt)", "*.txt"}};
  req.initial_dir = dir.string();
  req.default_ext = "txt";
  req.open = false;
  for (QMessageBox::StandardButton risposta : {QMessageBox::No, QMessageBox::Yes}) {
    std::string chosen;
    bool ok = false, chiesto = false, opzione_conferma = false;
    QFileDialog* dialogo = nullptr;
    qt_test::drive([&] { ok = ui_->file_dialog(req, chosen); },
                   [&](QWidget* w) {
                     if (auto* m = qobject_cast<QMessageBox*>(w)) {
                       chiesto = true;
                       m->button(risposta)->click();
                       // After No the file dialog stays open: the user gives up.
                       if (risposta == QMessageBox::No)
                         QMetaObject::invokeMethod(dialogo, "reject", Qt::QueuedConnection);
                       return;
                     }
                     dialogo = qobject_cast<QFileDialog*>(w);
                     ASSERT_NE(dialogo, nullptr);
                     opzione_conferma = !dialogo->testOption(QFileDialog::DontConfirmOverwrite);
                     dialogo->selectFile(QString::fromStdString((dir / "uscita.txt").string()));
                     QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
                   });
    EXPECT_TRUE(opzione_conferma);
    EXPECT_TRUE(chiesto);
    EXPECT_EQ(ok, risposta == QMessageBox::Yes);
  }
  // Without the flag the dialog does not ask.
  req.confirm_overwrite = false;
  bool chiede = true;
  qt_test::drive([&] { std::string c; ui_->file_dialog(req, c); },
                 [&](QWidget* w) {
                   auto* f = qobject_cast<QFileDialog*>(w);
                   ASSERT_NE(f, nullptr);
                   chiede = !f->testOption(QFileDialog::DontConfirmOverwrite);
                   f->reject();
                 });
  EXPECT_FALSE(chiede);
}
