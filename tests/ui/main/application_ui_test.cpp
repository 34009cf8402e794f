// Qt's own texts in French: the file dialogs the program shows (Qt's own, not the desktop's),
// the standard buttons and the plain text fields' context menu, whatever the locale; without the
// catalogue the program goes on in English.
#include "ui/main/application_ui.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>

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

}  // namespace
