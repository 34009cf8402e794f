/*
 * Runs the self-training steps, the contextual tooltips and the Return and Escape keys of a page.
 * ouvre must come first: it records step 0, the page itself, then lets the page add its controls
 * to four parallel lists in which one index describes one step. maj_formation moves stade_ among
 * the usable steps and sends the step's message through the port. The frame around the step's
 * control is drawn by paintEvent, or by the secondary window when the control lies there; one
 * pointer shared by all pages remembers that window.
 */
#include "ui/main/classe_page.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <exception>

#include "settings/debug.h"
#include "settings/parametres.h"
#include "ui/main/formation_logique.h"
#include "ui/windows/geometrie_fenetres.h"

namespace ui {

// Returned by reference, so callers both read and change the one counter.
std::int64_t& compteur_maj_interface() {
  static std::int64_t compteur = 0;
  return compteur;
}

platform::port<liaison_formation_pages>& port_formation_pages() {
  static platform::port<liaison_formation_pages> port;
  return port;
}

namespace {

void fleches(int n) { port_formation_pages().get().fleches(n); }

// The object's own visibility, whatever its parents show.
bool visible_propre(const QWidget* w) { return w && !w->isHidden(); }

}  // namespace

classe_page::classe_page(QWidget* parent) : QWidget(parent) {}

QPointer<w_secondaire>& classe_page::w_secondaire_encadree() {
  static QPointer<w_secondaire> fenetre;
  return fenetre;
}

void classe_page::ouvre() {
  if (ouverte_) return;
  // Set before the calls below, so that a nested call to ouvre returns at once instead of adding
  // the steps twice.
  ouverte_ = true;
  // The page takes the background of what holds it.
  if (parentWidget()) {
    QPalette p = palette();
    p.setColor(QPalette::Window, parentWidget()->palette().color(QPalette::Window));
    setPalette(p);
  }
  QString message;
  QString url;
  init_formation_page(message, url);
  // Step 0 has no control: it stands for the whole page, and must be added before
  // init_formation_controles so that it gets index 0.
  controles_.push_back(nullptr);
  messages_.push_back(message);
  urls_.push_back(url);
  fenetres_.push_back(nullptr);
  init_formation_controles();
  maj_aide_contextuelle();
  ouverture();
}

// The four lists must grow together, since every reader uses the same index in each of them.
void classe_page::ajout_controle_formation(QWidget* controle, const QString& message,
                                           const QString& url, w_secondaire* w) {
  controles_.push_back(controle);
  messages_.push_back(message);
  urls_.push_back(url);
  fenetres_.push_back(w);
}

void classe_page::ajout_etapes_formation(const QList<etape_formation>& etapes) {
  for (const etape_formation& e : etapes) {
    // A step in a secondary window is searched for there, by object name; a name that is not found
    // gives a null control.
    const QWidget* racine = e.fenetre != nullptr ? static_cast<QWidget*>(e.fenetre) : this;
    ajout_controle_formation(racine->findChild<QWidget*>(QString::fromLatin1(e.controle)),
                             e.message, e.url, e.fenetre);
  }
}

bool classe_page::etape_utilisable(std::size_t i) const {
  // A step without a control, such as step 0, can always be shown.
  if (!controles_[i]) return true;
  if (!visible_propre(controles_[i])) return false;
  return !fenetres_[i] || visible_propre(fenetres_[i]);
}

void classe_page::maj_formation(const QString& sens) {
  try {
    const std::int64_t n = dernier_index();
    if (n < 0) {
      // A page not opened yet has no step 0.
      fleches(0);
      // Caught by the handler at the end of this same method, so the caller sees only a debug
      // report.
      throw std::logic_error("no step");
    }
    if (n > 0) {
      std::vector<bool> utilisables(controles_.size());
      for (std::size_t k = 0; k < controles_.size(); ++k) utilisables[k] = etape_utilisable(k);
      const deplacement_formation d = deplace_formation(utilisables, stade_, sens);
      stade_ = d.stade;
      const std::size_t i = std::size_t(stade_);
      QPointer<w_secondaire>& encadree = w_secondaire_encadree();
      // The frame of the previous step is removed first, unless the new step lies in the same
      // window, whose control is then simply replaced.
      if (encadree && encadree != fenetres_[i]) {
        encadree->controle_encadre = nullptr;
        encadree->update();
        encadree = nullptr;
      }
      if (controles_[i] && fenetres_[i]) {
        encadree = fenetres_[i];
        encadree->controle_encadre = controles_[i];
        encadree->update();
      }
      // Makes paintEvent draw the frame at the new step, or erase the old one when the step needs
      // none on the page.
      update();
      fleches(d.fleches);
    } else {
      fleches(0);
    }
    const std::size_t i = std::size_t(stade_);
    port_formation_pages().get().message(messages_[i], urls_[i]);
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Erreur classe_page.maj_formation"), false);
  }
}

void classe_page::maj_aide_contextuelle() {
  try {
    const std::int64_t n = dernier_index();
    if (n < 0) return;
    const bool active = parametres::port_interface_programme().get().aide_contextuelle();
    // An empty text removes the tooltip, so the same pass serves to turn the help on and off.
    setToolTip(active ? messages_[0] : QString());
    for (std::size_t i = 1; i < controles_.size(); ++i) {
      if (controles_[i]) controles_[i]->setToolTip(active ? messages_[i] : QString());
    }
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception dans classe_page : maj_aide_contextuelle"),
                        false);
  }
}

void classe_page::definit_boutons_clavier(QAbstractButton* defaut, QAbstractButton* annulation) {
  bouton_defaut_ = defaut;
  bouton_annulation_ = annulation;
}

void classe_page::keyPressEvent(QKeyEvent* event) {
  QAbstractButton* bouton = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) bouton = bouton_defaut_;
  if (event->key() == Qt::Key_Escape) bouton = bouton_annulation_;
  // Shown: neither the button nor what holds it on the page's window is hidden.
  if (bouton != nullptr && bouton->isEnabled() && bouton->isVisibleTo(window())) {
    bouton->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void classe_page::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  const std::int64_t n = dernier_index();
  if (isHidden() || n < 1 || stade_ < 1) return;
  const std::size_t i = std::size_t(stade_);
  // A control in a secondary window is framed by that window, through its controle_encadre.
  if (!controles_[i] || fenetres_[i]) return;
  QPainter g(this);
  ui::encadre_controle(g, *controles_[i], isWindow() ? 0 : y());
}

}  // namespace ui
