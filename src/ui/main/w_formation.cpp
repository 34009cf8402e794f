#include "ui/main/w_formation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

#include "settings/bibliotheque.h"
#include "settings/debug.h"
#include "ui/controls/polices.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/classe_page.h"
#include "ui/main/formation_logique.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"

namespace ui::formation {

namespace {

QPointer<w_formation> instance_formation;

const QColor fond_formation{0xF4, 0xF4, 0xF4};
// The message's area of the design.
const QRect cadre_message_formation{14, 58, 272, 280};

// Sets a flag for the time of a call, on every path.
class garde_drapeau {
 public:
  explicit garde_drapeau(bool& d) : d_(d) { d_ = true; }
  ~garde_drapeau() { d_ = false; }
  garde_drapeau(const garde_drapeau&) = delete;
  garde_drapeau& operator=(const garde_drapeau&) = delete;

 private:
  bool& d_;
};

void coche_menu_formation(bool coche) {
  if (QAction* a = menu_w_main::instance().article(QStringLiteral("menu_formation"))) {
    a->setChecked(coche);
  }
}

void dit_aux_pages(parametres::motif_maj origine) {
  if (w_main* w = acces::w_main_existante()) w->maj_depuis(origine);
}

// Where the main pages put their command buttons ("Coder", "OK", "Mode expert", "Créer un
// fichier", "Transcrire", "Annuler"), in a page's pixels: its bottom right. A window placed once
// over the main window stays there as the user goes from page to page: it leaves that row clear.
constexpr QRect rangee_commandes_page{379, 358, 251, 52};

QRect sur_l_ecran(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// The visible controls of `w` that hold no visible control: what the user sees of it.
void ajoute_controles(const QWidget& w, std::vector<QRect>& controles) {
  bool parent = false;
  for (const QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (c->isWindow() || c->isHidden()) continue;
    parent = true;
    ajoute_controles(*c, controles);
  }
  if (!parent) controles.push_back(sur_l_ecran(w));
}

// The main window as the secondary windows are placed around it: the controls the user needs
// now on its current page (the one the current self-training step frames there, with the room of
// the frame drawn round it, the fields the user types the value in, the page's default button and
// the row where every page has its command buttons), and the rest of what it shows (its title
// bar, menus, tabs and every other visible control), which is not its empty parts.
principale_a_eviter principale_de(const w_main& m) {
  principale_a_eviter p{cadre_fenetre(m), {}, {}};
  if (!m.isVisible()) return p;
  p.controles.push_back(
      QRect(p.cadre.topLeft(), QSize(p.cadre.width(), m.geometry().y() - p.cadre.y())));
  ajoute_controles(m, p.controles);
  // The page on display: as a page shows (and opens the output window), the main window may
  // still count the one before as its current page.
  classe_page* page = m.page_courante();
  if (!page || !page->isVisible()) {
    page = nullptr;
    for (classe_page* c : m.findChildren<classe_page*>()) {
      if (c->isVisible()) page = c;
    }
  }
  if (!page) return p;
  const auto garde = [&](const QWidget* c, int marge) {
    if (c && c->isVisibleTo(page))
      p.a_garder.push_back(sur_l_ecran(*c).adjusted(-marge, -marge, marge, marge));
  };
  const auto stade = static_cast<std::size_t>(std::max<std::int64_t>(0, page->stade_formation()));
  if (stade > 0 && stade < page->controles_formation().size() &&
      !page->w_secondaire_formation()[stade]) {
    garde(page->controles_formation()[stade], 6);
  }
  // Of a field the value is typed in, the part that shows the value: the value's width and at
  // least the field's left half (a wide field shows nothing on its right until the value is that
  // long, and the window that covers it there leaves the value in sight).
  for (const QWidget* c : page->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(page)) continue;
    QRect r = sur_l_ecran(*c);
    if (const auto* l = qobject_cast<const QLineEdit*>(c);
        l && c->inherits("ui::textfield_saisie")) {
      const int texte = l->fontMetrics().horizontalAdvance(l->text()) +
                        2 * l->fontMetrics().averageCharWidth() + 8;
      r.setWidth(std::min(r.width(), std::max(r.width() / 2, texte)));
      p.a_garder.push_back(r);
    } else if (c->inherits("ui::textarea_saisie")) {
      p.a_garder.push_back(r);
    }
  }
  garde(page->bouton_defaut(), 0);
  p.a_garder.push_back(
      QRect(page->mapToGlobal(rangee_commandes_page.topLeft()), rangee_commandes_page.size()));
  return p;
}

principale_a_eviter principale_a_eviter_actuelle() {
  const w_main* m = acces::w_main_existante();
  return m ? principale_de(*m) : principale_a_eviter{};
}

}  // namespace

w_formation::w_formation(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("w_formation"));
  // A floating window with a close box only; it stays in front of the program's windows.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(largeur_w_formation, hauteur_w_formation);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, fond_formation);
  setPalette(p);
  setProperty("minimisee", false);

  label_lien_savoir_plus_ = new label_lien(QStringLiteral("En savoir plus"), this);
  label_lien_savoir_plus_->setObjectName(QStringLiteral("label_lien_savoir_plus"));
  label_lien_savoir_plus_->setGeometry(12, 340, 280, 20);
  label_lien_savoir_plus_->setAlignment(Qt::AlignCenter);

  bt_plus_ = new fleche_droite(this);
  bt_plus_->setObjectName(QStringLiteral("bt_plus"));
  bt_plus_->setGeometry(162, 363, 50, 30);
  bt_plus_->setFocusPolicy(Qt::NoFocus);
  bt_plus_->BackColor = fond_formation;
  bt_plus_->setEnabled(false);

  // The message lies in an area that scrolls when a step's text is taller than the area; the
  // area is the window's own background, without a frame.
  zone_message_ = new QScrollArea(this);
  zone_message_->setObjectName(QStringLiteral("zone_message"));
  zone_message_->setGeometry(cadre_message_formation);
  zone_message_->setFrameShape(QFrame::NoFrame);
  zone_message_->setFocusPolicy(Qt::NoFocus);
  zone_message_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zone_message_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  zone_message_->setWidgetResizable(false);
  zone_message_->setPalette(p);
  zone_message_->viewport()->setBackgroundRole(QPalette::Window);
  zone_message_->viewport()->setAutoFillBackground(true);
  label_message_ = new label_centre(zone_message_);
  label_message_->setObjectName(QStringLiteral("label_message"));
  label_message_->setGeometry(QRect(QPoint(0, 0), cadre_message_formation.size()));
  label_message_->setFocusPolicy(Qt::NoFocus);
  label_message_->Bold = true;
  zone_message_->setWidget(label_message_);
  // The area makes its widget fill its background; the label draws its text alone.
  label_message_->setAutoFillBackground(false);

  bt_moins_ = new fleche_gauche(this);
  bt_moins_->setObjectName(QStringLiteral("bt_moins"));
  bt_moins_->setGeometry(94, 363, 50, 30);
  bt_moins_->setFocusPolicy(Qt::NoFocus);
  bt_moins_->BackColor = fond_formation;
  bt_moins_->setEnabled(false);

  label_question_ = new QLabel(QStringLiteral("Que souhaitez-vous faire\u00A0?"), this);
  label_question_->setObjectName(QStringLiteral("label_question"));
  label_question_->setGeometry(16, 9, 270, 17);
  label_question_->setFont(police_standard(true));
  QPalette pq = label_question_->palette();
  pq.setColor(QPalette::WindowText, QColor(0x8C, 0x07, 0x36));
  label_question_->setPalette(pq);

  popup_formation_ = new QComboBox(this);
  popup_formation_->setObjectName(QStringLiteral("popup_formation"));
  popup_formation_->setGeometry(14, 33, 278, 20);
  popup_formation_->setFont(police_standard(true));
  popup_formation_->setMaxVisibleItems(30);

  cb_ne_pas_afficher_au_demarrage_ = new QCheckBox(ui::texte_ne_pas_afficher, this);
  cb_ne_pas_afficher_au_demarrage_->setObjectName(
      QStringLiteral("cb_ne_pas_afficher_au_demarrage"));
  cb_ne_pas_afficher_au_demarrage_->setGeometry(15, 398, 277, 19);
  cb_ne_pas_afficher_au_demarrage_->setFont(police_standard());

  // The tab order of the design: the menu, the next arrow (no focus), the box, the link.
  setTabOrder(popup_formation_, cb_ne_pas_afficher_au_demarrage_);

  // The menu's rows, as the application fills them.
  w_formation_initialise(*this, *popup_formation_);
  popup_formation_->setCurrentIndex(-1);

  connect(label_lien_savoir_plus_, &label_lien::Action, this,
          &w_formation::label_lien_savoir_plus_Action);
  connect(bt_plus_, &fleche_droite::Action, this, [this] {
    maj_w_main(QStringLiteral("+"));
    maj_autres();
  });
  connect(bt_moins_, &fleche_droite::Action, this, [this] {
    maj_w_main(QStringLiteral("-"));
    maj_autres();
  });
  // From the keyboard: the arrow keys walk the steps as the arrows do (which take no focus), and
  // the main window's menus and shortcuts work here as in the main window.
  const std::pair<Qt::Key, QString> pas[] = {{Qt::Key_Right, QStringLiteral("+")},
                                             {Qt::Key_Left, QStringLiteral("-")}};
  for (const auto& [touche, sens_pas] : pas) {
    auto* a = new QAction(this);
    a->setShortcut(QKeySequence(touche));
    connect(a, &QAction::triggered, this, [this, sens = sens_pas] {
      const QWidget* fleche =
          sens == QLatin1String("+") ? static_cast<QWidget*>(bt_plus_) : bt_moins_;
      if (!fleche->isEnabled()) return;
      maj_w_main(sens);
      maj_autres();
    });
    addAction(a);
  }
  prete_clavier_w_main(*this);
  // F6 goes back to the main window, which F6 left for this one (touche_vers_formation).
  auto* retour = new QAction(this);
  retour->setShortcut(QKeySequence(Qt::Key_F6));
  connect(retour, &QAction::triggered, this, [] {
    w_main* w = acces::w_main_existante();
    if (!w || !w->isVisible()) return;
    w->raise();
    w->activateWindow();
  });
  addAction(retour);
  connect(popup_formation_, &QComboBox::currentIndexChanged, this,
          &w_formation::popup_formation_Change);
  connect(cb_ne_pas_afficher_au_demarrage_, &QCheckBox::toggled, this,
          &w_formation::cb_ne_pas_afficher_au_demarrage_Action);

  setWindowTitle(QStringLiteral("  Autoformation - Quorvine"));
}

bool w_formation::minimisee() const { return property("minimisee").toBool(); }

void w_formation::place() {
  w_main* m = acces::w_main_existante();
  if (!m) return;
  // The main window's own screen, never the primary one by default.
  QScreen* ecran = m->screen() ? m->screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  // Before the first showing the window manager has drawn no frame yet: the client size and the
  // tallest common title bar stand for it, so that the whole window lands on the screen.
  const QRect cadre = cadre_fenetre(*this);
  const QSize taille =
      cadre.size() != size() ? cadre.size() : size() + QSize(0, hauteur_titre_estimee);
  // The output window is left clear where there is room: on screen, or hidden at the place it
  // was given, where it shows again.
  QRect occupee;
  for (const platform::port<lien_fenetre>* port :
       {&port_w_sortie_locale(), &port_w_sortie_globale()}) {
    QWidget* sortie = port->get().fenetre();
    if (sortie && (sortie->isVisible() || sortie->testAttribute(Qt::WA_Moved)))
      occupee = cadre_fenetre(*sortie);
  }
  const QRect disponible = ecran->availableGeometry();
  const QRect principale = cadre_fenetre(*m);
  QRect cadre_place(place_w_formation(principale, taille, disponible, occupee), taille);
  // No free place: the general rule of the secondary windows, the window at its full height, or
  // made lower where that alone keeps it off the controls the user needs or on the screen (its
  // guide's text then scrolls).
  if (cadre_place.intersects(principale) || cadre_place.intersects(occupee)) {
    std::vector<QRect> autres;
    if (!occupee.isEmpty()) autres.push_back(occupee);
    const principale_a_eviter zones = principale_de(*m);
    fenetre_a_placer f{taille, taille.height(),
                       QPoint(principale.x() - 10 - taille.width(), principale.y())};
    cadre_place = place_fenetre(zones, disponible, f, autres);
    const auto couvre = [&](const QRect& r) {
      return std::any_of(zones.a_garder.begin(), zones.a_garder.end(),
                         [&](const QRect& z) { return r.intersects(z); });
    };
    if (couvre(cadre_place) || !disponible.contains(cadre_place)) {
      f.hauteur_mini = taille.height() - (hauteur_w_formation - hauteur_mini_w_formation);
      cadre_place = place_fenetre(zones, disponible, f, autres);
      definit_hauteur(height() - (taille.height() - cadre_place.height()));
    }
  }
  move(cadre_place.topLeft());
}

void w_formation::montrer() {
  if (dans_montrer_) return;
  garde_drapeau garde(dans_montrer_);
  if (!positionnee) {
    positionnee = true;
    place();
  }
  coche_menu_formation(true);
  maj_w_main(QStringLiteral("="));
  maj_popup();
  maj_autres();
  show();
  raise();
  dit_aux_pages(parametres::motif_maj::formation);
}

void w_formation::cacher() {
  if (dans_cacher_) return;
  garde_drapeau garde(dans_cacher_);
  emit avant_cacher();
  maj_w_main(QString());
  coche_menu_formation(false);
  hide();
  setProperty("minimisee", false);
  dit_aux_pages(parametres::motif_maj::formation);
}

void w_formation::maj(int stade) {
  if (isHidden() || stade == 0) return;
  if (dans_maj_) {
    // Asked again from inside the running update: runs after it, the stronger request kept.
    if (maj_en_attente_ != 1) maj_en_attente_ = stade;
    return;
  }
  garde_drapeau garde(dans_maj_);
  int suivant = stade;
  for (int tour = 0; suivant != 0 && tour < 8; ++tour) {
    maj_en_attente_ = 0;
    if (suivant == 1) maj_popup();
    maj_w_main(QStringLiteral("="));
    maj_autres();
    suivant = maj_en_attente_;
  }
  maj_en_attente_ = 0;
}

void w_formation::maj_w_main(const QString& sens) {
  if (w_main* w = acces::w_main_existante()) w->maj_formation(sens);
}

void w_formation::maj_autres() {
  const affichage_formation a = affichage_etape(message, url_savoir_plus, fleches);
  label_message_->Text = a.texte;
  label_lien_savoir_plus_->setVisible(a.lien_visible);
  ajuste_zone_message();
  if (a.moins_actif) bt_moins_->setEnabled(*a.moins_actif);
  if (a.plus_actif) bt_plus_->setEnabled(*a.plus_actif);
  bt_moins_->update();
  bt_plus_->update();
  label_message_->update();
}

QRect w_formation::cadre_message() const {
  return cadre_message_formation.adjusted(0, 0, 0, height() - hauteur_w_formation);
}

void w_formation::definit_hauteur(int hauteur) {
  const int h = std::clamp(hauteur, hauteur_mini_w_formation, hauteur_w_formation);
  if (h == height()) return;
  const int d = h - height();
  setFixedSize(largeur_w_formation, h);
  for (QWidget* w : std::initializer_list<QWidget*>{label_lien_savoir_plus_, bt_plus_, bt_moins_,
                                                    cb_ne_pas_afficher_au_demarrage_}) {
    w->move(w->x(), w->y() + d);
  }
  ajuste_zone_message();
}

void w_formation::ajuste_zone_message() {
  const QFont p = label_message_->police_courante();
  const auto hauteur = [&](int largeur) {
    return hauteur_texte_habille(label_message_->Text, p,
                                 largeur_habillage(largeur, label_message_->marge,
                                                   label_message_->FontName, label_message_->Bold));
  };
  // The design's area; a text taller than it takes the link's room too while the link is
  // hidden, down to the arrows; a text taller still scrolls.
  const QRect zone = cadre_message();
  const int bas_etendu = bt_moins_->y() - 2;
  const double h = hauteur(zone.width());
  if (h <= zone.height()) {
    zone_message_->setGeometry(zone);
    label_message_->resize(zone.size());
  } else {
    const int haut = label_lien_savoir_plus_->isHidden() ? bas_etendu - zone.top() : zone.height();
    zone_message_->setGeometry(zone.left(), zone.top(), zone.width(), haut);
    const int largeur = h <= haut
                            ? zone.width()
                            : zone.width() - zone_message_->verticalScrollBar()->sizeHint().width();
    label_message_->resize(largeur, static_cast<int>(std::ceil(hauteur(largeur))));
  }
  zone_message_->verticalScrollBar()->setValue(0);
}

void w_formation::maj_popup() {
  const w_main* w = acces::w_main_existante();
  // The menu holds the rows of lignes_menu_formation, in their order.
  const int index = w ? ligne_de_la_page(lignes_menu_formation(), w->contenu_courant()) : -1;
  if (popup_formation_->currentIndex() == index) return;
  popup_changed_interne = true;
  popup_formation_->setCurrentIndex(index);
  // Qt raises the change at once; the guard is lowered here as well in case it did not.
  popup_changed_interne = false;
  popup_formation_->update();
}

void w_formation::ajout_separateur_menu(QComboBox& menu, int& compteur) {
  ++compteur;
  menu.addItem(texte_separateur_menu);
  menu.setItemData(compteur, qlonglong(-1));
}

void w_formation::ajout_ligne_menu(QComboBox& menu, int& compteur, const QString& texte,
                                   std::optional<numero_page> page) {
  ++compteur;
  menu.addItem(texte);
  // The row keeps the page's number, -1 for none.
  menu.setItemData(compteur, qlonglong(page ? numero_de(*page) : -1));
}

void w_formation::popup_formation_Change() {
  if (popup_changed_interne) {
    popup_changed_interne = false;
    return;
  }
  try {
    const int i = popup_formation_->currentIndex();
    if (i >= 0) {
      const QString texte = popup_formation_->itemText(i);
      if (texte == texte_separateur_menu) {
        maj_popup();
      } else if (texte == texte_documentation) {
        bibliotheque::ouvre_page_web(QStringLiteral("utiliser.html"));
        maj_popup();
      } else if (texte == texte_quitter_formation) {
        cacher();
      } else if (w_main* w = acces::w_main_existante()) {
        const std::optional<numero_page> page =
            page_du_numero(popup_formation_->itemData(i).toLongLong());
        if (page) w->montrer(*page, 2);
        // A page this program does not have is not shown: the row of the page shown comes back.
        if (!page || w->contenu_courant() != *page) maj_popup();
      }
    }
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Erreur en w_formation.popup_formation.Change"), false);
  }
  popup_changed_interne = false;
}

void w_formation::cb_ne_pas_afficher_au_demarrage_Action() {
  emit ne_pas_afficher_change(cb_ne_pas_afficher_au_demarrage_->isChecked());
}

void w_formation::label_lien_savoir_plus_Action() { bibliotheque::ouvre_page_web(url_savoir_plus); }

void w_formation::closeEvent(QCloseEvent* event) {
  const w_main* w = acces::w_main_existante();
  if ((w && w->application_quitte) || QCoreApplication::closingDown()) {
    // The program quits: the window closes with it, without leaving the mode first.
    event->accept();
    return;
  }
  // The close box leaves the mode; the window survives for the next showing.
  event->ignore();
  cacher();
}

void w_formation::changeEvent(QEvent* event) {
  // A hidden window can be told it is active (when the window that was active goes away): it
  // must not bring itself back then.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
    fenetre_activee(*this);
  QWidget::changeEvent(event);
}

void w_formation::hideEvent(QHideEvent* event) {
  // A hidden window is no longer the one the program brings back to the front: the main window
  // takes its place, so that a later reactivation does not show this window again.
  if (acces::etat_application().fenetre_Win_active == this) {
    acces::etat_application().fenetre_Win_active = port_w_main().get().fenetre();
  }
  QWidget::hideEvent(event);
}

namespace {

// The pages' self-training, shown in the window (made on first use).
class formation_pages_fenetre : public liaison_formation_pages {
 public:
  void fleches(int f) override { acces::w_formation().fleches = f; }
  void message(const QString& m, const QString& u) override {
    w_formation& f = acces::w_formation();
    f.message = m;
    f.url_savoir_plus = u;
  }
  void maj(int stade) override { acces::w_formation().maj(stade); }
};

// The window as the main window reaches it, made on first use.
class lien_w_formation : public lien_fenetre {
 public:
  QWidget* fenetre() const override { return &acces::w_formation(); }
};

// The window as the secondary windows see it: made on a request, not by a look.
class formation_fenetre : public liaison_formation {
 public:
  bool visible() const override {
    const w_formation* f = acces::w_formation_existante();
    return f && f->isVisible();
  }
  QRect cadre() const override {
    const w_formation* f = acces::w_formation_existante();
    return f && f->isVisible() ? cadre_fenetre(*f) : QRect();
  }
  principale_a_eviter principale() const override { return principale_a_eviter_actuelle(); }
  int hauteur_pleine() const override {
    const w_formation* f = acces::w_formation_existante();
    return f ? cadre_fenetre(*f).height() - f->height() + hauteur_w_formation : 0;
  }
  int hauteur_mini() const override {
    return hauteur_pleine() - (hauteur_w_formation - hauteur_mini_w_formation);
  }
  void definit_cadre(const QRect& cadre) override {
    w_formation* f = acces::w_formation_existante();
    if (!f) return;
    f->definit_hauteur(f->height() + cadre.height() - cadre_fenetre(*f).height());
    f->move(cadre.topLeft());
  }
  void montrer() override { acces::w_formation().montrer(); }
  void cacher() override { acces::w_formation().cacher(); }
  void maj_w_main(const QString& sens) override { acces::w_formation().maj_w_main(sens); }
  void maj_autres() override { acces::w_formation().maj_autres(); }
  void donne_clavier() override {
    w_formation* f = acces::w_formation_existante();
    if (!f || !f->isVisible()) return;
    f->raise();
    f->activateWindow();
  }
  bool ne_pas_afficher_accueil() const override {
    return acces::w_formation().cb_ne_pas_afficher_au_demarrage()->isChecked();
  }
};

}  // namespace

void lie_formation() {
  static lien_w_formation lien;
  port_w_formation().definit(&lien);
  static formation_pages_fenetre pages;
  port_formation_pages().definit(&pages);
  static formation_fenetre fenetre;
  port_liaison_formation().definit(&fenetre);
}

}  // namespace ui::formation

namespace ui::acces {

ui::formation::w_formation& w_formation() {
  if (!ui::formation::instance_formation) {
    ui::formation::instance_formation = new ui::formation::w_formation;
  }
  return *ui::formation::instance_formation;
}

ui::formation::w_formation* w_formation_existante() {
  return ui::formation::instance_formation.data();
}

}  // namespace ui::acces
