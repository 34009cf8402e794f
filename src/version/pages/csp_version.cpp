/*
 * Builds the version tab at fixed positions and ties it to the verification object, which holds
 * the state of the check. The constructor creates the widgets and gives verification a fetch that
 * goes through the wait window. After that, montrer and acquiert_version_web pass it the launch
 * stage and the state of the box, and affiche copies its computed texts into the widgets. Nothing
 * signals a change of that state, so affiche has to be called after a check for its outcome to
 * appear.
 */
#include "version/pages/csp_version.h"

#include <QPalette>
#include <QTimer>

#include "settings/bibliotheque.h"
#include "ui/controls/adaptateurs_controles.h"
#include "ui/controls/polices.h"
#include "version/numero_version.h"
#include "version/windows/w_serveur_web.h"

namespace version::pages {

namespace {

const QColor couleur_titre{0x8C, 0x07, 0x36};
const QColor fond_champ{0xE5, 0xE5, 0xE5};

// The page is the parent and so owns the label: callers keep the pointer but must not delete it.
// The text starts out black, and a caller that wants another colour changes the palette
// afterwards, as the title does.
QLabel* libelle(QWidget* page, const char* nom, const QString& texte, QRect place, QFont police) {
  auto* l = new QLabel(texte, page);
  l->setObjectName(QString::fromLatin1(nom));
  l->setGeometry(place);
  l->setFont(police);
  // No text of this page is ever read as markup, whatever it holds.
  l->setTextFormat(Qt::PlainText);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  return l;
}

// The field is read-only but still takes focus on a click, so its text can be selected and copied.
QLineEdit* champ(QWidget* page, const char* nom, QRect place) {
  auto* c = new QLineEdit(page);
  c->setObjectName(QString::fromLatin1(nom));
  c->setGeometry(place);
  c->setFont(ui::police_standard(true));
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::ClickFocus);  // left out of the Tab order
  QPalette p = c->palette();
  p.setColor(QPalette::Base, fond_champ);
  c->setPalette(p);
  return c;
}

ui::label_lien* lien(QWidget* page, const char* nom, const QString& texte, QRect place,
                     const QString& adresse) {
  auto* l = new ui::label_lien(texte, page);
  l->setObjectName(QString::fromLatin1(nom));
  l->setGeometry(place);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The address is captured by value because the lambda outlives this call. With the page as
  // context, the connection ends when the page is destroyed.
  QObject::connect(l, &ui::label_lien::Action, page,
                   [adresse] { bibliotheque::ouvre_page_web(adresse); });
  return l;
}

// Read through the port at each call rather than stored, since the stage changes while the page
// exists: the page is built before the launch has ended and shown after it.
bibliotheque::stade_de_lancement stade_lancement() {
  return port_liaison_lancement_version().get().stade_lancement();
}

}  // namespace

// The port is a local static, built at the first call, so code that registers during static
// initialisation does not depend on the order in which source files are initialised.
platform::port<liaison_lancement_version>& port_liaison_lancement_version() {
  static platform::port<liaison_lancement_version> port;
  return port;
}

// The fetch is handed over as a function so that verification needs no knowledge of windows. It is
// only stored here, and no request leaves during construction. The closing affiche writes to the
// title, the available version, the message and two links, so it must stay after their creation.
csp_version::csp_version(QWidget* parent)
    : ui::classe_page(parent),
      verification([](const QString& url, bool montrer, std::int64_t delai) {
        return acces::w_serveur_web().get(url, montrer, delai);
      }) {
  setObjectName(QStringLiteral("csp_version"));
  setFixedSize(640, 400);
  const QFont gras = ui::police_standard(true);

  // Created empty because affiche chooses between the two titles.
  label_titre = libelle(this, "label_titre", QString(), {12, 0, 610, 34},
                        ui::police(QStringLiteral("Arial"), 24, true));
  QPalette p = label_titre->palette();
  p.setColor(QPalette::WindowText, couleur_titre);
  label_titre->setPalette(p);

  label_version_executee =
      libelle(this, "label_version_executee", QStringLiteral("Version du logiciel en exécution"),
              {12, 60, 243, 20}, gras);
  label_version_executee->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  tf_version_executee = champ(this, "tf_version_executee", {259, 60, 50, 22});
#ifdef QUORVINE_NUMERO_BETA
  // A beta build shows its beta number beside the version; the number itself stays the
  // release's.
  tf_version_executee->resize(100, 22);
  tf_version_executee->setText(version::texte_version_executee() + QStringLiteral(" Beta ") +
                               QString::number(QUORVINE_NUMERO_BETA));
#else
  tf_version_executee->setText(version::texte_version_executee());
#endif
  lien_historique = lien(this, "lien_historique", QStringLiteral("Historique des versions"),
                         {453, 59, 170, 20}, QStringLiteral("utiliser/historique.html"));

  label_version_dispo =
      libelle(this, "label_version_dispo", QStringLiteral("Dernière version disponible"),
              {24, 163, 204, 20}, gras);
  label_version_dispo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  tf_version_disponible = champ(this, "tf_version_disponible", {232, 163, 50, 22});
  // Holds "?" at this point, the initial value of the displayed version.
  tf_version_disponible->setText(verification.version_disponible_affichee);
  lien_les_avantages =
      lien(this, "lien_les_avantages", QStringLiteral("Les avantages de la dernière version"),
           {371, 163, 252, 20}, QStringLiteral("utiliser/historique.html"));

  label_message_disponible = libelle(this, "label_message_disponible", QString(),
                                     {57, 184, 302, 160}, ui::police_standard());
  // Wrapping is needed because the longest message is far wider than the 302 pixels of the label,
  // and its height leaves room for several lines.
  label_message_disponible->setWordWrap(true);
  label_message_disponible->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lien_telecharger =
      lien(this, "lien_telecharger", QStringLiteral("Télécharger la dernière version"),
           {407, 191, 216, 20}, QStringLiteral("telecharger.html#quorvine"));

  cb_prevenir_une_fois = new QCheckBox(
      QStringLiteral("ne prévenir qu'une seule fois à chaque nouvelle version"), this);
  cb_prevenir_une_fois->setObjectName(QStringLiteral("cb_prevenir_une_fois"));
  cb_prevenir_une_fois->setGeometry(20, 364, 377, 20);
  cb_prevenir_une_fois->setFont(ui::police_standard());
  // What is known before any check: the published version is unknown.
  affiche();
}

void csp_version::init_formation_page(QString& message, QString& url) {
  (void)url;
  message = QStringLiteral(
      "Cet écran vérifie la version du logiciel en cours d'exécution, la dernière version "
      "disponible et permet la mise à jour.");
}

// Pairs controls of the page with the text that explains them. The widgets must exist already,
// since their pointers are passed on. The address is empty for each of them, as none has a page of
// its own to open.
void csp_version::init_formation_controles() {
  const QString sans_adresse;
  ajout_controle_formation(
      tf_version_executee,
      QStringLiteral("Ce champ indique le numéro de version du logiciel en cours d'exécution."),
      sans_adresse);
  ajout_controle_formation(
      tf_version_disponible,
      QStringLiteral(
          "Ce champ indique le numéro de la plus récente version disponible de ce logiciel."),
      sans_adresse);
  // Three lines, joined by the platform's line end.
  ajout_controle_formation(
      label_message_disponible,
      QStringLiteral(
          "Ce champ détaille les conditions de la mise à jour vers la version la plus "
          "récente\u00A0:\n- les mises à jour sont gratuites de sous-version à sous-version "
          "(correction de difficultés, mises à jour et nouvelles fonctionnalités "
          "mineures)\u00A0;\n- les mises à jour sont payantes de version à version (mises à jour "
          "majeures liées aux évolutions des systèmes d'exploitation, nouvelles fonctionnalités "
          "majeures)."),
      sans_adresse);
  ajout_controle_formation(
      lien_historique,
      QStringLiteral("Ce lien mène à un historique précisant les apports des nouvelles versions."),
      sans_adresse);
  ajout_controle_formation(
      lien_telecharger,
      QStringLiteral("Ce lien mène à la page de téléchargement de la dernière version."),
      sans_adresse);
  ajout_controle_formation(
      cb_prevenir_une_fois,
      QStringLiteral("Ce bouton vous permet d'être informé d'une nouvelle version à chaque "
                     "lancement de ce logiciel ou une seule fois, à sa mise à disposition."),
      sans_adresse);
}

// Before the full interface is there, the call changes nothing. With a nonzero published version,
// the state is updated and shown in the same call. With 0, the page first shows "?" and the
// message about the connection, then the deferred check replaces them if an answer is recognised.
void csp_version::montrer() {
  if (stade_lancement() != bibliotheque::stade_de_lancement::interface_complete) return;
  // The value -1 comes through here too: verification.montrer turns it into 0 without fetching, so
  // the next showing of the tab takes the deferred path.
  if (verification.version_disponible_numerique != 0) {
    // Known, or not to be asked this time: nothing to fetch.
    verification.montrer(stade_lancement(), cb_prevenir_une_fois->isChecked());
    affiche();
    return;
  }
  // The page shows at once what it knows; the check runs from the event loop once the tab is
  // shown, not inside the page switch, and the page shows its outcome when it ends.
  affiche();
  // The page is the timer's context, so the lambda is dropped if the page is destroyed first.
  // Stage and box are read again when it runs, not when it is queued. If the tab is shown twice
  // before the first check ends, the second call finds either a check running or a known version,
  // and starts no second fetch.
  QTimer::singleShot(0, this, [this] {
    if (verification.montrer(stade_lancement(), cb_prevenir_une_fois->isChecked())) affiche();
  });
}

// Leaves the widgets as they are: the result is stored in verification and appears when montrer
// next calls affiche. The initial page matters when no answer comes, because a launch that ends on
// this tab then skips one fetch.
void csp_version::acquiert_version_web() {
  verification.acquiert_version_web(stade_lancement(),
                                    int(port_liaison_lancement_version().get().ecran_initial()),
                                    cb_prevenir_une_fois->isChecked());
}

// The adapter presents the Qt check box through the interface that the preferences code expects.
// It refers to the box and lives for this call only, so an import changes the real widget
// directly.
void csp_version::import_export_parametres(const QString& contexte, parametres::sens_echange sens) {
  ui::adaptateur_case cb(*cb_prevenir_une_fois);
  verification.import_export_parametres(contexte, sens, cb);
}

// Copies one computed snapshot into the widgets, so title, message and links always come from the
// same state. It fetches nothing and can be repeated freely.
void csp_version::affiche() {
  const version::affichage_version a = verification.affichage();
  label_titre->setText(a.titre);
  tf_version_disponible->setText(a.version_disponible);
  label_message_disponible->setText(a.message);
  lien_telecharger->setVisible(a.lien_telecharger);
  lien_les_avantages->setVisible(a.lien_les_avantages);
  update();
}

}  // namespace version::pages
