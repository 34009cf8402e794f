// What the client programming page hands to a programmer, used as client software would use it
// against the real program: the sample instruction file is dropped into the Instructions folder
// of a running server and answered by the Result file whose path the page gave; the command
// lines the page shows run as shown. (Also run under Xvfb with the other screenshot tests.)
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "commun/attente.h"
#include "pages/create_file/csp_creer_fichier.h"
#include "server/etat_serveur.h"
#include "server/pages/cp_serveur_programmer.h"
#include "server/pages/liens_serveur.h"
#include "server/pages/maison_pages_serveur.h"
#include "settings/codage_courant.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/champs_saisie.h"

using namespace serveur::pages;

namespace {

const QByteArray ean = "9:HSKCKB=X\\^[WY:>";  // 978020137962 with quiet zones

using essais::attend;
using essais::lit;

class CapturesProgrammeurProcessus : public essais::maison_pages_serveur {
 protected:
  void SetUp() override {
    maison_pages_serveur::SetUp();
    liaison.sur_fichier_a_enregistrer = [this] { return maison.path() + "/exemple.quorvine"; };
    liaison.sur_long_bouton_lien = [](const QString&, const QString&, const QString&) {
      return QString();
    };
    env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "offscreen");
  }
  void TearDown() override {
    if (serveur_en_cours.state() != QProcess::NotRunning) {
      serveur_en_cours.kill();
      serveur_en_cours.waitForFinished(10000);
    }
    maison_pages_serveur::TearDown();
  }
  // Runs the program with the arguments of a shown parameter text, split at its blanks as a
  // shell splits them.
  QByteArray lance(const QString& parametres, int* code) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUORVINE_BINARY), parametres.split(QLatin1Char(' ')));
    EXPECT_TRUE(p.waitForFinished(60000));
    *code = p.exitCode();
    return p.readAllStandardOutput();
  }

  QProcessEnvironment env;
  QProcess serveur_en_cours;
};

TEST_F(CapturesProgrammeurProcessus, SampleFileAndCommandLinesWorkWithTheRealProgram) {
  cp_serveur_programmer page;
  page.tf_numero_client()->setText("0042");
  page.ta_info_a_coder()->definit_texte("978020137962");
  page.obtenir_fichier_instructions();
  ASSERT_TRUE(QFile::exists(maison.path() + "/exemple.quorvine"));

  // The result path the page announces (and copies on request).
  alerte.reponses_multi = QStringList{serveur::bouton_transferer};
  page.transmet_chemin_par_dossier_serveur(QStringLiteral("resultat"));
  ASSERT_EQ(presse_papier.size(), 1);
  const QString annonce = serveur("Results/Result_42.txt");
  ASSERT_TRUE(presse_papier[0].contains("\n\n" + annonce + "\n\n"))
      << presse_papier[0].toStdString();

  // A running server answers the sample file dropped into its Instructions folder.
  QFile::remove(serveur("Quorvine.path_u16"));
  serveur_en_cours.setProcessEnvironment(env);
  serveur_en_cours.setProcessChannelMode(QProcess::MergedChannels);
  serveur_en_cours.start(QStringLiteral(QUORVINE_BINARY), {"-o"});
  ASSERT_TRUE(serveur_en_cours.waitForStarted(10000));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur("Quorvine.path_u16")); }));
  ASSERT_TRUE(QFile::copy(maison.path() + "/exemple.quorvine", serveur("Instructions/_a")));
  ASSERT_TRUE(QFile::rename(serveur("Instructions/_a"), serveur("Instructions/exemple.quorvine")));
  ASSERT_TRUE(attend([&] { return QFileInfo::exists(annonce); }))
      << serveur_en_cours.readAll().toStdString();
  EXPECT_EQ(lit(annonce), ean);
  serveur_en_cours.kill();
  serveur_en_cours.waitForFinished(10000);
  QFile::remove(annonce);

  // The command lines, as shown, with results in a file and on standard output.
  page.obtenir_clipboard_instructions(u'f');
  page.popup_encodage()->setCurrentIndex(2);  // UTF-8
  page.popup_fin_ligne()->setCurrentIndex(1);
  page.ta_info_a_coder()->definit_texte("978020137962\n978020137962");
  page.obtenir_clipboard_instructions(u's');
  ASSERT_EQ(presse_papier.size(), 3);
  EXPECT_EQ(presse_papier[1], "-f 0042 WL1 1310 P0110 978020137962");
  int code = -1;
  lance(presse_papier[1], &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(lit(annonce), ean);
  EXPECT_EQ(lance(presse_papier[2], &code), ean + "\n" + ean);
  EXPECT_EQ(code, 0);
}

}  // namespace
