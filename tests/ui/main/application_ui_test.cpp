// Qt's own texts in French: the file dialogs the program shows (Qt's own, not the desktop's),
// the standard buttons and the plain text fields' context menu, whatever the locale; without the
// catalogue the program goes on in English. The desktop of the windows: a folder, a file or a
// page that xdg-open could not open is told to the user with its path or address.
#include "ui/main/application_ui.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "commun/alerte_factice.h"
#include "settings/bibliotheque.h"

namespace application_ui_test {

QString dossier_traductions() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

std::string texte_label(const QFileDialog& d, const char* nom) {
  const auto* l = d.findChild<QLabel*>(QString::fromLatin1(nom));
  return l ? l->text().toStdString() : "(absent)";
}

// The captions of a menu, without their shortcuts.
QStringList textes_menu(QMenu& m) {
  QStringList l;
  for (QAction* a : m.actions())
    if (!a->isSeparator()) l << a->text().section(u'\t', 0, 0);
  return l;
}

// A PATH holding only a stand-in for xdg-open that notes its argument and ends with `code`
// (none at all with a negative code), for the time of a test.
class faux_xdg_open {
 public:
  explicit faux_xdg_open(int code) : chemin_avant_(qgetenv("PATH")) {
    if (code >= 0) {
      QFile script(dossier_.filePath(QStringLiteral("xdg-open")));
      script.open(QIODevice::WriteOnly);
      script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                       .arg(dossier_.filePath(QStringLiteral("argument")), QString::number(code))
                       .toUtf8());
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(dossier_.path()));
  }
  ~faux_xdg_open() { qputenv("PATH", chemin_avant_); }
  // The argument it was given, empty before it noted it.
  QString argument() const {
    QFile note(dossier_.filePath(QStringLiteral("argument")));
    return note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
  }

 private:
  QTemporaryDir dossier_;
  QByteArray chemin_avant_;
};

// The xdg-open runs the program has started and not yet done with.
int ouvertures_en_cours() {
  int n = 0;
  for (const QProcess* p : QCoreApplication::instance()->findChildren<QProcess*>())
    n += p->program() == QStringLiteral("xdg-open");
  return n;
}

}  // namespace application_ui_test

namespace {

using namespace application_ui_test;

TEST(TraductionQt, DialoguesBoutonsEtMenusDeQtEnFrancais) {
  if (!QFileInfo::exists(dossier_traductions() + QStringLiteral("/qtbase_fr.qm")))
    GTEST_SKIP() << "Qt's French catalogue is not installed (qt6-translations-l10n)";
  const std::unique_ptr<QTranslator> traduction(ui::installe_traduction_qt(dossier_traductions()));
  ASSERT_NE(traduction, nullptr);

  // A save dialog as the program builds one, Qt's own widgets.
  QFileDialog d(nullptr, QStringLiteral("Quorvine - essai"), QDir::tempPath());
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  EXPECT_EQ(texte_label(d, "lookInLabel"), "Voir dans :");
  EXPECT_EQ(texte_label(d, "fileNameLabel"), "&Nom de fichier :");
  EXPECT_EQ(texte_label(d, "fileTypeLabel"), "Fichiers de type :");
  const auto* boutons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(boutons, nullptr);
  QStringList legendes;
  for (QAbstractButton* b : boutons->buttons()) legendes << b->text();
  legendes.sort();
  EXPECT_EQ(legendes.join(" | ").toStdString(), "&Enregistrer | Annuler");
  // The question before a file is replaced.
  const char* const remplacer = "%1 already exists.\nDo you want to replace it?";
  EXPECT_NE(QCoreApplication::translate("QFileDialog", remplacer), QString::fromLatin1(remplacer));
  // The type column names a folder in French too, though Qt's catalogue has not that word.
  EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())).toStdString(), "Dossier");

  // The standard buttons of message boxes and button boxes.
  QMessageBox question;
  question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(question.button(QMessageBox::Yes)->text().toStdString(), "&Oui");
  EXPECT_EQ(question.button(QMessageBox::No)->text().toStdString(), "&Non");
  QDialogButtonBox boite(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(boite.button(QDialogButtonBox::Cancel)->text().toStdString(), "Annuler");

  // A plain text field's own context menu.
  QLineEdit champ;
  const std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
  EXPECT_EQ(textes_menu(*menu).join(" | ").toStdString(),
            "&Annuler | &Rétablir | Co&uper | Cop&ier | Co&ller | Supprimer | Tout sélectionner");
}

TEST(TraductionQt, SansLeCatalogueLesTextesDeQtRestentEnAnglais) {
  QTemporaryDir vide;
  ASSERT_TRUE(vide.isValid());
  EXPECT_EQ(ui::installe_traduction_qt(vide.path()), nullptr);
  QFileDialog d(nullptr, QStringLiteral("Quorvine - essai"), QDir::tempPath());
  d.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(texte_label(d, "lookInLabel"), "Look in:");
}

// A folder, a file or a page that xdg-open cannot open (it ends in error, or is not there) is
// told in the message window with its path or address; an opening that works shows nothing.
TEST(BureauApplication, UneOuvertureEchoueeEstDiteAvecLeCheminOuLAdresse) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("Result_7.txt"));
  QFile(fichier).open(QIODevice::WriteOnly);
  const QUrl page(bibliotheque::adresse_page_web(QStringLiteral("utiliser.html")));
  struct cas {
    int code;  // of xdg-open; negative: no xdg-open
    int quoi;  // 0 the folder, 1 the file, 2 the page
    QString message;
  };
  const QString fins = bibliotheque::fins_de_ligne(2);
  const QString dossier_rate =
      QStringLiteral("Aucun gestionnaire de fichiers n'a pu ouvrir ce dossier\u00A0!") + fins +
      dossier.path() + fins +
      QStringLiteral("Vous pouvez l'ouvrir vous-même à partir de ce chemin\u00A0!");
  const QString page_ratee =
      QStringLiteral("Aucun navigateur n'a pu ouvrir cette page\u00A0!") + fins +
      page.toString() + fins +
      QStringLiteral(
          "Vous pouvez la consulter en recopiant cette adresse dans votre navigateur\u00A0!");
  const cas table[] = {
      {0, 0, {}},
      {0, 2, {}},
      {3, 0, dossier_rate},
      {4, 1,
       QStringLiteral("Aucune application n'a pu ouvrir ce fichier\u00A0!") + fins + fichier +
           fins + QStringLiteral("Vous pouvez l'ouvrir vous-même à partir de ce chemin\u00A0!")},
      {3, 2, page_ratee},
      {-1, 0, dossier_rate},
      {-1, 2, page_ratee},
  };
  ui::bureau_application bureau;
  for (const cas& c : table) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.quoi);
    essais::alerte_factice alerte;
    const faux_xdg_open xdg(c.code);
    if (c.quoi == 2) {
      bureau.ouvre_adresse(page);
    } else {
      bureau.ouvre_chemin(c.quoi == 0 ? dossier.path() : fichier);
    }
    if (c.message.isEmpty()) {
      // The stand-in's note exists before it holds the argument: what is waited for is its
      // content.
      const QString argument = c.quoi == 0 ? dossier.path() : page.toString(QUrl::FullyEncoded);
      EXPECT_TRUE(QTest::qWaitFor([&] { return xdg.argument() == argument; }, 30000))
          << xdg.argument().toStdString();
      // Its end handled, the opening's process is deleted: only then has it shown all it would.
      ASSERT_TRUE(QTest::qWaitFor([] { return ouvertures_en_cours() == 0; }, 30000));
      EXPECT_TRUE(alerte.journal().isEmpty()) << alerte.journal().join("#").toStdString();
    } else {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !alerte.journal().isEmpty(); }, 30000));
      EXPECT_EQ(alerte.messages(), QStringList{c.message})
          << alerte.journal().join("#").toStdString();
    }
  }
}

}  // namespace
