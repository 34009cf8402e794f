// The server settings record.
#include <QtEndian>

#include "environnement.h"
#include "server/etat_serveur.h"
#include "server/preferences_serveur.h"
#include "services_factices.h"

using namespace serveur;

namespace {

// Lays the fields out one after another, eight bytes each with the high byte first, and leaves the
// rest zero. With {3, 2, 42, 0, 1}, 42 starts at byte 16 and ends in byte 23. The size must be at
// least eight times the number of fields, or the writes would pass the end of the array.
QByteArray enregistrement(std::initializer_list<qint64> champs, qsizetype taille = 288) {
  QByteArray octets(taille, '\0');
  int i = 0;
  for (qint64 c : champs) qToBigEndian<qint64>(c, octets.data() + 8 * i++);
  return octets;
}

// A settings set written as the four numbers of the record.
reglages_serveur reglages(std::int64_t lancement, std::int64_t affichage, std::int64_t conservees,
                          std::int64_t ligne) {
  // The casts accept any number, so a case can also name the mode 0 that a refusal leaves behind.
  // The fourth field of the record has no counterpart here: the line setting is the fifth.
  return {static_cast<mode_lancement>(lancement), static_cast<mode_affichage_erreurs>(affichage),
          conservees, ligne};
}

bool egaux(const reglages_serveur& a, const reglages_serveur& b) {
  return a.lancement == b.lancement && a.mode_affichage_erreurs == b.mode_affichage_erreurs &&
         a.nb_erreurs_conservees == b.nb_erreurs_conservees &&
         a.afficher_ligne_commande == b.afficher_ligne_commande;
}

class PreferencesServeur : public EnvironnementServeur {
 protected:
  void SetUp() override {
    EnvironnementServeur::SetUp();
    // These values differ from the defaults in each field, so a test can tell settings that were
    // reset from settings left alone.
    serveur_applique_reglages(reglages(2, 1, 9, 1));
  }
  QString prefs(const QString& version = "6_0") const {
    return chemin("data/Quorvine/Quorvine_" + version + "_server.prefs");
  }
  QString copie_machine() const { return chemin("etc/Quorvine/Quorvine_6_0_server.bin"); }
};

TEST_F(PreferencesServeur, ExportThenImportGivesTheSameSettings) {
  // The comparison below is on the whole file, so bytes left over from these 1000 would make it
  // fail.
  ecrit(prefs(), QByteArray(1000, '\x7f'));  // an older, longer file
  const reglages_serveur voulus{mode_lancement::choix_minute, mode_affichage_erreurs::journal_seul,
                                42, 1};
  serveur_applique_reglages(voulus);
  ASSERT_TRUE(serveur_import_export_prefs(parametres::sens_echange::exporte));
  const QByteArray octets = lit(prefs());
  EXPECT_EQ(octets, enregistrement({3, 2, 42, 0, 1}));
  // Checks the byte order without the helper that built the expected record. The length 8 is given
  // because the literal begins with zero bytes, where a plain C string would end.
  EXPECT_EQ(octets.mid(0, 8), QByteArray("\0\0\0\0\0\0\0\x03", 8));  // big-endian

  // Puts the defaults in force first, so that the values found after the import can only come from
  // the file.
  serveur_applique_reglages({});
  ASSERT_TRUE(serveur_import_export_prefs(parametres::sens_echange::importe));
  EXPECT_TRUE(egaux(serveur_reglages_courants(), voulus));
  EXPECT_FALSE(serveur_import_export_prefs(parametres::sens_echange::detruit));
}

TEST_F(PreferencesServeur, UserRecordFieldByField) {
  // In these cases launch modes 2, 3 and 5 pass, while 0, 1 and 4 refuse the record. A kept count
  // outside 0 to 99 becomes 5 and a line setting other than 0 or 1 becomes 0, without refusal. The
  // 77 in the fourth field is ignored, and one byte more or less than 288 is refused.
  struct Cas {
    const char* quoi;
    QByteArray octets;
    bool valide;
    reglages_serveur attendu;
  } cas[] = {
      {"valid", enregistrement({5, 3, 0, 77, 0}), true, reglages(5, 3, 0, 0)},
      {"99 kept", enregistrement({2, 0, 99, 0, 1}), true, reglages(2, 0, 99, 1)},
      {"100 kept", enregistrement({2, 0, 100, 0, 1}), true, reglages(2, 0, 5, 1)},
      {"-1 kept", enregistrement({2, 0, -1, 0, 1}), true, reglages(2, 0, 5, 1)},
      {"show 2", enregistrement({3, 1, 7, 0, 2}), true, reglages(3, 1, 7, 0)},
      {"show -1", enregistrement({3, 1, 7, 0, -1}), true, reglages(3, 1, 7, 0)},
      {"launch 0", enregistrement({0, 1, 7, 0, 1}), false, {}},
      {"launch 1", enregistrement({1, 1, 7, 0, 1}), false, {}},
      {"launch 4", enregistrement({4, 1, 7, 0, 1}), false, {}},
      {"display 4", enregistrement({5, 4, 7, 0, 1}), false, {}},
      {"display -1", enregistrement({5, -1, 7, 0, 1}), false, {}},
      {"287 bytes", enregistrement({5, 1, 7, 0, 1}, 287), false, {}},
      {"289 bytes", enregistrement({5, 1, 7, 0, 1}, 289), false, {}},
      {"empty", QByteArray(), false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Starts from values that are not the defaults, to show that a refused record resets the
    // output instead of leaving it untouched.
    reglages_serveur lus{mode_lancement::serveur_seul, mode_affichage_erreurs::fenetre_permanente,
                         9, 1};
    EXPECT_EQ(serveur_prefs_depuis_octets(c.octets, lus), c.valide);
    EXPECT_TRUE(egaux(lus, c.attendu));

    // The same through the file.
    ecrit(prefs(), c.octets);
    // Restored on each pass, because the import changes the settings in force even when it refuses
    // the file: they then become the defaults.
    serveur_applique_reglages(reglages(2, 1, 9, 1));
    EXPECT_EQ(serveur_import_export_prefs(parametres::sens_echange::importe), c.valide);
    EXPECT_TRUE(egaux(serveur_reglages_courants(), c.attendu));
  }
  EXPECT_TRUE(
      egaux(reglages_serveur{}, {mode_lancement::aucun, mode_affichage_erreurs::fenetre_minutee, 5,
                                 0}));  // the defaults of a rejected record
}

TEST_F(PreferencesServeur, OlderVersionsRecords) {
  ecrit(prefs("5_0"), enregistrement({5, 1, 7, 0, 1}));
  EXPECT_FALSE(
      serveur_import_export_prefs(parametres::sens_echange::importe));  // 5.0 is not looked at
  // With no record to read, the settings stay as they were, unlike after a record that is found
  // and refused.
  EXPECT_TRUE(egaux(serveur_reglages_courants(), reglages(2, 1, 9, 1)));

  // Version 5.1 is read when the current record is absent. Its values differ from those in the 5.0
  // file, which is still there, so the source is certain.
  ecrit(prefs("5_1"), enregistrement({3, 0, 11, 0, 0}));
  EXPECT_TRUE(serveur_import_export_prefs(parametres::sens_echange::importe));
  EXPECT_TRUE(egaux(serveur_reglages_courants(), reglages(3, 0, 11, 0)));
  EXPECT_FALSE(QFileInfo::exists(prefs()));  // written only at the next export

  ecrit(prefs(), enregistrement({5, 0, 12, 0, 0}));  // the current record wins
  EXPECT_TRUE(serveur_import_export_prefs(parametres::sens_echange::importe));
  EXPECT_EQ(serveur_reglages_courants().lancement, mode_lancement::toutes_fonctions);
}

TEST_F(PreferencesServeur, MachineWideCopy) {
  // The machine copy follows other rules than the user's record: mode 1 is turned into 5, 5 itself
  // is refused, and a line setting of 2 is kept. A length of 296, one field more than 288, passes,
  // but 290 and 280 do not. A bad mode gives 0 for both modes and keeps the other fields; a bad
  // length gives the settings in force.
  struct Cas {
    const char* quoi;
    QByteArray octets;
    bool valide;
    reglages_serveur attendu;
  } cas[] = {
      {"1 means all functions", enregistrement({1, 2, 50, 0, 1}), true, reglages(5, 2, 50, 1)},
      {"296 bytes", enregistrement({3, 0, 50, 0, 0}, 296), true, reglages(3, 0, 50, 0)},
      {"show 2 kept", enregistrement({2, 0, 150, 0, 2}), true, reglages(2, 0, 5, 2)},
      {"5 is no machine mode", enregistrement({5, 2, 50, 0, 1}), false, reglages(0, 0, 50, 1)},
      {"display 4", enregistrement({2, 4, 50, 0, 1}), false, reglages(0, 0, 50, 1)},
      {"290 bytes", enregistrement({2, 0, 50, 0, 1}, 290), false, reglages(2, 1, 9, 1)},
      {"280 bytes", enregistrement({2, 0, 50, 0, 1}, 280), false, reglages(2, 1, 9, 1)},
      {"8 bytes", enregistrement({2}, 8), false, reglages(2, 1, 9, 1)},
  };
  // No record of the user's and no copy at all: a fresh account.
  lecture_reglages l = serveur_lit_reglages_lancement();
  EXPECT_EQ(l.origine, origine_reglages::par_defaut);
  EXPECT_TRUE(egaux(l.reglages, reglages_par_defaut));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ecrit(copie_machine(), c.octets);
    serveur_applique_reglages(reglages(2, 1, 9, 1));
    l = serveur_lit_reglages_lancement();
    // A refused copy is reported as such and not as the defaults, so the caller can tell it from a
    // fresh account.
    EXPECT_EQ(l.origine, c.valide ? origine_reglages::copie_machine : origine_reglages::refuses);
    EXPECT_TRUE(egaux(l.reglages, c.attendu));
    // Read only: the settings in force are left as they were.
    EXPECT_TRUE(egaux(serveur_reglages_courants(), reglages(2, 1, 9, 1)));
  }
}

// The record is the program's own file: a link at its name is replaced by the record, and the
// file it led to is left whole.
TEST_F(PreferencesServeur, ALinkAtTheRecordIsReplacedNotWrittenThrough) {
  ecrit(chemin("document.txt"), "le document");
  QDir().mkpath(chemin("data/Quorvine"));
  ASSERT_TRUE(QFile::link(chemin("document.txt"), prefs()));
  ASSERT_TRUE(serveur_import_export_prefs(parametres::sens_echange::exporte));
  EXPECT_EQ(lit(chemin("document.txt")), "le document");
  // isSymLink looks at the name itself and does not follow it, so this shows that a regular file
  // has taken the link's place.
  EXPECT_FALSE(QFileInfo(prefs()).isSymLink());
  EXPECT_EQ(lit(prefs()), enregistrement({2, 1, 9, 0, 1}));
}

TEST_F(PreferencesServeur, FailedExportWarnsOnlyOnceTheInterfaceRuns) {
  // Writing a file below the record's name makes that name a folder with something in it, which
  // the export can neither open as a file nor replace.
  ecrit(chemin("data/Quorvine/Quorvine_6_0_server.prefs/dedans"),
        "un dossier à la place du fichier");
  essais::ServicesFactices services;
  EXPECT_FALSE(serveur_import_export_prefs(parametres::sens_echange::exporte));
  EXPECT_TRUE(services.messages.isEmpty());
  // The same failure is repeated with only the launch stage changed, so the single message comes
  // from the second export.
  services.stade = bibliotheque::stade_de_lancement::interface_complete;
  EXPECT_FALSE(serveur_import_export_prefs(parametres::sens_echange::exporte));
  ASSERT_EQ(services.messages.size(), 1);
  EXPECT_EQ(
      services.messages[0],
      QStringLiteral(
          "Quorvine Serveur|Quorvine n'a pas pu enregistrer les paramètres de sa fonction "
          "serveur\u00A0!\n\nPour pallier au mieux à ce défaut, fermez la ou les instances de "
          "Quorvine qui sont ouvertes, relancez l'ordinateur puis relancez Quorvine.|OK|prefs_serveur"));
}

}  // namespace
