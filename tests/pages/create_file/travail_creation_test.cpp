// The creation job on a real gauge and a scripted message window: the file it writes, byte for
// byte, its questions about faulty records, its report, the offer to keep the next counter, a
// stop, and a file that cannot be written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "commun/alerte_factice.h"
#include "commun/options_factices.h"
#include "datafiles/jauge_thread.h"
#include "pages/create_file/travail_creation.h"
#include "settings/codage_courant.h"
#include "transcription/classe_objet_transcripteur.h"

namespace {

using namespace pages::creer_fichier;
using namespace pages::pages_fichiers;

// Opens no folder: the report's link is only recorded.
class jauge_essai : public datafiles::jauge_thread {
 protected:
  void ouvre_dossier_du_fichier(const QString&) override {}
};

QByteArray lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TravailCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    parametres::definit_options_courantes(&options);
    parametres::numero_codage = transcription::symbologie::ean_8;  // Ean 8
    plan.fichier = dossier.filePath("resultat.txt");
    plan.codage = "Unicode UTF-8";
    plan.delimiteur = 9;
    plan.fin_ligne = "\r\n";
    plan.guillemets = 0;
  }
  void TearDown() override {
    parametres::definit_options_courantes(nullptr);
    parametres::numero_codage = transcription::symbologie::ean_13;
  }

  // The series typed as on the page, then the job run to its end.
  void serie_de(const QString& gauche, const QString& variable, std::uint64_t increment,
                std::int64_t lignes, demandes_colonnes d = {}) {
    plan.valeurs = {};
    plan.valeurs.increment = increment;
    plan.valeurs.nb_lignes_a_creer = lignes;
    maj_saisie({gauche, variable, ""}, plan.valeurs);
    plan.colonnes = calcule_colonnes(d, details_courants());
    plan.types = types_colonnes(plan.colonnes, plan.delimiteur,
                                parametres::type_mot_selon_codage(plan.delimiteur));
  }
  void lance(std::function<void()> pendant = {}) {
    prepare_transcripteur(t);
    jauge.Run = [this] {
      creer_thread(plan, t, jauge, issue);
      jauge.lance_timer_final();
    };
    jauge.commencer();
    QElapsedTimer chrono;
    chrono.start();
    while (jauge.run_en_cours() && chrono.elapsed() < 20000) {
      if (pendant) pendant();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
    ASSERT_FALSE(jauge.run_en_cours());
    jauge.terminer();
  }
  // What the transcriber gives for `valeur`: the string to print, or the short error text.
  QString transcrit(const QString& valeur, QString* checksum = nullptr,
                    QString* legende = nullptr) {
    transcription::classe_objet_transcripteur r;
    prepare_transcripteur(r);
    r.transcrit(valeur.toStdU32String());
    if (checksum) *checksum = QString::fromStdU32String(r.retour_chaine_checksum);
    if (legende) *legende = QString::fromStdU32String(r.retour_chaine_legende);
    return QString::fromStdU32String(r.retour_chaine_resultat);
  }

  essais::options_factices options;
  essais::alerte_factice alerte;
  QTemporaryDir dossier;
  jauge_essai jauge;
  transcription::classe_objet_transcripteur t;
  plan_creation plan;
  issue_creation issue;
};

TEST_F(TravailCreation, WritesTheRecordsByteForByteWithoutAFinalLineEnd) {
  serie_de("123456", "7", 1, 3);
  lance();
  const QByteArray attendu = ("1234567\t" + transcrit("1234567") + "\r\n1234568\t" +
                              transcrit("1234568") + "\r\n1234569\t" + transcrit("1234569"))
                                 .toUtf8();
  EXPECT_EQ(lit(plan.fichier), attendu);
  EXPECT_EQ(issue.nb_generees, 3);
  EXPECT_EQ(issue.nb_correctes, 3);
  // The report, with the link to the file's folder.
  ASSERT_EQ(alerte.journal().size(), 1);
  EXPECT_TRUE(alerte.journal()[0].startsWith(
      "lien(OK,Ouvrir le dossier du fichier obtenu)|Création d'un fichier de données variables"));
  EXPECT_TRUE(alerte.journal()[0].contains("3 lignes ont été créées correctement"));
  // Nothing but the result file is left in the folder.
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"resultat.txt"});
}

TEST_F(TravailCreation, ExtraColumnsFollowTheTranscription) {
  serie_de("123456", "7", 1, 1, {true, false, true});
  plan.codage = "Windows Latin 1";
  lance();
  QString ck, leg;
  const QString r = transcrit("1234567", &ck, &leg);
  ASSERT_FALSE(ck.isEmpty());
  EXPECT_EQ(lit(plan.fichier), ("1234567\t" + r + "\t" + ck + "\t" + leg).toLatin1());
}

TEST_F(TravailCreation, ARefusedValueIsWrittenWithItsErrorAndCounted) {
  // 1234568 and 12345618 are valid; 12345613 carries a wrong check digit.
  serie_de("123456", "8", 5, 3, {true, false, false});
  lance();
  const QList<QByteArray> lignes = lit(plan.fichier).split('\n');
  ASSERT_EQ(lignes.size(), 3);
  EXPECT_EQ(lignes[1], "12345613\tErreur : caractère de contrôle invalide\t\r");
  EXPECT_EQ(issue.nb_erreurs_transcription, 1);
  EXPECT_TRUE(alerte.journal().last().contains("une a été détectée en erreur de transcription"));
}

TEST_F(TravailCreation, StopOnErrorAsksAtEachFaultyRecord) {
  // 12345610 to 12345617 are refused: the 2nd to the 9th records.
  serie_de("123456", "9", 1, 10);
  plan.arret_sur_erreur = true;
  alerte.reponses_multi = {"Poursuivre", "Annuler"};
  lance();
  const QStringList j = alerte.journal();
  ASSERT_GE(j.size(), 3);
  EXPECT_TRUE(j[0].startsWith("multi(Annuler,Poursuivre,)|Création d'un fichier"));
  EXPECT_TRUE(j[0].endsWith("\ndans la 2ème ligne générée\u00A0!"));
  EXPECT_TRUE(j[1].endsWith("dans la 3ème ligne générée\u00A0!"));
  // "Annuler" stops after that record, which is written.
  EXPECT_EQ(issue.nb_generees, 3);
  EXPECT_TRUE(issue.arrete);
  EXPECT_EQ(lit(plan.fichier).count('\n'), 2);
  EXPECT_TRUE(j[2].contains("(quantité restreinte par annulation opérateur)"));
}

TEST_F(TravailCreation, QuotesNeededUnderNeverAreQuotingErrors) {
  parametres::numero_codage = transcription::symbologie::code_128_optimise;  // Code 128
  plan.delimiteur = 59;
  plan.guillemets = 2;
  serie_de("A;", "1", 1, 2);
  lance();
  EXPECT_TRUE(lit(plan.fichier).startsWith("\"A;1\";"));

  plan.guillemets = 0;
  plan.arret_sur_erreur = true;
  alerte.reponses_multi = {"Poursuivre", "Poursuivre"};
  lance();
  EXPECT_TRUE(lit(plan.fichier).startsWith("Erreur : guillemets nécessaires;"));
  EXPECT_EQ(issue.nb_erreurs_guillemets, 2);
  EXPECT_TRUE(alerte.journal()[1].endsWith(
      "Erreur: guillemets nécessaires dans la 1ère ligne générée\u00A0!"));
}

TEST_F(TravailCreation, NextCounterIsKeptAsTheVariantsSay) {
  plan.memoriser_derniere_valeur = true;

  // No error: kept without a question.
  parametres::numero_codage = transcription::symbologie::code_39;  // Code 39 takes every value here
  serie_de("", "0001", 1, 12);
  lance();
  EXPECT_EQ(issue.valeur_variable_finale, "0013");
  EXPECT_TRUE(alerte.journal().last().startsWith("lien("));

  // One error, answered "OK" then "Annuler".
  parametres::numero_codage = transcription::symbologie::ean_8;
  serie_de("123456", "8", 5, 3);
  alerte.reponses_ok_annuler = {true, false};
  lance();
  EXPECT_TRUE(alerte.journal().last().endsWith(
      "Voulez-vous mémoriser la dernière valeur calculée, soit 23, malgré l'erreur rencontrée\u00A0?"));
  EXPECT_EQ(issue.valeur_variable_finale, "23");
  lance();
  EXPECT_EQ(issue.valeur_variable_finale, "");

  // Several errors.
  serie_de("123456", "9", 1, 10);
  alerte.reponses_ok_annuler = {true};
  lance();
  EXPECT_TRUE(alerte.journal().last().endsWith(", malgré les erreurs rencontrées\u00A0?"));
  EXPECT_EQ(issue.valeur_variable_finale, "19");
}

TEST_F(TravailCreation, StopKeepsTheRecordsWrittenAndOffersTheCounter) {
  parametres::numero_codage = transcription::symbologie::code_39;
  plan.memoriser_derniere_valeur = true;
  serie_de("", "1", 1, 2000000);
  alerte.reponses_ok_annuler = {true};
  lance([this] {
    if (jauge.valeur.load() > 1000) jauge.arret_premature_demande = true;
  });
  ASSERT_TRUE(issue.arrete);
  const std::int64_t n = issue.nb_generees;
  EXPECT_LT(n, 2000000);
  EXPECT_EQ(lit(plan.fichier).count('\n'), n - 1);
  EXPECT_TRUE(alerte.journal().last().endsWith(", malgré l'annulation\u00A0?"));
  EXPECT_EQ(issue.valeur_variable_finale, QString::number(n + 1));
}

TEST_F(TravailCreation, AWriteFailureLeavesNoFileAndShowsTheMessageAlone) {
  serie_de("123456", "9", 1, 10);
  plan.arret_sur_erreur = true;
  plan.memoriser_derniere_valeur = true;
  alerte.reponses_multi = {"Poursuivre"};
  // A folder that does not exist: the file cannot be created.
  plan.fichier = dossier.filePath("absent/resultat.txt");
  lance();
  EXPECT_TRUE(issue.erreur_ecriture);
  EXPECT_EQ(issue.nb_generees, 0);
  ASSERT_EQ(alerte.journal().size(), 1);
  EXPECT_EQ(alerte.journal()[0],
            "lien(OK,Ouvrir le dossier du fichier obtenu)|" + message_erreur_ecriture());
  EXPECT_TRUE(issue.valeur_variable_finale.isEmpty());

  // A character the encoding cannot hold in the line end: the writer refuses it; an earlier
  // file of that name stays whole.
  plan.fichier = dossier.filePath("ancien.txt");
  {
    QFile f(plan.fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ancien");
  }
  plan.codage = "Windows Latin 1";
  plan.fin_ligne = QString(QChar(0x2028));
  lance();
  EXPECT_TRUE(issue.erreur_ecriture);
  EXPECT_EQ(lit(plan.fichier), "ancien");
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"ancien.txt"});
}

}  // namespace
