/*
 * Keeps one window that reports a single server error. Each call to montrer() splits the text into
 * a two-line title and a message; a window already on screen is repainted where it stands, while a
 * hidden one is first centred on the displayed window, then shown and given the focus. Closing
 * destroys the window, and the accessor builds another at the next request. In a relaunch report
 * launch, closing quits the program instead.
 */
#include "server/windows/w_serveur_erreur_simple.h"

#include <QKeyEvent>
#include <QPointer>
#include <cmath>

#include "server/etat_serveur.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/menu_dossiers.h"
#include "server/windows/outils_fenetres.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"

namespace serveur::fenetres {

namespace {
// Qt resets this pointer to null when the closed window is destroyed, so the accessor never
// returns a dangling one.
QPointer<w_serveur_erreur_simple> ouverte;
constexpr int taille_titre = 18;
}  // namespace

w_serveur_erreur_simple::w_serveur_erreur_simple() {
  setAttribute(Qt::WA_DeleteOnClose);
  prepare_fenetre(*this, 480, 282);
  rend_flottante_globale(*this, false);
  canvas_logo = logo(this);
  // The two lines of the title stand centred on the middle of the logo.
  const int haut = static_cast<int>(std::trunc(20 + 64 / 2.0 - 1.2 * taille_titre));
  // With size 18, haut is 20 + 32 - 21.6 = 30.4, cut to 30, and hauteur is 50.4, cut to 50.
  const int hauteur = static_cast<int>(std::trunc(2.8 * taille_titre));
  label_titre = label(this, QString(), {96, haut, 381, hauteur}, taille_titre, true, couleur_titre);
  label_titre->setWordWrap(true);
  label_titre->setTextInteractionFlags(Qt::NoTextInteraction);
  label_message_justifie_centre = new ui::label_centre(this);
  label_message_justifie_centre->setGeometry(96, 82, 381, 150);
  label_message_justifie_centre->TextColor = couleur_titre;
  label_message_justifie_centre->Bold = true;
  bt_fermer = bouton(this, QStringLiteral("Fermer"), {396, 244, 64, 20}, true);
  bt_afficher = bouton_menu(this, QStringLiteral("Afficher"), {307, 245, 77, 21});
  setTabOrder(bt_fermer, bt_afficher);
  connect(bt_fermer, &QPushButton::clicked, this, &w_serveur_erreur_simple::bt_fermer_Action);
  connect(bt_afficher, &QPushButton::pressed, this,
          &w_serveur_erreur_simple::bt_afficher_MouseDown);
  move(centre_sur(std::nullopt, zone_disponible(*this), size()));
}

void w_serveur_erreur_simple::montrer(const QString& texte) {
  const titre_erreur titre = titre_erreur_simple(texte);
  label_titre->setText(titre.ligne1 + serveur::fin_de_ligne_systeme + titre.ligne2);
  // The first character is the origin letter, which served to choose the title; an empty text
  // leaves an empty message.
  label_message_justifie_centre->Text = texte.mid(1);
  if (isVisible()) {
    // repaint() draws at once, without waiting for the event loop to come round.
    label_titre->repaint();
    label_message_justifie_centre->repaint();
    return;
  }
  // With no displayed window, the centring receives no rectangle to centre on.
  QWidget* affichee = ui::acces::etat_application().w_affichee;
  const std::optional<QRect> sur =
      affichee ? std::optional<QRect>(ui::cadre_fenetre(*affichee)) : std::nullopt;
  place_dans_ecran(*this, centre_sur(sur, zone_disponible(*this), ui::cadre_fenetre(*this).size()));
  // The displayed window is shown first, so that this one is then raised above it.
  if (affichee) affichee->show();
  label_message_justifie_centre->update();
  show();
  raise();
  activateWindow();
  bt_fermer->setFocus();
}

void w_serveur_erreur_simple::bt_fermer_Action() {
  if (serveur::port_application_serveur().get().lancement_reel() ==
      serveur::lancement_rapport_relance) {
    quitter_depuis_operateur();
  } else {
    close();
  }
}

void w_serveur_erreur_simple::bt_afficher_MouseDown() {
  // The menu opens on the press, so the button is put back up by hand.
  bt_afficher->setDown(false);
  serveur_menu_dossiers(*bt_afficher);
}

void w_serveur_erreur_simple::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    bt_fermer->click();
    return;
  }
  // Escape is swallowed: the window has to be closed by its button or by Enter.
  if (event->key() == Qt::Key_Escape) return;
  QWidget::keyPressEvent(event);
}

namespace acces {
serveur::fenetres::w_serveur_erreur_simple& w_serveur_erreur_simple() {
  if (ouverte.isNull()) ouverte = new serveur::fenetres::w_serveur_erreur_simple();
  return *ouverte;
}
serveur::fenetres::w_serveur_erreur_simple* w_serveur_erreur_simple_existante() { return ouverte; }
}  // namespace acces

}  // namespace serveur::fenetres
