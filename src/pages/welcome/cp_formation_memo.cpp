/*
 * Builds a fixed-size page that explains saved program states and offers to save one, restore one
 * or go back. The constructor places the widgets at absolute positions and wires each button and
 * the link to its own handler. The handlers keep no state of their own: saving and restoring go to
 * the settings module, while the menu refresh and the return to the earlier tab go through the
 * main window, when there is one.
 */
#include "pages/welcome/cp_formation_memo.h"

#include "settings/parametres.h"
#include "ui/controls/polices.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_main.h"
#include "ui/windows/w_alerte.h"

namespace pages::accueil {

QString texte_formation_memo() {
  return QStringLiteral(
      "Cette fonction vous permet d'enregistrer dans un fichier l'état du logiciel, c'est à dire "
      "ses réglages courants. Il sera ensuite possible d'ouvrir ce fichier pour revenir "
      "exactement à ces réglages.\r\rPar ce moyen, vous pourrez mémoriser la façon dont vous avez "
      "obtenu un code à barres, pour contrôle ultérieur, communication à un tiers ou obtention "
      "ultérieure d'un autre code à barres comparable.\r\rNota 1\u00A0: en mode expert, vous accéderez "
      "à cette fonction par les menus «\u00A0Fichier\u00A0:\u00A0Enregistrer l'état du logiciel "
      "sous…\u00A0» et «\u00A0Fichier\u00A0:\u00A0Restaurer un état enregistré du "
      "logiciel…\u00A0».\r\rNota 2\u00A0: lorsque vous quittez le logiciel, les réglages courants sont "
      "automatiquement enregistrés pour être restaurés à son prochain lancement.");
}

QString message_formation_memo() {
  return QStringLiteral(
      "Hors mode expert, vous n'aurez la possibilité d'enregistrer l'état du logiciel que par le "
      "menu «\u00A0Fichier\u00A0».\r\rEn mode d'autoformation, un écran dédié s'insère dans le "
      "processus "
      "pour en expliciter l'usage.");
}

// Every widget gets this page as parent, so Qt deletes them with it and the raw pointers need no
// delete.
cp_formation_memo::cp_formation_memo(QWidget* parent) : ui::classe_page(parent) {
  setObjectName(QStringLiteral("p_formation_memo"));
  setFixedSize(640, 430);
  setFocusPolicy(Qt::NoFocus);

  canvas_logo_ = new QLabel(this);
  canvas_logo_->setObjectName(QStringLiteral("canvas_logo"));
  canvas_logo_->setGeometry(20, 20, 64, 64);
  canvas_logo_->setPixmap(ui::icone_64());
  canvas_logo_->setScaledContents(true);

  label_titre_ = new QLabel(ui::titre_formation_memo, this);
  label_titre_->setObjectName(QStringLiteral("label_titre"));
  label_titre_->setGeometry(96, 34, 524, 29);
  label_titre_->setFont(ui::police(QStringLiteral("Arial"), 24, true));
  // palette() gives a read-only reference, so the colour is changed in a copy that is then set
  // back.
  QPalette pt = label_titre_->palette();
  pt.setColor(QPalette::WindowText, QColor(0x99, 0x00, 0x00));
  label_titre_->setPalette(pt);

  label_message_ = new ui::label_centre(this);
  label_message_->setObjectName(QStringLiteral("label_message"));
  // Ends at y = 87 + 272 = 359, 4 pixels above the first button; a taller message area would run
  // into it.
  label_message_->setGeometry(22, 87, 598, 272);
  label_message_->Bold = true;
  label_message_->Text = texte_formation_memo();

  bt_enregistrer_ = new QPushButton(QStringLiteral("Enregistrer l'état du logiciel sous…"), this);
  bt_enregistrer_->setObjectName(QStringLiteral("bt_enregistrer"));
  bt_enregistrer_->setGeometry(310, 363, 310, 20);
  bt_enregistrer_->setFont(ui::police_standard(true));
  bt_enregistrer_->setAutoDefault(false);
  bt_restaurer_ =
      new QPushButton(QStringLiteral("Restaurer un état enregistré du logiciel…"), this);
  bt_restaurer_->setObjectName(QStringLiteral("bt_restaurer"));
  bt_restaurer_->setGeometry(310, 390, 310, 20);
  bt_restaurer_->setFont(ui::police_standard(true));
  bt_restaurer_->setAutoDefault(false);

  lien_revenir_ = new ui::label_lien(ui::texte_revenir_onglet, this);
  lien_revenir_->setObjectName(QStringLiteral("lien_revenir"));
  // Right-aligned, its right edge 12 pixels left of the buttons.
  lien_revenir_->setGeometry(82, 390, 216, 20);
  lien_revenir_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Each call links one pair, so the second must start from the widget that ended the first: save,
  // restore, then link.
  setTabOrder(bt_enregistrer_, bt_restaurer_);
  setTabOrder(bt_restaurer_, lien_revenir_);

  connect(bt_enregistrer_, &QPushButton::clicked, this, &cp_formation_memo::bt_enregistrer_Action);
  connect(bt_restaurer_, &QPushButton::clicked, this, &cp_formation_memo::bt_restaurer_Action);
  connect(lien_revenir_, &ui::label_lien::Action, this, &cp_formation_memo::lien_revenir_Action);
}

// Only the message is filled in; `url` keeps whatever value the caller gave it.
void cp_formation_memo::init_formation_page(QString& message, QString& url) {
  message = message_formation_memo();
  (void)url;
}

void cp_formation_memo::bt_enregistrer_Action() { parametres::enregistre_etat(); }

void cp_formation_memo::bt_restaurer_Action() {
  // Must come before the menu update, which would otherwise reflect the settings as they were
  // before the restore.
  parametres::restaure_etat_choisi();
  // The menus follow what the restore changed, as after the menu's own restore.
  if (ui::w_main* w = ui::acces::w_main_existante()) w->maj_menus();
}

void cp_formation_memo::lien_revenir_Action() {
  // Without a main window there is no tab to return to, and the click does nothing.
  if (ui::w_main* w = ui::acces::w_main_existante()) w->montrer(w->contenu_onglet_precedent, 1);
}

}  // namespace pages::accueil
