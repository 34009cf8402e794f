// The file transcription page's logic without widgets: the column plan, the proposed result
// name, the same-file test, the record building, the counters and the texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "pages/file/trans_fichier_logique.h"
#include "platform/fichiers.h"
#include "settings/chronometre.h"

namespace {

using namespace pages::trans_fichier;
using datafiles::ArrayPartageStream::type_mot;

// One row holds the page's entries, then the plan they must give. An index of -1 stands for a
// column left out of the result. The field named code lists the extra columns as digits in the
// order they take in the record, 1 for the checksum, 2 for reel and 3 for the legend, so 13 is
// checksum then legend and 0 is none.
struct cas_plan {
  std::int64_t delimiteur;
  const char* numero;
  bool ajout;
  pages::pages_fichiers::demandes_colonnes demandes;
  pages::pages_fichiers::details_disponibles offert;
  std::int64_t a_coder, codee, checksum, reel, legende, code;
};

TEST(PlanColonnes, IndexesFollowTheCodedColumn) {
  const pages::pages_fichiers::demandes_colonnes aucune{false, false, false};
  const pages::pages_fichiers::demandes_colonnes toutes{true, true, true};
  const pages::pages_fichiers::details_disponibles tout{true, true, true};
  const pages::pages_fichiers::details_disponibles rien{false, false, false};
  // The number typed counts from 1 and the indexes from 0. With "2" and an added column, the field
  // to code is 1, the coded one goes in at 2 and the three extras follow at 3, 4 and 5. When the
  // field is replaced, the coded text stays at 1 and the extras start at 2. An extra not asked
  // leaves no gap: checksum and legend alone take 2 and 3. "010" is read in base ten and gives 9.
  const cas_plan cas[] = {
      {59, "2", true, aucune, tout, 1, 2, -1, -1, -1, 0},
      {59, "2", true, toutes, tout, 1, 2, 3, 4, 5, 123},
      {59, "2", false, {true, false, true}, tout, 1, 1, 2, -1, 3, 13},
      {59, "2", false, {false, true, true}, tout, 1, 1, -1, 2, 3, 23},
      // Asked but not offered: left out without a message.
      {59, "2", true, toutes, rien, 1, 2, -1, -1, -1, 0},
      {59, "2", true, toutes, {true, false, true}, 1, 2, 3, -1, 4, 13},
      // One column: the field is not looked at.
      {0, "", true, aucune, tout, 0, 1, -1, -1, -1, 0},
      {0, "7", false, {true, false, false}, tout, 0, 0, 1, -1, -1, 1},
      {9, "1", true, aucune, tout, 0, 1, -1, -1, -1, 0},
      {9, "999", false, aucune, tout, 998, 998, -1, -1, -1, 0},
      {124, "010", true, {false, false, true}, tout, 9, 10, -1, -1, 11, 3},
  };
  for (const cas_plan& c : cas) {
    SCOPED_TRACE(testing::Message() << c.delimiteur << " " << c.numero << " " << c.code);
    // The last entry, 5, is the kind meant for the coded field; it must come back unchanged in
    // type_mots_symbologie.
    const verdict_plan v = verifie_prepare_saisies(
        {c.delimiteur, QString::fromLatin1(c.numero), c.ajout, c.demandes, c.offert, 5});
    ASSERT_TRUE(v.accepte);
    EXPECT_TRUE(v.message.isEmpty());
    EXPECT_EQ(v.plan.index_colonne_a_coder, c.a_coder);
    EXPECT_EQ(v.plan.ajout_colonne, c.ajout);
    EXPECT_EQ(v.plan.index_colonne_codee, c.codee);
    EXPECT_EQ(v.plan.index_colonne_checksum, c.checksum);
    EXPECT_EQ(v.plan.index_colonne_reel, c.reel);
    EXPECT_EQ(v.plan.index_colonne_legende, c.legende);
    EXPECT_EQ(v.plan.colonnes_a_ajouter, c.code);
    EXPECT_EQ(v.plan.type_mots_symbologie, 5);
  }
}

TEST(PlanColonnes, EmptyOrZeroColumnIsRefusedWithItsMessage) {
  for (const char* zero : {"0", "00", "000"}) {
    // The refusal goes by the value, so "00" and "000" are caught like "0". The delimiter must not
    // be 0 here, since a table of one column accepts whatever number is typed.
    const verdict_plan v = verifie_prepare_saisies({44, zero, true, {}, {}, 1});
    EXPECT_FALSE(v.accepte);
    EXPECT_EQ(v.message,
              "Erreur\u00A0!\r\rLe numéro de colonne ne peut pas être zéro\u00A0!\r\r"
              "La première colonne doit être numérotée 1.");
  }
  // The empty number is refused because delimiter 44 makes a table of several columns; the plan
  // test above accepts the same empty number with delimiter 0.
  const verdict_plan v = verifie_prepare_saisies({44, "", true, {}, {}, 1});
  EXPECT_FALSE(v.accepte);
  EXPECT_EQ(
      v.message,
      "Erreur\u00A0!\r\rDans le cas d'une table de plusieurs colonnes, le numéro de la colonne à "
      "transcrire doit être précisé\u00A0!");
}

// The save dialog adds the extension of the result delimiter's type (the page's test).
TEST(NomResultat, DropsOnlyTheLastExtension) {
  // The cut is made at the last dot, wherever it stands: "export.2024.01.txt" keeps its first two
  // dots, "liste." loses just its dot, and ".liste", whose last dot is its first character, has
  // nothing left before the suffix. A name with no dot is kept whole.
  const struct {
    const char* donnees;
    const char* attendu;
  } cas[] = {
      {"clients.csv", "clients_result"},
      {"export.2024.01.txt", "export.2024.01_result"},
      {"donnees", "donnees_result"},
      {".liste", "_result"},
      {"liste.", "liste_result"},
      {"a.b", "a_result"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(nom_resultat_propose(c.donnees), c.attendu) << c.donnees;
  }
}

TEST(MemeFichier, SameFileThroughLinksButNotANewName) {
  QTemporaryDir d;
  const QString a = d.filePath("donnees.txt");
  QFile f(a);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  ASSERT_TRUE(QFile::link(a, d.filePath("lien.txt")));
  // A hard link is a second directory entry for the same file, so following symbolic links in the
  // path is not enough to recognise it. QFile::link makes a symbolic link on Unix, hence the
  // system call, which needs the name as file system bytes.
  ASSERT_EQ(::link(QFile::encodeName(a).constData(),
                   QFile::encodeName(d.filePath("dur.txt")).constData()),
            0);
  EXPECT_TRUE(platform::meme_fichier(a, a));
  EXPECT_TRUE(platform::meme_fichier(a, d.filePath("lien.txt")));
  EXPECT_TRUE(platform::meme_fichier(a, d.filePath("dur.txt")));
  EXPECT_TRUE(platform::meme_fichier(a, d.path() + "/./donnees.txt"));
  // This name was never created: a result that does not exist yet cannot be the data file.
  EXPECT_FALSE(platform::meme_fichier(a, d.filePath("autre.txt")));
  QFile::copy(a, d.filePath("copie.txt"));
  // The bytes are equal but the copy is a file of its own, so writing to one leaves the other as
  // it was.
  EXPECT_FALSE(platform::meme_fichier(a, d.filePath("copie.txt")));
}

// The record a;b;c with the column, the action and the extra columns asked.
struct cas_enregistrement {
  const char* numero;
  bool ajout;
  pages::pages_fichiers::demandes_colonnes demandes;
  bool ok;
  QStringList attendu;
  // The kinds expected, one for each field of attendu at the same position, as plain integers.
  QList<std::int64_t> types;
};

TEST(Enregistrement, AddOrReplaceWithTheExtraColumns) {
  const resultat_valeur bon{true, U"F", U"K", U"R", U"L"};
  const resultat_valeur refus{false, U"Erreur : x", U"", U"", U""};
  // In the first row, F goes in at index 2 after b, the checksum K and the legend L take 3 and 4,
  // and c moves from 2 to 5 with its kind, 4. In the second row c is replaced, so its kind goes
  // with it and the record ends on the extras.
  const cas_enregistrement cas[] = {
      {"2", true, {true, false, true}, true, {"a", "b", "F", "K", "L", "c"}, {1, 2, 5, 1, 5, 4}},
      {"3", false, {true, true, true}, true, {"a", "b", "F", "K", "R", "L"}, {1, 2, 5, 1, 5, 5}},
      {"1", true, {}, true, {"a", "F", "b", "c"}, {1, 5, 2, 4}},
      {"1", false, {}, true, {"F", "b", "c"}, {5, 2, 4}},
      // A refused value: its error text and empty extra columns.
      {"2",
       true,
       {true, true, true},
       false,
       {"a", "b", "Erreur : x", "", "", "", "c"},
       {1, 2, 5, 1, 5, 5, 4}},
      {"1", false, {false, false, true}, false, {"Erreur : x", "", "b", "c"}, {5, 5, 2, 4}},
  };
  for (const cas_enregistrement& c : cas) {
    SCOPED_TRACE(c.attendu.join(",").toStdString());
    // All three extras are offered, so the request alone decides which of them appear.
    const verdict_plan v =
        verifie_prepare_saisies({59, c.numero, c.ajout, c.demandes, {true, true, true}, 5});
    ASSERT_TRUE(v.accepte);
    datafiles::enregistrement mots;
    mots.depuis_texte({"a", "b", "c"});
    // Each source field has a kind of its own, seen as 1, 2 and 4 in the table, so a kind that did
    // not move along with its field would show.
    QList<type_mot> types{datafiles::ArrayPartageStream::simple,
                          datafiles::ArrayPartageStream::guillemets_facultatifs,
                          datafiles::ArrayPartageStream::guillemets_obligatoires};
    // The fields and their kinds are changed in place and together; a field inserted in one list
    // needs its kind inserted at the same index in the other.
    construit_enregistrement(mots, types, v.plan, c.ok ? bon : refus);
    EXPECT_EQ(mots.en_texte(), c.attendu);
    QList<std::int64_t> t;
    for (type_mot k : types) t << k;
    EXPECT_EQ(t, c.types);
  }
}

TEST(Enregistrement, KindsAreSizedToTheRecord) {
  // A record of no field comes with one kind; one appended empty field keeps one kind.
  QList<type_mot> types{};
  ajuste_types(1, types);
  EXPECT_EQ(types.size(), 1);
  types = {datafiles::ArrayPartageStream::simple};
  // Missing kinds are added at the end as a_verifier, here two of them after the one given.
  ajuste_types(3, types);
  ASSERT_EQ(types.size(), 3);
  EXPECT_EQ(types[2], datafiles::ArrayPartageStream::a_verifier);
  types << datafiles::ArrayPartageStream::simple << datafiles::ArrayPartageStream::simple;
  // Kinds in excess are dropped: five come in for three fields and three remain.
  ajuste_types(3, types);
  EXPECT_EQ(types.size(), 3);
}

TEST(Compteurs, EachOutcomeHasItsCounter) {
  compteurs c;
  for (issue_ligne i :
       {ligne_correcte, ligne_correcte, ligne_erreur_transcription, ligne_erreur_guillemets,
        ligne_vierge, ligne_vierge, ligne_vierge, ligne_colonnes_insuffisantes}) {
    c.compte(i);
  }
  EXPECT_EQ(c.nb_correctes, 2);
  EXPECT_EQ(c.nb_erreurs_transcription, 1);
  EXPECT_EQ(c.nb_erreurs_guillemets, 1);
  EXPECT_EQ(c.nb_vierges, 3);
  EXPECT_EQ(c.nb_colonnes_insuffisantes, 1);
}

TEST(Textes, QuestionsNameTheColumnAndTheLine) {
  const QString tete = "Transcription d'un fichier de données variables\n\n";
  EXPECT_EQ(rapport_initie(), tete);
  // The first number is the place of the field in its line, the second is the line's. For 1 the
  // ending follows the gender, 1er for the record and 1ère for the line; the other numbers take
  // ème.
  EXPECT_EQ(question_erreur_transcription("Erreur : x", 1, 1),
            tete + "Erreur : x\ndans le 1er enregistrement de la 1ère ligne du fichier\u00A0!");
  EXPECT_EQ(question_erreur_transcription("Erreur : x", 3, 2),
            tete + "Erreur : x\ndans le 3ème enregistrement de la 2ème ligne du fichier\u00A0!");
  EXPECT_EQ(question_erreur_guillemets(2, 11),
            tete +
                "Erreur\u00A0: guillemets nécessaires dans le 2ème enregistrement de la 11ème "
                "ligne du fichier\u00A0!");
}

TEST(Textes, ReportsOfTheJob) {
  bibliotheque::chronometre chrono;
  compteurs c;
  c.nb_lignes = 12;
  c.nb_correctes = 9;
  c.nb_vierges = 1;
  c.nb_erreurs_transcription = 2;
  // The duration changes from run to run, so the report is checked by its beginning and its end.
  // The 9 right, 1 blank and 2 refused lines make up the 12; counters left at zero get no entry in
  // the list, and 1 is written "une".
  const QString r = rapport_fin("", chrono, c, false, "Unicode UTF-8");
  EXPECT_TRUE(
      r.startsWith("Transcription d'un fichier de données variables\n\nOpération réalisée en "));
  EXPECT_TRUE(
      r.endsWith("\n\n12 lignes ont été traitées, dont\u00A0:\n"
                 "- 9 ont été transcrites correctement\n"
                 "- une a été détectée vierge\n"
                 "- 2 ont été détectées en erreur de transcription"))
      << r.toStdString();
  // Counting starts afresh, because a blank or refused line left over would bring back the
  // detailed list in place of the short sentence.
  c = {};
  c.nb_lignes = 3;
  c.nb_correctes = 3;
  EXPECT_TRUE(rapport_fin("", chrono, c, true, "Unicode UTF-8")
                  .endsWith("3 lignes ont été traitées correctement (quantité restreinte par "
                            "annulation opérateur)"));
  // Given an error message, the report leaves out both the duration and the counts, although the
  // counters still hold 3 lines.
  EXPECT_EQ(rapport_fin(message_erreur_lecture(), chrono, c, false, "Unicode UTF-8"),
            "Transcription d'un fichier de données variables\n\n"
            "Une erreur est survenue pendant la lecture du fichier\u00A0!\r\r"
            "L'opération doit être abandonnée\u00A0!");
  // Lines with invalid bytes: said after the counts, in the data file's encoding; an error
  // report is the error alone.
  c.nb_lignes_octets_invalides = 1;
  EXPECT_TRUE(rapport_fin("", chrono, c, false, "Mac Roman")
                  .endsWith("3 lignes ont été traitées correctement\n\n" +
                            message_octets_invalides("Mac Roman", 1)));
  EXPECT_EQ(rapport_fin(message_erreur_lecture(), chrono, c, false, "Unicode UTF-8"),
            rapport_initie() + message_erreur_lecture());
}

TEST(Stades, QuitAsksWhileAJobReadsOrWrites) {
  EXPECT_FALSE(quitter_demande_confirmation(stade_repos));
  EXPECT_TRUE(quitter_demande_confirmation(stade_previsu_lecture));
  // A preview that has been read but is not yet shown still asks; once shown, it no longer does.
  EXPECT_TRUE(quitter_demande_confirmation(stade_previsu_lue));
  EXPECT_FALSE(quitter_demande_confirmation(stade_previsu_affichee));
  EXPECT_TRUE(quitter_demande_confirmation(stade_transcription));
  EXPECT_FALSE(quitter_demande_confirmation(stade_transcription_finie));
}

}  // namespace
