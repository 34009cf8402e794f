// The logic of the server windows, without widgets.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "server/etat_serveur.h"
#include "server/windows/fenetres_serveur_logique.h"

using namespace serveur::fenetres;

namespace {

// Checks the decisions behind the server windows as plain calls on values, with no widget and no
// event loop. Journal lines, window states, radio choices and parameter counts go in; numbered
// lines, layouts, percentages, titles, positions and texts come out and are compared with expected
// values. The journal model and the countdown keep state from one call to the next, so the order
// of their calls matters; the other tests make independent calls. The no-break space has a name
// here because on screen it looks like an ordinary space.
const QChar nbsp(0x00A0);

TEST(ModeleHistorique, HeadLinesAreNumberedInListOrder) {
  modele_historique m;
  // A leading "@" marks a head line: it is stripped and the line takes the next number. A lone "@"
  // still counts, as number 2 with an empty text, whereas the truly empty line before it gets 0,
  // like the other lines that are not heads.
  const QStringList journal = {"avant", "@1er mars", "message", "", "@", "@2 mars", "suite"};
  for (const QString& l : journal) m.ajoute(l);
  const std::vector<std::pair<QString, int>> attendu = {
      {"avant", 0}, {"1er mars", 1}, {"message", 0}, {"", 0}, {"", 2}, {"2 mars", 3}, {"suite", 0}};
  ASSERT_EQ(m.lignes().size(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(m.lignes()[i].texte, attendu[i].first) << i;
    EXPECT_EQ(m.lignes()[i].numero, attendu[i].second) << i;
  }
  EXPECT_EQ(m.nb_erreurs(), 3);
  m.vide();
  // Emptying also restarts the numbering, so this head is 1 and not 4.
  EXPECT_EQ(m.ajoute("@nouvelle").numero, 1);
}

TEST(LargeurColonne, OnlyGrowsToTheWidestLinePlusTwenty) {
  const struct {
    int actuelle;
    double plus_large;
    // The widest line is cut to a whole number before 20 is added: 579.9 gives 599, which leaves
    // 600 alone, 580.5 gives exactly 600, and 581 gives 601. With no text at all the width stays 0
    // instead of becoming 20.
    int attendue;
  } cas[] = {{0, 0, 0},       {0, 100.7, 120},   {600, 579.9, 600}, {600, 580.5, 600},
             {600, 581, 601}, {600, 700.2, 720}, {130, 50, 130},    {0, 50, 70}};
  for (const auto& c : cas) {
    EXPECT_EQ(largeur_colonne(c.actuelle, c.plus_large), c.attendue)
        << c.actuelle << " " << c.plus_large;
  }
}

TEST(DispositionHistorique, TheBlockedLayoutWinsAndOneDefaultButtonShows) {
  const struct {
    bool bloque;
    std::int64_t mode;
    disposition_historique d;
  } cas[] = {{false, 0, disposition_historique::minutee},
             {false, 1, disposition_historique::simple},
             {false, 3, disposition_historique::simple},
             {true, 0, disposition_historique::bloquee},
             {true, 1, disposition_historique::bloquee}};
  for (const auto& c : cas) EXPECT_EQ(disposition_pour(c.bloque, c.mode), c.d) << c.mode;

  const controles_historique minutee = controles_pour(disposition_historique::minutee, 366, 394);
  const controles_historique simple = controles_pour(disposition_historique::simple, 366, 394);
  const controles_historique bloquee = controles_pour(disposition_historique::bloquee, 366, 394);
  // "Arrêter la temporisation" and "Fermer" (in the action row): exactly one of them.
  for (const auto& c : {minutee, simple, bloquee}) {
    EXPECT_NE(c.bt_arreter_tempo, c.rangee_actions);
    EXPECT_EQ(c.pb_jauge, c.bt_arreter_tempo);
    EXPECT_EQ(c.label_bloque, c.bt_debloquer);
  }
  EXPECT_TRUE(minutee.remet_tempo);
  EXPECT_FALSE(simple.remet_tempo || bloquee.remet_tempo);
  // The list stops 10 above one of the two values passed in: 394 - 10 = 384 in the unblocked
  // layouts, 366 - 10 = 356 in the blocked one.
  EXPECT_EQ(minutee.bas_liste, 384);
  EXPECT_EQ(simple.bas_liste, 384);
  EXPECT_EQ(bloquee.bas_liste, 356);
  EXPECT_TRUE(bloquee.bt_debloquer && !simple.bt_debloquer && !minutee.bt_debloquer);
}

TEST(CompteARebours, TicksOfAFakeClock) {
  // The history window's one-second countdown: 12.5 ... 87.5, then the end at the eighth tick.
  compte_a_rebours historique(1000, duree_compte_a_rebours_ms);
  for (int i = 1; i <= 7; ++i) EXPECT_DOUBLE_EQ(*historique.tick(), 12.5 * i);
  // The end is an empty optional, not a value of 100, so callers must test the result before
  // reading it.
  EXPECT_FALSE(historique.tick());
  historique.remet_a_zero();
  EXPECT_DOUBLE_EQ(*historique.tick(), 12.5);
  // The start-up windows' 100 ms countdown: 98.75 at the 79th tick, never 100.
  compte_a_rebours demarrage(100, duree_compte_a_rebours_ms);
  std::optional<double> valeur;
  for (int i = 1; i <= 79; ++i) valeur = demarrage.tick();
  EXPECT_DOUBLE_EQ(*valeur, 98.75);
  EXPECT_FALSE(demarrage.tick());
}

TEST(ChoixLancement, WhatTheRadioButtonsGive) {
  const struct {
    bool avec, memoriser;
    std::int64_t lancement;
    bool memorise;
  } cas[] = {{false, false, 2, false},
             {false, true, 2, false},
             {true, false, 5, false},
             {true, true, 5, true}};
  for (const auto& c : cas) {
    const choix_lancement choix = traite_choix(c.avec, c.memoriser);
    EXPECT_EQ(choix.lancement_reel, static_cast<serveur::mode_lancement>(c.lancement));
    EXPECT_EQ(choix.memorise, c.memorise);
  }
}

TEST(ErreurSimple, TitleByTheExactOriginLetter) {
  const struct {
    QString texte, ligne1, ligne2;
  } cas[] = {{"Dmessage", "Quorvine", "Erreur en exécution de fichier"},
             {"Lmessage", "Quorvine Serveur", "Erreur en ligne de commande"},
             {"Smessage", "Quorvine Serveur", "Erreur en scrutation de dossier"},
             {"dmessage", "Quorvine Serveur", "Erreur en scrutation de dossier"},
             {"l", "Quorvine Serveur", "Erreur en scrutation de dossier"},
             {"", "Quorvine Serveur", "Erreur en scrutation de dossier"}};
  for (const auto& c : cas) {
    const titre_erreur t = titre_erreur_simple(c.texte);
    EXPECT_EQ(t.ligne1, c.ligne1) << c.texte.toStdString();
    EXPECT_EQ(t.ligne2, c.ligne2) << c.texte.toStdString();
  }
}

TEST(ErreurSimple, PlacementCentredOnTheShownWindowOrTheScreen) {
  const QSize taille(480, 282);
  // (1920 - 480) / 2 = 720 and (1040 - 282) / 2 = 379.
  EXPECT_EQ(centre_sur(std::nullopt, {0, 0, 1920, 1040}, taille), QPoint(720, 379));
  EXPECT_EQ(centre_sur(std::nullopt, {0, 0, 1365, 1040}, taille).x(), 442);
  // A small reference window may push the result off the screen, and it is not clamped: (301 -
  // 480) / 2 = -89.5 is cut towards zero to -89, and 100 + (200 - 282) / 2 = 59.
  EXPECT_EQ(centre_sur(QRect(0, 100, 301, 200), {0, 0, 1920, 1040}, taille), QPoint(-89, 59));
  // A second screen to the left: its own area counts.
  EXPECT_EQ(centre_sur(std::nullopt, {-1280, 0, 1280, 1024}, taille), QPoint(-880, 371));
}

TEST(LigneCommande, ParameterCountText) {
  EXPECT_EQ(texte_ligne_decomposee(1),
            "et décomposée par Quorvine en 1 paramètre" + QString(nbsp) + ": ");
  EXPECT_EQ(texte_ligne_decomposee(6),
            "et décomposée par Quorvine en 6 paramètres" + QString(nbsp) + ": ");
  const QString aucun = texte_ligne_decomposee(0);
  EXPECT_TRUE(aucun.startsWith("dans laquelle Quorvine n'a trouvé aucun paramètre.\n\n"));
  EXPECT_EQ(aucun.count("\n- soit "), 3);
  // An ordinary space or tab before one of these marks would let the line break there and leave
  // the mark alone on the next line.
  EXPECT_FALSE(aucun.contains(QRegularExpression("[ \\t][:;!?]")));
  EXPECT_TRUE(aucun.contains("code-barres" + QString(nbsp) + ";\n"));
  EXPECT_TRUE(aucun.endsWith("en cours.\n\n"));
}

TEST(Documentation, TopicsAnchorsAndNoBreakSpaces) {
  const QString titres[] = {"Un serveur" + QString(nbsp) + "? À quoi ça sert" + QString(nbsp) + "?",
                            "Comment ce serveur fonctionne-t-il" + QString(nbsp) + "?",
                            "Comment aller plus loin" + QString(nbsp) + "?",
                            "Documentation en ligne"};
  const char* ancres[] = {"usage", "principes", "plus_loin", "sommaire"};
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(sujet(n));
    EXPECT_EQ(sujet(n)->titre, titres[n - 1]);
    EXPECT_EQ(*ancre_documentation(n), ancres[n - 1]);
    const QString t = sujet(n)->texte;
    EXPECT_FALSE(t.startsWith('\n') || t.endsWith('\n'));
    // Inside every pair of guillemets and before every double punctuation mark.
    EXPECT_EQ(t.count("«" + QString(nbsp)), t.count("«"));
    EXPECT_EQ(t.count(QString(nbsp) + "»"), t.count("»"));
    EXPECT_FALSE(t.contains(QRegularExpression("[ \\t][:;!?]"))) << n;
  }
  EXPECT_EQ(sujet(1)->texte.count('\n'), 2);
  EXPECT_EQ(sujet(2)->texte.split('\n').size(), 7);
  EXPECT_EQ(sujet(3)->texte.split('\n').size(), 9);
  EXPECT_TRUE(sujet(3)->texte.contains("»" + QString(nbsp) + "fournit" + QString(nbsp) + ":\n-" +
                                       QString(nbsp) + "des"));
  // Topics run from 1 to 4. The numbers just outside, and a negative one, must give an empty
  // result from both functions.
  for (const std::int64_t n : {0, 5, -1}) {
    EXPECT_FALSE(sujet(n));
    EXPECT_FALSE(ancre_documentation(n));
  }
}

}  // namespace
