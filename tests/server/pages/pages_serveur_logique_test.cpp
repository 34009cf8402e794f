// The pure rules of the server set-up pages, by tables: which line ends go with which encoding,
// the check of the typed values, the sample instruction file's bytes (read back by the server's
// own recogniser), the sample command lines, the path texts, the rows of the settings menus and
// the reading of a test run's answer.
#include <gtest/gtest.h>

#include <QByteArray>

#include "datafiles/codage_texte.h"
#include "server/fichier_recu.h"
#include "server/pages/pages_serveur_logique.h"

using namespace serveur::pages;
using encodages::encodage_fichier;

namespace {

// The line-end rules take an encoding by its displayed text, so the row numbers of the tables are
// turned into that text here.
QString encodage(int ligne) { return lignes_encodage()[ligne].texte; }

TEST(ReglesProgrammeur, LineEndsOfferedAndKeptByEncoding) {
  // Rows offered, as a string of the five rows, for each of the eight encodings.
  const char* const offertes[] = {"10000", "01100", "11111", "11111",
                                  "11111", "11111", "11111", "11111"};
  // The character at [e][f] answers for encoding row e and line-end row f: offertes[1] is "01100",
  // so Mac Roman offers rows 1 and 2 and refuses row 0, CR LF.
  for (int e = 0; e < 8; ++e) {
    for (int f = 0; f < 5; ++f) {
      EXPECT_EQ(fin_ligne_offerte(encodage(e), f), offertes[e][f] == '1')
          << encodage(e).toStdString() << " row " << f;
    }
  }
  // The line-end row selected before the encoding changes, and the row that must be selected after
  // it. A row the new encoding does not offer is replaced: Mac Roman with row 3 goes to row 1.
  struct cas {
    int encodage, avant, apres;
  };
  const cas changements[] = {
      {0, 2, 0}, {0, 4, 0}, {0, 0, 0},             // Windows Latin 1: CR LF whatever was selected
      {1, 2, 2}, {1, 1, 1}, {1, 0, 1}, {1, 3, 1},  // Mac Roman: LF unless CR
      {2, 3, 3}, {5, 4, 4}, {7, 0, 0},             // Unicode: unchanged
  };
  for (const cas& c : changements) {
    EXPECT_EQ(fin_ligne_apres_encodage(encodage(c.encodage), c.avant), c.apres)
        << c.encodage << " " << c.avant;
  }
}

TEST(ReglesProgrammeur, InputCheckTidiesAndDecides) {
  struct cas {
    QString texte;
    std::int64_t codage;
    examen_saisies::genre_examen genre;
    int nb_lignes;
    bool raccourci;
  };
  const QString invite = invite_saisie();
  // Trailing line ends are dropped before counting, so "123\r\n\r\n" is one line and reports a
  // shortened text, while the empty line inside "123\n\n45" stays and makes three. Several lines
  // need confirming for symbologies 8 and 9 but not for 1 or 10. A text that still holds the
  // prompt counts as absent, even with a value typed under it.
  const cas table[] = {
      {"", 1, examen_saisies::absente, 0, true},
      {"\r\n\n\r", 1, examen_saisies::absente, 0, true},
      {"123\r\n\r\n", 8, examen_saisies::accepte, 1, true},
      {"123\n\n45", 8, examen_saisies::a_confirmer, 3, false},
      {"123\r45", 9, examen_saisies::a_confirmer, 2, false},
      {"123\r45", 10, examen_saisies::accepte, 2, false},
      {"123\n ", 1, examen_saisies::accepte, 2, false},  // a blank is a value
      {invite + "\nvaleur", 1, examen_saisies::absente, 2, false},
      {"saisir ici l'information à coder\u00A0!", 1, examen_saisies::accepte, 1, false},
  };
  for (const cas& c : table) {
    const examen_saisies e = examine_saisies(c.texte, c.codage);
    EXPECT_EQ(e.genre, c.genre) << c.texte.toStdString();
    EXPECT_EQ(e.lignes.size(), c.nb_lignes) << c.texte.toStdString();
    EXPECT_EQ(e.texte_raccourci, c.raccourci) << c.texte.toStdString();
  }
}

// The bytes of every encoding and line end, and the server's own reading of them.
TEST(ReglesProgrammeur, SampleFileBytesAreReadBackByTheServer) {
  struct exemple {
    encodage_fichier encodage;
    const char* tag;
    const char* numero;
    const char* mot;
    QString valeurs;
    const char* hexa;
  };
  const exemple exemples[] = {
      {encodage_fichier::wl1, "1310", "1", "P0110", "123\n\n45",
       "a751756f7276696e650d0a310d0a50303131300d0a3132330d0a0d0a3435"},
      {encodage_fichier::u61b, "10", "12", "P1000", "Ab",
       "feff00a700510075006f007200760069006e0065000a00310032000a00500031003000300030000a00410062"},
      {encodage_fichier::u8b, "2029", "1", "P0300*", "X",
       "efbbbfc2a751756f7276696e65e280a931e280a950303330302ae280a958"},
  };
  for (const exemple& x : exemples) {
    const QByteArray octets = octets_fichier_instructions(x.encodage, fin_de_ligne_selon_tag(x.tag),
                                                          x.numero, x.mot, x.valeurs);
    EXPECT_EQ(octets.toHex(), QByteArray(x.hexa)) << x.tag;
  }

  // Two characters outside ASCII, so that a wrongly recognised encoding shows in the values, and
  // an empty line in the middle, which must come back as an empty value.
  const QString valeurs = QStringLiteral("é€\r\n\r\nZ");
  for (const ligne_encodage& e : lignes_encodage()) {
    for (int f = 0; f < 5; ++f) {
      // A pair that the rules do not offer is not written, so no reading is expected of it.
      if (!fin_ligne_offerte(e.texte, f)) continue;
      const QString fin = fin_de_ligne_selon_tag(lignes_fin_de_ligne()[f].tag);
      const QByteArray octets = octets_fichier_instructions(e.encodage, fin, QStringLiteral("007"),
                                                            QStringLiteral("P0110"), valeurs);
      const serveur::fichier_recu r = serveur::analyse_fichier_recu(octets);
      const std::string quoi = e.texte.toStdString() + " / " + std::to_string(f);
      ASSERT_EQ(r.nature, serveur::nature_fichier_recu::instructions) << quoi;
      EXPECT_EQ(r.encodage, e.encodage) << quoi;
      EXPECT_EQ(r.fin_de_ligne, fin) << quoi;
      EXPECT_EQ(r.numero_process, 7) << quoi;
      ASSERT_TRUE(r.parametres.has_value()) << quoi;
      const QString attendu = "é€";
      EXPECT_EQ(r.valeurs(), QStringList({attendu, "", "Z"})) << quoi;
      // The last value is not followed by a line end. The line end is encoded as the file is
      // before comparing, since LF alone takes two bytes in UTF-16.
      EXPECT_FALSE(
          octets.endsWith(datafiles::encode_texte(encodages::decrit(e.encodage).texte, fin)))
          << quoi;
    }
  }
}

TEST(ReglesProgrammeur, SampleFileMessageNamesTheByteEditorOnlyWithAMark) {
  EXPECT_TRUE(message_fichier_enregistre(true).contains("éditeur d'octets"));
  EXPECT_FALSE(message_fichier_enregistre(false).contains("éditeur d'octets"));
  EXPECT_TRUE(message_fichier_enregistre(false).endsWith("l'icône de Quorvine.\n"));
}

TEST(ReglesProgrammeur, CommandLineExamples) {
  struct cas {
    char mode;
    saisies_ligne_commande s;
    const char* attendu;
  };
  // Mode c keeps just the parameter word and the values, s adds the encoding and the line end, f
  // the process number as well. In a value, a blank, a double quote or a control character becomes
  // § and its decimal code on two digits: "AB CD" gives AB§32CD and a tab §09. An empty value is
  // written as a lone §, so that it keeps its place among the blanks. A § already in a value is
  // left as it is.
  const cas table[] = {
      {'c', {"1", "WL1", "1310", "P1000", {"AB CD", "", "x\"y"}}, "-c P1000 AB§32CD § x§34y"},
      {'f', {"1", "WL1", "1310", "P0110", {"123"}}, "-f 1 WL1 1310 P0110 123"},
      {'s', {"1", "U16B", "10", "P0110", {"1", "2"}}, "-s U16B 10 P0110 1 2"},
      {'f', {"007", "U8", "2028", "P0110", {"§", "§32"}}, "-f 007 U8 2028 P0110 § §32"},
      {'c',
       {"5", "MR", "13", "P0300*", {QString("a\tb") + QChar(1) + QChar(31) + "é€§"}},
       "-c P0300* a§09b§01§31é€§"},
  };
  for (const cas& c : table) {
    EXPECT_EQ(parametres_ligne_commande(QChar(c.mode), c.s), QString::fromUtf8(c.attendu));
  }
  // Code 127 is left alone, unlike codes 1, 9 and 31 above, and so is a character made of two
  // UTF-16 units.
  EXPECT_EQ(echappe_valeur(QString(QChar(0x7F))), QString(QChar(0x7F)));
  EXPECT_EQ(echappe_valeur(QString::fromUcs4(U"\U0001F600", 1)),
            QString::fromUcs4(U"\U0001F600", 1));
  EXPECT_TRUE(
      message_ligne_commande(u'f', "-f 1")
          .contains(
              "un fichier du sous-dossier «\u00A0Results\u00A0»\u00A0:\n\n-f 1\n\nont été transférés"));
  EXPECT_EQ(parametres_chemin_instructions("/tmp/a b/i.quorvine"), "-p /tmp/a b/i.quorvine");
}

TEST(ReglesProgrammeur, PathForms) {
  EXPECT_EQ(texte_chemin("Titre", "/home/u/Quorvine_Server/Results"),
            "Titre\u00A0: \n\n/home/u/Quorvine_Server/Results");
  // A blank in the path brings two ways of writing it: the whole between double quotes, then a
  // backquote before each blank. Without a blank, the path is given once, as it stands.
  const QString deux = texte_chemin("Titre", "/home/u/Mes documents/a b");
  EXPECT_TRUE(deux.contains("\n\n\"/home/u/Mes documents/a b\"\n\n")) << deux.toStdString();
  EXPECT_TRUE(deux.endsWith("\u00A0:\n\n/home/u/Mes` documents/a` b")) << deux.toStdString();
  EXPECT_TRUE(deux.startsWith("Titre, protégé en totalité"));
  // Other white space is not a blank.
  EXPECT_EQ(texte_chemin("T", "/a\tb"), "T\u00A0: \n\n/a\tb");
  EXPECT_EQ(titre_chemin_serveur("inconnu"), QString());
}

TEST(ReglesProgrammeur, SettingsRowsAndModes) {
  using serveur::mode_lancement;
  struct cas {
    mode_lancement mode;
    int ligne;
  };
  // Not a one-to-one match: aucun and toutes_fonctions both show row 0, and row 0 reads back as
  // toutes_fonctions. The last two modes have no row, hence -1.
  const cas lancements[] = {{mode_lancement::aucun, 0},
                            {mode_lancement::toutes_fonctions, 0},
                            {mode_lancement::choix_minute, 1},
                            {mode_lancement::serveur_seul, 2},
                            {mode_lancement::ligne_de_commande, -1},
                            {mode_lancement::fichier, -1}};
  for (const cas& c : lancements) EXPECT_EQ(ligne_selon_lancement(c.mode), c.ligne);
  EXPECT_EQ(lancement_selon_ligne(0), mode_lancement::toutes_fonctions);
  EXPECT_EQ(lancement_selon_ligne(1), mode_lancement::choix_minute);
  EXPECT_EQ(lancement_selon_ligne(2), mode_lancement::serveur_seul);
  EXPECT_FALSE(lancement_selon_ligne(3).has_value());
  EXPECT_FALSE(lancement_selon_ligne(-1).has_value());
  // For the display setting, the row number and the enumeration's value are the same from 0 to 3.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ligne_selon_affichage(i), i);
    EXPECT_EQ(static_cast<int>(*affichage_selon_ligne(i)), i);
  }
  EXPECT_EQ(ligne_selon_affichage(4), -1);
  EXPECT_EQ(ligne_selon_affichage(-1), -1);
  // Display row 2 exists but has no explanation; launch row 3 is past the last row.
  EXPECT_TRUE(explication_affichage(2).isEmpty());
  EXPECT_TRUE(explication_lancement(3).isEmpty());
}

TEST(ReglesProgrammeur, TestRunAnswerInWords) {
  struct cas {
    QString reponse;
    issue_essai::genre_issue genre;
    qint64 numero;
  };
  // Only an answer made wholly of digits is a number: "12 Le fichier" is an error and its 12 is
  // ignored. 0 is set apart from success, and the longest value checks that a number beyond 32
  // bits comes through uncut.
  const cas table[] = {
      {"", issue_essai::rien, 0},
      {"12", issue_essai::succes, 12},
      {"999999999", issue_essai::succes, 999999999},
      {"1000000000", issue_essai::succes, 1000000000},
      {"123456789012345678", issue_essai::succes, 123456789012345678},
      {"0", issue_essai::non_instructions, 0},
      {"Le fichier «\u00A0x\u00A0», désigné par l'opérateur, a été tronqué.", issue_essai::erreur,
       0},
      {"12 Le fichier", issue_essai::erreur, 0},
  };
  for (const cas& c : table) {
    const issue_essai i = lit_issue_essai(c.reponse);
    EXPECT_EQ(i.genre, c.genre) << c.reponse.toStdString();
    EXPECT_EQ(i.numero, c.numero) << c.reponse.toStdString();
    if (c.genre == issue_essai::erreur) {
      EXPECT_EQ(i.texte, c.reponse);
    }
  }
  EXPECT_EQ(nom_resultat(1000000000), "Result_1000000000.txt");
  EXPECT_EQ(titre_echec_essai(), "Quorvine Serveur\nFichier en erreur");
}

}  // namespace
