// The state save page in the real main window: its texts, and a state saved from its button and
// restored from the other through the program's real state files.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "commun/alerte_factice.h"
#include "commun/presentation_factice.h"
#include "pages/welcome/cp_formation_memo.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/main/w_main.h"
#include "ui/windows/dialogues_fichiers.h"

namespace {

TEST(FormationMemo, textes_de_la_page) {
  const QString t = pages::accueil::texte_formation_memo();
  EXPECT_EQ(t.size(), 723);
  EXPECT_EQ(t.count(QStringLiteral("\r\r")), 3);
  EXPECT_TRUE(t.contains(
      QStringLiteral("«\u00A0Fichier\u00A0:\u00A0Enregistrer l'état du logiciel sous…\u00A0»")));
  EXPECT_TRUE(t.contains("Nota 1\u00A0: en mode expert"));
  EXPECT_EQ(pages::accueil::message_formation_memo().size(), 203);
  pages::accueil::cp_formation_memo p;
  p.ouvre();
  ASSERT_EQ(p.messages_formation().size(), 1u);
  EXPECT_EQ(p.messages_formation()[0], pages::accueil::message_formation_memo());
  EXPECT_EQ(p.tableau_urls_savoir_plus()[0], QString());
  EXPECT_EQ(p.label_message()->Text, t);
  EXPECT_EQ(p.bt_enregistrer()->text(),
            QStringLiteral("Enregistrer l'état du logiciel sous\u2026"));
  EXPECT_EQ(p.bt_restaurer()->text(),
            QStringLiteral("Restaurer un état enregistré du logiciel\u2026"));
  // The link's right edge lies 12 pixels left of the buttons.
  EXPECT_EQ(p.lien_revenir()->geometry().right() + 1 + 12, p.bt_enregistrer()->x());
}

TEST(FormationMemo, enregistre_puis_restaure_un_etat_par_les_fichiers_reels) {
  QTemporaryDir dossier;
  const QString fichier = dossier.filePath("etat.quorvine");
  essais::alerte_factice alerte;
  parametres::numero_codage = transcription::symbologie::code_39;
  parametres::dictionnaire_parametres() = {};
  auto w = std::make_unique<ui::w_main>();
  w->maj_depuis(parametres::motif_maj::init);
  w->montrer(ui::numero_page::formation_memo, 1);
  auto* page = dynamic_cast<pages::accueil::cp_formation_memo*>(w->p_formation_memo());
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->isHidden());

  // A cancelled dialog writes nothing and says nothing.
  essais::presentation_factice presentation;
  presentation.dialogue = [](const ui::demande_dialogue&) { return QString(); };
  page->bt_enregistrer()->click();
  EXPECT_TRUE(alerte.messages().isEmpty());

  presentation.dialogue = [&](const ui::demande_dialogue&) { return fichier; };
  page->bt_enregistrer()->click();
  ASSERT_TRUE(QFile::exists(fichier));
  QFile f(fichier);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray contenu = f.readAll();
  EXPECT_TRUE(contenu.contains("<quorvine>")) << contenu.left(200).toStdString();
  EXPECT_TRUE(contenu.contains("<main_numero_codage>3</main_numero_codage>"));
  // The welcome page keeps nothing in a saved state.
  EXPECT_FALSE(contenu.contains("acceuil_"));
  ASSERT_EQ(alerte.messages().size(), 1);
  EXPECT_EQ(alerte.messages()[0], "L'état du logiciel a été correctement enregistré\u00A0!");

  // The file as saved: restored once the program exports the keys a whole state has; until
  // every page is there it holds too few and is refused.
  // Every key element, empty ones ("<cle/>") included, less the root element.
  const qsizetype cles =
      QString::fromUtf8(contenu).count(QRegularExpression(QStringLiteral("<[^/!?][^>]*>"))) - 1;
  parametres::numero_codage = transcription::symbologie::code_2de5_entrelace;
  page->bt_restaurer()->click();
  ASSERT_EQ(alerte.messages().size(), 2);
  if (cles >= parametres::nb_cles_minimum_etat) {
    EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 3);
    EXPECT_TRUE(alerte.messages()[1].startsWith("Le paramétrage de Quorvine a été"));
  } else {
    EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 7);
    EXPECT_EQ(alerte.messages()[1],
              "Ce fichier ne semble pas être un état enregistré de Quorvine, ou il est "
              "endommagé\u00A0!");
  }
  // The same file with the keys of pages this build lacks, as a complete state holds them:
  // what this build knows comes back.
  QByteArray complet = contenu;
  QByteArray ajout;
  for (int i = 0; i < 48; ++i)
    ajout += "<page_absente_cle_" + QByteArray::number(i) + ">1</page_absente_cle_" +
             QByteArray::number(i) + ">\n";
  complet.replace("</quorvine>", ajout + "</quorvine>");
  {
    QFile g(fichier);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
    g.write(complet);
  }
  parametres::numero_codage = transcription::symbologie::code_2de5_entrelace;
  page->bt_restaurer()->click();
  EXPECT_EQ(transcription::numero(parametres::numero_codage.load()), 3);
  ASSERT_EQ(alerte.messages().size(), 3);
  EXPECT_EQ(alerte.messages()[2], "Le paramétrage de Quorvine a été totalement restauré\u00A0!");
  // The page stays shown.
  EXPECT_EQ(w->contenu_courant(), ui::numero_page::formation_memo);

  presentation.dialogue = {};
  w.reset();
  parametres::numero_codage = transcription::symbologie::ean_13;
  parametres::dictionnaire_parametres() = {};
}

}  // namespace
