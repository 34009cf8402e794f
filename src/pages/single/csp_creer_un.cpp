/*
 * Builds the page that turns one typed value into a barcode and connects it to the sizing object
 * dim, the transcriber and the output windows. Typed text goes from the input control in use
 * through transcrire into sortie::etat() and the details window, from which display, copy and drag
 * take it. Sizing runs the other way round: synchronise_contexte copies the controls into dim.ctx,
 * a dim method computes, and applique_affichage writes dim.aff back to the controls, so the three
 * steps belong in that order. Three small adapter classes let the output windows, the automatic
 * font page and the sizing call back into the page. maj_depuis is the entry for outside changes,
 * and ui::garde_maj_interface keeps the menu handlers from answering changes made by the program
 * itself.
 */
#include "pages/single/csp_creer_un.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include "fonts/pages/csp_polices_auto.h"
#include "fonts/pages/csp_polices_manu.h"
#include "output/windows/w_details.h"
#include "output/windows/w_sortie.h"
#include "pages/links/actions_pages.h"
#include "pages/links/caracteres_acceptables.h"
#include "pages/links/pages_objectif.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"
#include "settings/codage_courant.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "settings/parametres.h"
#include "transcription/classe_objet_transcripteur.h"
#include "transcription/symbologies.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/etape_formation.h"
#include "ui/main/formation_logique.h"
#include "ui/main/lancement.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_main.h"
#include "ui/presentation.h"
#include "ui/windows/etat_application.h"

namespace pages::creer_un {

namespace {

const QColor couleur_emphase{0x8C, 0x07, 0x36};
const QColor couleur_hors_standard{0x8C, 0x07, 0x40};
const QColor fond_champ{0xE5, 0xE5, 0xE5};
// Section name under which import_export_parametres reads and writes this page's values; with
// another name, values stored earlier would no longer be found.
const QString section = QStringLiteral("unique");

entier codage_courant() { return transcription::numero(parametres::numero_codage.load()); }

// ITF 14, whose value may be typed with blanks.
bool saisie_itf_14_creer_un(entier codage) {
  // A number with no record gives a null pointer, which counts as not ITF 14.
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f && f->gabarit == transcription::gabarit_polices::itf_14;
}
// Interleaved 2 of 5, which completes an odd digit count with a zero.
bool zero_si_impair_creer_un(entier codage) {
  const transcription::fiche_symbologie* f = transcription::fiche_du_numero(codage);
  return f && f->complete_par_un_zero;
}
// ITF 14 and GS1-128, sized by a size factor.
bool facteur_taille_creer_un(entier codage) {
  const std::optional<transcription::symbologie> s =
      transcription::symbologie_depuis_numero(codage);
  // An unknown number gives an empty optional, hence false, and the page then treats the symbology
  // as one sized by height.
  return s && transcription::a_facteur_de_taille(*s);
}

// Compares without regard to case; it decides whether the GS1-128 use row carries the tag C128,
// whatever the case of the stored tag.
bool egal(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QFont arial(int taille, bool gras, bool italique = false) {
  return ui::police(QStringLiteral("Arial"), taille, gras, italique);
}

// Gives a new control its parent, name, geometry and the bold 13 default font. The page owns the
// control from then on through Qt's parent link, so nothing here deletes it. Callers that want
// another font set it after this call, since an earlier setting would be overwritten.
template <class W>
W* place(W* w, QWidget* page, const char* nom, int x, int y, int l, int h) {
  w->setParent(page);
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(x, y, l, h);
  w->setFont(arial(13, true));
  return w;
}

QLabel* etiquette(QWidget* page, const char* nom, const QString& texte, int x, int y, int l, int h,
                  Qt::Alignment alignement = Qt::AlignLeft) {
  auto* e = place(new QLabel(texte), page, nom, x, y, l, h);
  // Plain text keeps Qt from guessing that a caption or objective containing angle brackets is
  // rich text.
  e->setTextFormat(Qt::PlainText);
  e->setAlignment(alignement | Qt::AlignVCenter);
  return e;
}

void colore(QWidget* w, const QColor& c) {
  // The palette is copied, changed in one role and set again, so the other colours of the control
  // stay as they were. WindowText is the role a label draws its text with.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// Makes a field the user can read and select but not type in; the program still fills it with
// setText. The grey goes into the Base role, the background of a line edit.
QLineEdit* champ_lecture(QWidget* page, const char* nom, int x, int y, int l) {
  auto* c = place(new QLineEdit, page, nom, x, y, l, 22);
  c->setFont(arial(13, false));
  c->setReadOnly(true);
  c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette p = c->palette();
  p.setColor(QPalette::Base, fond_champ);
  c->setPalette(p);
  return c;
}

// Null as long as the options page does not exist, so callers test it and choose their own
// fallback.
const pages::liaisons::page_options* options() { return pages::liaisons::page_options_existante(); }

QString tag_fins_ligne_courant() {
  const auto* o = options();
  return o ? o->tag_fins_ligne() : QString();
}

bibliotheque::alerte& alerte() { return bibliotheque::port_alerte().get(); }

// The p-th character that is neither a space nor a no-break space, as a position in `texte`
// (1-based code points): the ITF 14 value reaches the transcriber without its blanks.
entier position_avec_blancs(const QString& texte, entier p) {
  // A position of zero or less names no character and is passed on unchanged, which lets
  // selection_erreur decide that nothing is to be selected.
  if (p <= 0) return p;
  const QList<uint> points = texte.toUcs4();
  entier vus = 0;
  for (qsizetype i = 0; i < points.size(); ++i) {
    if (points[i] == u' ' || points[i] == 0x00A0) continue;
    // In "0 12345 67890 12 8" the 7th counted character is the 6, found at index 8, so position 7
    // becomes 9. The blanks before it are what separates the two numberings.
    if (++vus == p) return entier(i) + 1;
  }
  // A position beyond the last counted character stays beyond the end of the text: with the 14
  // digits and 4 blanks of "0 12345 67890 12 8", position 15 becomes 18 + (15 - 14) = 19, and no
  // character is selected by mistake.
  return entier(points.size()) + (p - vus);
}

const QString texte_vierge = QStringLiteral(
    "Le codage courant permet d\u2019obtenir des code-barres vierges, mais ils risquent "
    "d\u2019apparaître défaillants lorsqu\u2019ils seront relus.\n\nVoulez-vous vraiment obtenir "
    "un code-barres vierge\u00A0?");
const QString texte_eol_supprimees =
    QStringLiteral("Une ou plusieurs fins de ligne ont été supprimées\u00A0!");
// Shown without a check digit: "123" has three digits and is coded as the four digits "0123".
const QString texte_e25_a = QStringLiteral(
    "Le codage 2/5 entrelacé sans ajout d'un caractère de contrôle exigeant un nombre pair de "
    "chiffres, un zéro a été ajouté au début de l'information à coder\u00A0!");
// Shown with a check digit: "1234" plus its check digit makes five digits, so a zero in front
// brings the total to six.
const QString texte_e25_b = QStringLiteral(
    "Le codage 2/5 entrelacé avec ajout d'un caractère de contrôle exigeant un nombre impair de "
    "chiffres, un zéro a été ajouté au début de l'information à coder\u00A0!");
// Said when a copy finds no result: the user's clipboard is left as it was.
const QString texte_copie_vide = QStringLiteral(
    "Il n'y a aucun code-barres à copier\u00A0: le presse-papiers n'a pas été modifié.");

// The explanation lists the clipboard formats for each kind of software, so a change in what
// formats_presse_papiers produces calls for a change in this text as well.
QString note_logiciel() {
  return QStringLiteral(
      "Le choix du type de logiciel a deux conséquences.\n\nLes corps fractionnaires tels que "
      "27,35 ne sont proposés qu'aux logiciels de PAO, seuls susceptibles de les accepter. Dans "
      "les résolutions d'impression professionnelles, telles que 1270 ou 2540 points par pouce, "
      "ces corps fractionnaires permettront de dimensionner le code-barres beaucoup plus finement "
      "que les seuls corps entiers.\n\nLes formats des transferts par presse-papier sont adaptés\u00A0"
      ":\n- traitement de texte\u00A0: transfert au format texte seul, plus formats RTF et HTML "
      "paragraphe lorsque le checkbox «\u00A0affichage par police code-barres\u00A0» est "
      "coché\u00A0;\n- tableur bureautique\u00A0: transfert au format texte seul, plus formats CSV "
      "(Comma Separated Value) , RTF et HTML tableau lorsque le checkbox «\u00A0affichage par "
      "police code-barres\u00A0» est coché\u00A0;\n- logiciel de PAO\u00A0: transfert au format "
      "texte seul, quelque soit l'état du checkbox «\u00A0affichage par police "
      "code-barres\u00A0».\nLes transferts par glisser-déposer sont toujours réalisés au seul "
      "format texte.");
}

}  // namespace

// --- what the output windows and the sizing ask of the page --------------------------------

class liaison_sortie_creer_un : public sortie::page_resultat {
 public:
  // Keeps a reference to the page, not a copy. The page owns this object and withdraws it from the
  // port in its destructor, so the reference does not outlive its target while the port can still
  // reach it.
  explicit liaison_sortie_creer_un(csp_creer_un& p) : p_(p) {}
  QString tf_police() const override { return p_.tf_police->text(); }
  double corps_reel() const override { return p_.corps_reel(); }
  // Takes a fresh snapshot at each call from the symbology number, the sizing and the options, so
  // the caller holds plain values that do not follow later changes of the page.
  sortie::donnees_mm donnees() const override {
    sortie::donnees_mm d;
    d.codage = parametres::numero_codage.load();
    d.corps_reel = p_.corps_reel();
    d.facteur_taille = p_.dim.facteur_taille;
    d.indice_legende = p_.dim.indice_legende;
    // Without an options page the reserves count as not requested.
    d.reserves = options() && options()->reserves_coche();
    // The supplement is derived from the last stored result, not from the text in the input
    // control, so it agrees with the barcode shown even when the input has changed its form.
    d.supplement =
        sortie::chiffres_supplement(sortie::etat().chaine_resultat_unitaire.toStdU32String());
    return d;
  }
  bool police_courante_installee() const override { return p_.police_courante_installee(); }
  void definit_interface_active(bool actif) override {
    // The output window installs the current font: its own end re-enables the page.
    if (!actif) p_.installation_en_attente_ = true;
    p_.definit_interface_active(actif);
  }
  QString alimente_comment() const override { return p_.alimente_comment(); }
  void alimente_clipboard_w_sortie() override { p_.alimente_clipboard_w_sortie(); }
  QString texte_drag(const QString& type) const override { return p_.texte_drag(type); }
  // Opens the manual font page with the current font selected. The selection is made before the
  // page is shown; if the page found there is not of the expected type, it is still shown, without
  // a selection.
  void montre_police_courante_dans_gestion() override {
    ui::w_main* w = ui::acces::w_main_existante();
    if (!w) return;
    if (auto* manu =
            dynamic_cast<fonts::pages::csp_polices_manu*>(w->page(ui::numero_page::polices_manu)))
      manu->affiche_polices_avec_une_selectionnee(p_.tf_police->text());
    w->montrer(ui::numero_page::polices_manu, 1);
  }
  bool saisie_multiligne() const override { return p_.multiligne_en_usage(); }
  QString tf_entree_text() const override { return p_.tf_entree_text(); }
  void definit_tf_entree_text(const QString& t) override { p_.definit_tf_entree_text(t); }
  int tf_entree_selstart() const override { return p_.tf_entree_selstart(); }
  void definit_tf_entree_selstart(int d) override { p_.definit_tf_entree_selstart(d); }
  void transcrire(bool avertir) override { p_.transcrire(avertir); }
  void focus_saisie() override {
    // tf_entree points to whichever of the two input controls is in use, hence the test before the
    // focus is given.
    if (p_.tf_entree) p_.tf_entree->setFocus();
  }
  void maj_depuis_police() override { p_.police_recue(); }

 private:
  csp_creer_un& p_;
};

// Receives the calls that the sizing makes while it computes. They can arrive in the middle of a
// dim method, before the page's own applique_affichage that follows it, so each one first brings
// the controls it concerns up to date.
class rappels_creer_un : public dimensionnement::rappels {
 public:
  explicit rappels_creer_un(csp_creer_un& p) : p_(p) {}
  void maj_affichage_w_sortie() override {
    // The page goes first because the output windows read the font name back from tf_police
    // through liaison_sortie_creer_un; in the other order they would draw with the previous name.
    p_.applique_affichage();
    sortie::maj_affichage_w_sortie();
  }
  void choisit_logiciel_pao() override {
    // Row 2 is logiciel_pao. The guard keeps popup_logiciel_Change from starting another sizing
    // inside the one that made this call; the context is then synchronised by hand so that dim
    // sees the new software.
    ui::garde_maj_interface garde;
    p_.popup_logiciel->setCurrentIndex(2);
    p_.synchronise_contexte();
  }
  // The sizing has composed the current font: its name is shown before the wait and the
  // "police" update, which read it from the field (the output windows' label, the automatic
  // font page, the install and the check of the font).
  void debut_attente_police() override {
    p_.montre_police_composee();
    p_.debut_attente_police();
  }
  void maj_depuis_police() override {
    p_.montre_police_composee();
    p_.police_recue();
  }

 private:
  csp_creer_un& p_;
};

// --- construction ----------------------------------------------------------------------------

// What the automatic font page reads of this page (fonts::pages::port_liaison_polices_auto).
class polices_auto_creer_un : public fonts::pages::liaison_polices_auto {
 public:
  explicit polices_auto_creer_un(csp_creer_un& p) : p_(p) {}
  QString police_courante() const override { return p_.tf_police->text(); }
  QString nom_codage() const override {
    // The displayed name belongs to the symbology page; until that page exists the name is empty.
    const pages::liaisons::page_codage* p0 = pages::liaisons::page_codage_existante();
    return p0 ? p0->nom_codage_affiche() : QString();
  }
  std::int64_t corps_nominal() const override { return p_.corps_nominal(); }
  QString ligne_legende() const override { return p_.popup_legende->currentText(); }
  bibliotheque::stade_de_lancement stade_lancement() const override {
    return ui::stade_lancement();
  }
  void montre_w_sortie(std::int64_t mode) override { sortie::montre_w_sortie(int(mode)); }
  void cache_w_sortie() override { sortie::cache_w_sortie(); }
  QString explique_police_courante() const override { return p_.explication_police_courante(); }

 private:
  csp_creer_un& p_;
};

// The adapters are made first but merely store the page's reference. The controls are then
// created, then connected, and the page is published on the two ports last, because the adapters
// dereference controls such as tf_police as soon as someone calls them.
csp_creer_un::csp_creer_un(QWidget* parent)
    : classe_page(parent),
      liaison_(std::make_unique<liaison_sortie_creer_un>(*this)),
      polices_auto_(std::make_unique<polices_auto_creer_un>(*this)),
      rappels_(std::make_unique<rappels_creer_un>(*this)) {
  setObjectName(QStringLiteral("csp_creer_un"));
  setFixedSize(640, 400);
  setFocusPolicy(Qt::NoFocus);
  // dim calls back through this raw pointer, which rappels_ owns; it has to be set before a
  // control can start a sizing.
  dim.hote = rappels_.get();
  cree_controles();
  relie_controles();
  sortie::port_page_resultat().definit(liaison_.get());
  fonts::pages::port_liaison_polices_auto().definit(polices_auto_.get());
}

// Withdraws both adapters from their ports before the members are destroyed, so that neither the
// output windows nor the font page can call into a page that is going away.
csp_creer_un::~csp_creer_un() {
  sortie::port_page_resultat().retire(liaison_.get());
  fonts::pages::port_liaison_polices_auto().retire(polices_auto_.get());
  // Looks up an existing details window and drops the callback that ouverture left in it, as that
  // window can outlive this page.
  if (sortie::cl_w_details* d = sortie::acces::w_details_existante())
    d->fermeture_demandee = nullptr;
}

// Creates the controls at their design coordinates, then corrects some of them in a second pass
// that reads the positions of the first. The corrections depend on that order; moving a control in
// the first pass also shifts those placed relative to it.
void csp_creer_un::cree_controles() {
  const Qt::Alignment droite = Qt::AlignRight;
  gb_police_corps = place(new QGroupBox(QStringLiteral("Police et corps")), this, "gb_police_corps",
                          12, 220, 530, 112);
  popup_legende = place(new QComboBox, this, "popup_legende", 92, 246, 396, 20);
  bt_hauteur = place(new ui::fleches_haut_bas, this, "bt_hauteur", 92, 273, 14, 22);
  tf_police = champ_lecture(this, "tf_police", 160, 273, 116);
  tf_facteur = champ_lecture(this, "tf_facteur", 422, 273, 52);
  bt_grandeur = place(new ui::fleches_haut_bas, this, "bt_grandeur", 93, 300, 14, 22);
  tf_corps = champ_lecture(this, "tf_corps", 160, 300, 77);
  tf_largeur_x = champ_lecture(this, "tf_largeur_x", 422, 300, 43);
  popup_unite_largeur_x = place(new QComboBox, this, "popup_unite_largeur_x", 467, 299, 64, 20);
  popup_unite_largeur_x->addItems({QStringLiteral("mm"), QStringLiteral("mil")});
  label_hauteur =
      etiquette(this, "label_hauteur", QStringLiteral("Hauteur"), 28, 273, 60, 20, droite);
  label_grandeur =
      etiquette(this, "label_grandeur", QStringLiteral("Grandeur"), 16, 300, 73, 20, droite);
  label_facteur = etiquette(this, "label_facteur", QStringLiteral("Facteur de taille"), 310, 273,
                            107, 20, droite);
  label_pourcent = etiquette(this, "label_pourcent", QStringLiteral("%"), 477, 273, 13, 20);
  label_largeur_x = etiquette(this, "label_largeur_x", QStringLiteral("Largeur «\u00A0X\u00A0»"),
                              311, 300, 107, 20, droite);
  label_police =
      etiquette(this, "label_police", QStringLiteral("Police"), 110, 273, 45, 20, droite);
  label_corps = etiquette(this, "label_corps", QStringLiteral("Corps"), 111, 300, 45, 20, droite);
  label_legende =
      etiquette(this, "label_legende", QStringLiteral("Légende"), 19, 245, 68, 20, droite);
  label_sc = etiquette(this, "label_sc", QString(), 494, 273, 37, 20);
  label_entree =
      etiquette(this, "label_entree", QStringLiteral("Information à coder"), 13, 117, 132, 16);
  popup_logiciel = place(new QComboBox, this, "popup_logiciel", 173, 192, 157, 20);
  popup_resolution =
      place(new dimensionnement::popup_resolution, this, "popup_resolution", 509, 192, 87, 20);
  cb_details =
      place(new QCheckBox(QStringLiteral("Détails")), this, "cb_details", 550, 254, 71, 20);
  lien_couleur =
      place(new ui::label_lien(QStringLiteral("Couleurs")), this, "lien_couleur", 553, 286, 59, 20);
  bt_coder = place(new QPushButton(QStringLiteral("Coder")), this, "bt_coder", 544, 360, 86, 20);
  bt_coder->setDefault(true);
  bt_enregistrer_restaurer = place(new QPushButton(ui::texte_enregistrer_restaurer), this,
                                   "bt_enregistrer_restaurer", 109, 360, 199, 22);
  bt_aide = place(new QPushButton(QStringLiteral("Aide")), this, "bt_aide", 20, 360, 77, 22);
  label_titre = etiquette(this, "label_titre", ui::titre_creer_un, 12, 0, 621, 34);
  label_titre->setFont(arial(24, true));
  colore(label_titre, couleur_emphase);
  label_objectif = etiquette(this, "label_objectif", QString(), 12, 38, 452, 69);
  label_objectif->setWordWrap(true);
  label_objectif->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  colore(label_objectif, couleur_emphase);
  label_prescriptions = etiquette(this, "label_prescriptions", QString(), 20, 335, 614, 16);
  label_prescriptions->setFont(arial(12, true, true));
  label_prescriptions->setWordWrap(true);
  colore(label_prescriptions, couleur_emphase);
  label_logiciel = etiquette(this, "label_logiciel", QStringLiteral("Logiciel d'impression"), 12,
                             192, 144, 20, droite);
  label_resolution = etiquette(this, "label_resolution", QStringLiteral("Résolution d'impression"),
                               333, 192, 171, 20, droite);
  label_ppp = etiquette(this, "label_ppp", QStringLiteral("ppp"), 601, 192, 30, 20);
  tf_entree_mono = place(new ui::textfield_saisie, this, "tf_entree_mono", 12, 138, 614, 22);
  tf_entree_mono->setFont(arial(13, false));
  // Both input controls start hidden; maj_interface_f_codage_options shows the one the symbology
  // needs and records it in tf_entree.
  tf_entree_mono->hide();
  lien_objectif_options = place(new ui::label_lien(QStringLiteral("Choisir les options")), this,
                                "lien_objectif_options", 490, 65, 135, 20);
  lien_objectif_options->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lien_objectif_codage = place(new ui::label_lien(QStringLiteral("Choisir le codage")), this,
                               "lien_objectif_codage", 499, 40, 126, 20);
  lien_objectif_codage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lien_caracteres_acceptables = place(new ui::label_post_it(ui::texte_lien_caracteres_acceptables),
                                      this, "lien_caracteres_acceptables", 470, 90, 155, 20);
  lien_caracteres_acceptables->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The y value given here is not where the wheel appears: place_roue moves it beside the height
  // or size arrows before it is shown.
  pw_police_w_main = place(new sortie::roue_attente, this, "pw_police_w_main", 93, 424, 16, 16);
  pw_police_w_main->hide();
  lien_apropos_police = place(new ui::label_post_it(QStringLiteral("À propos de cette police")),
                              this, "lien_apropos_police", 285, 424, 170, 20);
  lien_apropos_logiciel = place(new ui::label_post_it(QStringLiteral("?")), this,
                                "lien_apropos_logiciel", 158, 192, 12, 20);
  lien_apropos_logiciel->setAlignment(Qt::AlignCenter);
  ta_entree_multi = place(new ui::textarea_saisie, this, "ta_entree_multi", 264, 131, 614, 44);
  ta_entree_multi->setFont(arial(13, false));
  ta_entree_multi->setAcceptRichText(false);
  ta_entree_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ta_entree_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ta_entree_multi->hide();
  popup_ean128 = place(new QComboBox, this, "popup_ean128", 230, 165, 400, 20);
  popup_ean128->hide();
  label_ean128 = etiquette(this, "label_ean128", QStringLiteral("Taille des codes-barres Ean128"),
                           9, 166, 216, 20, droite);
  label_ean128->hide();
  label_largeur_x_hors_standard = etiquette(
      this, "label_largeur_x_hors_standard",
      QStringLiteral("Largeur «\u00A0X\u00A0»\nhors standard"), 296, 456, 122, 36, droite);
  colore(label_largeur_x_hors_standard, couleur_hors_standard);
  label_largeur_x_hors_standard->hide();

  // The opening adjustments.
  bt_hauteur->move(bt_hauteur->x(), bt_hauteur->y() + 2);
  bt_grandeur->move(bt_grandeur->x(), bt_grandeur->y() + 2);
  // Remembers the caption's height above the single-line field, so that the caption can be moved
  // for the multi-line area and brought back exactly.
  memo_label_entree_hauteur = label_entree->y();
  {
    ui::garde_maj_interface garde;
    popup_logiciel->addItems({logiciel_texte, logiciel_tableur, logiciel_pao});
    popup_logiciel->setCurrentIndex(0);
    // The tag travels as the item's data; tag_ean128 reads it from there, so the visible text can
    // change without affecting the choice of font.
    for (const ligne_tag& l : lignes_ean128()) popup_ean128->addItem(l.texte, l.tag);
    popup_ean128->setCurrentIndex(0);
  }
  popup_ean128->move(popup_ean128->x() - 10, popup_ean128->y() - 1);
  label_ean128->move(label_ean128->x() - 10, label_ean128->y());
  lien_apropos_police->move(lien_apropos_police->x(), label_police->y());
  // Centres the two-line warning on the one-line caption it replaces, then lowers it by 3: with
  // heights 36 and 20 and the caption at 300, the result is 300 - 8 + 3 = 295.
  label_largeur_x_hors_standard->move(
      label_largeur_x_hors_standard->x(),
      int(label_largeur_x->y() -
          (label_largeur_x_hors_standard->height() - label_largeur_x->height()) / 2.0 + 3));
  // Makes the check box 22 high around the same centre: from y 254 and height 20 it goes to 254 -
  // 1 = 253.
  cb_details->setGeometry(cb_details->x(), int(cb_details->y() + (cb_details->height() - 22) / 2.0),
                          cb_details->width(), 22);
  // The area was created at x 264 and takes the single-line field's x here, so that both input
  // controls start at the same left edge.
  ta_entree_multi->move(tf_entree_mono->x(), ta_entree_multi->y());
  for (QPushButton* b : {bt_coder, bt_enregistrer_restaurer, bt_aide}) b->setAutoDefault(false);
  bt_coder->setDefault(true);

  // The keyboard order: the input, the software and resolution, the group box's contents, the
  // check box and the buttons, then the multi-line area and the GS1-128 use.
  const QList<QWidget*> ordre = {tf_entree_mono, popup_logiciel,  popup_resolution,
                                 popup_legende,  tf_police,       tf_facteur,
                                 tf_corps,       tf_largeur_x,    popup_unite_largeur_x,
                                 cb_details,     bt_coder,        bt_enregistrer_restaurer,
                                 bt_aide,        ta_entree_multi, popup_ean128};
  // setTabOrder links two controls at a time, so the list is walked in overlapping pairs; a
  // control added to the page needs a place in this list to be reached in order.
  for (qsizetype i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);
  // Without focus of their own, the arrows can be clicked repeatedly while the keyboard stays in
  // the input control.
  bt_hauteur->setFocusPolicy(Qt::NoFocus);
  bt_grandeur->setFocusPolicy(Qt::NoFocus);
  tf_entree_mono->installEventFilter(this);
  // A text edit receives its mouse events on its viewport, so a filter on the area itself would
  // not see the clicks that eventFilter waits for.
  ta_entree_multi->viewport()->installEventFilter(this);
}

// Connects signals to handlers, after the controls have been filled, so that the filling itself
// starts no sizing. The size and height arrows follow the same three steps: context in,
// computation, display out.
void csp_creer_un::relie_controles() {
  connect(popup_legende, &QComboBox::currentIndexChanged, this, [this] { popup_legende_Change(); });
  connect(bt_hauteur, &ui::fleches_haut_bas::Up, this, [this] {
    synchronise_contexte();
    dim.change_hauteur(dimensionnement::sens_hauteur::plus);
    applique_affichage();
  });
  connect(bt_hauteur, &ui::fleches_haut_bas::Down, this, [this] {
    synchronise_contexte();
    dim.change_hauteur(dimensionnement::sens_hauteur::moins);
    applique_affichage();
  });
  connect(bt_grandeur, &ui::fleches_haut_bas::Up, this, [this] {
    synchronise_contexte();
    dim.maj_dimensionnement(dimensionnement::motif_dimensionnement::plus);
    applique_affichage();
  });
  connect(bt_grandeur, &ui::fleches_haut_bas::Down, this, [this] {
    synchronise_contexte();
    dim.maj_dimensionnement(dimensionnement::motif_dimensionnement::moins);
    applique_affichage();
  });
  // textChanged also fires when the program sets the text, which is how this read-only field
  // changes; the automatic font page is thereby kept on the same font name.
  connect(tf_police, &QLineEdit::textChanged, this, [](const QString& texte) {
    if (auto* a = fonts::pages::page_polices_auto()) a->tf_police_courante->setText(texte);
  });
  connect(popup_unite_largeur_x, &QComboBox::currentIndexChanged, this,
          [this] { popup_unite_largeur_x_Change(); });
  connect(popup_logiciel, &QComboBox::currentIndexChanged, this,
          [this] { popup_logiciel_Change(); });
  connect(popup_resolution, &dimensionnement::popup_resolution::Change, this,
          [this] { popup_resolution_Change(); });
  // Opening the resolution menu takes the selection away from the result, as a click in an input
  // control does, so that Copy no longer targets the barcode.
  connect(popup_resolution, &dimensionnement::popup_resolution::MouseDown, this,
          [] { sortie::w_sortie_deselectionne_resultat(); });
  connect(cb_details, &QCheckBox::toggled, this, [this] { cb_details_Action(); });
  connect(lien_couleur, &ui::label_lien::Action, this, [] {
    ui::port_services_w_main().get().ouvre_page_web(
        QStringLiteral("utiliser/securisation.html#couleur"));
  });
  connect(bt_coder, &QPushButton::clicked, this, [this] { transcrire(true); });
  // Reacts to the press rather than the full click, so the menu opens while the button is still
  // down; the handler has to raise the button again itself.
  connect(bt_enregistrer_restaurer, &QPushButton::pressed, this,
          [this] { bt_enregistrer_restaurer_MouseDown(); });
  connect(bt_aide, &QPushButton::pressed, this, [this] { bt_aide_MouseDown(); });
  // A stored result belongs to the text it was made from, so an edit discards it at once and then
  // decides again whether coding is possible.
  const auto texte_change = [this] {
    maj_interface_raz_transcription();
    maj_interface_bouton_coder();
  };
  connect(tf_entree_mono, &ui::textfield_saisie::TextChange, this, texte_change);
  connect(ta_entree_multi, &ui::textarea_saisie::TextChange, this, texte_change);
  connect(tf_entree_mono, &ui::textfield_saisie::MouseDown, this,
          [] { sortie::w_sortie_deselectionne_resultat(); });
  // Enter in the single-line field acts as a click on the button and so obeys the same enabling; a
  // value that cannot be coded yet is ignored.
  connect(tf_entree_mono, &QLineEdit::returnPressed, this, [this] {
    if (bt_coder->isEnabled()) bt_coder->click();
  });
  connect(lien_objectif_options, &ui::label_lien::Action, this,
          [] { pages::liaisons::montre_page(ui::numero_page::objectif_options); });
  connect(lien_objectif_codage, &ui::label_lien::Action, this,
          [] { pages::liaisons::montre_page(ui::numero_page::objectif_codage); });
  // Gathers the text when the link is pressed, so that the note reflects the symbology and
  // contents chosen at that moment.
  connect(lien_caracteres_acceptables, &ui::label_lien::MouseDown, this, [] {
    QString contenu;
    if (const pages::liaisons::page_codage* p0 = pages::liaisons::page_codage_existante())
      contenu = p0->texte_contenu();
    const entier c = codage_courant();
    ui::w_post_it::instance()->montre(pages::liaisons::texte_expressions_symboliques(c, contenu),
                                      pages::liaisons::largeur_note_expressions(c));
  });
  connect(lien_apropos_police, &ui::label_lien::MouseDown, this,
          [this] { ui::w_post_it::instance()->montre(explication_police_courante(), 0); });
  connect(lien_apropos_logiciel, &ui::label_lien::MouseDown, this,
          [] { ui::w_post_it::instance()->montre(note_logiciel(), 0); });
  connect(popup_ean128, &QComboBox::currentIndexChanged, this, [this] { popup_ean128_Change(); });
}

bool csp_creer_un::eventFilter(QObject* objet, QEvent* event) {
  if (objet == tf_entree_mono && event->type() == QEvent::KeyPress) {
    // The Tab key types a tab into the value instead of moving the focus.
    auto* k = static_cast<QKeyEvent*>(event);
    // Tab with no modifier is the one combination taken over; Shift+Tab still moves the focus
    // backwards. Returning true stops the field from handling the key a second time.
    if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
      tf_entree_mono->insert(QStringLiteral("\t"));
      return true;
    }
  }
  if (objet == ta_entree_multi->viewport() && event->type() == QEvent::MouseButtonPress)
    sortie::w_sortie_deselectionne_resultat();
  // Reached also after a click in the multi-line area: the click deselects the result and must
  // still go on to place the caret.
  return classe_page::eventFilter(objet, event);
}

// --- the main window's Edit items ------------------------------------------------------------

namespace {

// The result is the control that Copy serves: selected in the active output window, or selected
// while the main window is active with no control of it focused, as a successful "Coder" leaves
// it (a click on the main window's menu bar may activate that window without focusing a
// control).
bool resultat_controle_actif() {
  // An active output window suffices; the tests below matter when the main window is the active
  // one.
  if (sortie::w_sortie_est_active()) return true;
  if (!sortie::etat().resultat_selectionne) return false;
  const ui::w_main* w = ui::acces::w_main_existante();
  const QWidget* focus = QApplication::focusWidget();
  // transcrire gives the focus to the main window itself, which is why w counts as having no
  // control focused. Once an input field has the focus, Copy belongs to that field again.
  return w != nullptr && w->isActiveWindow() && (focus == nullptr || focus == w);
}

}  // namespace

// Answers true when the page has settled the state of the menu item, with the result in actif;
// false leaves both the decision and actif to the caller.
bool csp_creer_un::etat_edition(const QString& nom, bool& actif) const {
  if (nom == QLatin1String("EditCopy")) {
    // Only ever enables: with the result not the active control, a field's selection keeps its
    // Copy.
    try {
      if (!resultat_controle_actif()) return false;
      actif = true;
      return true;
    } catch (...) {
      // An error while asking about the windows is logged and answered as not handled, so the menu
      // can still open.
      bibliotheque::debug(QStringLiteral("Exception dans csp_creer_un.EnableMenuItem"));
      return false;
    }
  }
  // The field's own paste takes the same enabling as the plain one (editable, clipboard text).
  return false;
}

bool csp_creer_un::commande_edition(const QString& nom) {
  if (nom == QLatin1String("EditCopy")) {
    // Uses the same test as etat_edition, so that the command acts on the result in the same
    // situations in which the item was enabled for it.
    if (!resultat_controle_actif()) return false;
    // What the output window's own Copy does: the export, then the result blinks.
    sortie::w_sortie_en_usage().copier();
    return true;
  }
  if (nom == QLatin1String("EditPaste")) {
    // Takes over the paste for the single-line field alone; with the focus elsewhere, the
    // multi-line area included, false leaves the command to the caller.
    if (QApplication::focusWidget() != tf_entree_mono) return false;
    tf_entree_mono->coller();
    return true;
  }
  return false;
}

// Asks the details window to report its closing, so that the check box follows. Unchecking it runs
// cb_details_Action, which hides the window. The QPointer turns the callback into a no-op once the
// page is gone.
void csp_creer_un::ouverture() {
  sortie::acces::w_details().fermeture_demandee = [p = QPointer<csp_creer_un>(this)] {
    if (p) p->cb_details->setChecked(false);
  };
}

// Gives null when there is no main window, or when the page at that place is of another type.
csp_creer_un* page_creer_un() {
  ui::w_main* w = ui::acces::w_main_existante();
  return w ? dynamic_cast<csp_creer_un*>(w->page(ui::numero_page::creer_un)) : nullptr;
}

// --- the input control -------------------------------------------------------------------------

bool csp_creer_un::multiligne_en_usage() const { return tf_entree != tf_entree_mono; }

// Gives the text in the form the line-end plan expects, with one unit per line end, so that
// offsets into this text can serve as selection positions in the multi-line area.
QString csp_creer_un::tf_entree_text() const {
  if (!multiligne_en_usage()) return tf_entree_mono->text();
  // One CR per line end, as many characters as the area itself counts.
  return fins_de_ligne_en_cr(ta_entree_multi->texte());
}

void csp_creer_un::definit_tf_entree_text(const QString& texte) {
  if (!multiligne_en_usage())
    tf_entree_mono->setText(texte);
  else
    ta_entree_multi->definit_texte(ui::fins_de_ligne_systeme(texte));
}

int csp_creer_un::tf_entree_selstart() const {
  return multiligne_en_usage() ? ta_entree_multi->debut_selection()
                               : tf_entree_mono->debut_selection();
}
// Sets a caret with an empty selection, so the length has to be set afterwards; in the reverse
// order this call would wipe it out.
void csp_creer_un::definit_tf_entree_selstart(int debut) {
  if (multiligne_en_usage())
    ta_entree_multi->definit_selection(debut, 0);
  else
    tf_entree_mono->definit_selection(debut, 0);
}
int csp_creer_un::tf_entree_sellength() const {
  return multiligne_en_usage() ? ta_entree_multi->longueur_selection()
                               : tf_entree_mono->longueur_selection();
}
// Keeps the current start and changes the length alone, which is why definit_tf_entree_selstart is
// called before it.
void csp_creer_un::definit_tf_entree_sellength(int longueur) {
  if (multiligne_en_usage())
    ta_entree_multi->definit_selection(ta_entree_multi->debut_selection(), longueur);
  else
    tf_entree_mono->definit_selection(tf_entree_mono->debut_selection(), longueur);
}

// Enables or disables the page's controls as one block, and shows the arrows or leaves their place
// to the waiting wheel. The caller must show or hide the wheel beforehand, because its state is
// read here.
void csp_creer_un::definit_interface_active(bool actif) {
  const entier c = codage_courant();
  QWidget* fleches = facteur_taille_creer_un(c) ? static_cast<QWidget*>(bt_grandeur) : bt_hauteur;
  // isHidden reports whether the wheel was explicitly hidden, even while the whole page is not on
  // screen; isVisible would then say no in either case.
  fleches->setVisible(pw_police_w_main->isHidden());
  for (QWidget* w : std::initializer_list<QWidget*>{
           bt_aide, bt_coder, bt_enregistrer_restaurer, bt_hauteur, bt_grandeur, cb_details,
           lien_caracteres_acceptables, lien_couleur, lien_objectif_codage, lien_objectif_options,
           popup_legende, popup_logiciel, popup_resolution, popup_unite_largeur_x})
    w->setEnabled(actif);
  if (tf_entree) tf_entree->setEnabled(actif);
  // Recorded before the events run, since an update handled among them may reach
  // maj_interface_f_codage_options, which consults it to enable the legend menu.
  interface_active_get = actif;
  // Pending paints and timers run; the user's clicks and keys wait for the page's next state.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// --- transcription ---------------------------------------------------------------------------

void csp_creer_un::transcrire(bool avertir) {
  // Codes the current input and publishes the outcome. avertir governs the confirmation for an
  // empty value and the notices about changed input; a transcription error is reported in both
  // cases. On failure the old result is cleared and the faulty character selected; on success the
  // result is stored, displayed and selected for Copy.
  const entier codage = codage_courant();
  // Kept as typed, before spaces or line ends are removed; the notice on the added zero counts its
  // characters further down.
  const QString tape = tf_entree_text();
  if (tape.isEmpty() && avertir &&
      !alerte().proposition_ok_annuler(texte_vierge, true, QStringLiteral("cb_vierge"), 0))
    return;

  transcription::classe_objet_transcripteur t;
  parametres::initie_selon_saisies_operateur(t);
  t.init_erreur_si_vierge = false;

  // For ITF 14 the blanks leave the value here, before the transcriber sees it, which is why an
  // error position must later be converted back.
  const plan_fins_ligne plan =
      plan_selon_fins_ligne(codage, tag_fins_ligne_courant(), valeur_a_transcrire(codage, tape));
  // Written before the new result is stored, so that a reset caused by this text change can clear
  // nothing but the previous result.
  if (plan.nouvelle_saisie) definit_tf_entree_text(*plan.nouvelle_saisie);
  bool ok = false;
  bool en_crlf = false;
  for (qsizetype i = 0; i < plan.transcriptions.size(); ++i) {
    // Remembers how the pass that ended the loop counted line ends. With A, a line end and B, the
    // B is position 3 in a plain pass and position 4 when the line end counts as CR LF; in both
    // cases it lies at offset 2 of the control.
    en_crlf = i > 0 && plan.second_en_crlf;
    ok = t.transcrit(plan.transcriptions[i].toStdU32String());
    if (!ok) break;
  }
  // Comes before the success test, because the line ends are already gone from the input control
  // even if the transcription then failed.
  if (plan.avis_suppression && avertir)
    alerte().message(texte_eol_supprimees, QStringLiteral("suppression_eol"), 0);

  if (!ok) {
    // Clears the result before the message opens, so no barcode of an earlier value stays beside
    // the error.
    maj_interface_raz_transcription();
    // The transcriber uses the same string for both outcomes: an error text after a failure, the
    // coded characters after a success.
    alerte().message(QString::fromStdU32String(t.retour_chaine_resultat), QString(), 0);
    if (tf_entree) tf_entree->setFocus();
    // Read again instead of using tape, since the control may have received a text without its
    // line ends in the meantime.
    const QString saisie = tf_entree_text();
    entier position = t.retour_emplacement_erreur;
    if (saisie_itf_14_creer_un(codage)) position = position_avec_blancs(saisie, position);
    if (const auto s = selection_erreur(saisie, position, en_crlf)) {
      // The start goes first: setting it empties the selection, and the length is then applied
      // from that start.
      definit_tf_entree_selstart(s->debut);
      definit_tf_entree_sellength(s->longueur);
    }
    return;
  }

  // Stored before the output windows are refreshed, as they draw from this shared state.
  sortie::etat().chaine_resultat_unitaire = QString::fromStdU32String(t.retour_chaine_resultat);
  sortie::cl_w_details& d = sortie::acces::w_details();
  d.tf_checksum->setText(QString::fromStdU32String(t.retour_chaine_checksum));
  d.tf_reel->setText(QString::fromStdU32String(t.retour_chaine_reelle));
  d.tf_legende->setText(QString::fromStdU32String(t.retour_chaine_legende));
  // Undoes the disabling done by maj_interface_raz_transcription when the text was last edited.
  for (QLineEdit* f : {d.tf_checksum, d.tf_reel, d.tf_legende}) f->setEnabled(true);
  sortie::maj_affichage_w_sortie();
  // Takes the focus away from the input field; resultat_controle_actif accepts the main window
  // itself as focus, so Copy then serves the barcode.
  if (ui::w_main* w = ui::acces::w_main_existante()) w->setFocus();
  sortie::w_sortie_selectionne_resultat();

  if (zero_si_impair_creer_un(codage) && avertir) {
    const qsizetype n = tape.toUcs4().size();
    const bool controle = options() && options()->controle_coche();
    QString avis;
    // The check digit adds one to the count, so the two cases are opposite: "123" without it and
    // "1234" with it both end up odd and receive a zero.
    if (n % 2 == 1 && !controle)
      avis = texte_e25_a;
    else if (n % 2 == 0 && controle)
      avis = texte_e25_b;
    if (!avis.isEmpty()) {
      // With the details window already open, the added zero can be read there and a plain message
      // is enough; otherwise the message offers to open it.
      if (d.isVisible()) {
        alerte().message(avis, QStringLiteral("0E25"), 0);
      } else if (alerte().proposition_multi_boutons(
                     avis, QStringLiteral("OK"), QStringLiteral("Voir détails"), QString(),
                     QStringLiteral("0E25")) == QStringLiteral("Voir détails")) {
        d.montrer();
        // Brings the check box into line with the window just opened, so that montrer shows it
        // again when the page returns.
        cb_details->setChecked(true);
      }
    }
    // Repeated because a message may have come between the first selection and this point.
    sortie::w_sortie_selectionne_resultat();
  }
  const int mode = sortie::etat().mode_w_sortie;
  // Mode 0 is replaced by 2, the mode montrer uses as well; another mode is kept, so coding does
  // not change the user's choice of output window.
  sortie::montre_w_sortie(mode == 0 ? 2 : mode);
}

// Puts the page back to the state without a result: shared string, both output canvases and the
// three detail fields. The string is cleared before the refresh, since the windows redraw from it.
void csp_creer_un::maj_interface_raz_transcription() {
  sortie::etat().chaine_resultat_unitaire.clear();
  sortie::maj_affichage_w_sortie();
  sortie::w_sortie_locale().canvas_cb->setEnabled(false);
  sortie::w_sortie_globale().canvas_cb->setEnabled(false);
  sortie::cl_w_details& d = sortie::acces::w_details();
  for (QLineEdit* f : {d.tf_checksum, d.tf_reel, d.tf_legende}) f->clear();
  for (QLineEdit* f : {d.tf_checksum, d.tf_reel, d.tf_legende}) f->setEnabled(false);
}

void csp_creer_un::maj_interface_bouton_coder() {
  const auto* o = options();
  // Without an options page, the PZN tag 7 and ISBN row 0 stand in for the choices made there.
  const QString pzn = o ? QString::fromStdU32String(o->tag_pzn()) : QStringLiteral("7");
  const int isbn = o ? o->indice_isbn() : 0;
  // The text of the single-line field is passed in multi-line use too, as that is the text
  // bouton_coder_actif is written for.
  bt_coder->setEnabled(bouton_coder_actif(codage_courant(), tf_entree_mono->text(), pzn, isbn));
}

// Reads the item's data rather than its caption; with no row selected the result is an empty
// string.
QString csp_creer_un::tag_ean128() const { return popup_ean128->currentData().toString(); }

// --- symbology-dependent controls ------------------------------------------------------------

void csp_creer_un::maj_interface_f_codage_options(std::optional<parametres::motif_maj> origine) {
  // Adapts the controls to the symbology and the options. origine tells whether the typed text
  // must follow a change of input control, and whether the sizing must adjust the legend. It
  // refills menus whose signals are connected, so it relies on the caller holding a
  // garde_maj_interface, as maj_depuis does.
  const entier codage = codage_courant();
  const auto* o = options();
  label_objectif->setText(o ? o->mention_objectif_saisie() : QString());
  sortie::acces::w_details().maj_interface_f_options();

  // The text moves across when the user changes the symbology or an option. After a settings or
  // state import both controls hold their own restored texts, and a copy would overwrite one with
  // the other; maj_depuis therefore passes no origin in those cases.
  const bool copie =
      origine == parametres::motif_maj::codage || origine == parametres::motif_maj::options;
  const visibilite_creer_un v = visibilite_selon_codage(
      codage, egal(tag_ean128(), QStringLiteral("C128")), tag_fins_ligne_courant());
  // Both branches act only when the control in use really changes, so a repeated update leaves the
  // typed text and the caret alone. Within a branch the text is copied before the source is
  // emptied.
  if (v.multiligne && tf_entree != ta_entree_multi) {
    ta_entree_multi->show();
    if (copie) ta_entree_multi->definit_texte(tf_entree_mono->text());
    tf_entree_mono->clear();
    tf_entree_mono->hide();
    tf_entree = ta_entree_multi;
    // Keeps the caption at the same distance above the area as above the field: 131 - (138 - 117)
    // = 110.
    label_entree->move(label_entree->x(), int(ta_entree_multi->y() -
                                              (tf_entree_mono->y() - memo_label_entree_hauteur)));
  } else if (!v.multiligne && tf_entree != tf_entree_mono) {
    tf_entree_mono->show();
    // Line ends are removed on the way back, since the single-line field has no place for them.
    if (copie) tf_entree_mono->setText(ui::sans_fins_de_ligne(ta_entree_multi->texte()));
    ta_entree_multi->definit_texte(QString());
    ta_entree_multi->hide();
    tf_entree = tf_entree_mono;
    label_entree->move(label_entree->x(), int(memo_label_entree_hauteur));
  }
  label_ean128->setVisible(v.ean128);
  popup_ean128->setVisible(v.ean128);
  for (QWidget* w : std::initializer_list<QWidget*>{popup_resolution, label_resolution, label_ppp})
    w->setVisible(v.resolution);
  for (QWidget* w :
       std::initializer_list<QWidget*>{popup_logiciel, label_logiciel, lien_apropos_logiciel})
    w->setVisible(v.logiciel);
  // While a font is awaited the wheel occupies the arrows' place, so the arrows stay hidden until
  // police_recue.
  bt_hauteur->setVisible(v.hauteur && pw_police_w_main->isHidden());
  label_hauteur->setVisible(v.hauteur);
  for (QWidget* w : std::initializer_list<QWidget*>{tf_facteur, label_facteur, label_pourcent})
    w->setVisible(v.facteur);
  label_sc->setVisible(v.sc);
  const lien_police l = lien_police_selon(v.facteur);
  lien_apropos_police->setText(l.texte);
  lien_apropos_police->resize(l.largeur, lien_apropos_police->height());

  // Worked out from the remembered row before the menu is emptied. Without the caller's guard,
  // emptying it would run popup_legende_Change and store -1 as the remembered row.
  const menu_legende m = legende_selon_codage(codage, dim.indice_legende);
  popup_legende->setCurrentIndex(-1);
  popup_legende->clear();
  popup_legende->addItems(m.lignes);
  popup_legende->setCurrentIndex(m.choisie);
  // A row list that allows a choice is still disabled while the page waits for a font;
  // definit_interface_active governs that state.
  popup_legende->setEnabled(m.active && interface_active_get);

  // After a change to a symbology without a size factor, the sizing itself settles the legend and
  // height. In the remaining cases it is enough to remember the row now shown, which differs from
  // the old one if that row no longer exists.
  if (origine == parametres::motif_maj::codage && !facteur_taille_creer_un(codage)) {
    synchronise_contexte();
    dim.maj_legende_f_codage();
    applique_affichage();
  } else {
    dim.indice_legende = popup_legende->currentIndex();
  }
  maj_interface_bouton_coder();
}

// --- page protocol ---------------------------------------------------------------------------

void csp_creer_un::maj_profil() {
  // Loads the font prefix and the legend letters of the symbology into dim. The context comes
  // first, because prend_codage works on what it holds.
  synchronise_contexte();
  const std::optional<profil_codage> p = profil_selon_codage(codage_courant(), tag_ean128());
  // A number outside the known symbologies leaves the previous profile in place rather than an
  // empty one.
  if (!p) return;
  dim.prend_codage();
  dim.entete_nom_polices = p->entete;
  dim.legendes_possibles = p->lettres;
}

// Translates the reason for an outside change into the updates it requires. The profile is renewed
// before the controls and the sizing, since the composed font name needs its prefix and letters;
// the controls come before the sizing, since synchronise_contexte reads them. The guard covers the
// whole method.
void csp_creer_un::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  ui::garde_maj_interface garde;
  const auto est = [origine](motif_maj m) { return origine == m; };
  if (est(motif_maj::init) || est(motif_maj::pref) || est(motif_maj::etat) ||
      est(motif_maj::codage) || est(motif_maj::popup_ean128))
    maj_profil();
  const auto dimensionne = [this](dimensionnement::motif_dimensionnement motif) {
    synchronise_contexte();
    dim.maj_dimensionnement(motif);
    applique_affichage();
  };
  if (est(motif_maj::police)) {
    // An activation of the application during a font install brings the broadcast too early:
    // the install's own end re-enables the page.
    if (installation_en_attente_) return;
    police_recue();
  } else if (est(motif_maj::init)) {
    maj_interface_f_codage_options(std::nullopt);
    maj_interface_bouton_coder();
    // The optional is dereferenced without a test, so a reason handled here or in the next branch
    // must have a counterpart in motif_de.
    dimensionne(*dimensionnement::motif_de(origine));
  } else if (est(motif_maj::pref) || est(motif_maj::etat) || est(motif_maj::codage)) {
    // A result coded under the former symbology or settings no longer fits and is dropped before
    // the controls change.
    maj_interface_raz_transcription();
    maj_interface_f_codage_options(est(motif_maj::codage) ? std::optional(origine) : std::nullopt);
    maj_interface_bouton_coder();
    dimensionne(*dimensionnement::motif_de(origine));
  } else if (est(motif_maj::popup_ean128)) {
    maj_interface_f_codage_options(std::nullopt);
    // A change of GS1-128 use has no sizing reason of its own and is sized like a change of
    // preferences.
    dimensionne(dimensionnement::motif_dimensionnement::pref);
  } else if (est(motif_maj::options)) {
    maj_interface_raz_transcription();
    // Options change the input control and the menus but not the size, so no sizing follows here.
    maj_interface_f_codage_options(origine);
  } else if (est(motif_maj::formation)) {
    synchronise_contexte();
    dim.affiche_prescription();
    applique_affichage();
  }
}

// Ends the wait for a font. The wheel is hidden before the interface is enabled, because
// definit_interface_active reads the wheel's state to decide whether the arrows return; the output
// windows are told last, once the page is usable.
void csp_creer_un::police_recue() {
  installation_en_attente_ = false;
  dim.police_recue();
  pw_police_w_main->hide();
  definit_interface_active(true);
  sortie::w_sortie_maj_depuis(parametres::motif_maj::police);
}

void csp_creer_un::debut_attente_police() {
  // Set first, because definit_interface_active processes events at the end: a font broadcast
  // delivered there reaches maj_depuis, which must already see that the wait is on.
  installation_en_attente_ = true;
  place_roue();
  pw_police_w_main->show();
  definit_interface_active(false);
}

void csp_creer_un::place_roue() {
  const entier c = codage_courant();
  const QWidget* ligne =
      facteur_taille_creer_un(c) ? static_cast<QWidget*>(bt_grandeur) : bt_hauteur;
  // Centres the wheel on the arrows in use: for the height arrows at y 275 with height 22, a wheel
  // of 16 goes to 275 + 3 = 278.
  pw_police_w_main->move(93, ligne->y() + (ligne->height() - pw_police_w_main->height()) / 2);
}

void csp_creer_un::montrer() {
  // During start-up the call is ignored, so no window opens before the interface is complete.
  if (ui::stade_lancement() != bibliotheque::stade_de_lancement::interface_complete) return;
  ui::garde_maj_interface garde;
  if (cb_details->isChecked()) sortie::acces::w_details().montrer();
  sortie::montre_w_sortie(2);
  if (ui::w_main* w = ui::acces::w_main_existante()) {
    w->show();
    ui::acces::etat_application().w_affichee = w;
    w->minimisee = false;
  }
  // Whichever way the page came (at start, by its menu item or its tab), what is typed next goes
  // into the value to code.
  if (tf_entree) tf_entree->setFocus();
}

// Hides the details window without touching the check box, which montrer consults to bring the
// window back. The output window goes too only in the mode "tout".
void csp_creer_un::cacher(const QString& mode) {
  if (sortie::cl_w_details* d = sortie::acces::w_details_existante(); d && d->isVisible())
    d->cacher();
  if (mode == QLatin1String("tout")) sortie::cache_w_sortie();
}

// Exchanges the page's values with a settings or state file; one list of calls serves both
// directions, so reading and writing use the same keys. Nothing is resized here: the display
// follows when maj_depuis runs with init, pref or etat.
void csp_creer_un::import_export_parametres(const QString& contexte,
                                            parametres::sens_echange sens) {
  ui::garde_maj_interface garde;
  try {
    ui::adaptateur_champ mono(*tf_entree_mono);
    parametres::ie_champ_texte(mono, sens, section, QString());
    ui::adaptateur_zone multi(*ta_entree_multi);
    parametres::ie_zone_texte(multi, sens, section, QString());
    ui::adaptateur_menu ean128(*popup_ean128);
    parametres::ie_menu_deroulant(ean128, sens, section);
    // The row is exchanged through dim rather than the menu, whose contents depend on the
    // symbology and are rebuilt from this number later.
    parametres::ie_entier(dim.indice_legende, sens, section, QStringLiteral("legende"));
    ui::adaptateur_menu logiciel(*popup_logiciel);
    parametres::ie_menu_deroulant(logiciel, sens, section);
    parametres::ie_menu_deroulant_complet(popup_resolution->modele, sens, section, contexte);
    parametres::ie_entier(dim.corps_nominal_ean_upc, sens, section,
                          QStringLiteral("corps_nominal_ean_upc"));
    parametres::ie_reel(dim.corps_reel_ean_upc, sens, section,
                        QStringLiteral("corps_reel_ean_upc"));
    parametres::ie_entier(dim.corps_nominal_1D, sens, section, QStringLiteral("corps_nominal_1D"));
    parametres::ie_reel(dim.corps_reel_1D, sens, section, QStringLiteral("corps_reel_1D"));
    parametres::ie_entier(dim.corps_nominal_GS1_128, sens, section,
                          QStringLiteral("corps_nominal_GS1_128"));
    parametres::ie_entier(dim.corps_reel_GS1_128, sens, section,
                          QStringLiteral("corps_reel_GS1_128"));
    parametres::ie_entier(dim.corps_nominal_ITF, sens, section,
                          QStringLiteral("corps_nominal_ITF"));
    // The unit of the width takes part in the exchange in the context "init" alone; in other
    // contexts the current unit stays.
    if (contexte == QLatin1String("init")) {
      ui::adaptateur_menu unite(*popup_unite_largeur_x);
      parametres::ie_menu_deroulant(unite, sens, section);
    }
    if (sens == parametres::sens_echange::importe) {
      // The values are given by position, so their order must match the members of tailles_page.
      tailles_page t{dim.corps_nominal_ean_upc, dim.corps_reel_ean_upc,    dim.corps_nominal_1D,
                     dim.corps_reel_1D,         dim.corps_nominal_GS1_128, dim.corps_reel_GS1_128,
                     dim.corps_nominal_ITF,     dim.indice_legende};
      // Runs after all the reads, since it needs the imported GS1-128 use as well as the sizes.
      // For instance, a legend row of 7 becomes 1, and a real size of 0 with a nominal size of 36
      // becomes 36.
      repare_tailles_importees(t, codage_courant(), egal(tag_ean128(), QStringLiteral("C128")));
      dim.corps_nominal_ean_upc = t.corps_nominal_ean_upc;
      dim.corps_reel_ean_upc = t.corps_reel_ean_upc;
      dim.corps_nominal_1D = t.corps_nominal_1D;
      dim.corps_reel_1D = t.corps_reel_1D;
      dim.corps_nominal_GS1_128 = t.corps_nominal_GS1_128;
      dim.corps_reel_GS1_128 = t.corps_reel_GS1_128;
      dim.corps_nominal_ITF = t.corps_nominal_ITF;
      dim.indice_legende = t.indice_legende;
    }
    sortie::w_sortie_import_export_parametres(contexte, sens);
  } catch (...) {
    // An error ends the exchange at that point: values already read stay as they are, and if it
    // came before the repair they have not been brought into range.
    bibliotheque::debug(QStringLiteral("Exception en csp_creer_un.import_export_parametres"));
  }
}

// --- the sizing and its controls -------------------------------------------------------------

void csp_creer_un::synchronise_contexte() {
  // Copies into dim.ctx what the sizing needs from the controls, the symbology and the output
  // window. dim does not look at the controls itself, so a call to it after a change must be
  // preceded by this one or it computes with old choices.
  dimensionnement::contexte& c = dim.ctx;
  c.codage = parametres::numero_codage.load();
  c.c128 = egal(tag_ean128(), QStringLiteral("C128"));
  c.resolution = popup_resolution->modele.valeur;
  c.logiciel = popup_logiciel->currentText();
  c.unite = popup_unite_largeur_x->currentIndex();
  // An empty menu reports -1, which is turned into row 0 so that the context holds a usable row.
  c.legende_choisie = std::max(0, popup_legende->currentIndex());
  c.cb_police_cb = sortie::w_sortie_en_usage().cc_sortie->cb_police_cb->isChecked();
  c.lancement_termine =
      ui::stade_lancement() == bibliotheque::stade_de_lancement::interface_complete;
}

void csp_creer_un::montre_police_composee() {
  // The comparison avoids a needless setText, which would drop the selection and move the caret
  // even for an identical text.
  if (tf_police->text() != dim.aff.police) tf_police->setText(dim.aff.police);
}

// Writes the last computed display to the controls and computes nothing itself, so it can be
// repeated freely. The two width captions share one place and exactly one of them is made visible.
void csp_creer_un::applique_affichage() {
  const dimensionnement::affichage& a = dim.aff;
  tf_corps->setText(a.corps);
  tf_largeur_x->setText(a.largeur_x);
  tf_facteur->setText(a.facteur);
  label_sc->setText(a.classe_taille);
  label_largeur_x->setVisible(!a.hors_standard);
  label_largeur_x_hors_standard->setVisible(a.hors_standard);
  montre_police_composee();
  label_prescriptions->setText(a.prescription);
}

void csp_creer_un::popup_legende_Change() {
  if (ui::maj_interface_en_cours()) return;
  // Read before it is overwritten: the kind of change depends on both the former and the new row.
  const entier avant = dim.indice_legende;
  const int ligne = popup_legende->currentIndex();
  dim.indice_legende = ligne;
  synchronise_contexte();
  // Row 0 is the one without a legend. Going from 2 to 0 or from 0 to 3 changes the height as
  // well, whereas going from 1 to 2 changes just the legend letter, and with it the font to load.
  if (ligne == 0) {
    dim.change_hauteur(dimensionnement::sens_hauteur::vers_sans_legende);
  } else if (avant == 0) {
    dim.change_hauteur(dimensionnement::sens_hauteur::vers_legende);
  } else {
    dim.affiche_charge_police_courante();
    applique_affichage();
    sortie::maj_affichage_w_sortie();
  }
  applique_affichage();
}

void csp_creer_un::popup_ean128_Change() {
  if (ui::maj_interface_en_cours()) return;
  // The use decides the font prefix, the visible controls and the sizes, so the full update is run
  // rather than a resize alone.
  maj_depuis(parametres::motif_maj::popup_ean128);
  if (ui::w_main* w = ui::acces::w_main_existante()) w->maj_formation(QStringLiteral("="));
}

void csp_creer_un::popup_logiciel_Change() {
  if (!ui::maj_interface_en_cours()) {
    synchronise_contexte();
    // Desktop publishing accepts fractional sizes, so the present size is kept and only its
    // display renewed. The other two kinds need a whole size, which the sizing looks for in the
    // next branch.
    if (popup_logiciel->currentText() == logiciel_pao) {
      dim.affiche_corps();
      applique_affichage();
    } else if (dim.maj_dimensionnement(dimensionnement::motif_dimensionnement::entier)) {
      applique_affichage();
      synchronise_contexte();
      dim.alerte_resolution_prefere_PAO();
    } else {
      applique_affichage();
      ui::garde_maj_interface garde;
      // No whole size was accepted, so the menu returns to the remembered row. The guard makes the
      // nested call of this handler skip the sizing.
      popup_logiciel->setCurrentIndex(memo_logiciel);
      synchronise_contexte();
    }
  }
  sortie::maj_affichage_w_sortie();
  // Runs for guarded changes too, so the remembered row also follows a choice made by an import or
  // by choisit_logiciel_pao.
  memo_logiciel = popup_logiciel->currentIndex();
}

void csp_creer_un::popup_resolution_Change() {
  if (ui::maj_interface_en_cours()) return;
  synchronise_contexte();
  const bool ok = dim.maj_dimensionnement(dimensionnement::motif_dimensionnement::resolution);
  applique_affichage();
  // When no size fits the new resolution, the menu takes back its former value under a guard, so
  // that the return does not start another sizing.
  if (!ok) {
    ui::garde_maj_interface garde;
    popup_resolution->modele.annule_changement();
  } else if (popup_logiciel->currentText() != logiciel_pao) {
    synchronise_contexte();
    dim.alerte_resolution_prefere_PAO();
  }
  sortie::maj_affichage_w_sortie();
  // Moves the focus off the menu to the main window itself, the state in which a selected result
  // can be copied.
  if (ui::w_main* w = ui::acces::w_main_existante()) w->setFocus();
}

void csp_creer_un::popup_unite_largeur_x_Change() {
  if (ui::maj_interface_en_cours()) return;
  synchronise_contexte();
  // The unit changes how the width is written, not the size, so a new display without a sizing is
  // enough.
  dim.affiche_largeur_x_et_facteur();
  applique_affichage();
}

// The user's click, the button "Voir détails" and the closing of the details window all pass
// through this handler by way of the check box.
void csp_creer_un::cb_details_Action() {
  if (cb_details->isChecked())
    sortie::acces::w_details().montrer();
  else
    sortie::acces::w_details().cacher();
}

void csp_creer_un::bt_aide_MouseDown() {
  ui::w_main* w = ui::acces::w_main_existante();
  QMenu m(this);
  QAction* formation = m.addAction(ui::texte_mode_formation);
  formation->setCheckable(true);
  formation->setChecked(ui::formation_visible());
  QAction* contextuelle = m.addAction(ui::texte_aide_contextuelle);
  contextuelle->setCheckable(true);
  contextuelle->setChecked(w != nullptr && w->aide_contextuelle());
  QAction* documentation = m.addAction(ui::texte_documentation);
  QAction* recentrer = m.addAction(ui::texte_recentrer_sortie);
  // Returns when the menu closes, with null if nothing was chosen. The actions belong to the local
  // menu, so the comparisons below must be made before the method ends.
  QAction* choix = ui::port_presentation().get().choisit_dans_menu(
      m, pages::liaisons::coin_ecran(bt_aide) + QPoint(4, 4));
  // The menu swallowed the release of the mouse, so the button would stay pressed without this.
  bt_aide->setDown(false);
  // Tested before the early return because it needs no main window; a null choice matches none of
  // the actions.
  if (choix == recentrer) sortie::w_sortie_geometrie_par_defaut();
  if (w == nullptr || choix == nullptr) return;
  if (choix == formation) w->gere_menu_formation();
  if (choix == contextuelle) w->gere_menu_aide_contextuelle();
  if (choix == documentation) w->gere_menu_documentation();
}

void csp_creer_un::bt_enregistrer_restaurer_MouseDown() {
  QMenu m(this);
  QAction* enregistrer = m.addAction(ui::texte_enregistrer_etat);
  QAction* restaurer = m.addAction(ui::texte_restaurer_etat);
  QAction* choix = ui::port_presentation().get().choisit_dans_menu(
      m, pages::liaisons::coin_ecran(bt_enregistrer_restaurer) + QPoint(4, 4));
  bt_enregistrer_restaurer->setDown(false);
  if (choix == enregistrer) parametres::enregistre_etat();
  if (choix == restaurer) parametres::restaure_etat_choisi();
}

// --- exports ---------------------------------------------------------------------------------

QString csp_creer_un::alimente_comment() const {
  // The effective type can differ from the row chosen: with the spreadsheet selected for a
  // symbology other than GS1-128 and ITF 14, the export follows the word processor.
  return type_logiciel_effectif(codage_courant(), popup_logiciel->currentText());
}

std::unique_ptr<QMimeData> csp_creer_un::donnees_presse_papiers() const {
  // Passes the size as displayed, of which the formatted versions keep the whole part: 27.35 is
  // written as 27.
  const QList<format_presse_papiers> formats = formats_presse_papiers(
      alimente_comment(), sortie::etat().chaine_resultat_unitaire, tf_police->text(),
      dim.corps_affiche(), sortie::etat().etat_affichage_sortie);
  // Null means there is nothing to copy, and tells the caller to leave the clipboard as it is.
  if (formats.isEmpty()) return nullptr;
  auto d = std::make_unique<QMimeData>();
  for (const format_presse_papiers& f : formats) {
    // The text is set through setText as well as under its own MIME type, so that programs asking
    // for ordinary plain text also find it.
    if (f.mime == mime_texte) d->setText(QString::fromUtf8(f.donnees));
    d->setData(f.mime, f.donnees);
  }
  return d;
}

void csp_creer_un::alimente_clipboard_w_sortie() {
  std::unique_ptr<QMimeData> d = donnees_presse_papiers();
  if (!d) {
    alerte().message(texte_copie_vide, QStringLiteral("copie_vide"), 0);
    return;
  }
  // The clipboard takes ownership of the data, hence the release; the unique_ptr must not delete
  // it afterwards.
  QGuiApplication::clipboard()->setMimeData(d.release());
}

QString csp_creer_un::texte_drag(const QString& type) const {
  // The type is just checked against the three known rows; the dragged text is the same for each
  // of them, with line ends as CR LF, and an unknown type gives an empty string.
  if (type != logiciel_texte && type != logiciel_tableur && type != logiciel_pao) return {};
  return fins_de_ligne_crlf(sortie::etat().chaine_resultat_unitaire);
}

QString csp_creer_un::explication_police_courante() const {
  QString nom_codage;
  if (const pages::liaisons::page_codage* p0 = pages::liaisons::page_codage_existante())
    nom_codage = p0->nom_codage_affiche();
  const int ligne = popup_legende->currentIndex();
  const QString lettre =
      ligne >= 0 && ligne < 4 ? dim.legendes_possibles[std::size_t(ligne)] : QString();
  return texte_explication_police(tf_police->text(), dim.entete_nom_polices, nom_codage,
                                  codage_courant(), corps_nominal(), lettre,
                                  popup_legende->currentText());
}

}  // namespace pages::creer_un
