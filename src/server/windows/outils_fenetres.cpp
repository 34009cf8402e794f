/*
 * Builds, styles and places the widgets of the server windows, and gives them their ways to reach
 * the application. The ports and the requested first page are function-local statics, created at
 * the first call and handed out by reference, so callers share one object. The widgets made here
 * belong to the parent passed in. Resizable windows register their controls in an ancrages, which
 * works out each place afresh from the design rectangle at every resize, so that changes never add
 * up.
 */
#include "server/windows/outils_fenetres.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>

#include "server/services.h"
#include "server/textes_serveur.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "ui/controls/polices.h"
#include "ui/main/w_main.h"
#include "ui/presentation.h"
#include "ui/windows/geometrie_fenetres.h"
#include "ui/windows/w_alerte.h"

namespace serveur::fenetres {

namespace {

// A push button that draws a small downward arrow at its right edge.
class bouton_fleche : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(palette().buttonText());
    // The arrow is 7 pixels wide and 4 high, with 5 left free at its right: in a button of 100 by
    // 20 its corners are (88, 8), (95, 8) and (91.5, 12).
    const double x = width() - 12, y = height() / 2.0 - 2;
    const QPointF sommets[] = {{x, y}, {x + 7, y}, {x + 3.5, y + 4}};
    g.drawPolygon(sommets, 3);
  }
};

}  // namespace

void liaison_lancement::quitter() { serveur::port_application_serveur().get().quitter_par_timer(); }

std::optional<ui::numero_page> liaison_lancement::contenu_courant() const {
  const ui::w_main* w = ui::acces::w_main_existante();
  return w ? std::optional<ui::numero_page>(w->contenu_courant()) : std::nullopt;
}

void liaison_lancement::montrer_formation() {
  ui::port_liaison_formation().get().montrer();
}

platform::port<liaison_lancement>& port_liaison_lancement() {
  static platform::port<liaison_lancement> port;
  return port;
}

platform::port<etape_formation_serveur>& port_etape_formation_serveur() {
  static platform::port<etape_formation_serveur> port;
  return port;
}

std::optional<ui::numero_page>& ecran_initial_demande() {
  static std::optional<ui::numero_page> ecran;
  return ecran;
}

void quitter_depuis_operateur() { port_liaison_lancement().get().quitter(); }

void prepare_fenetre(QWidget& w, int largeur, int hauteur, const QColor& fond) {
  w.setWindowTitle(nom_serveur);
  w.setFixedSize(largeur, hauteur);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, fond);
  w.setPalette(p);
  w.setAutoFillBackground(true);
  w.setFont(ui::police_standard());
}

void rend_flottante_globale(QWidget& w, bool minimisable) {
  // CustomizeWindowHint drops the default title bar buttons, so just those asked for here appear.
  // Changing the flags hides a window already shown, so this belongs before show().
  Qt::WindowFlags f =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
  if (minimisable) f |= Qt::WindowMinimizeButtonHint;
  w.setWindowFlags(f);
  // The reactivation of the program's windows leaves this kind alone.
  w.setProperty("flottante_globale", true);
}

QLabel* logo(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QStringLiteral("canvas_logo"));
  l->setGeometry(20, 20, 64, 64);
  l->setPixmap(ui::icone_64());
  l->setFocusPolicy(Qt::NoFocus);
  return l;
}

QLabel* label(QWidget* parent, const QString& texte, QRect r, int taille, bool gras,
              const QColor& couleur) {
  auto* l = new QLabel(texte, parent);
  l->setGeometry(r);
  l->setFont(ui::police(QStringLiteral("Arial"), taille, gras));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  // The text wraps and starts at the top when it holds a line break or its rectangle is higher
  // than twice the font size: at size 13, a height of 26 gives one centred line and 27 gives
  // wrapped text.
  const bool lignes = texte.contains(QLatin1Char('\n')) || r.height() > 2 * taille;
  l->setWordWrap(lignes);
  l->setAlignment(Qt::AlignLeft | (lignes ? Qt::AlignTop : Qt::AlignVCenter));
  return l;
}

QPushButton* bouton(QWidget* parent, const QString& texte, QRect r, bool defaut) {
  auto* b = new QPushButton(texte, parent);
  b->setGeometry(r);
  b->setFont(ui::police_standard(true));
  b->setDefault(defaut);
  // In a dialog, an auto-default button takes over the default role when it gets the focus; this
  // keeps that role with the button given `defaut`.
  b->setAutoDefault(false);
  return b;
}

QPushButton* bouton_menu(QWidget* parent, const QString& texte, QRect r) {
  auto* b = new bouton_fleche(texte, parent);
  b->setGeometry(r);
  b->setFont(ui::police_standard(true));
  b->setAutoDefault(false);
  b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;"));
  return b;
}

QString choisit_dans_menu(const QWidget& controle, const QStringList& entrees) {
  const QPoint point(ui::gauche_ecran_controle(controle) + 4,
                     ui::haut_ecran_controle(controle) + 4);
  QMenu menu;
  for (const QString& e : entrees) menu.addAction(e);
  const QAction* choisie = ui::port_presentation().get().choisit_dans_menu(menu, point);
  // The actions belong to the local menu and die with it on return, so the text is handed back
  // rather than the action.
  return choisie ? choisie->text() : QString();
}

QRect zone_disponible(const QWidget& w) {
  // The centre of the frame decides, so a window across two screens counts for the one that holds
  // its middle. The fixed rectangle serves when there is no screen at all.
  const QScreen* ecran = QGuiApplication::screenAt(ui::cadre_fenetre(w).center());
  if (ecran == nullptr) ecran = w.screen();
  if (ecran == nullptr) ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

void place_dans_ecran(QWidget& w, QPoint position) {
  // This first move is needed because zone_disponible looks at where the window is now; the second
  // move then brings it inside the area of that screen.
  w.move(position);
  const QRect cadre(position, ui::cadre_fenetre(w).size());
  w.move(ui::garde_dans_zone(cadre.topLeft(), cadre.size(), zone_disponible(w)));
}

void ancrages::ajoute(QWidget* controle, Qt::Edges bords) {
  // The current geometry becomes the design place, so the control must already be laid out for the
  // design size.
  controles_.push_back({controle, controle->geometry(), bords});
}

void ancrages::definit(QWidget* controle, QRect r) {
  for (ancrage& a : controles_) {
    if (a.controle == controle) a.r = r;
  }
  // Until the first applique, taille_ is the default QSize, which counts as empty, and the new
  // place waits for that call.
  if (!taille_.isEmpty()) applique(taille_);
}

QRect ancrages::design(const QWidget* controle) const {
  for (const ancrage& a : controles_) {
    if (a.controle == controle) return a.r;
  }
  return controle->geometry();
}

void ancrages::applique(QSize taille) {
  taille_ = taille;
  // With a design width of 490 and a real one of 590, dx is 100: a control tied to left and right
  // grows by 100, one tied to the right alone moves by 100, and one tied to the left alone stays.
  // dy works the same way for top and bottom.
  const int dx = taille.width() - design_.width(), dy = taille.height() - design_.height();
  for (const ancrage& a : controles_) {
    QRect r = a.r;
    if (a.bords & Qt::RightEdge) {
      if (a.bords & Qt::LeftEdge) {
        r.setWidth(r.width() + dx);
      } else {
        r.translate(dx, 0);
      }
    }
    if (a.bords & Qt::BottomEdge) {
      if (a.bords & Qt::TopEdge) {
        r.setHeight(r.height() + dy);
      } else {
        r.translate(0, dy);
      }
    }
    a.controle->setGeometry(r);
  }
}

}  // namespace serveur::fenetres
