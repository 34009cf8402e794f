/*
 * Lets the user choose a symbology from a catalogue and shows its usage, capacity, sample image
 * and caption. The menu, the name field and the two arrows all end in the same two steps: set
 * indice_codage, the row number in catalogue_codages(), then call maj_depuis to redraw the page
 * from that row. A choice made here stays on the page until teste_valide_saisie accepts the
 * displayed name and passes its code to parametres::restaure_numero_codage. In the other
 * direction, maj_depuis rebuilds the row number from parametres::numero_codage when settings or
 * state are restored.
 */
#include "pages/symbology/csp_objectif_codage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "pages/links/actions_pages.h"
#include "pages/symbology/images_codages.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/polices.h"
#include "ui/main/etape_formation.h"
#include "ui/main/formation_logique.h"
#include "ui/presentation.h"

namespace pages::objectif {
namespace {

const QColor couleur_titre{0x8C, 0x07, 0x36};
const QColor fond_champs{0xE5, 0xE5, 0xE5};

// The parent widget owns the label, so callers with no later use for it can drop the returned
// pointer.
QLabel* etiquette(QWidget* parent, const QString& texte, QRect geometrie, bool gras = true) {
  auto* l = new QLabel(texte, parent);
  l->setFont(ui::police("Arial", 13, gras));
  l->setGeometry(geometrie);
  return l;
}

// Works on a copy of the palette and sets it back, so the roles not named here keep their colours.
void colore(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
  QPalette p = w->palette();
  p.setColor(role, couleur);
  w->setPalette(p);
}

// Long texts wrap and scroll vertically. Having no focus policy keeps these boxes out of the Tab
// sequence.
QPlainTextEdit* zone_lecture(QWidget* parent, QRect geometrie) {
  auto* z = new QPlainTextEdit(parent);
  z->setReadOnly(true);
  z->setFont(ui::police("Arial", 13));
  z->setGeometry(geometrie);
  z->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  z->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  z->setFocusPolicy(Qt::NoFocus);
  colore(z, QPalette::Base, fond_champs);
  colore(z, QPalette::Text, Qt::black);
  return z;
}

// The text is aligned right, so it ends at the right edge of the rectangle whatever the length of
// the caption.
ui::label_lien* lien(QWidget* parent, const QString& texte, QRect geometrie) {
  auto* l = new ui::label_lien(texte, parent);
  l->setFont(ui::police("Arial", 13, true, false, true));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setGeometry(geometrie);
  return l;
}

}  // namespace

// The menu opens on the press, not on the release. The base class is bypassed for the left button,
// so that press neither sinks the button nor leads to clicked(); listeners must connect to
// MouseDown.
void bouton_menu::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && isEnabled()) {
    event->accept();
    emit MouseDown();
    return;
  }
  QPushButton::mousePressEvent(event);
}

// From the keyboard the button opens its menu too, as a menu button does on the desktop.
void bouton_menu::keyPressEvent(QKeyEvent* event) {
  // Down is taken here because the base class would use it to move the focus to another widget.
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter || event->key() == Qt::Key_Down) {
    event->accept();
    emit MouseDown();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// A push button with a small downward triangle on its right: it opens a menu.
void bouton_menu::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0x99, 0x99, 0x99));
  // The triangle is 7 wide and 4 high, centred vertically. For a button of 77 by 22, x is 65 and y
  // is 9, so it spans 65 to 72, leaving 5 pixels at the right, and its tip is at 13.
  const qreal x = width() - 12, y = height() / 2.0 - 2;
  const QPointF triangle[] = {{x, y}, {x + 7, y}, {x + 3.5, y + 4}};
  p.drawPolygon(triangle, 3);
}

void champ_menu::mousePressEvent(QMouseEvent* event) {
  // The field gets neither caret nor selection: a press opens the chooser.
  event->accept();
  if (isEnabled()) emit MouseDown();
}

// An unchanged name costs no repaint; otherwise update() only schedules one, and the image is
// looked up when painting.
void canvas_image::definit_fichier(const QString& fichier) {
  if (fichier == fichier_) return;
  fichier_ = fichier;
  update();
}

// With no file name the area stays blank. The image is drawn unscaled from the top left corner, so
// whatever exceeds the widget is cut off.
void canvas_image::paintEvent(QPaintEvent*) {
  if (fichier_.isEmpty()) return;
  QPainter p(this);
  p.drawImage(QPoint(0, 0), image_catalogue(fichier_));
}

// Follows the item tree by recursion: a choice becomes an action, any other item a submenu filled
// from its own children. Submenus belong to their parent menu and disappear with it.
void remplit_menu(QMenu& menu, const item_menu& item) {
  for (const item_menu& enfant : item.enfants) {
    if (enfant.est_choix()) {
      // The data keeps the caption as written: a desktop theme may add accelerators to the text.
      QAction* a = menu.addAction(enfant.titre);
      // The order, caption then tag, is a contract with csp_objectif_codage::menu_codage, which
      // reads the two strings back by position.
      a->setData(QStringList{enfant.titre, enfant.tag});
    } else {
      remplit_menu(*menu.addMenu(enfant.titre), enfant);
    }
  }
}

// Everything is placed at absolute coordinates in a page of fixed size, so a longer caption gets
// no extra room by itself. No catalogue row is displayed yet: tf_codage_ stays empty until
// maj_depuis runs, and texte_contenu relies on that.
csp_objectif_codage::csp_objectif_codage(QWidget* parent) : ui::classe_page(parent) {
  setObjectName(QStringLiteral("csp_objectif_codage"));
  setFixedSize(640, 400);
  label_titre_ =
      etiquette(this, ui::texte_menu_page(ui::numero_page::objectif_codage), {12, 4, 469, 34});
  label_titre_->setFont(ui::police("Arial", 24, true));
  colore(label_titre_, QPalette::WindowText, couleur_titre);

  bt_codage_ = new bouton_menu(QStringLiteral("Codage"), this);
  bt_codage_->setFont(ui::police("Arial", 13, true));
  bt_codage_->setGeometry(10, 55, 77, 22);
  bt_codage_->setFocusPolicy(Qt::StrongFocus);

  tf_codage_ = new champ_menu(this);
  tf_codage_->setReadOnly(true);
  tf_codage_->setFont(ui::police("Arial", 13, true));
  tf_codage_->setGeometry(92, 55, 240, 22);
  colore(tf_codage_, QPalette::Base, fond_champs);
  colore(tf_codage_, QPalette::Text, Qt::black);

  bt_surf_ = new ui::fleches_haut_bas(this);
  bt_surf_->setGeometry(336, 55, 14, 22);

  lien_objectif_options_ =
      lien(this, ui::texte_menu_page(ui::numero_page::objectif_options), {386, 54, 242, 20});

  etiquette(this, QStringLiteral("Usage"), {328, 86, 169, 16});
  ta_usage_ = zone_lecture(this, {328, 106, 301, 110});
  etiquette(this, QStringLiteral("Exemple"), {13, 106, 100, 16});
  image_exemple_ = new canvas_image(this);
  // The legend below starts at y = 280, so the image height can reach 280 - 126 = 154 before the
  // two overlap.
  image_exemple_->setGeometry(11, 126, largeur_image_exemple, hauteur_image_exemple);
  image_exemple_->setFocusPolicy(Qt::NoFocus);
  etiquette(this, QStringLiteral("Information à mémoriser"), {328, 224, 169, 16});
  ta_contenu_ = zone_lecture(this, {327, 244, 301, 110});
  label_legende_ = etiquette(this, QString(), {11, 280, 300, 77}, false);
  label_legende_->setWordWrap(true);
  label_legende_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  bt_aide_ = new QPushButton(QStringLiteral("Aide"), this);
  bt_aide_->setFont(ui::police("Arial", 13, true));
  bt_aide_->setGeometry(20, 360, 77, 22);
  bt_aide_->setFocusPolicy(Qt::StrongFocus);
  lien_web_ = lien(this, QStringLiteral("Plus d'informations sur le WEB"), {406, 365, 222, 20});

  // Tab goes from the menu button to the name field, then to help. The calls chain in pairs, so
  // their order matters.
  setTabOrder(bt_codage_, tf_codage_);
  setTabOrder(tf_codage_, bt_aide_);

  connect(bt_codage_, &bouton_menu::MouseDown, this, [this] {
    const QPoint coin = liaisons::coin_ecran(bt_codage_);
    menu_codage(coin.x() + 4, coin.y() + 4);
  });
  connect(tf_codage_, &champ_menu::MouseDown, this, [this] {
    const QPoint coin = liaisons::coin_ecran(tf_codage_);
    menu_codage(coin.x(), coin.y());
  });
  connect(bt_surf_, &ui::fleches_haut_bas::Up, this, &csp_objectif_codage::bt_surf_Up);
  connect(bt_surf_, &ui::fleches_haut_bas::Down, this, &csp_objectif_codage::bt_surf_Down);
  connect(lien_objectif_options_, &ui::label_lien::Action, this,
          [] { liaisons::montre_page(ui::numero_page::objectif_options); });
  connect(lien_web_, &ui::label_lien::Action, this, &csp_objectif_codage::lien_web_Action);
  connect(bt_aide_, &QPushButton::pressed, this, [this] {
    // Help is launched during the press, so the button is raised first; otherwise it would stay
    // drawn as pressed while the call runs.
    bt_aide_->setDown(false);
    liaisons::bt_aide_MouseDown(bt_aide_);
  });

  // Publishes this page through a shared port, which holds a plain pointer to it until the
  // destructor withdraws it.
  pages::liaisons::port_description_caracteres_acceptables().definit(this);
}

csp_objectif_codage::~csp_objectif_codage() {
  // The port is cleared whatever it holds, so a second page must not be registered before this one
  // is destroyed.
  pages::liaisons::port_description_caracteres_acceptables().definit(nullptr);
}

// The empty field is tested first because it means that no row has been displayed, and
// indice_codage may then not designate one.
QString csp_objectif_codage::texte_contenu() const {
  if (tf_codage_->text().isEmpty()) return {};
  return ui::fins_de_ligne_systeme(
      catalogue_codages().at(static_cast<std::size_t>(indice_codage)).contenu);
}

// Only the row count is prepared here; the texts and the image wait for maj_depuis.
void csp_objectif_codage::ouverture() {
  nb_lignes_dictionnaires = static_cast<std::int64_t>(catalogue_codages().size());
}

// Fills only the message and leaves url as the caller passed it. The no-break spaces keep the
// French quotation marks on the same line as the words they enclose.
void csp_objectif_codage::init_formation_page(QString& message, QString& url) {
  (void)url;
  message = QStringLiteral(
      "Cet écran permet de choisir le «\u00A0codage\u00A0» des symboles à obtenir, autrement dit la "
      "«\u00A0langue\u00A0» dans laquelle l'information à coder doit être exprimée.\r\r"
      "De nombreux codages ont été inventés, mais quelques-uns seulement sont réellement "
      "utilisés.\r\r"
      "Un même codage peut être connu sous plusieurs noms, dont certains restreignent son emploi à "
      "un besoin particulier.");
}

// Associates an explanation with each control of the page. Only the web link also supplies a
// documentation address; a control added to the page needs its own call here.
void csp_objectif_codage::init_formation_controles() {
  const QString vide;
  ajout_controle_formation(
      bt_codage_,
      QStringLiteral("Ce menu permet de choisir le codage par quatre "
                     "méthodes\u00A0:\r- par nom\u00A0;\r- par famille\u00A0;\r- par "
                     "usage\u00A0;\r- par mot-clef."),
      vide);
  ajout_controle_formation(
      tf_codage_, QStringLiteral("Ce champ affiche le nom du codage actuellement sélectionné."),
      vide);
  ajout_controle_formation(
      bt_surf_, QStringLiteral("Ce bouton permet de choisir le codage nom après nom."), vide);
  ajout_controle_formation(
      lien_objectif_options_,
      QStringLiteral("Ce lien mène à l'écran qui vous permet de choisir les options de "
                     "transcription en fonction du codage choisi.\r\rVous devriez toujours passer "
                     "par cet écran après changement de codage pour vous assurer de ces options.") +
          bibliotheque::fins_de_ligne(2) + ui::formation_acces_onglets,
      vide);
  ajout_controle_formation(
      image_exemple_,
      QStringLiteral("Ce champ affiche un exemple de symbole obtenu selon le codage sélectionné."),
      vide);
  ajout_controle_formation(
      label_legende_, QStringLiteral("Ce champ précise les limites de l'exemple du dessus."), vide);
  ajout_controle_formation(
      ta_usage_, QStringLiteral("Ce champ détaille les usages du codage sélectionné."), vide);
  ajout_controle_formation(
      ta_contenu_,
      QStringLiteral("Ce champ détaille le nombre et les types des caractères qui pourront être "
                     "mémorisés par un symbole obtenu selon le codage sélectionné."),
      vide);
  ajout_controle_formation(
      lien_web_,
      QStringLiteral("Ce lien amène à la page de la documentation dédiée au codage sélectionné."),
      QStringLiteral("utiliser/codages.html#codages_quorvine"));
  ajout_controle_formation(bt_aide_, ui::formation_bouton_aide, vide);
}

void csp_objectif_codage::menu_codage(int x, int y) {
  // Built anew at each opening and released when it closes.
  QMenu menu(this);
  // The qualified name is required: inside the class, the member menu_codage(int, int) hides the
  // free function that supplies the item tree.
  remplit_menu(menu, pages::objectif::menu_codage());
  QAction* choix = ui::port_presentation().get().choisit_dans_menu(menu, QPoint(x, y));
  if (choix == nullptr) return;
  // The chosen action belongs to the local menu, so its data must be read before this function
  // returns.
  const QStringList item = choix->data().toStringList();
  if (item.size() == 2) applique_choix({item[0], item[1], {}});
}

// A choice with no catalogue row gives a negative index and leaves the page as it was.
void csp_objectif_codage::applique_choix(const item_menu& choix) {
  const std::int64_t indice = indice_choix(choix);
  if (indice < 0) return;
  indice_codage = indice;
  // The motive must be page: with init, pref or etat, maj_depuis would replace the new index by
  // the one of the stored setting.
  maj_depuis(parametres::motif_maj::page);
}

void csp_objectif_codage::bt_surf_Up() {
  // The behaviour at either end of the catalogue is left to indice_voisin, whose result is used
  // directly as a row number.
  indice_codage = indice_voisin(indice_codage, -1);
  maj_depuis(parametres::motif_maj::page);
}

void csp_objectif_codage::bt_surf_Down() {
  indice_codage = indice_voisin(indice_codage, +1);
  maj_depuis(parametres::motif_maj::page);
}

// Starts from the displayed name, not from indice_codage. The negative test must come before the
// access, as operator[] checks no bounds.
void csp_objectif_codage::lien_web_Action() {
  const std::int64_t indice = indice_nom_codage(tf_codage_->text());
  if (indice < 0) return;
  bibliotheque::ouvre_page_web(catalogue_codages()[static_cast<std::size_t>(indice)].web);
}

// This is more than a test: an accepted name also updates the current symbology, even in silent
// mode. Silence only suppresses the alert; a refusal still returns false.
bool csp_objectif_codage::teste_valide_saisie(bool silencieux) {
  // An empty field (the page never refreshed, as at a quit during start-up, which asks quietly)
  // is refused.
  const validation_codage v = valide_codage(tf_codage_->text());
  if (v.accepte) {
    parametres::restaure_numero_codage(v.code);  // an accepted code is a symbology
    return true;
  }
  if (!silencieux && !v.message.isEmpty()) {
    bibliotheque::port_alerte().get().message(v.message, QString(), 0);
  }
  return false;
}

// Motives fall into three groups. Init, pref and etat reload the index from the stored setting,
// then display it; page displays the index already set; any other motive changes nothing.
void csp_objectif_codage::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  const bool restauration =
      origine == motif_maj::init || origine == motif_maj::pref || origine == motif_maj::etat;
  if (restauration)
    indice_codage = indice_code_codage(transcription::numero(parametres::numero_codage.load()));
  if (!restauration && origine != motif_maj::page) return;
  // From here indice_codage must be a valid row, since a negative value would turn into a huge one
  // in the cast.
  const ligne_catalogue& l = catalogue_codages().at(static_cast<std::size_t>(indice_codage));
  tf_codage_->setText(l.nom);
  // Shows the beginning of a name too long for the field, which would otherwise be scrolled to its
  // end.
  tf_codage_->setCursorPosition(0);
  ta_usage_->setPlainText(ui::fins_de_ligne_systeme(l.usage));
  ta_contenu_->setPlainText(ui::fins_de_ligne_systeme(l.contenu));
  image_exemple_->definit_fichier(l.image);
  label_legende_->setText(ui::fins_de_ligne_systeme(l.legende));
}

// Zero disables and any other value enables, so -1 enables too. Only the ways of changing the
// symbology are affected; the links and the help button keep their state.
void csp_objectif_codage::activer_interface(std::int64_t actif) {
  bt_codage_->setEnabled(actif != 0);
  bt_surf_->setEnabled(actif != 0);
  tf_codage_->setEnabled(actif != 0);
}

}  // namespace pages::objectif
