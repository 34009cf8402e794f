// The help and state buttons' menus that the pages share.
#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>

#include "commun/demarrage_factice.h"
#include "commun/formation_factice.h"
#include "commun/presentation_factice.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/pages_essai.h"
#include "ui/main/w_main.h"
#include "ui/windows/dialogues_fichiers.h"
#include "ui/windows/etat_application.h"

namespace {

using essais::pages_enregistrees;

// While it lives, notes the rows of the menus shown and chooses the row given (none when empty).
struct presentateur_note : essais::presentation_factice {
  // The lists are never emptied: a presenter that serves several menus piles up their rows, so a
  // test comparing one menu's rows needs a new presenter.
  QStringList lignes;
  QStringList cochees;
  QPoint ou;
  QString choix;
  presentateur_note() {
    // The lambda holds this, so the presenter must stay where it was built while its menus are
    // asked for. Returning nullptr stands for a menu dismissed without a choice.
    menu = [this](QMenu& m, const QPoint& ecran) -> QAction* {
      ou = ecran;
      QAction* choisie = nullptr;
      for (QAction* a : m.actions()) {
        lignes << a->text();
        if (a->isChecked()) cochees << a->text();
        if (a->text() == choix) choisie = a;
      }
      return choisie;
    };
  }
};

class Boutons : public ::testing::Test {
 protected:
  Boutons() : pages_({0, 2, 6, 8, 12}) {
    parametres::numero_codage = transcription::symbologie::ean_13;
    w_ = std::make_unique<ui::w_main>();
    formation_fenetre_.sur_montrer = [this] { formation_ = true; };
    services_.sur_page_web = [this](const QString& p) { web_ << p; };
    commandes_.sur_documentation = [this] { web_ << "serveur"; };
    // Closes the loop with sur_montrer: choosing the training row sets formation_, which the next
    // menu reads back for its check mark.
    formation_fenetre_.sur_visible = [this] { return formation_; };
  }
  ~Boutons() override {
    // Members go in reverse order, so web_ would otherwise be destroyed before the window, while
    // the callbacks can still write to it.
    w_.reset();
  }
  pages_enregistrees pages_;
  essais::formation_factice formation_fenetre_;
  essais::services_w_main_factice services_;
  essais::commandes_serveur_factice commandes_;
  std::unique_ptr<ui::w_main> w_;
  bool formation_ = false;
  QStringList web_;
};

TEST_F(Boutons, le_menu_d_aide_a_quatre_lignes_sur_les_pages_de_la_fenetre_de_sortie) {
  const QStringList trois = {"Mode d'autoformation", "Aide contextuelle",
                             "Consulter la documentation par Internet"};
  // The button is a child of a page but lives on the stack: it goes at the end of the test body,
  // before the fixture deletes the window and its pages.
  QPushButton bouton(w_->page(ui::numero_page::objectif_codage));
  // Away from the origin, so that a position taken in the wrong coordinates shows: the menu is
  // expected at (34, 44) in the page.
  bouton.move(30, 40);
  for (std::int64_t page : {0, 6, 12}) {
    presentateur_note p;
    ui::gere_bouton_aide(bouton, w_->page(*ui::page_du_numero(page)));
    EXPECT_EQ(p.lignes, trois) << page;
  }
  for (std::int64_t page : {2, 8}) {
    presentateur_note p;
    ui::gere_bouton_aide(bouton, w_->page(*ui::page_du_numero(page)));
    EXPECT_EQ(p.lignes, trois + QStringList{QStringLiteral(
                                    "Recentrer la fenêtre «\u00A0Information à imprimer\u00A0»")})
        << page;
  }
  // The menu opens 4 pixels right of and below the button's corner.
  presentateur_note p;
  ui::gere_bouton_aide(bouton, nullptr);
  EXPECT_EQ(p.ou, bouton.mapToGlobal(QPoint(4, 4)));
  EXPECT_TRUE(p.cochees.isEmpty());
  // Both check marks when the mode and the contextual help are on.
  formation_ = true;
  w_->definit_aide_contextuelle(true);
  presentateur_note q;
  ui::gere_bouton_aide(bouton, nullptr);
  EXPECT_EQ(q.cochees, (QStringList{"Mode d'autoformation", "Aide contextuelle"}));
  w_->definit_aide_contextuelle(false);
}

TEST_F(Boutons, les_choix_du_menu_d_aide) {
  QPushButton bouton;
  presentateur_note p;
  p.choix = "Mode d'autoformation";
  ui::gere_bouton_aide(bouton, nullptr);
  EXPECT_TRUE(formation_);
  // The same row chosen twice switches the help on, then off again.
  p.choix = "Aide contextuelle";
  ui::gere_bouton_aide(bouton, nullptr);
  EXPECT_TRUE(w_->aide_contextuelle());
  ui::gere_bouton_aide(bouton, nullptr);
  EXPECT_FALSE(w_->aide_contextuelle());
  // The documentation follows the page on display, not the page holding the button.
  p.choix = "Consulter la documentation par Internet";
  // A server page is passed here before the test has shown one, and the result is utiliser.html;
  // the next two calls pass objectif_codage while a server page is shown, and both give "serveur".
  ui::gere_bouton_aide(bouton, w_->page(ui::numero_page::serveur_parametrer));
  w_->montrer(ui::numero_page::serveur_parametrer, 1);
  ui::gere_bouton_aide(bouton, w_->page(ui::numero_page::objectif_codage));
  w_->montrer(ui::numero_page::serveur_programmer, 1);
  ui::gere_bouton_aide(bouton, w_->page(ui::numero_page::objectif_codage));
  EXPECT_EQ(web_, (QStringList{"utiliser.html", "serveur", "serveur"}));
  // Dismissed: nothing.
  p.choix.clear();
  ui::gere_bouton_aide(bouton, nullptr);
  EXPECT_EQ(web_.size(), 3);
}

TEST_F(Boutons, le_menu_d_etat_enregistre_ou_restaure) {
  QPushButton bouton;
  // Put down as by a press, to check that the button is up again once the menu has closed.
  bouton.setDown(true);
  QStringList demandes;
  presentateur_note p;
  p.dialogue = [&](const ui::demande_dialogue& d) {
    demandes << QString::number(d.genre);
    return QString();
  };
  ui::gere_bouton_enregistrer_restaurer(bouton);
  EXPECT_EQ(p.lignes,
            (QStringList{QStringLiteral("Enregistrer l'état du logiciel sous\u2026"),
                         QStringLiteral("Restaurer un état enregistré du logiciel\u2026")}));
  EXPECT_FALSE(bouton.isDown());
  EXPECT_TRUE(demandes.isEmpty());
  // Each call appends two rows (2, 4, then 6 in all), so indexes 0 and 1 remain the save and
  // restore rows of the first menu.
  p.choix = p.lignes[0];
  ui::gere_bouton_enregistrer_restaurer(bouton);
  p.choix = p.lignes[1];
  ui::gere_bouton_enregistrer_restaurer(bouton);
  EXPECT_EQ(demandes, (QStringList{QString::number(ui::demande_dialogue::enregistrer),
                                   QString::number(ui::demande_dialogue::ouvrir)}));
}

}  // namespace
