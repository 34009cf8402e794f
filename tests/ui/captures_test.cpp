// Screenshots of every window and control of the kit, saved under the build folder
// (captures_ui/) so that a person can compare them with the intended sizes and texts. CTest runs
// them once more on a real X server (Xvfb); offscreen, the same widgets are drawn by the same
// raster painter and fonts, so the pictures match.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "commun/presentation_factice.h"
#include "ui/controls/champs_nombres.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/fleches.h"
#include "ui/controls/label_centre.h"
#include "ui/controls/label_lien.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"
#include "ui/outils_ui.h"
#include "ui/windows/menu_copier_windows.h"
#include "ui/windows/w_secondaire.h"

namespace {

using essais::avec_alerte;

// Draws the widget into a picture without needing it on screen. The assertion inside leaves just
// this function, so after a failed save the calling test goes on with its next picture.
void enregistre(QWidget& w, const QString& nom) {
  const QString chemin = essais::dossier_captures() + "/" + nom + ".png";
  ASSERT_TRUE(w.grab().save(chemin)) << chemin.toStdString();
}

class Captures : public avec_alerte {
 protected:
  // Photographs the dialog once shown, checks its size, then ends it.
  void photographie(const QString& nom, QSize taille) {
    // The answer must be registered before the call that opens the dialog, so each photographie
    // comes just ahead of its alerte() call. The lambda runs later, after this method has
    // returned, which is why it copies the name and the size.
    repond([=](ui::w_alerte& w) {
      EXPECT_EQ(w.size(), taille) << nom.toStdString();
      enregistre(w, nom);
      w.validation(nullptr);
    });
  }
};

TEST_F(Captures, DialoguesDuMessage) {
  const QString p2 = bibliotheque::fins_de_ligne(2);
  photographie("alerte_message", {480, 282});
  alerte().message("Le code saisi est trop long : 14 caractères au plus." + p2 +
                       "Corrigez la saisie puis recommencez\u00A0!",
                   "", 0);
  photographie("alerte_message_case", {480, 282});
  alerte().message("Cette police n'est pas installée." + p2 + "Voulez-vous l'installer\u00A0?",
                   "install_font", 0);
  photographie("alerte_trois_boutons", {480, 282});
  alerte().proposition_multi_boutons("Un travail est en cours. Que voulez-vous faire\u00A0?",
                                     "Continuer", "Arrêter", "Quitter", "");
  // Two buttons and the box need more than 480 pixels: the window grows in proportion.
  const int case_ = ui::largeur_texte_police("ne plus afficher (sauf mode autoformation)",
                                             ui::police_standard()) +
                    20;
  // The row needs a margin of 16, two buttons of 80 with gaps of 16, the box and a last margin of
  // 16. That is 224 plus the box, so the window exceeds 480 once the box is wider than 256.
  const int deux = std::max(480, 16 + 2 * (80 + 16) + case_ + 16);
  // The height follows the ratio 282 to 480, rounded up: a width of 500 gives 293.75, hence 294.
  // The tiny subtraction keeps a result that should be whole, but lands just above through
  // floating-point error, from gaining a pixel.
  photographie("alerte_oui_non", {deux, static_cast<int>(std::ceil(282.0 * deux / 480 - 1e-9))});
  alerte().proposition_oui_non("Ouvrir le dossier du fichier enregistré\u00A0?", true, "0E25", 0);
  photographie("alerte_titre", {480, 282});
  alerte().proposition_multi_boutons_titre("Serveur\nde fichiers",
                                           "Le serveur est arrêté. Le relancer maintenant\u00A0?",
                                           "Relancer", "Plus tard", "", "");
  photographie("alerte_long", {480, 282});
  alerte().message_long(QString("Un texte long qui défile. ").repeated(60), "", 0);
  photographie("alerte_montre_texte", {480, 282});
  alerte().montre_texte("Contenu du presse-papiers\u00A0:", "ligne 1\nligne 2\nligne 3");
  photographie("alerte_saisie_multilignes", {480, 282});
  QString texte = "Première ligne\nDeuxième ligne";
  alerte().saisie_texte_multilignes("Modifiez le texte de la cellule :", texte);
  photographie("alerte_saisie_monoligne", {480, 282});
  texte = "valeur";
  alerte().saisie_texte_monoligne("Nom du client :", texte);
  photographie("alerte_menu_bouton", {480, 282});
  alerte().proposition_menu_bouton("Installer la police pour qui\u00A0?", "Installer",
                                   {"Pour l'utilisateur", "Pour l'ordinateur"}, "Annuler", "");
  const QString longue = "Une légende de bouton vraiment très longue";
  const int b = ui::largeur_bouton(22, ui::largeur_texte_police(longue, ui::police_standard(true)));
  // Same sum with three buttons sized by their caption. No minimum of 480 is applied, because
  // three captions this long already carry the row past it.
  const int l = 16 + 3 * (b + 16) + case_ + 16;
  photographie("alerte_rangee_large", {l, static_cast<int>(std::ceil(282.0 * l / 480 - 1e-9))});
  alerte().proposition_multi_boutons("Rangée large", longue, longue, longue, "rangee");
}

TEST_F(Captures, Controles) {
  // The controls below are created with this widget as parent, which deletes them when the test
  // ends.
  QWidget fond;
  fond.resize(420, 300);
  QPalette pal = fond.palette();
  pal.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
  fond.setPalette(pal);
  fond.setAutoFillBackground(true);

  auto* droite = new ui::fleche_droite(&fond);
  droite->setGeometry(10, 10, 50, 30);
  droite->BackColor = QColor(0xF1, 0xF1, 0xF1);
  auto* gauche = new ui::fleche_gauche(&fond);
  gauche->setGeometry(70, 10, 50, 30);
  gauche->BackColor = QColor(0xF1, 0xF1, 0xF1);
  auto* inactive = new ui::fleche_droite(&fond);
  inactive->setGeometry(130, 10, 50, 30);
  // White instead of the grey of the background, so the picture shows the area that the disabled
  // arrow paints.
  inactive->BackColor = Qt::white;
  inactive->setEnabled(false);
  auto* lien = new ui::label_lien("Aide en ligne", &fond);
  lien->setGeometry(200, 14, 120, 22);
  auto* centre = new ui::label_centre(&fond);
  centre->setGeometry(10, 50, 190, 80);
  centre->Text = "Texte centré verticalement, coupé à la largeur du contrôle.";
  centre->Bold = true;
  centre->TextColor = QColor(0x8C, 0x07, 0x36);
  auto* bas = new ui::label_bas(&fond);
  bas->setGeometry(210, 50, 190, 80);
  bas->Text = "Texte posé en bas.";
  auto* champ = new ui::textfield_saisie(&fond);
  champ->setGeometry(10, 140, 190, 22);
  champ->setFont(ui::police_standard());
  champ->setText("Saisie sur une ligne");
  auto* nombre = new ui::textfield_entier_positif(&fond);
  nombre->setGeometry(210, 140, 80, 22);
  nombre->setFont(ui::police_standard());
  // Leading zeros here and the decimal comma below put on the picture how these fields display
  // text that is more than a plain number.
  nombre->setText("007");
  auto* reel = new ui::textfield_reel_positif(&fond);
  reel->setGeometry(300, 140, 80, 22);
  reel->setFont(ui::police_standard());
  reel->setText("12,5");
  auto* zone = new ui::textarea_saisie(&fond);
  zone->setGeometry(10, 172, 390, 70);
  zone->setFont(ui::police_standard());
  zone->definit_texte("Plusieurs lignes,\navec espace\u00A0insécable.");
  fond.show();
  enregistre(fond, "controles");

  ui::w_secondaire secondaire;
  secondaire.resize(300, 120);
  auto* bouton = new QPushButton("Coder", &secondaire);
  bouton->setGeometry(40, 40, 80, 22);
  auto* cadre = new ui::textfield_saisie(&secondaire);
  cadre->setGeometry(150, 40, 120, 22);
  // The same window is captured twice with a different framed control, so the two pictures can be
  // compared for the shape of the frame around a button and around a field.
  secondaire.controle_encadre = bouton;
  enregistre(secondaire, "cadre_bouton_arrondi");
  secondaire.controle_encadre = cadre;
  enregistre(secondaire, "cadre_champ_carre");

  QWidget avec_menu;
  avec_menu.resize(300, 80);
  ui::barre_menu_copier(&avec_menu);
  avec_menu.show();
  enregistre(avec_menu, "menu_copier");
  // The menu is captured without being opened, so it has to be given its natural size first.
  ui::menu_copier_windows().menu_edition->adjustSize();
  enregistre(*ui::menu_copier_windows().menu_edition, "menu_edition");

  QMenu contextuel;
  for (const ui::ligne_menu_contextuel& l : ui::menu_contextuel(2, true, 10)) {
    // A label of "-" stands for a separator. It is added as such and skips the shortcut step,
    // which applies to real entries.
    if (l.libelle == "-") {
      contextuel.addSeparator();
      continue;
    }
    QAction* a = contextuel.addAction(l.libelle);
    // An entry without a key gets no shortcut, since "Ctrl+" alone would not be a usable key
    // sequence.
    if (!l.touche.isEmpty()) a->setShortcut(QKeySequence("Ctrl+" + l.touche));
  }
  contextuel.adjustSize();
  enregistre(contextuel, "menu_contextuel");

  essais::presentation_factice presentation;
  // A fixed pointer position, set before the note is shown, keeps the result independent of where
  // the real pointer happens to be.
  presentation.curseur = [] { return QPoint(300, 300); };
  ui::w_post_it* n = ui::w_post_it::instance();
  n->montre(
      "Le nom de la police se compose du nom de la symbologie, de la hauteur des barres "
      "et des options choisies.",
      0);
  n->label_texte()->grab();
  enregistre(*n, "note");
  EXPECT_EQ(n->width(), 426);
  // The note comes from a shared instance that this test does not own, so it is closed rather than
  // deleted and does not stay open for later tests.
  n->close();
}

}  // namespace
