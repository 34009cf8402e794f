/*
 * Builds the page of transcription options and keeps it in step with the current symbology. All
 * controls are created once; maj_depuis then reads numero_codage, shows those that apply, and
 * recomputes the summary texts and the shared details. A change by the operator goes through
 * changement_option, which refreshes the summary at once and raises saisie_operateur; the details
 * and the main window follow when cacher runs. Programmed changes to the controls must happen
 * under a garde_maj_interface, otherwise they would count as operator input. The page registers
 * itself as the source of the current options once it is built and withdraws in its destructor.
 */
#include "pages/symbology/csp_objectif_options_1D.h"

#include <QCursor>

#include "pages/links/actions_pages.h"
#include "pages/links/caracteres_acceptables.h"
#include "pages/symbology/csp_objectif_codage.h"
#include "pages/symbology/objectif_codage_logique.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "settings/parametres.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/etape_formation.h"
#include "ui/main/formation_logique.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"

namespace pages::objectif {
namespace {

const QColor couleur_titre{0x8C, 0x07, 0x36};
// Section under which the options are stored and to which import_export_parametres moves the older
// keys. Changing this text would cut the page off from choices already saved.
const QString section = QStringLiteral("objectif_options");

// QLabel draws its text in the WindowText role. The palette is copied, changed and set again
// because palette() gives a read-only reference.
void colore(QWidget* w, const QColor& couleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, couleur);
  w->setPalette(p);
}

// Right alignment is the default because most captions stand to the left of their control:
// label_start_stop_ ends at 160 + 103 = 263 and its popup begins at 268, leaving 5 pixels. The
// black set here is replaced afterwards for the title and the summary, so colore must be called on
// them after this function.
QLabel* etiquette(QWidget* parent, const QString& texte, QRect geometrie,
                  Qt::Alignment alignement = Qt::AlignRight | Qt::AlignVCenter) {
  auto* l = new QLabel(texte, parent);
  l->setFont(ui::police("Arial", 13, true));
  l->setGeometry(geometrie);
  l->setAlignment(alignement);
  colore(l, Qt::black);
  return l;
}

// A template because two link classes are built the same way, ui::label_lien and
// ui::label_post_it. Any class used here needs a constructor taking a text and a parent; the
// parent then owns the link.
template <class Lien>
Lien* lien(QWidget* parent, const QString& texte, QRect geometrie,
           Qt::Alignment alignement = Qt::AlignRight | Qt::AlignVCenter) {
  auto* l = new Lien(texte, parent);
  l->setFont(ui::police("Arial", 13, true, false, true));
  l->setAlignment(alignement);
  l->setGeometry(geometrie);
  return l;
}

// Each row's tag is stored as the item's data, which tag_isbn, tag_pzn and tag_fins_ligne read
// back through currentData. The position of a row matters too, since etat reports the index. The
// object name of the line-end popup is also the key that import_export_parametres renames older
// entries to, so the two must stay equal.
QComboBox* menu(QWidget* parent, const QString& nom, QRect geometrie,
                const std::vector<ligne_option>& lignes) {
  auto* m = new QComboBox(parent);
  m->setObjectName(nom);
  m->setFont(ui::police("Arial", 13, true));
  m->setGeometry(geometrie);
  for (const ligne_option& l : lignes) m->addItem(l.texte, l.tag);
  m->setCurrentIndex(0);
  return m;
}

// The trailing underscore is needed because "case" is a C++ keyword. The box is ticked before the
// constructor connects its signal, so the starting state never reaches changement_option.
QCheckBox* case_(QWidget* parent, const QString& nom, const QString& texte, QRect geometrie,
                 bool coche) {
  auto* c = new QCheckBox(texte, parent);
  c->setObjectName(nom);
  c->setFont(ui::police("Arial", 13, true));
  c->setGeometry(geometrie);
  c->setChecked(coche);
  return c;
}

}  // namespace

// Every control is placed by hand in a fixed 640 by 400 area, with no layout, so a longer caption
// needs its rectangle changed here. The page is the parent of all controls and Qt deletes them
// with it. The order is to build, hide, connect, then register.
csp_objectif_options_1D::csp_objectif_options_1D(QWidget* parent) : ui::classe_page(parent) {
  // Filling the controls selects rows and ticks boxes: the change handler must not run while the
  // page is being built, when neither the summary's sources nor the other pages exist yet.
  ui::garde_maj_interface construction;
  setObjectName(QStringLiteral("csp_objectif_options_1D"));
  setFixedSize(640, 400);

  label_titre_ = etiquette(this, ui::texte_menu_page(ui::numero_page::objectif_options),
                           {12, 4, 469, 34}, Qt::AlignLeft | Qt::AlignVCenter);
  label_titre_->setFont(ui::police("Arial", 24, true));
  colore(label_titre_, couleur_titre);
  // Created empty: maj_mentions_objectif writes the summary into it. Word wrap lets the text use
  // the 66 pixels of height instead of being cut at the right edge.
  label_objectif_ = etiquette(this, QString(), {12, 40, 452, 66}, Qt::AlignLeft | Qt::AlignTop);
  label_objectif_->setWordWrap(true);
  colore(label_objectif_, couleur_titre);
  lien_objectif_codage_ =
      lien<ui::label_lien>(this, QStringLiteral("Choisir le codage"), {499, 40, 126, 20});

  // Ticked at the start, while the check-character box below starts unticked. These states hold
  // until import_export_parametres brings in stored ones.
  cb_reserves_ =
      case_(this, QStringLiteral("cb_reserves"),
            QStringLiteral("Ajouter réserves d'initialisation"), {178, 145, 235, 20}, true);
  popup_start_stop_ =
      menu(this, QStringLiteral("popup_start_stop"), {268, 215, 130, 20}, lignes_start_stop());
  popup_start_stop_codabar_ = menu(this, QStringLiteral("popup_start_stop_codabar"),
                                   {404, 215, 60, 20}, lignes_start_stop_codabar());
  // The rows specific to one symbology share the line of the check-character box (top 180):
  // the visibility rules never show two of them at once.
  popup_isbn_ = menu(this, QStringLiteral("popup_isbn"), {268, 180, 159, 20}, lignes_isbn());
  label_sans_detail_ = etiquette(
      this, QStringLiteral("Le codage choisi ne présente aucune option de transcription\u00A0!"),
      {100, 180, 440, 20}, Qt::AlignCenter);
  // Shares the line at top 180 with the specific rows, so it must stay hidden until
  // maj_f_symbologie finds that the symbology has no option to offer.
  label_sans_detail_->hide();
  lien_creer_fichier_ = lien<ui::label_lien>(this, ui::titre_creer_fichier, {362, 337, 258, 20});
  lien_transcrire_fichier_ =
      lien<ui::label_lien>(this, ui::titre_trans_fichier, {394, 313, 226, 20});
  lien_transcrire_colonne_ = lien<ui::label_lien>(
      this, ui::texte_menu_page(ui::numero_page::trans_colonne), {460, 288, 161, 20});
  bt_aide_ = new QPushButton(QStringLiteral("Aide"), this);
  bt_aide_->setFont(ui::police("Arial", 13, true));
  bt_aide_->setGeometry(20, 360, 77, 22);
  label_start_stop_ = etiquette(this, QStringLiteral("Start et stop"), {160, 216, 103, 20});
  label_isbn_ = etiquette(this, QStringLiteral("Entête ISBN "), {149, 181, 114, 20});
  cb_controle_ = case_(this, QStringLiteral("cb_controle"),
                       QStringLiteral("Ajouter caractère de contrôle"), {178, 180, 228, 20}, false);
  label_fins_ligne_ = etiquette(this, QStringLiteral("Fins de ligne"), {170, 180, 94, 21});
  popup_fins_ligne_ =
      menu(this, QStringLiteral("popup_fins_ligne"), {268, 180, 234, 20}, lignes_fins_ligne());
  lien_creer_unit_ = lien<ui::label_lien>(this, ui::titre_creer_un, {469, 263, 152, 20});
  popup_pzn_ = menu(this, QStringLiteral("popup_pzn"), {222, 180, 235, 20}, lignes_pzn());
  label_pzn_ = etiquette(this, QStringLiteral("Type de PZN"), {127, 180, 91, 20});
  lien_transcrire_autre_ = lien<ui::label_lien>(
      this, ui::titre_onglet(ui::numero_page::serveur_parametrer), {380, 362, 240, 20});
  lien_comprendre_fins_ligne_ =
      lien<ui::label_post_it>(this, QStringLiteral("Comprendre le choix des fins de ligne"),
                              {269, 216, 336, 20}, Qt::AlignLeft | Qt::AlignVCenter);
  lien_caracteres_acceptables_ =
      lien<ui::label_post_it>(this, ui::texte_lien_caracteres_acceptables, {470, 90, 155, 20});
  // The symbology-specific rows overlap, four of them on the line at top 180, so they start
  // hidden. maj_f_symbologie later shows those that the current symbology allows.
  for (QWidget* w : std::initializer_list<QWidget*>{
           label_start_stop_, popup_start_stop_, popup_start_stop_codabar_, label_isbn_,
           popup_isbn_, label_fins_ligne_, popup_fins_ligne_, label_pzn_, popup_pzn_}) {
    w->hide();
  }

  // Keyboard order of the controls.
  QWidget* ordre[] = {cb_reserves_, cb_controle_,      popup_start_stop_, popup_start_stop_codabar_,
                      popup_isbn_,  popup_fins_ligne_, bt_aide_,          popup_pzn_};
  // setTabOrder links one pair at a time, so the pairs must be chained from the start of the list:
  // i = 1 puts cb_controle_ after cb_reserves_, and i = 7 puts popup_pzn_ after bt_aide_. A new
  // control takes its place by being inserted in the array.
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  // toggled is emitted for a change made by code as well as by a click, which is why
  // changement_option has to test the update guard itself.
  for (QCheckBox* c : {cb_reserves_, cb_controle_}) {
    connect(c, &QCheckBox::toggled, this, &csp_objectif_options_1D::changement_option);
  }
  for (QComboBox* m :
       {popup_start_stop_, popup_start_stop_codabar_, popup_isbn_, popup_fins_ligne_, popup_pzn_}) {
    // Picking the row already selected emits nothing, so it does not mark the page as changed. As
    // with the boxes, a selection made by code does emit.
    connect(m, &QComboBox::currentIndexChanged, this, &csp_objectif_options_1D::changement_option);
  }
  // Passing the page as context object makes Qt drop the connection when the page is destroyed;
  // the same holds for the lambdas below.
  connect(lien_objectif_codage_, &ui::label_lien::Action, this,
          [] { liaisons::montre_page(ui::numero_page::objectif_codage); });
  connect(lien_creer_unit_, &ui::label_lien::Action, this,
          [] { liaisons::montre_page(ui::numero_page::creer_un); });
  connect(lien_transcrire_colonne_, &ui::label_lien::Action, this,
          [] { liaisons::montre_page(ui::numero_page::trans_colonne); });
  connect(lien_transcrire_fichier_, &ui::label_lien::Action, this,
          [] { liaisons::montre_page(ui::numero_page::trans_fichier); });
  connect(lien_creer_fichier_, &ui::label_lien::Action, this,
          [] { liaisons::montre_page(ui::numero_page::creer_fichier); });
  connect(lien_transcrire_autre_, &ui::label_lien::Action, this,
          [] { liaisons::montre_page(ui::numero_page::serveur_parametrer); });
  connect(lien_comprendre_fins_ligne_, &ui::label_lien::MouseDown, this,
          [] { ui::w_post_it::instance()->montre(texte_note_fins_ligne(), 500); });
  // The state is read at the moment of the press, so the note follows the current symbology. The
  // content description comes from the choice page; when that page does not exist, or has not been
  // refreshed yet, it stays empty and the note is built without it.
  connect(lien_caracteres_acceptables_, &ui::label_lien::MouseDown, this, [this] {
    const etat_options e = etat();
    QString contenu;
    if (auto* p0 = ui::acces::page_existante<csp_objectif_codage>(ui::numero_page::objectif_codage))
      contenu = p0->texte_contenu();
    ui::w_post_it::instance()->montre(
        liaisons::texte_expressions_symboliques(transcription::numero(e.codage), contenu),
        liaisons::largeur_note_expressions(transcription::numero(e.codage)));
  });
  // Reacts to the press rather than to the full click. The button is raised first so that it is
  // not drawn held down while the help call runs.
  connect(bt_aide_, &QPushButton::pressed, this, [this] {
    bt_aide_->setDown(false);
    liaisons::bt_aide_MouseDown(bt_aide_);
  });

  // Registered last because the accessors behind these registrations read the popups directly, and
  // those pointers must be set first. Each registration has its counterpart in the destructor.
  parametres::definit_options_courantes(this);
  pages::liaisons::port_mention_objectif().definit(this);
}

// The body runs before QWidget's destructor deletes the child controls, so both registrations are
// withdrawn while the popups still exist.
csp_objectif_options_1D::~csp_objectif_options_1D() {
  parametres::retire_options_courantes(this);
  pages::liaisons::port_mention_objectif().definit(nullptr);
}

// Takes the visible text of the row, unlike the ISBN and PZN accessors, which take its tag.
// Rewording the rows of lignes_start_stop_codabar therefore changes the value returned. With no
// row selected the result is empty.
std::u32string csp_objectif_options_1D::texte_start_stop_codabar() const {
  return popup_start_stop_codabar_->currentText().toStdU32String();
}

// Reads the tag that menu() stored with the selected row. With no selection currentData is an
// invalid QVariant, which converts to an empty string.
std::u32string csp_objectif_options_1D::tag_isbn() const {
  return popup_isbn_->currentData().toString().toStdU32String();
}

std::u32string csp_objectif_options_1D::tag_pzn() const {
  return popup_pzn_->currentData().toString().toStdU32String();
}

QString csp_objectif_options_1D::tag_fins_ligne() const {
  return popup_fins_ligne_->currentData().toString();
}

// Takes one snapshot of the page for mentions_selon_options and for the acceptable-characters
// note. Controls that are hidden for the current symbology are read too and keep their last value,
// so whoever uses the result must go by e.codage to know which fields count.
etat_options csp_objectif_options_1D::etat() const {
  etat_options e;
  e.codage = parametres::numero_codage.load();
  // The index goes straight into the catalogue, so the number must belong to a catalogue row. It
  // is taken from the value already loaded in e.codage, which keeps name and number consistent if
  // numero_codage changes meanwhile.
  const std::int64_t indice = indice_code_codage(transcription::numero(e.codage));
  e.nom_codage = catalogue_codages()[static_cast<std::size_t>(indice)].nom;
  // When the choice page exists, the text of its name field replaces the catalogue name. That
  // field follows the row shown there, so it can run ahead of numero_codage until the row is
  // accepted.
  if (auto* p0 = ui::acces::page_existante<csp_objectif_codage>(ui::numero_page::objectif_codage))
    e.nom_codage = p0->tf_codage()->text();
  e.reserves = cb_reserves_->isChecked();
  e.controle = cb_controle_->isChecked();
  // This and the other popups are reported as row positions, not tags: 0 is the first row and -1
  // means no selection. Reordering a lignes_ list therefore changes what mentions_selon_options
  // receives.
  e.start_stop = popup_start_stop_->currentIndex();
  e.start_stop_codabar = popup_start_stop_codabar_->currentIndex();
  e.isbn = popup_isbn_->currentIndex();
  e.fins_ligne = popup_fins_ligne_->currentIndex();
  e.pzn = popup_pzn_->currentIndex();
  return e;
}

// Separates operator input from changes made by code. When an import ticks cb_controle_ under its
// guard, the signal still arrives here but is dropped, and saisie_operateur stays as it was.
void csp_objectif_options_1D::changement_option() {
  if (ui::maj_interface_en_cours()) return;
  maj_f_saisie_operateur();
}

// The summary is refreshed at once, while the details and the notice to the main window wait for
// cacher. Several changes in a row thus lead to a single update when the page is left. The guard
// is not tested here, so a direct call counts as operator input.
void csp_objectif_options_1D::maj_f_saisie_operateur() {
  maj_mentions_objectif();
  saisie_operateur = true;
}

// Changes visibility and nothing else: a hidden control keeps its selection and shows it again
// when a symbology that uses it comes back. A caption, its popup and any link about it must follow
// the same flag, as the line-end trio does.
void csp_objectif_options_1D::maj_f_symbologie() {
  const visibilite_options v =
      visibilite_selon_codage(transcription::numero(parametres::numero_codage.load()));
  cb_reserves_->setVisible(v.reserves);
  cb_controle_->setVisible(v.controle);
  label_start_stop_->setVisible(v.start_stop);
  popup_start_stop_->setVisible(v.start_stop);
  popup_start_stop_codabar_->setVisible(v.start_stop_codabar);
  label_isbn_->setVisible(v.isbn);
  popup_isbn_->setVisible(v.isbn);
  label_fins_ligne_->setVisible(v.fins_ligne);
  popup_fins_ligne_->setVisible(v.fins_ligne);
  lien_comprendre_fins_ligne_->setVisible(v.fins_ligne);
  label_pzn_->setVisible(v.pzn);
  popup_pzn_->setVisible(v.pzn);
  label_sans_detail_->setVisible(v.sans_detail);
}

// The three variants come from one call on one snapshot, so they describe the same options. The
// label displays the saisi variant; the other two are only stored in their fields.
void csp_objectif_options_1D::maj_mentions_objectif() {
  const mentions_objectif m = mentions_selon_options(etat());
  mention_objectif_eol_saisi = m.saisi;
  mention_objectif_eol_ascii = m.ascii;
  mention_objectif_eol_syntaxe = m.syntaxe;
  label_objectif_->setText(m.saisi);
}

// Overwrites the shared details in place through the reference returned. They depend on the
// symbology number and the check-character box alone, so they are out of date between a tick of
// that box and the next call, made by cacher or maj_depuis.
void csp_objectif_options_1D::maj_details() {
  details_courants() = details_selon_options(
      transcription::numero(parametres::numero_codage.load()), cb_controle_->isChecked());
}

void csp_objectif_options_1D::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  // These four motives can change the symbology or the stored choices. Others are ignored,
  // including the options motive that cacher sends, since the page is already up to date when it
  // sends it.
  if (origine != motif_maj::init && origine != motif_maj::pref && origine != motif_maj::etat &&
      origine != motif_maj::codage) {
    return;
  }
  maj_f_symbologie();
  maj_mentions_objectif();
  maj_details();
}

// Passes on the operator's changes as the page is left. For example, after a tick of cb_controle_
// the flag is true, so the details are recomputed, the main window is told and the flag falls.
// Leaving again without a change stops at the first test and triggers no refresh.
void csp_objectif_options_1D::cacher(const QString& quoi) {
  (void)quoi;
  if (!saisie_operateur) return;
  // Must come before the main window is told, so that whatever refreshes on the options motive
  // finds details that match the controls.
  maj_details();
  // Without a main window the notice is skipped, but the details are up to date and the flag is
  // still lowered.
  if (ui::w_main* w = ui::acces::w_main_existante()) w->maj_depuis(parametres::motif_maj::options);
  saisie_operateur = false;
}

// Any nonzero value enables the listed controls and 0 greys them out. This is independent of
// visibility, so a control hidden by maj_f_symbologie stays hidden when enabled.
void csp_objectif_options_1D::activer_interface(std::int64_t actif) {
  for (QWidget* w : std::initializer_list<QWidget*>{cb_controle_, cb_reserves_, popup_isbn_,
                                                    popup_start_stop_codabar_, popup_start_stop_}) {
    w->setEnabled(actif != 0);
  }
}

// One routine serves both directions, with sens deciding whether the controls are written from the
// settings or read into them, so an option cannot be saved under one key and loaded under another.
// The summary, the visibility and the details are not touched here; maj_depuis brings them up to
// date.
void csp_objectif_options_1D::import_export_parametres(const QString& contexte,
                                                       parametres::sens_echange sens) {
  (void)contexte;  // the same keys serve the preferences and the state files
  // An exception ends the exchange at the control where it occurs: the controls already handled
  // keep their new values and the rest are left alone. The guard is a local of this block, so it
  // is released before the handler runs.
  try {
    // Without this guard each imported value that differs from the control's state would reach
    // changement_option and mark the page as changed by the operator.
    ui::garde_maj_interface garde;
    for (QCheckBox* c : {cb_reserves_, cb_controle_}) {
      ui::adaptateur_case a(*c);
      parametres::ie_case_a_cocher(a, sens, section);
    }
    for (QComboBox* m : {popup_start_stop_, popup_start_stop_codabar_, popup_isbn_, popup_pzn_}) {
      ui::adaptateur_menu a(*m);
      parametres::ie_menu_deroulant(a, sens, section);
    }
    // Renaming concerns reading alone, because an export already writes the present key. The entry
    // from the older section is moved first, then the one with the older name in this section.
    if (sens == parametres::sens_echange::importe) {
      // The line-end choice was once kept under the single barcode page's section, then under
      // this one with an older name.
      parametres::renomme_cle(QStringLiteral("unique"), QStringLiteral("popup_fin_ligne"), section,
                              QStringLiteral("popup_fins_ligne"));
      parametres::renomme_cle(section, QStringLiteral("popup_fin_ligne"), section,
                              QStringLiteral("popup_fins_ligne"));
    }
    // Kept out of the loop above because the renames must be finished before this key is read.
    ui::adaptateur_menu fins(*popup_fins_ligne_);
    parametres::ie_menu_deroulant(fins, sens, section);
  } catch (...) {
    bibliotheque::debug(
        QStringLiteral("Exception en csp_objectif_options_1D.import_export_parametres"), false);
  }
}

// Fills the page's introduction for the guided tour; url is left exactly as the caller passed it.
void csp_objectif_options_1D::init_formation_page(QString& message, QString& url) {
  (void)url;
  message = QStringLiteral(
      "Cet écran permet de mettre en \u0153uvre des options de transcription propres à de "
      "nombreux codages, telles qu'ajout de réserves d'initialisation ou de caractère de contrôle, "
      "ainsi que d'autres options spécifiques à un codage particulier.\n\nCes options ne sont "
      "proposées que lorsqu'elles ne sont ni interdites ni obligatoires dans le codage courant.");
}

// Adds the explanations of the guided tour, one call per text. They are added whatever the
// symbology shows at that moment, so hidden controls get theirs too. A control added to the page
// needs its own call here.
void csp_objectif_options_1D::init_formation_controles() {
  const QString vide;
  // Appended to the texts of the links that lead to another page. The two links that open a note
  // go without it, since they leave the operator on this page.
  const QString fin_lien = bibliotheque::fins_de_ligne(2) + ui::formation_acces_onglets;
  auto etape = [&](QWidget* controle, const QString& message) {
    ajout_controle_formation(controle, message, vide);
  };
  etape(label_objectif_, ui::formation_zone_objectif);
  etape(lien_objectif_codage_, ui::formation_lien_objectif_codage + fin_lien);
  etape(lien_caracteres_acceptables_, ui::formation_lien_caracteres_acceptables);
  etape(cb_reserves_,
        QStringLiteral(
            "Les réserves d'initialisation sont des zones blanches à gauche et à droite du "
            "code-barres qui indiquent au lecteur où commencer et où finir une tentative de "
            "lecture.\r\rCocher cette case ajoute des réserves de largeur minimale normalisée. "
            "Cette option est fortement conseillée, mais dans certains codages elle ajoute des "
            "signes normalisés à la légende.\r\rSi vous la décochez, vous devrez prévoir ces "
            "réserves dans la mise en page, par exemple en centrant le code-barres dans une zone "
            "blanche de largeur suffisante."));
  etape(
      cb_controle_,
      QStringLiteral(
          "Un caractère de contrôle est un caractère calculé sur l'information à coder puis "
          "ajouté à cette information pour augmenter la sécurité de son transfert.\r\rSelon le "
          "codage, le caractère de contrôle est impossible, facultatif et visible, obligatoire et "
          "visible, ou obligatoire et caché.\r\rLorsqu'il est facultatif et visible, il n'est "
          "vérifié à la lecture que si le lecteur est paramétré pour cela, avant d'être transmis "
          "ou non\u00A0; cette case n'est proposée que dans ce cas.\u00A0\u00A0\u00A0.../..."));
  // Second half of the check-character text, too long for one step: the first ends with ".../..."
  // and this one begins with it. The two calls must stay together and in this order.
  etape(cb_controle_,
        QStringLiteral(
            ".../...\rLorsqu'il est obligatoire et visible\u00A0:\r- présent dans l'information, "
            "il "
            "est vérifié par ce logiciel\u00A0; absent, il est calculé puis ajouté\u00A0;\r- il "
            "est toujours "
            "vérifié à la lecture, puis transmis ou non selon le paramétrage du lecteur.\r\r"
            "Lorsqu'il est obligatoire et caché, il est calculé et ajouté par ce logiciel, vérifié "
            "à la lecture et jamais transmis."));
  etape(popup_pzn_,
        QStringLiteral(
            "Ce menu permet de choisir le type de code-barres PZN à réaliser\u00A0:\r- "
            "PZN7\u00A0: 7 "
            "chiffres dont un caractère de contrôle\u00A0;\r- PZN8\u00A0: 8 chiffres dont un "
            "caractère de "
            "contrôle.\r\rLe PZN8 est obligatoire à compter du 1er janvier 2013. Un nombre PZN8 "
            "s'obtient à partir d'un nombre PZN7 par l'ajout d'un zéro à sa gauche."));
  etape(popup_start_stop_,
        QStringLiteral("Dans les codages Code 39 et Codabar, ce menu permet de choisir des "
                       "caractères start et stop légendés ou non.\n\nCe choix n'a pas de "
                       "conséquence si une police code-barres non légendée est utilisée."));
  // The sixteen possibilities are the 4 start characters times the 4 stop characters, A to D each.
  // The figure would have to change with the rows of the popup.
  etape(popup_start_stop_codabar_,
        QStringLiteral("Dans le codage Codabar, ce menu permet de choisir les caractères de start "
                       "et de stop entre A, B, C ou D.\r\rSelon le paramétrage du lecteur, ces "
                       "caractères seront transmis ou non, ce qui permet d'enrichir la valeur "
                       "transmise de seize possibilités."));
  // Describes both behaviours of the popup, adding the prefix or requiring it, so it has to be
  // kept in line with the rows of lignes_isbn.
  etape(popup_isbn_,
        QStringLiteral(
            "Le codage ISBN exige que le code-barres commence par 978 ou 979.\r\rCe menu permet "
            "de choisir laquelle de ces deux valeurs sera ajoutée automatiquement lorsque "
            "l'information ne compte que 9 ou 10 chiffres.\r\rIl permet aussi de rendre la saisie "
            "de l'entête obligatoire\u00A0: l'information doit alors commencer par 978 ou 979, "
            "suivis "
            "de 9 ou 10 chiffres."));
  etape(popup_fins_ligne_,
        QStringLiteral(
            "Ce menu répond simultanément à deux questions\u00A0:\r- les caractères de fin de "
            "ligne "
            "sont-ils autorisés dans l'information à coder\u00A0?\r- par quel(s) caractère(s) "
            "ASCII "
            "sont-ils représentés dans le code-barres\u00A0?\r\rCes réponses ne valent que pour "
            "les "
            "fonctions de création d'un code-barres et de transcription d'une colonne\u00A0; les "
            "autres "
            "fonctions imposent une logique différente."));
  etape(lien_comprendre_fins_ligne_,
        QStringLiteral("Ce lien donne accès à une explication détaillée du choix des fins de ligne "
                       "dans les codages qui les acceptent."));
  etape(lien_creer_unit_,
        QStringLiteral("Ce lien mène à l'écran permettant d'obtenir des code-barres de façon "
                       "unitaire, de les dimensionner en fonction de la résolution d'impression, "
                       "puis de les transférer dans une mise en page sous forme de texte pur ou "
                       "formatté.") +
            fin_lien);
  etape(lien_transcrire_colonne_,
        QStringLiteral("Ce lien mène à l'écran permettant de transcrire en quelques clics toute "
                       "une colonne d'un tableur, en vue d'un publipostage, d'une mise en page "
                       "automatique ou d'une impression variable.") +
            fin_lien);
  etape(lien_transcrire_fichier_,
        QStringLiteral("Ce lien mène à l'écran permettant d'enrichir un fichier existant d'une "
                       "nouvelle colonne de code-barres.\n\nCe fichier doit contenir dès le départ "
                       "un tableau comportant une colonne de données à coder\u00A0; il pourra "
                       "servir à "
                       "un publipostage, une mise en page automatique ou une impression "
                       "variable.") +
            fin_lien);
  etape(lien_creer_fichier_,
        QStringLiteral("Ce lien mène à l'écran permettant de générer un fichier composé d'une "
                       "suite de code-barres incrémentés.\n\nCe fichier pourra servir de données "
                       "pour un publipostage, une mise en page automatique ou une impression "
                       "variable.") +
            fin_lien);
  etape(lien_transcrire_autre_,
        QStringLiteral("Ce lien mène à l'écran permettant de paramétrer la fonction serveur de "
                       "Quorvine. Cette fonction est susceptible d'apporter une fonction de "
                       "transcription code-barres à un logiciel extérieur intervenant en tant que "
                       "client, après adaptation de ce logiciel extérieur.") +
            fin_lien);
  etape(bt_aide_, ui::formation_bouton_aide);
}

}  // namespace pages::objectif
