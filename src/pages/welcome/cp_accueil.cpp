/*
 * Runs the welcome page, a small state machine whose numbered stages present the program and let
 * the user choose between self-training and expert mode. A pure function gives the content of each
 * stage, and a single display routine applies it to the controls, records the stage shown and sets
 * the focus. Start-up, the buttons and the version link all go through that routine, as does the
 * hiding of the self-training window, which leads to stage 3. The "do not show at start-up" box is
 * mirrored with the one in the self-training window, and the constructor connects both directions.
 */
#include "pages/welcome/cp_accueil.h"

#include <QKeyEvent>
#include <QThread>

#include "settings/alerte.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/polices.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_formation.h"
#include "ui/main/w_main.h"
#include "ui/windows/w_alerte.h"

namespace pages::accueil {

namespace {

const QString nbsp = QStringLiteral("\u00A0");

// The product and its major version, as stage 0 names them.
const QString nom_produit = QStringLiteral("Quorvine");
const QString version_majeure = QStringLiteral("6");

// Names, places and fonts a new control, then returns it with its own type, so that a member can
// be created and set up in one expression. Ownership stays with the parent given to the control's
// constructor.
template <class W>
W* place(W* w, const char* nom, int x, int y, int l, int h, bool gras) {
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(x, y, l, h);
  w->setFont(ui::police_standard(gras));
  return w;
}

// The stages after a choice (2 and 3): a title on two lines, a taller message, "OK" alone and the
// font links hidden.
stade_accueil stade_ok(const QString& titre, const QString& message) {
  stade_accueil s;
  s.titre = titre;
  s.multiligne = true;
  s.message = message;
  s.supplement_hauteur = 50;
  s.bouton_ok = true;
  // An explicit false, not an unset value: the display routine leaves the links alone when nothing
  // is set, and those shown by stage 1 would then stay on screen.
  s.liens_polices = false;
  return s;
}

}  // namespace

// Shared text: the self-training window receives it through init_formation_page, and "OK" in stage
// 2 shows it as an alert.
QString message_formation_accueil() {
  return QStringLiteral(
      "Choisissez ce que vous voulez faire dans le menu de cette fenêtre "
      "«\u00A0Autoformation\u00A0» ou fermez la pour travailler en mode "
      "«\u00A0expert\u00A0»\u00A0!");
}

// Builds the content of a stage without touching a control, so it can be called at any time.
// Titles may use \n or \r as line break, since the display routine converts them.
stade_accueil contenu_stade_accueil(std::int64_t stade) {
  stade_accueil s;
  switch (stade) {
    case 1:
      s.titre = QStringLiteral("Bienvenue dans\nla nouvelle version de Quorvine");
      s.multiligne = true;
      s.message = QStringLiteral(
          "La version 5 de Quorvine l'adapte aux évolutions récentes ou prévisibles du système "
          "Windows :\n- le mode 64 bits, qui ouvre quelques nouvelles possibilités\u00A0;\n- "
          "l'affichage à haute résolution sur les écrans qui l'autorisent.\n\nElle apporte "
          "également de nouvelles fonctionnalités\u00A0:\n- une fonction de gestion des polices "
          "code-barres qui permet de les installer ou de les désinstaller automatiquement ou non "
          "et d'en visualiser le statut\u00A0;\n- une fonction «\u00A0serveur\u00A0» qui permet "
          "d'intégrer la transcription code-barres à un autre logiciel, tel qu'Excel, OpenOffice "
          "ou LibreOffice pour lesquels des exemples sont fournis.");
      // No extra height here, because the font links need the room: the message spans 96 to 326
      // and the links start at 331 and 358. With 50 more it would reach 376 and cover them.
      s.supplement_hauteur = 0;
      s.boutons_choix = true;
      s.liens_polices = true;
      return s;
    case 2:
      return stade_ok(
          QStringLiteral("Bienvenue dans\rle mode d'autoformation de Quorvine"),
          QStringLiteral(
              "Ce mode met à votre disposition une seconde fenêtre pour naviguer dans le logiciel "
              "et obtenir toutes explications sur chacune de ses fonctions.\r\rIl peut être "
              "délaissé en fermant sa fenêtre et retrouvé par le menu «\u00A0Aide\u00A0: Mode "
              "d'autoformation\u00A0»."));
    case 3:
      return stade_ok(
          QStringLiteral("Bienvenue dans\rle mode expert de Quorvine"),
          QStringLiteral(
              "Dans ce mode, vous naviguerez entre les différents écrans par les onglets, les "
              "menus ou les liens que vous trouverez dans les onglets.\r\rVous pouvez à tout "
              "moment revenir en mode d'autoformation en sélectionnant le menu «\u00A0Aide\u00A0: "
              "Mode d'autoformation\u00A0»."));
    // Stage 0, and also the fallback for a number that has no case of its own. It sets nothing for
    // the font links, which therefore keep their current state.
    default:
      s.titre = QStringLiteral("Bienvenue dans Quorvine");
      s.multiligne = false;
      s.message =
          QStringLiteral(
              "Ce logiciel propose deux modes de fonctionnement.\r\rUn mode d'autoformation, qui "
              "vous aidera à le découvrir et à l'utiliser au mieux. Ce mode est facile et "
              "pleinement opérationnel, nous le recommandons fortement pour vos premiers "
              "pas.\r\rUn mode expert, que vous préférerez probablement dans un second "
              "temps.\r\rVous pourrez choisir entre ces deux modes à tout moment.\r\r") +
          QStringLiteral(
              "Avant ce choix, si vous réalisez une mise à jour depuis une version "
              "antérieure à la version ") +
          nom_produit + QStringLiteral(" ") + version_majeure +
          QStringLiteral(
              ", nous vous conseillons de cliquer le lien «\u00A0Version 5\u00A0» "
              "pour prendre connaissance des différences avec les versions "
              "antérieures.");
      s.supplement_hauteur = 50;
      s.boutons_choix = true;
      s.lien_version_5 = true;
      return s;
  }
}

// Creates the controls at fixed positions, then the tab order, then the connections. It calls on
// the self-training window, which must be obtainable by the time this page is built.
cp_accueil::cp_accueil(QWidget* parent) : ui::classe_page(parent) {
  setObjectName(QStringLiteral("p_accueil"));
  setFixedSize(640, 430);

  bt_ok_ = place(new QPushButton(QStringLiteral("OK"), this), "bt_ok", 517, 358, 103, 20, true);
  bt_ok_->hide();
  definit_boutons_clavier(bt_ok_, nullptr);
  bt_expert_ = place(new QPushButton(QStringLiteral("Mode expert"), this), "bt_expert", 517, 390,
                     103, 20, true);
  bt_expert_->setToolTip(QStringLiteral("Cliquez sur ce bouton pour aller à l'étape suivante"));
  bt_formation_ = place(new QPushButton(ui::texte_mode_formation, this), "bt_formation", 335, 390,
                        170, 20, true);
  cb_ne_pas_afficher_au_demarrage_ =
      place(new QCheckBox(ui::texte_ne_pas_afficher, this), "cb_ne_pas_afficher_au_demarrage", 10,
            390, 210, 20, false);
  label_message_ = place(new ui::label_centre(this), "label_message", 96, 96, 475, 230, true);
  label_message_->Bold = true;
  // Taken before any stage is shown. Stages add their supplement to this base of 230 and not to
  // the current height, so going through several stages does not make the label grow each time.
  hauteur_initiale_label_message_ = label_message_->height();
  lien_version_5_ = place(new ui::label_lien(QStringLiteral("Version 5"), this), "lien_version_5",
                          232, 388, 80, 20, true);
  lien_version_5_->setAlignment(Qt::AlignCenter);
  canvas_logo_ = new QLabel(this);
  canvas_logo_->setObjectName(QStringLiteral("canvas_logo"));
  canvas_logo_->setGeometry(20, 20, 64, 64);
  canvas_logo_->setPixmap(ui::icone_64());
  canvas_logo_->setScaledContents(true);
  lien_polices_auto_ = place(
      new ui::label_lien(
          QStringLiteral("Voir la nouvelle fonction de gestion automatique des polices"), this),
      "lien_polices_auto", 96, 358, 416, 20, true);
  lien_polices_manu_ =
      place(new ui::label_lien(
                QStringLiteral("Voir la nouvelle fonction de gestion manuelle des polices"), this),
            "lien_polices_manu", 96, 331, 393, 20, true);
  // Hidden and disabled together, as the display routine later shows and enables them together;
  // they wait for a stage that asks for them.
  for (ui::label_lien* l : {lien_polices_auto_, lien_polices_manu_}) {
    l->hide();
    l->setEnabled(false);
  }
  label_titre_ = new QLabel(QStringLiteral("Bienvenue\ndans Quorvine"), this);
  label_titre_->setObjectName(QStringLiteral("label_titre"));
  label_titre_->setGeometry(96, 22, 523, 61);
  label_titre_->setFont(ui::police(QStringLiteral("Arial"), 24, true));
  QPalette pt = label_titre_->palette();
  pt.setColor(QPalette::WindowText, QColor(0x8C, 0x07, 0x36));
  label_titre_->setPalette(pt);
  label_titre_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // The focused control is always marked, whatever the style shows of it: Space and Return
  // press it.
  cadre_focus_ = new ui::cadre_focus(this);

  // The tab order of the design.
  setTabOrder(bt_ok_, bt_expert_);
  setTabOrder(bt_expert_, bt_formation_);
  setTabOrder(bt_formation_, cb_ne_pas_afficher_au_demarrage_);
  // Return presses the focused choice button, as Space does.
  bt_formation_->setAutoDefault(true);
  bt_expert_->setAutoDefault(true);

  connect(bt_formation_, &QPushButton::clicked, this, &cp_accueil::bt_formation_Action);
  connect(bt_expert_, &QPushButton::clicked, this, &cp_accueil::bt_expert_Action);
  connect(bt_ok_, &QPushButton::clicked, this, &cp_accueil::bt_ok_Action);
  connect(lien_version_5_, &ui::label_lien::Action, this, &cp_accueil::lien_version_5_Action);
  // Both font links share one handler, and the lambda supplies the page each one opens.
  connect(lien_polices_auto_, &ui::label_lien::Action, this,
          [this] { lien_polices_Action(ui::numero_page::polices_auto); });
  connect(lien_polices_manu_, &ui::label_lien::Action, this,
          [this] { lien_polices_Action(ui::numero_page::polices_manu); });
  // toggled is emitted for changes made by code as well as by the user, so a value set by
  // setChecked is mirrored too.
  connect(cb_ne_pas_afficher_au_demarrage_, &QCheckBox::toggled, this,
          &cp_accueil::cb_ne_pas_afficher_au_demarrage_Action);

  // The self-training window and this page follow each other: its hiding turns this page to the
  // expert stage, and the two start-up boxes mirror each other.
  ui::formation::w_formation& f = ui::acces::w_formation();
  // Naming this page as the receiver makes Qt drop the connection when the page is destroyed, even
  // if the other window lives on.
  connect(&f, &ui::formation::w_formation::avant_cacher, this,
          &cp_accueil::transfert_en_cacher_w_formation);
  connect(&f, &ui::formation::w_formation::ne_pas_afficher_change, this, [this](bool coche) {
    // Each side writes only when the states differ, so a tick crosses once and the exchange stops
    // there.
    if (cb_ne_pas_afficher_au_demarrage_->isChecked() != coche) {
      cb_ne_pas_afficher_au_demarrage_->setChecked(coche);
    }
  });
}

// Gives the self-training window its message for this page; url is left as the caller set it.
void cp_accueil::init_formation_page(QString& message, QString& url) {
  message = message_formation_accueil();
  (void)url;
}

// Moves "OK" from its design height of 358 to that of "Mode expert", 390. Both have x 517 and the
// same size, so "OK" takes the place of the button that stages 2 and 3 hide.
void cp_accueil::ouverture() { bt_ok_->move(bt_ok_->x(), bt_expert_->y()); }

// Shows a stage, and copes with being called again while it is still at work. A nested call only
// notes its number and returns; the outer call then shows it in a further turn. If 2 and then 3
// are asked for while 1 is being shown, only 3 follows, since the later request replaces the
// earlier one.
void cp_accueil::affiche_stade_accueil(std::int64_t stade) {
  if (dans_affichage_) {
    // Asked again while a stage is being shown (an event pump or a timer in between): the last
    // stage asked for follows once this one is shown.
    stade_en_attente_ = stade;
    return;
  }
  dans_affichage_ = true;
  // Clears the flag however the function is left, an exception included; if it stayed set, later
  // calls would only be noted and the page would never change again.
  struct fin {
    bool& d;
    ~fin() { d = false; }
  } garde{dans_affichage_};
  std::optional<std::int64_t> suivant = stade;
  // At most eight turns, so that stages which keep asking for one another cannot hold the loop for
  // ever.
  for (int tour = 0; suivant && tour < 8; ++tour) {
    // Emptied before the controls are touched, so that whatever it holds at the end of the turn
    // was asked for during this turn.
    stade_en_attente_.reset();
    const std::int64_t n = *suivant;
    const stade_accueil s = contenu_stade_accueil(n);
    label_titre_->setWordWrap(s.multiligne);
    QString titre = s.titre;
    // The titles of stages 2 and 3 break their line with \r, which is turned into the \n that
    // QLabel breaks on.
    titre.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label_titre_->setText(titre);
    label_message_->resize(label_message_->width(),
                           hauteur_initiale_label_message_ + s.supplement_hauteur);
    bt_formation_->setVisible(s.boutons_choix);
    bt_expert_->setVisible(s.boutons_choix);
    bt_ok_->setVisible(s.bouton_ok);
    // "OK" is the default button only while it is shown, so a hidden button is not left as the
    // target of Return in the choice stages.
    bt_ok_->setDefault(s.bouton_ok);
    bt_ok_->setAutoDefault(s.bouton_ok);
    lien_version_5_->setVisible(s.lien_version_5);
    // Three cases: unset leaves the links as they are, true shows them and false hides them.
    if (s.liens_polices) {
      for (ui::label_lien* l : {lien_polices_auto_, lien_polices_manu_}) {
        l->setVisible(*s.liens_polices);
        l->setEnabled(*s.liens_polices);
      }
    }
    label_message_->Text = s.message;
    label_message_->update();
    update();
    // From here on bt_ok_Action sees the new stage, on which the effect of "OK" depends.
    stade_reel_ = n;
    // The stage's first button has the focus, ringed from the start: in stages 2 and 3 "OK",
    // which Return presses; in stages 0 and 1 "Mode d'autoformation", the mode the page
    // recommends.
    focus_du_stade();
    suivant = stade_en_attente_;
  }
  // Drops a request still waiting when the turn limit was reached, so it cannot linger after the
  // call.
  stade_en_attente_.reset();
}

void cp_accueil::focus_du_stade() {
  // isVisibleTo(this) tells whether the button would show once the page does, so the right one is
  // found even while the page itself is hidden; plain isVisible() would be false for both.
  QPushButton* bouton = bt_ok_->isVisibleTo(this) ? bt_ok_ : bt_formation_;
  // While the page is hidden the focus waits for it (showEvent).
  if (bouton->isVisibleTo(this) && isVisible()) bouton->setFocus(Qt::OtherFocusReason);
}

void cp_accueil::showEvent(QShowEvent* event) {
  ui::classe_page::showEvent(event);
  // Catches up on the focus that a stage set while the page was hidden could not take.
  focus_du_stade();
}

// Only the initialisation restarts the page at its initial stage; other update reasons leave the
// current stage in place.
void cp_accueil::maj_depuis(parametres::motif_maj origine) {
  if (origine == parametres::motif_maj::init) affiche_stade_accueil(stade_initial_);
}

// Exchanges the start-up box with the settings, in the direction given by sens, and only for the
// "init" context. An exception is logged and goes no further, so the caller is not told of the
// failure.
void cp_accueil::import_export_parametres(const QString& contexte, parametres::sens_echange sens) {
  try {
    if (contexte != QLatin1String("init")) return;
    ui::adaptateur_case cb(*cb_ne_pas_afficher_au_demarrage_);
    parametres::ie_case_a_cocher(cb, sens, QStringLiteral("acceuil"));
    if (sens == parametres::sens_echange::importe) {
      // The start-up reads the self-training window's copy: it takes the tick now.
      QCheckBox* autre = ui::acces::w_formation().cb_ne_pas_afficher_au_demarrage();
      // The toggled connection is not enough here: an imported value equal to the one already in
      // this box emits no signal, yet the other window's box may differ.
      if (autre->isChecked() != cb_ne_pas_afficher_au_demarrage_->isChecked()) {
        autre->setChecked(cb_ne_pas_afficher_au_demarrage_->isChecked());
      }
    }
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception en cp_accueil.import_export_parametres"), false);
  }
}

// Turns to the expert stage only if the welcome page is the one on display. Hiding the
// self-training window from another page, or while no main window exists, changes nothing here.
void cp_accueil::transfert_en_cacher_w_formation() {
  const ui::w_main* w = ui::acces::w_main_existante();
  auto* accueil = w ? w->interface_page<ui::interface_accueil>(ui::numero_page::accueil) : nullptr;
  if (w && w->contenu_courant() == ui::numero_page::accueil && accueil) {
    accueil->affiche_stade_accueil(3);
  }
}

void cp_accueil::bt_formation_Action() {
  // The self-training window comes up first, then stage 2, whose text speaks of it as the second
  // window.
  ui::acces::w_formation().montrer();
  affiche_stade_accueil(2);
}

void cp_accueil::bt_expert_Action() {
  affiche_stade_accueil(3);
  // Blocks the calling thread for the pause; zero or less skips it, which also keeps a negative
  // value out of the unsigned cast.
  if (pause_expert_ms > 0) QThread::msleep(static_cast<unsigned long>(pause_expert_ms));
}

// The effect depends on the stage last shown: in stage 2 it tells the user how to go on, in stage
// 3 it returns to the content that was open before. In other stages it does nothing.
void cp_accueil::bt_ok_Action() {
  if (stade_reel_ == 2) {
    bibliotheque::port_alerte().get().message(message_formation_accueil(), QString(), 0);
  } else if (stade_reel_ == 3) {
    if (ui::w_main* w = ui::acces::w_main_existante()) w->montrer(w->contenu_onglet_precedent, 0);
  }
}

void cp_accueil::lien_version_5_Action() { affiche_stade_accueil(1); }

// Opens the font page, then the self-training window beside it. The main window is activated and
// raised last, so that the page asked for ends up in front. Without a main window nothing opens at
// all.
void cp_accueil::lien_polices_Action(ui::numero_page page) {
  ui::w_main* w = ui::acces::w_main_existante();
  if (!w) return;
  w->montrer(page, 0);
  ui::acces::w_formation().montrer();
  w->activateWindow();
  w->raise();
}

// Carries a tick from this page to the self-training window; the lambda connected in the
// constructor does the reverse.
void cp_accueil::cb_ne_pas_afficher_au_demarrage_Action() {
  QCheckBox* autre = ui::acces::w_formation().cb_ne_pas_afficher_au_demarrage();
  if (autre->isChecked() != cb_ne_pas_afficher_au_demarrage_->isChecked()) {
    autre->setChecked(cb_ne_pas_afficher_au_demarrage_->isChecked());
  }
}

}  // namespace pages::accueil
