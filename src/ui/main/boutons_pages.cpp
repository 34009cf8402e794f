/*
 * Builds the pop-up menus of the shared page buttons and carries out the choice made in them. Each
 * handler creates its menu on the stack, has montre_au_bouton show it and return the chosen
 * action, then compares that pointer with the actions it added. The work itself is passed on to
 * the main window, to the settings or to a port. The last function fills a combo box from a table
 * of rows instead.
 */
#include "ui/main/boutons_pages.h"

#include <QAbstractButton>

#include "settings/parametres.h"
#include "ui/main/classe_page.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_formation.h"
#include "ui/main/w_main.h"
#include "ui/presentation.h"
#include "ui/windows/etat_application.h"

namespace ui {

namespace {

// The action returned belongs to `menu`, so it is valid only as long as the caller's menu lives.
QAction* montre_au_bouton(QMenu& menu, QWidget& bouton) {
  QAction* choix =
      port_presentation().get().choisit_dans_menu(menu, bouton.mapToGlobal(QPoint(4, 4)));
  // The press that opened the menu is over: the button does not stay down.
  if (auto* b = qobject_cast<QAbstractButton*>(&bouton)) b->setDown(false);
  return choix;
}

}  // namespace

platform::port<recentrage_sortie>& port_recentrage_sortie() {
  // Built at the first call, so a registration made during start-up does not depend on the order
  // in which source files are initialised.
  static platform::port<recentrage_sortie> port;
  return port;
}

void gere_bouton_aide(QWidget& bouton, const QWidget* fenetre) {
  // May be null: the menu is still shown, with contextual help unticked, but its choice is then
  // dropped.
  w_main* w = acces::w_main_existante();
  QMenu menu(&bouton);
  QAction* formation = menu.addAction(ui::texte_mode_formation);
  formation->setCheckable(true);
  formation->setChecked(formation_visible());
  QAction* contextuelle = menu.addAction(ui::texte_aide_contextuelle);
  contextuelle->setCheckable(true);
  contextuelle->setChecked(w != nullptr && w->aide_contextuelle());
  QAction* documentation = menu.addAction(ui::texte_documentation);
  // Stays null on the other pages; the comparison below cannot match it by accident, because a
  // null choice has already returned.
  QAction* recentrer = nullptr;
  // The output window goes with the single barcode page and the automatic font page.
  if (w && fenetre &&
      (fenetre == w->page(numero_page::creer_un) ||
       fenetre == w->page(numero_page::polices_auto))) {
    recentrer = menu.addAction(ui::texte_recentrer_sortie);
  }
  QAction* choix = montre_au_bouton(menu, bouton);
  if (w == nullptr || choix == nullptr) return;
  if (choix == formation) {
    w->gere_menu_formation();
  } else if (choix == contextuelle) {
    w->gere_menu_aide_contextuelle();
  } else if (choix == documentation) {
    // The server pages have their own documentation; the page on display decides.
    const numero_page page = w->contenu_courant();
    // Both conditions are needed: on a server page with no server commands registered, the general
    // documentation opens.
    if ((page == numero_page::serveur_parametrer || page == numero_page::serveur_programmer) &&
        port_commandes_serveur().enregistre()) {
      port_commandes_serveur().get().ouvre_documentation();
    } else {
      w->gere_menu_documentation();
    }
  } else if (choix == recentrer) {
    port_recentrage_sortie().get().recentre();
  }
}

void gere_bouton_enregistrer_restaurer(QWidget& bouton) {
  QMenu menu(&bouton);
  QAction* enregistrer = menu.addAction(ui::texte_enregistrer_etat);
  QAction* restaurer = menu.addAction(ui::texte_restaurer_etat);
  QAction* choix = montre_au_bouton(menu, bouton);
  // A null choice equals neither action, so no separate test is needed here.
  if (choix == enregistrer) parametres::enregistre_etat();
  if (choix == restaurer) parametres::restaure_etat_choisi();
}

void w_formation_initialise(formation::w_formation& fenetre, QComboBox& menu) {
  int compteur = -1;
  for (const ligne_menu_formation& l : lignes_menu_formation()) {
    // A row is a separator only when it has the separator's text and no page; the same text with a
    // page becomes an ordinary row.
    if (l.texte == texte_separateur_menu && !l.page) {
      fenetre.ajout_separateur_menu(menu, compteur);
    } else {
      fenetre.ajout_ligne_menu(menu, compteur, l.texte, l.page);
    }
  }
}

}  // namespace ui
