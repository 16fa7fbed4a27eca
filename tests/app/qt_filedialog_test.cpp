// The file dialogs of the Qt layer: the save dialog asks before replacing an existing
// file, as the file request says; every dialog's list is in Italian, its columns wide
// enough for their headers and what they show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <memory>

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "platform/qt/qt_app.h"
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

namespace {

// A file or folder last changed at 23:31:17 on 28 December 2026, local time.
void changed_on_28_december(const fs::path& p) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 28;
  t.tm_hour = 23;
  t.tm_min = 31;
  t.tm_sec = 17;
  t.tm_isdst = -1;
  const timeval when[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
  ASSERT_EQ(::utimes(p.c_str(), when), 0);
}

}  // namespace

// Each file dialog, in the program's Italian (Qt's own texts too, as the program has
// them), lists a folder whose entry has a long name: once the folder is read, every
// column is as wide as its header and its widest entry, and the entry's date reads as
// an Italian reader writes it. (The columns had Qt's fixed widths, "Dimension" and
// "28 Dec...:31:17", and the date was English.)
TEST_F(QtSave, EveryFileDialogListsInItalianWithColumnsThatFit) {
  QTranslator* italian = platform::install_qt_translations();
  ASSERT_NE(italian, nullptr) << "qtbase_it.qm not found";
  std::ofstream(dir / "quadrilatero_articolato_con_pattino.vrl") << "0\n";
  fs::create_directories(dir / "meccanismi_del_corso_di_meccanica");
  changed_on_28_december(dir / "quadrilatero_articolato_con_pattino.vrl");
  changed_on_28_december(dir / "meccanismi_del_corso_di_meccanica");
  struct Dialogo {
    const char* name;
    const char* entry;
    std::function<void(platform::Ui&, const std::string&)> show;
  };
  const Dialogo dialoghi[] = {
      {"open", "quadrilatero_articolato_con_pattino.vrl",
       [](platform::Ui& u, const std::string& d) {
         platform::Ui::FileRequest r;
         r.title = "Apri";
         r.initial_dir = d;
         std::string chosen;
         u.file_dialog(r, chosen);
       }},
      {"open files", "quadrilatero_articolato_con_pattino.vrl",
       [](platform::Ui& u, const std::string& d) {
         platform::Ui::FileRequest r;
         r.title = "Apri";
         r.initial_dir = d;
         std::vector<std::string> chosen;
         u.file_dialog_multi(r, chosen);
       }},
      {"folder", "meccanismi_del_corso_di_meccanica",
       [](platform::Ui& u, const std::string& d) {
         std::string folder = d;
         u.browse_folder("Cartella dell'archivio", folder);
       }},
  };
  for (const Dialogo& d : dialoghi) {
    SCOPED_TRACE(d.name);
    QString date;
    QStringList narrow;
    bool listed = false;
    qt_test::drive([&] { d.show(*ui_, dir.string()); },
                   [&](QWidget* w) {
                     auto* view = w->findChild<QTreeView*>();
                     ASSERT_NE(view, nullptr);
                     QHeaderView* head = view->header();
                     QModelIndex entry;
                     auto fit = [&] {
                       entry = {};
                       for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
                         const QModelIndex i = view->model()->index(r, 0, view->rootIndex());
                         if (i.data().toString() == d.entry) entry = i;
                       }
                       // A column's header text, and each entry's text with room for its
                       // margins (and the icon, in the first column), whole in it.
                       narrow.clear();
                       const QFontMetrics m(view->font());
                       const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
                       for (int c = 0; c < head->count(); ++c) {
                         if (head->isSectionHidden(c)) continue;
                         int need = head->sectionSizeHint(c);
                         for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
                           const QString text = view->model()->index(r, c, view->rootIndex()).data().toString();
                           need = std::max(need, m.horizontalAdvance(text) + margins + (c == 0 ? view->iconSize().width() + 4 : 0));
                         }
                         if (head->sectionSize(c) < need)
                           narrow << QString("%1 (%2 of %3)").arg(view->model()->headerData(c, Qt::Horizontal).toString())
                                         .arg(head->sectionSize(c)).arg(need);
                       }
                       return entry.isValid() && narrow.isEmpty();
                     };
                     (void)QTest::qWaitFor(fit, 3000);
                     listed = entry.isValid();
                     if (listed) date = entry.siblingAtColumn(3).data().toString();
                     static_cast<QDialog*>(w)->reject();
                   });
    ASSERT_TRUE(listed);
    EXPECT_TRUE(narrow.isEmpty()) << narrow.join(", ").toStdString();
    EXPECT_EQ(date.toStdString(), "28/12/26 23:31");
  }
  QCoreApplication::removeTranslator(italian);
  delete italian;
}

// The list's type column is in Italian as its other columns are, for every kind of
// entry a dialog lists: each type's Italian name in the MIME database
// (shared-mime-info: "Documento in testo semplice" for text/plain, which a mechanism
// file is by its content, "Cartella" for inode/directory), under the header "Tipo".
// (Qt's list named the types in the system's language: "plain text document".)
TEST_F(QtSave, TheListNamesTheTypesInItalian) {
  QTranslator* italian = platform::install_qt_translations();
  ASSERT_NE(italian, nullptr) << "qtbase_it.qm not found";
  fs::copy_file(fs::path(VARLO_FIXTURES) / "quadrilatero.vrl", dir / "quadrilatero.vrl");
  fs::create_directories(dir / "meccanismi");
  struct Voce {
    const char* entry;
    const char* type;
  };
  const Voce voci[] = {{"uscita.txt", "Documento in testo semplice"},
                       {"quadrilatero.vrl", "Documento in testo semplice"},
                       {"meccanismi", "Cartella"}};
  QString header;
  QStringList types;
  qt_test::drive(
      [&] {
        platform::Ui::FileRequest r;
        r.title = "Apri";
        r.initial_dir = dir.string();
        std::string chosen;
        ui_->file_dialog(r, chosen);
      },
      [&](QWidget* w) {
        auto* view = w->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        auto listed = [&] {
          types.clear();
          for (const Voce& v : voci)
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
              const QModelIndex i = view->model()->index(r, 0, view->rootIndex());
              if (i.data().toString() == v.entry) types << i.siblingAtColumn(2).data().toString();
            }
          return types.size() == int(std::size(voci));
        };
        (void)QTest::qWaitFor(listed, 3000);
        header = view->model()->headerData(2, Qt::Horizontal).toString();
        static_cast<QDialog*>(w)->reject();
      });
  ASSERT_EQ(types.size(), int(std::size(voci))) << types.join(", ").toStdString();
  for (int k = 0; k < int(std::size(voci)); ++k) EXPECT_EQ(types[k].toStdString(), voci[k].type) << voci[k].entry;
  EXPECT_EQ(header.toStdString(), "Tipo");
  QCoreApplication::removeTranslator(italian);
  delete italian;
}
