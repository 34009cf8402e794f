/*
 * Runs the message, question and text-entry dialogs in one reused window and returns each answer
 * to its caller. A dialog method fills a `deroulement` with choices and callbacks; deroule resets
 * the window, adds the choices, sizes it, fills the texts and blocks until the dialog ends.
 * validation turns the chosen control into its 1-based position in `controles` and copies it, with
 * the entered texts, into deroule's local `issue`. Dialogs with a key share the list of keys
 * ticked not to show again and the answers recorded for them, from which a dialog left unshown is
 * answered.
 */
#include "ui/windows/w_alerte.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "settings/bibliotheque.h"
#include "settings/debug.h"
#include "ui/controls/polices.h"
#include "ui/presentation.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/icone_programme.h"

namespace ui {

namespace {

const QColor accent(0x8C, 0x07, 0x36);
const QString texte_ne_plus = QStringLiteral("ne plus afficher (sauf mode autoformation)");

// A caption shows exactly as the caller gave it: "&" is not an access letter here.
QString sans_raccourci(const QString& texte) {
  QString t = texte;
  // Qt draws a doubled ampersand as a single one, so "R&D" is passed on as "R&&D".
  return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Real-number sizes that should land on a whole number are not pushed to the next one by the
// rounding of the division that made the factor (800 / 480 × 282 is 470, not 470.000…1).
int plafond(double x) { return static_cast<int>(std::ceil(x - 1e-9)); }
// The mirror of plafond: a product that lands a hair under a whole number, such as 469.9999999999,
// still gives 470.
int plancher(double x) { return static_cast<int>(std::floor(x + 1e-9)); }

// Raises a counter for the lifetime of the guard: it comes back down on every path.
class compte {
 public:
  explicit compte(std::atomic<int>& n) : n_(n) { ++n_; }
  ~compte() { --n_; }
  // A copy would lower the counter a second time for a single rise.
  compte(const compte&) = delete;
  compte& operator=(const compte&) = delete;

 private:
  // Held by reference, so the counter must outlive the guard.
  std::atomic<int>& n_;
};

// Runs a function when the scope ends, whatever the path.
class a_la_fin {
 public:
  explicit a_la_fin(std::function<void()> f) : f_(std::move(f)) {}
  ~a_la_fin() {
    // Calling an empty std::function throws, and an exception leaving a destructor ends the
    // program.
    if (f_) f_();
  }
  a_la_fin(const a_la_fin&) = delete;
  a_la_fin& operator=(const a_la_fin&) = delete;

 private:
  std::function<void()> f_;
};

QPushButton* bouton(QWidget* parent, QRect g) {
  auto* b = new QPushButton(parent);
  b->setFont(police_standard(true));
  b->setGeometry(g);
  return b;
}

}  // namespace

// One and a half times the height is added to the text as side room, with a floor of 80. At height
// 22, a 40-pixel text needs 73 and gets 80, while a 60-pixel text gets 93.
int largeur_bouton(int hauteur, int largeur_texte) {
  return std::max(80, static_cast<int>(std::trunc(hauteur * 3.0 / 2.0 + largeur_texte)));
}

// Lays the row from right to left with 16 pixels between controls and at both ends, and widens the
// window when the row does not fit. In a window 480 wide, two 80-pixel buttons go to 480 - 16 - 80
// = 384, then 384 - 16 - 80 = 288. The results in `gauches` keep the order of `rangee`.
disposition_rangee dispose_rangee(const std::vector<controle_rangee>& rangee, int largeur_initiale,
                                  int hauteur_initiale, int hauteur_label_initiale,
                                  double facteur) {
  int besoin = 16;
  for (const controle_rangee& c : rangee) besoin += c.largeur + 16;
  int largeur = plafond(largeur_initiale * facteur);
  if (largeur < besoin) {
    // The factor is worked out again from the initial width, so height and label grow in the same
    // proportion. A row needing 528 in a 480 × 282 window gives 1.1, hence a height of 311 (310.2
    // rounded up).
    facteur = static_cast<double>(besoin) / largeur_initiale;
    largeur = besoin;
  }
  disposition_rangee d;
  d.largeur_fenetre = largeur;
  d.hauteur_fenetre = plafond(hauteur_initiale * facteur);
  d.hauteur_label = plancher(hauteur_label_initiale * facteur);
  int precedente = largeur;
  for (std::size_t i = 0; i < rangee.size(); ++i) {
    if (i > 0 && rangee[i].case_a_cocher) {
      // -1 tells dimensionne_positionne to leave the check box at its own left edge. `precedente`
      // stays as it was, so the box takes no place in the right-to-left run, although its width
      // was counted in `besoin`.
      d.gauches.push_back(-1);
      continue;
    }
    precedente = (i == 0 ? largeur : precedente) - 16 - rangee[i].largeur;
    d.gauches.push_back(precedente);
  }
  return d;
}

// Centres the title on the middle of the logo, counting 1.3 times the font size for one line and
// 2.6 for two. With a logo at 20, 64 high, the centre is 52; at size 18 one line gets top 41 and
// height 23, two lines top 30 and height 46. A title with more than one line end is still measured
// as two lines.
place_titre place_label_titre(const QString& titre, int haut_logo, int hauteur_logo,
                              double taille) {
  const double c = haut_logo + hauteur_logo / 2.0;
  // The platform's line end (LF, also the end of a CR LF) makes a title of two lines.
  if (titre.contains(QLatin1Char('\n'))) {
    return {static_cast<int>(std::trunc(c - 1.2 * taille)),
            static_cast<int>(std::trunc(2.6 * taille))};
  }
  return {static_cast<int>(std::trunc(c - 0.6 * taille)),
          static_cast<int>(std::trunc(1.3 * taille))};
}

// Drawn once, at the first call, which has to come after the application object exists because a
// QPixmap needs it.
const QPixmap& icone_64() {
  static const QPixmap icone = QPixmap::fromImage(dessine_icone_programme(64));
  return icone;
}

// Creates the controls once for the window's whole life; a dialog later only picks, resizes and
// fills some of them. The positions given here are starting values, and the ones a dialog changes
// for its text are put back afterwards.
w_alerte::w_alerte() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Quorvine"));
  setFont(police_standard());
  setFixedSize(480, 282);

  // No button is marked as the default one: Return ends a dialog with no choice, and a marked
  // button (the quit's "Détruire") would tell the user that Return presses it.
  bt_un = bouton(this, {384, 244, 80, 22});
  bt_deux = bouton(this, {334, 244, 80, 22});
  bt_trois = bouton(this, {293, 244, 80, 22});
  cb_ne_plus = new QCheckBox(texte_ne_plus, this);
  cb_ne_plus->setFont(police_standard());
  cb_ne_plus->setGeometry(12, 237, 181, 40);
  lien_un = new label_lien(QStringLiteral("lien_un"), this);
  lien_un->setGeometry(228, 244, 54, 22);
  lien_un->setAlignment(Qt::AlignCenter);
  lien_deux = new label_lien(QStringLiteral("lien_deux"), this);
  lien_deux->setGeometry(154, 244, 67, 22);
  lien_deux->setAlignment(Qt::AlignCenter);
  canvas_logo = new QLabel(this);
  canvas_logo->setGeometry(20, 20, 64, 64);
  canvas_logo->setPixmap(icone_64());
  canvas_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_message_justifie_bas = new label_bas(this);
  label_message_justifie_bas->setGeometry(96, 2, 377, 84);
  label_message_justifie_centre = new label_centre(this);
  label_message_justifie_centre->setGeometry(96, 2, 381, 232);
  for (label_centre* l :
       {static_cast<label_centre*>(label_message_justifie_bas), label_message_justifie_centre}) {
    l->TextColor = accent;
    l->Bold = true;
  }
  ta_texte = new textarea_saisie(this);
  ta_texte->setGeometry(96, 96, 373, 138);
  ta_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ta_texte->setFont(police_standard());
  bt_menu = new QToolButton(this);
  bt_menu->setFont(police_standard(true));
  // This lies past the right edge of the 480-pixel window: dimensionne_positionne gives the button
  // its real left edge when a dialog uses it.
  bt_menu->setGeometry(500, 244, 96, 22);
  bt_menu->setPopupMode(QToolButton::InstantPopup);
  bt_menu->setToolButtonStyle(Qt::ToolButtonTextOnly);
  menu_bt_menu = new QMenu(bt_menu);
  menu_bt_menu->setFont(police_standard());
  bt_menu->setMenu(menu_bt_menu);
  tf_texte = new textfield_saisie(this);
  tf_texte->setGeometry(96, 182, 373, 22);
  tf_texte->setFont(police_standard());
  label_titre = new QLabel(this);
  // Parked above the window's top (-175 + 64 is still negative) until choix_boutons places it
  // beside the logo for a dialog with a title.
  label_titre->setGeometry(96, -175, 381, 64);
  label_titre->setFont(police(QStringLiteral("Arial"), 18, true));
  label_titre->setWordWrap(true);
  label_titre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette pal = label_titre->palette();
  pal.setColor(QPalette::WindowText, accent);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, accent);
  label_titre->setPalette(pal);
  for (QWidget* w : {static_cast<QWidget*>(ta_texte), static_cast<QWidget*>(tf_texte)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
  }

  const Qt::Edges gauche_bas = Qt::LeftEdge | Qt::BottomEdge;
  for (QWidget* w : std::initializer_list<QWidget*>{bt_un, bt_deux, bt_trois, cb_ne_plus, lien_un,
                                                    lien_deux, bt_menu}) {
    ancre(w, gauche_bas);
  }
  ancre(label_message_justifie_centre, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  ancre(label_titre, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  ancre(ta_texte, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  ancre(tf_texte, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

  // The Tab key goes through the choices only.
  setTabOrder(bt_un, bt_deux);
  setTabOrder(bt_deux, bt_trois);
  setTabOrder(bt_trois, cb_ne_plus);
  setTabOrder(cb_ne_plus, bt_menu);
  for (QWidget* w : {static_cast<QWidget*>(ta_texte), static_cast<QWidget*>(tf_texte)}) {
    w->setFocusPolicy(Qt::ClickFocus);
  }

  // The filter lets eventFilter see a key press before the focused control acts on it.
  for (QWidget* w : std::initializer_list<QWidget*>{bt_un, bt_deux, bt_trois, cb_ne_plus, lien_un,
                                                    lien_deux, bt_menu, tf_texte, ta_texte}) {
    w->installEventFilter(this);
  }
  for (QPushButton* b : {bt_un, bt_deux, bt_trois}) {
    connect(b, &QPushButton::clicked, this, [this, b] { validation(b); });
  }
  for (label_lien* l : {lien_un, lien_deux}) {
    connect(l, &label_lien::Action, this, [this, l] { validation(l); });
  }
  // The row is stored before validation is called, because validation copies it into the result
  // and ends the dialog.
  connect(menu_bt_menu, &QMenu::triggered, this, [this](QAction* a) {
    ligne_choisie_menu = static_cast<int>(menu_bt_menu->actions().indexOf(a));
    validation(bt_menu);
  });
  // Keeps `clefs_consigne` in step with the box while the dialog is still up, so that
  // consigne_reponse finds the final state of the key once it has ended. An empty current key
  // means that the program, not the user, is changing the box.
  connect(cb_ne_plus, &QCheckBox::toggled, this, [this](bool coche) {
    if (cb_ne_plus->isHidden() || clef_consigne_courante.isEmpty()) return;
    try {
      if (coche) {
        clefs_consigne.append(clef_consigne_courante);
      } else if (!clefs_consigne.removeOne(clef_consigne_courante)) {
        // Caught just below, where it is only logged: no exception may leave a slot and pass
        // through Qt's event loop.
        throw std::runtime_error("clef absente");
      }
    } catch (const std::exception&) {
      bibliotheque::debug(QStringLiteral("Erreur Action en cb_ne_plus"));
    }
  });

  // Children hidden explicitly stay hidden when their window is shown, so a dialog displays only
  // what it turns on.
  for (QWidget* w : std::initializer_list<QWidget*>{
           bt_un, bt_deux, bt_trois, cb_ne_plus, lien_un, lien_deux, label_message_justifie_bas,
           label_message_justifie_centre, ta_texte, tf_texte, label_titre}) {
    w->setEnabled(false);
    w->hide();
  }
  bt_menu->hide();
}

// ------------------------------------------------------------------------------- mechanism

void w_alerte::initialise() {
  // Blanks the shared controls so that nothing of the previous dialog shows through, and empties
  // `controles` so that positions count from 1 again. Geometry is not reset here: a dialog that
  // moves or resizes a text control has to restore it in its `apres`.
  for (QWidget* w : std::initializer_list<QWidget*>{cb_ne_plus, bt_un, bt_deux, bt_trois, lien_un,
                                                    lien_deux, bt_menu}) {
    w->setEnabled(false);
    w->hide();
  }
  tf_texte->setReadOnly(true);
  tf_texte->setEnabled(false);
  tf_texte->hide();
  tf_texte->clear();
  ta_texte->setReadOnly(true);
  ta_texte->setEnabled(false);
  ta_texte->hide();
  ta_texte->definit_texte(QString());
  for (label_centre* l :
       {static_cast<label_centre*>(label_message_justifie_bas), label_message_justifie_centre}) {
    l->setEnabled(false);
    l->hide();
    l->Text.clear();
  }
  label_titre->setEnabled(false);
  label_titre->hide();
  label_titre->clear();
  controles.clear();
  retour_operateur = 0;
}

// Adds one choice to the row, sized to its caption in the control's own font. The order of the
// calls matters twice: it gives the place, from the right edge leftwards, and the number that
// validation reports.
void w_alerte::ajoute_controle(QWidget* c, const QString& t) {
  const int w = largeur_texte_police(t, c->font());
  // A QCheckBox is a QAbstractButton too; it is kept out of this branch so that the next one gives
  // it the width of its text plus 20 for the box.
  if (auto* b = qobject_cast<QAbstractButton*>(c); b && !qobject_cast<QCheckBox*>(c)) {
    c->resize(largeur_bouton(c->height(), w), c->height());
    b->setText(sans_raccourci(t));
  } else if (auto* cb = qobject_cast<QCheckBox*>(c)) {
    c->resize(w + 20, c->height());
    cb->setText(t);
  } else if (auto* l = qobject_cast<QLabel*>(c)) {
    c->resize(w, c->height());
    l->setText(t);
    l->setEnabled(true);
  }
  controles.append(c);
  c->show();
  c->setEnabled(true);
}

// Applies the layout computed by dispose_rangee to the real window. It needs the complete row, so
// it runs after the last ajoute_controle, and `d.gauches` is read with the same index as
// `controles`.
void w_alerte::dimensionne_positionne() {
  std::vector<controle_rangee> rangee;
  for (QWidget* c : controles)
    rangee.push_back({c->width(), qobject_cast<QCheckBox*>(c) != nullptr});
  const disposition_rangee d =
      dispose_rangee(rangee, largeur_initiale_fenetre, hauteur_initiale_fenetre,
                     hauteur_initiale_label_centre, facteur_taille_fenetre);
  change_taille(d.largeur_fenetre, d.hauteur_fenetre);
  label_message_justifie_centre->resize(label_message_justifie_centre->width(), d.hauteur_label);
  for (int i = 0; i < controles.size(); ++i) {
    QWidget* c = controles[i];
    // The check box keeps its own left edge and takes the top and height of the first choice,
    // which lines it up with the buttons.
    if (d.gauches[i] < 0) {
      const QWidget* premier = controles.first();
      c->setGeometry(c->x(), premier->y(), c->width(), premier->height());
    } else {
      c->move(d.gauches[i], c->y());
    }
  }
  // An enlargement counts for one dialog only: the next one starts from the normal size unless the
  // factor is set again.
  facteur_taille_fenetre = 1.0;
}

// Ends the current dialog, with `c` as the chosen control or null for no choice. With "OK" and
// "Annuler" in the row, "Annuler" gives 2; null gives -1, and a control that is not in the row
// gives 0.
void w_alerte::validation(QWidget* c) {
  retour_operateur = c ? static_cast<int>(controles.indexOf(c)) + 1 : -1;
  if (issue_courante_) {
    // Everything the caller needs is copied out now. A dialog that was waiting inside this one's
    // event loop can run before this deroule returns, and its initialise would blank the two text
    // controls.
    issue_courante_->retour = retour_operateur;
    issue_courante_->texte_zone = ta_texte->texte();
    issue_courante_->texte_champ = tf_texte->text();
    issue_courante_->ligne_menu = ligne_choisie_menu;
    // Detached once filled, so a second call for the same dialog cannot overwrite the answer.
    issue_courante_ = nullptr;
  }
  // Lowered before tour_libre is emitted: a waiting deroule tests this flag as soon as it wakes,
  // and would go back to sleep if it were still raised.
  dialogue_en_cours_ = false;
  cacher();
  emit tour_libre();
}

namespace {

// Qt reports the main Return key and the keypad's Enter as two different keys, hence both.
bool touche_sans_choix(const QKeyEvent& e) {
  return e.key() == Qt::Key_Escape || e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

}  // namespace

// Handles the keys that reach the window itself, for instance when no filtered control has the
// focus; eventFilter deals with the others.
void w_alerte::keyPressEvent(QKeyEvent* event) {
  if (touche_sans_choix(*event)) {
    validation(nullptr);
    event->accept();
    return;
  }
  w_secondaire::keyPressEvent(event);
}

bool w_alerte::eventFilter(QObject* objet, QEvent* event) {
  // Escape, Return and Enter end the dialog with no choice wherever the focus stands: a focused
  // button must not take Return as its own click, since each caller reads "no choice" as its safe
  // answer. An editable multi-line area keeps Return and Enter for
  // its line ends.
  if (event->type() == QEvent::KeyPress && isVisible()) {
    const auto& e = static_cast<const QKeyEvent&>(*event);
    const bool zone_editable = objet == ta_texte && !ta_texte->isReadOnly();
    // In the editable area Return fails this test and goes on to the text as a line end, while
    // Escape still ends the dialog.
    if (touche_sans_choix(e) && !(zone_editable && e.key() != Qt::Key_Escape)) {
      validation(nullptr);
      return true;
    }
  }
  return w_secondaire::eventFilter(objet, event);
}

void w_alerte::closeEvent(QCloseEvent* event) {
  // The window manager's close (there is no close button) ends the dialog with no choice; the
  // window itself stays, hidden.
  event->ignore();
  // A close request that arrives while the window is hidden has no dialog to end.
  if (isVisible()) validation(nullptr);
}

// Puts the focus where the user will act first: the entry field, else the editable area, else the
// first choice of the row. The field's text is selected so that typing replaces the proposed
// value.
void w_alerte::montree_modale() {
  if (tf_texte->isVisible() && !tf_texte->isReadOnly()) {
    tf_texte->setFocus();
    tf_texte->selectAll();
  } else if (ta_texte->isVisible() && !ta_texte->isReadOnly()) {
    ta_texte->setFocus();
  } else if (!controles.isEmpty()) {
    controles.first()->setFocus();
  }
  // Called last, so the presentation receives the window with its focus already set.
  port_presentation().get().repond_alerte(*this);
}

// ----------------------------------------------------------------------------- the dialogs

bool w_alerte::a_montrer(const QString& clef, bool& avec_case, bool& cochee) const {
  // Without a key there is no check box and the dialog is shown each time. With a ticked key it is
  // skipped, except while formation_visible() is true: it is then shown with its box already
  // ticked, which is why `cochee` is reported separately from the result.
  avec_case = !clef.isEmpty();
  cochee = avec_case && clefs_consigne.contains(clef);
  if (!avec_case) return true;
  if (formation_visible()) return true;
  return !cochee;
}

QVariant w_alerte::reponse_consignee(const QString& clef) const {
  // Gives an invalid QVariant when nothing is recorded: toString() makes it an empty text, and
  // question_booleenne tests for it to fall back on its default.
  return reponses_consignees_.value(clef);
}

// To be called after the dialog has ended, when the box has already added or removed the key. A
// ticked key keeps this answer for later calls that show nothing; an unticked one loses any older
// answer.
void w_alerte::consigne_reponse(const QString& clef, const QVariant& reponse) {
  if (clef.isEmpty()) return;
  if (clefs_consigne.contains(clef)) {
    reponses_consignees_.insert(clef, reponse);
  } else {
    reponses_consignees_.remove(clef);
  }
}

// Runs one dialog from start to end and returns once it is over. The callbacks in `d` are called
// only within this call, which is why the dialog methods may let them capture local variables by
// reference.
w_alerte::issue w_alerte::deroule(const deroulement& d) {
  // One dialog at a time: a dialog asked for while another is shown waits until that one ends.
  while (dialogue_en_cours_) {
    // The flag is tested again after each wake-up: tour_libre wakes all the waiting calls, the
    // first to go on takes the window, and the others have to wait once more.
    QEventLoop attente;
    connect(this, &w_alerte::tour_libre, &attente, &QEventLoop::quit);
    attente.exec();
  }
  // Declared before `fin`, so it is destroyed after it: the counter is still raised while the
  // clean-up runs.
  const compte en_cours(affichee);
  issue resultat;
  dialogue_en_cours_ = true;
  // validation writes through this pointer into a local variable, so `fin` has to drop it before
  // this call returns.
  issue_courante_ = &resultat;
  const a_la_fin fin([this, &resultat, &d] {
    if (issue_courante_ == &resultat) issue_courante_ = nullptr;
    if (d.apres) d.apres();
    // Still raised only when validation did not end the dialog, for example when an exception
    // crossed this method. The window is then hidden and released here, otherwise later dialogs
    // would wait for ever.
    if (dialogue_en_cours_) {
      dialogue_en_cours_ = false;
      if (isVisible()) hide();
      emit tour_libre();
    }
  });
  // The order of the steps below is needed: the reset empties the row, the choices fill it with
  // the check box last, and sizing measures the complete row.
  initialise();
  for (const auto& [controle, texte] : d.choix) ajoute_controle(controle, texte);
  if (d.avec_case) {
    ajoute_controle(cb_ne_plus, texte_ne_plus);
    // With the key empty, the toggled handler ignores this setChecked. Otherwise opening a dialog
    // whose box is already ticked could add its key a second time, and one unticked could remove
    // the previous dialog's key.
    clef_consigne_courante.clear();
    cb_ne_plus->setChecked(d.cochee);
    clef_consigne_courante = d.clef;
  }
  if (d.avant_dimension) d.avant_dimension();
  dimensionne_positionne();
  // The texts come after the sizing because some of these callbacks take their place from the
  // centred label, whose height has just been set.
  if (d.textes) d.textes();
  montrer_modale(1);
  return resultat;
}

// Shows `message` with a single "OK", in the scrolling text area when `long_` is true and in the
// centred label otherwise.
void w_alerte::message_commun(const QString& message, const QString& clef, int nb_bips,
                              bool long_) {
  bool avec_case = false, cochee = false;
  if (!a_montrer(clef, avec_case, cochee)) {
    // The beeps stand in for a message that is not shown.
    if (nb_bips >= 1) bibliotheque::bips(nb_bips);
    return;
  }
  int haut = 0, hauteur = 0;
  deroulement d;
  d.choix = {{bt_un, QStringLiteral("OK")}};
  d.clef = clef;
  d.avec_case = avec_case;
  d.cochee = cochee;
  d.textes = [&] {
    if (long_) {
      haut = ta_texte->y();
      hauteur = ta_texte->height();
      // The area takes the label's rectangle less 10 pixels at the top: a label at 2 with height
      // 232 gives an area at 12 with height 222, and both end at 234.
      ta_texte->setGeometry(ta_texte->x(), label_message_justifie_centre->y() + 10,
                            ta_texte->width(), label_message_justifie_centre->height() - 10);
      ta_texte->definit_texte(message);
      ta_texte->setReadOnly(true);
      ta_texte->setEnabled(true);
      ta_texte->show();
    } else {
      label_message_justifie_centre->Text = message;
      label_message_justifie_centre->show();
      label_message_justifie_centre->setEnabled(true);
    }
  };
  if (long_) {
    d.apres = [&] {
      // A height of 0 means that `textes` never ran, so there is no saved geometry to put back.
      if (hauteur > 0) ta_texte->setGeometry(ta_texte->x(), haut, ta_texte->width(), hauteur);
    };
  }
  deroule(d);
}

void w_alerte::message(const QString& message, const QString& clef, int nb_bips) {
  message_commun(message, clef, nb_bips, false);
}

void w_alerte::message_long(const QString& message, const QString& clef, int nb_bips) {
  message_commun(message, clef, nb_bips, true);
}

// No key is given, so there is no check box and the text is shown at each call.
void w_alerte::montre_texte(const QString& legende, const QString& texte) {
  deroulement d;
  d.choix = {{bt_un, QStringLiteral("OK")}};
  d.textes = [&] {
    label_message_justifie_bas->Text = legende;
    label_message_justifie_bas->show();
    label_message_justifie_bas->setEnabled(true);
    ta_texte->definit_texte(texte);
    ta_texte->setReadOnly(true);
    ta_texte->setEnabled(true);
    ta_texte->show();
  };
  deroule(d);
}

// `texte` is both the proposed value and the result: it is replaced only when "OK" is chosen and
// keeps its content in the other cases.
bool w_alerte::saisie_texte(const QString& invite, QString& texte, bool multiligne) {
  int hauteur_label = -1;
  deroulement d;
  d.choix = {{bt_un, QStringLiteral("OK")}, {bt_deux, QStringLiteral("Annuler")}};
  d.textes = [&] {
    if (!multiligne) {
      hauteur_label = label_message_justifie_bas->height();
      // Lets the prompt run down to 10 pixels above the field. With the label at 2 and the field
      // at 182, its height goes from 84 to 170; `apres` then restores it, -1 meaning it was not
      // changed.
      label_message_justifie_bas->resize(label_message_justifie_bas->width(),
                                         tf_texte->y() - label_message_justifie_bas->y() - 10);
    }
    label_message_justifie_bas->Text = invite;
    label_message_justifie_bas->show();
    label_message_justifie_bas->setEnabled(true);
    if (multiligne) {
      ta_texte->definit_texte(texte);
      ta_texte->setReadOnly(false);
      ta_texte->setEnabled(true);
      ta_texte->show();
    } else {
      tf_texte->setText(texte);
      tf_texte->setReadOnly(false);
      tf_texte->setEnabled(true);
      tf_texte->show();
    }
  };
  d.apres = [&] {
    if (hauteur_label >= 0) {
      label_message_justifie_bas->resize(label_message_justifie_bas->width(), hauteur_label);
    }
  };
  const issue r = deroule(d);
  // "OK" is the first choice, so 2 (Annuler) and -1 (no choice) both count as a refusal.
  if (r.retour != 1) return false;
  texte = multiligne ? r.texte_zone : r.texte_champ;
  return true;
}

bool w_alerte::saisie_texte_multilignes(const QString& invite, QString& texte) {
  return saisie_texte(invite, texte, true);
}

bool w_alerte::saisie_texte_monoligne(const QString& invite, QString& texte) {
  return saisie_texte(invite, texte, false);
}

bool w_alerte::saisie_nombre(const QString&, double&, QString&) { return false; }

// mode_texte: 0 the message label, 1 the text area, 2 the label under a title.
// With `omettre_vides`, the second and third buttons are left out when their caption is empty.
QString w_alerte::choix_boutons(const QString& message, const QStringList& legendes,
                                bool omettre_vides, const QString& clef, int mode_texte,
                                const QString& titre) {
  // Returns the caption of the chosen button, or an empty text when the dialog ends with no
  // choice. When the key keeps the dialog from being shown, the recorded answer is returned
  // instead.
  bool avec_case = false, cochee = false;
  if (!a_montrer(clef, avec_case, cochee)) return reponse_consignee(clef).toString();
  deroulement d;
  QPushButton* const boutons[] = {bt_un, bt_deux, bt_trois};
  QStringList ajoutees;
  for (int i = 0; i < legendes.size() && i < 3; ++i) {
    if (i > 0 && omettre_vides && legendes[i].isEmpty()) continue;
    d.choix.append({boutons[i], legendes[i]});
    // Grows together with `d.choix`, so a position still finds its caption when a button is left
    // out: for "A", "" and "C" with `omettre_vides`, the third button is position 2 and gives "C".
    ajoutees.append(legendes[i]);
  }
  d.clef = clef;
  d.avec_case = avec_case;
  d.cochee = cochee;
  int haut = 0, hauteur = 0;
  d.textes = [&] {
    if (mode_texte == 1) {
      haut = ta_texte->y();
      hauteur = ta_texte->height();
      ta_texte->setGeometry(ta_texte->x(), label_message_justifie_centre->y() + 10,
                            ta_texte->width(), label_message_justifie_centre->height() - 10);
      ta_texte->definit_texte(message);
      ta_texte->setReadOnly(true);
      ta_texte->setEnabled(true);
      ta_texte->show();
      return;
    }
    if (mode_texte == 2) {
      haut = label_message_justifie_centre->y();
      hauteur = label_message_justifie_centre->height();
      const int nouveau_haut = canvas_logo->y() + canvas_logo->height();
      // The label now starts under the logo and keeps its bottom edge: from top 2 and height 232
      // it goes to top 84 and height 232 - 84 + 2 = 150, still ending at 234.
      label_message_justifie_centre->setGeometry(label_message_justifie_centre->x(), nouveau_haut,
                                                 label_message_justifie_centre->width(),
                                                 hauteur - nouveau_haut + haut);
      const place_titre t = place_label_titre(titre, canvas_logo->y(), canvas_logo->height(),
                                              label_titre->font().pixelSize());
      label_titre->setGeometry(label_titre->x(), t.haut, label_titre->width(), t.hauteur);
      label_titre->setText(fins_de_ligne_systeme(titre));
      label_titre->setEnabled(true);
      label_titre->show();
    }
    label_message_justifie_centre->Text = message;
    label_message_justifie_centre->show();
    label_message_justifie_centre->setEnabled(true);
  };
  d.apres = [&] {
    // Mode 0 moves nothing and leaves `hauteur` at 0, so there is nothing to restore.
    if (hauteur <= 0) return;
    QWidget* deplace = mode_texte == 1 ? static_cast<QWidget*>(ta_texte)
                                       : static_cast<QWidget*>(label_message_justifie_centre);
    deplace->setGeometry(deplace->x(), haut, deplace->width(), hauteur);
  };
  const issue r = deroule(d);
  const QString reponse =
      r.retour >= 1 && r.retour <= ajoutees.size() ? ajoutees[r.retour - 1] : QString();
  // An empty answer is recorded as well when the box is ticked, and later calls with that key then
  // return it.
  consigne_reponse(clef, reponse);
  return reponse;
}

QString w_alerte::proposition_bouton_lien(const QString& message, const QString& bouton1,
                                          const QString& bouton2, const QString& clef) {
  return choix_boutons(message, {bouton1, bouton2}, false, clef, 0, {});
}

QString w_alerte::proposition_multi_boutons(const QString& message, const QString& bouton1,
                                            const QString& bouton2, const QString& bouton3,
                                            const QString& clef) {
  // An empty second or third caption removes its button, so the same method serves one, two or
  // three choices.
  return choix_boutons(message, {bouton1, bouton2, bouton3}, true, clef, 0, {});
}

QString w_alerte::proposition_2boutons_lien(const QString& message, const QString& bouton1,
                                            const QString& bouton2, const QString& bouton3,
                                            const QString& clef) {
  // Unlike proposition_multi_boutons, this keeps a button whose caption is empty.
  return choix_boutons(message, {bouton1, bouton2, bouton3}, false, clef, 0, {});
}

QString w_alerte::proposition_bouton_2liens(const QString& message, const QString& bouton1,
                                            const QString& bouton2, const QString& bouton3,
                                            const QString& clef) {
  return choix_boutons(message, {bouton1, bouton2, bouton3}, false, clef, 0, {});
}

QString w_alerte::proposition_multi_boutons_long(const QString& message, const QString& bouton1,
                                                 const QString& bouton2, const QString& bouton3,
                                                 const QString& clef) {
  return choix_boutons(message, {bouton1, bouton2, bouton3}, true, clef, 1, {});
}

QString w_alerte::proposition_long_bouton_lien(const QString& message, const QString& bouton1,
                                               const QString& bouton2, const QString& clef,
                                               int nb_bips) {
  bool avec_case = false, cochee = false;
  // a_montrer is asked here only to decide on the beeps; choix_boutons asks it again and returns
  // the recorded answer when nothing is shown.
  if (!a_montrer(clef, avec_case, cochee) && nb_bips >= 1) bibliotheque::bips(nb_bips);
  return choix_boutons(message, {bouton1, bouton2}, false, clef, 1, {});
}

QString w_alerte::proposition_multi_boutons_titre(const QString& titre, const QString& message,
                                                  const QString& bouton1, const QString& bouton2,
                                                  const QString& bouton3, const QString& clef) {
  return choix_boutons(message, {bouton1, bouton2, bouton3}, true, clef, 2, titre);
}

// `premier` becomes the first choice, which stands at the right and takes the focus. `defaut`
// answers only for a dialog that is not shown and has no recorded answer.
bool w_alerte::question_booleenne(const QString& message, const QString& premier,
                                  const QString& second, bool defaut, const QString& clef,
                                  int nb_bips) {
  bool avec_case = false, cochee = false;
  if (!a_montrer(clef, avec_case, cochee)) {
    if (nb_bips >= 1) bibliotheque::bips(nb_bips);
    const QVariant r = reponse_consignee(clef);
    return r.isValid() ? r.toBool() : defaut;
  }
  const QString choisi = choix_boutons(message, {premier, second}, false, clef, 0, {});
  // The test is on the caption, not the position, so the two buttons can be given in either order.
  // Ending with no choice gives an empty text, hence false whatever `defaut` is.
  const bool oui = choisi == QStringLiteral("OK") || choisi == QStringLiteral("Oui");
  // Replaces the caption that choix_boutons has just recorded under this key. Left as text, "Non"
  // would come back as true, since QVariant turns a non-empty string other than "0" or "false"
  // into true.
  consigne_reponse(clef, oui);
  return oui;
}

bool w_alerte::proposition_ok_annuler(const QString& message, bool defaut, const QString& clef,
                                      int nb_bips) {
  return question_booleenne(message, QStringLiteral("OK"), QStringLiteral("Annuler"), defaut, clef,
                            nb_bips);
}

bool w_alerte::proposition_oui_non(const QString& message, bool defaut, const QString& clef,
                                   int nb_bips) {
  // The default answer stands on the right-most button, the default one.
  return defaut ? question_booleenne(message, QStringLiteral("Oui"), QStringLiteral("Non"), defaut,
                                     clef, nb_bips)
                : question_booleenne(message, QStringLiteral("Non"), QStringLiteral("Oui"), defaut,
                                     clef, nb_bips);
}

// forme: 0 menu then button, 1 button then menu, 2 menu alone.
QString w_alerte::choix_menu(const QString& message, const QString& legende_menu,
                             const QStringList& entrees, const QString& legende_bouton,
                             const QString& clef, int forme) {
  // Returns the chosen entry, the button's caption, or an empty text for no choice; with `forme` 2
  // the row number is returned as text in place of the entry.
  bool avec_case = false, cochee = false;
  if (!a_montrer(clef, avec_case, cochee)) return reponse_consignee(clef).toString();
  deroulement d;
  if (forme == 1) d.choix.append({bt_deux, legende_bouton});
  d.choix.append({bt_menu, legende_menu});
  if (forme == 0) d.choix.append({bt_deux, legende_bouton});
  d.clef = clef;
  d.avec_case = avec_case;
  d.cochee = cochee;
  d.avant_dimension = [&] {
    menu_bt_menu->clear();
    // Only the displayed text has its "&" doubled; the answer is taken from `entrees` by row
    // number, so the caller gets its own text back.
    for (const QString& e : entrees) menu_bt_menu->addAction(sans_raccourci(e));
    // Clears the row left by an earlier dialog, so a dialog ended without using the menu reports
    // none.
    ligne_choisie_menu = -1;
  };
  d.textes = [&] {
    label_message_justifie_centre->Text = message;
    label_message_justifie_centre->show();
    label_message_justifie_centre->setEnabled(true);
  };
  const issue r = deroule(d);
  QString reponse;
  // Follows the order in which the choices were added above: the menu comes second only when the
  // button goes first.
  const int position_menu = forme == 1 ? 2 : 1;
  if (r.retour == position_menu && r.ligne_menu >= 0 && r.ligne_menu < entrees.size()) {
    // The row number tells apart two entries with the same text, and the first row gives "0",
    // which differs from the empty text of no choice.
    reponse = forme == 2 ? QString::number(r.ligne_menu) : entrees[r.ligne_menu];
  } else if (forme != 2 && r.retour >= 1 && r.retour != position_menu) {
    reponse = legende_bouton;
  }
  consigne_reponse(clef, reponse);
  return reponse;
}

QString w_alerte::proposition_menu_lien(const QString& message, const QString& legende_menu,
                                        const QStringList& entrees, const QString& legende_bouton,
                                        const QString& clef) {
  return choix_menu(message, legende_menu, entrees, legende_bouton, clef, 0);
}

QString w_alerte::proposition_menu_bouton(const QString& message, const QString& legende_menu,
                                          const QStringList& entrees, const QString& legende_bouton,
                                          const QString& clef) {
  return choix_menu(message, legende_menu, entrees, legende_bouton, clef, 1);
}

QString w_alerte::proposition_menu(const QString& message, const QString& legende_menu,
                                   const QStringList& entrees, const QString& clef) {
  return choix_menu(message, legende_menu, entrees, QString(), clef, 2);
}

namespace acces {

// Created at the first call, which must come after the QApplication exists, as for any widget.
ui::w_alerte& w_alerte() {
  // Never closed: the window and its do-not-show-again list live until the program ends.
  static ui::w_alerte* instance = new ui::w_alerte;
  return *instance;
}

}  // namespace acces

}  // namespace ui
