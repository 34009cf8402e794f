/*
 * Lays out the details window, places it at its first showing and keeps one instance of it for the
 * program. montrer positions it once, then arranges the rows from the current options before
 * showing it. Closing normally only hides it or calls fermeture_demandee, so the fields and the
 * position last until the next showing. The main window reaches it through a port that is filled
 * when the window is first created.
 */
#include "output/windows/w_details.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <vector>

#include "settings/codage_courant.h"
#include "ui/controls/polices.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"
#include "ui/windows/menu_copier_windows.h"

namespace sortie {

namespace {

constexpr int largeur_client = 410;
constexpr int hauteur_client = 177;
const QColor fond{0xF1, 0xF1, 0xF1};
const QColor fond_champ{0xE5, 0xE5, 0xE5};

// A QPointer turns null if the window is destroyed, so acces::w_details() would then build a new
// one instead of returning a dangling reference.
QPointer<cl_w_details> instance;

template <class W>
W* place(W* w, QWidget* parent, const char* nom, int x, int y, int l, int h) {
  w->setParent(parent);
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(x, y, l, h);
  return w;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, int y, int l) {
  auto* e = place(new QLabel(texte), parent, nom, 10, y, l, 20);
  e->setFont(ui::police(QStringLiteral("Arial"), 13, true));
  e->setTextFormat(Qt::PlainText);
  return e;
}

QLineEdit* champ(QWidget* parent, const char* nom, int y, int l) {
  auto* c = place(new QLineEdit, parent, nom, 10, y, l, 22);
  c->setFont(ui::police(QStringLiteral("Arial"), 13, false));
  c->setReadOnly(true);
  c->setEnabled(false);
  c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // setColor without a colour group covers the disabled state too, which is the one these fields
  // are in.
  QPalette p = c->palette();
  p.setColor(QPalette::Base, fond_champ);
  c->setPalette(p);
  return c;
}

}  // namespace

cl_w_details::cl_w_details() {
  setObjectName(QStringLiteral("w_details"));
  // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
  // button asked for here remain.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, fond);
  setPalette(p);
  barre = ui::barre_menu_copier(this);
  // The menu bar's preferred height pushes the client area down and is added to the fixed height,
  // so the rows keep their full 177 pixels.
  const int haut = barre->sizeHint().height();
  client = place(new QWidget, this, "client", 0, haut, largeur_client, hauteur_client);
  setFixedSize(largeur_client, hauteur_client + haut);

  label_checksum =
      etiquette(client, "label_checksum", QStringLiteral("Caractère de contrôle"), 10, 151);
  tf_checksum = champ(client, "tf_checksum", 33, 75);
  label_reel =
      etiquette(client, "label_reel", QStringLiteral("Information réellement codée"), 65, 202);
  tf_reel = champ(client, "tf_reel", 86, 390);
  label_legende = etiquette(client, "label_legende", QStringLiteral("Légende"), 120, 118);
  tf_legende = champ(client, "tf_legende", 143, 390);
  // Created at x 420, beyond the 410-pixel client area; the move further down brings it to x 10.
  label_pas_detail =
      place(new QLabel(QStringLiteral("Le codage et les options choisis\nne fournissent aucun "
                                      "détail particulier")),
            client, "label_pas_detail", 420, 14, 360, 37);
  label_pas_detail->setFont(ui::police(QStringLiteral("Arial"), 13, true));
  label_pas_detail->setTextFormat(Qt::PlainText);
  label_pas_detail->hide();
  // Opening: the notice takes the labels' left edge.
  label_pas_detail->move(label_checksum->x(), label_pas_detail->y());
  setTabOrder(tf_checksum, tf_legende);
  setTabOrder(tf_legende, tf_reel);

  setWindowTitle(QStringLiteral("  Détails de la transcription - Quorvine"));
  // Index 0 is a filler so that rows count from 1: the tops are 10, 65 and 120. They are read
  // here, before maj_interface_f_options can move a label.
  label_tops = {0, label_checksum->y(), label_reel->y(), label_legende->y()};
}

void cl_w_details::montrer() {
  // Placed only once, so that a position chosen by the user survives hiding and showing again.
  if (!positionnee) {
    place_a_l_ecran();
    positionnee = true;
  }
  maj_interface_f_options();
  show();
}

void cl_w_details::place_a_l_ecran() {
  QWidget* m = ui::port_w_main().get().fenetre();
  // Without a visible main window there is nothing to place the window around, so the base class's
  // positioning serves.
  if (!m || !m->isVisible()) {
    positionner(1);
    return;
  }
  // With the other secondary windows around the main window (ui/windows/placement_logique.h),
  // those on screen left clear; its frame, before its first showing, is taken to be the main
  // window's.
  QScreen* ecran = m->screen() ? m->screen() : QGuiApplication::primaryScreen();
  const QRect disponible = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect principale = ui::cadre_fenetre(*m);
  // The width and height that the frame adds: a main window of 816 × 639 with an 800 × 600
  // interior gives 16 × 39, added below to this window's own size.
  const QSize bords = principale.size() - m->geometry().size();
  std::vector<QRect> autres;
  const ui::liaison_formation& formation = ui::port_liaison_formation().get();
  // The self-training frame must go in first: the test on autres.front() below relies on that to
  // recognise it.
  if (const QRect f = formation.cadre(); !f.isEmpty()) autres.push_back(f);
  for (platform::port<ui::lien_fenetre>* port :
       {&ui::port_w_sortie_locale(), &ui::port_w_sortie_globale()}) {
    const QWidget* w = port->get().fenetre();
    if (w && w->isVisible()) autres.push_back(ui::cadre_fenetre(*w));
  }
  ui::principale_a_eviter zones = formation.principale();
  if (zones.cadre.isEmpty()) zones.cadre = principale;
  // The self-training window's arrows and box, along its bottom edge, stay in reach too.
  if (!autres.empty() && autres.front() == formation.cadre()) {
    const QRect& f = autres.front();
    // The bottom 70 pixels of the frame: one at y 100 and 400 high keeps the strip from y 430.
    zones.a_garder.push_back(QRect(f.x(), f.y() + f.height() - 70, f.width(), 70));
  }
  const QSize pleine = size() + bords;
  // The point passed is 10 pixels right of the main window's frame and level with its top: a frame
  // at x 100, 800 wide, gives x 910.
  const QRect r = ui::place_fenetre(
      zones, disponible,
      {pleine, pleine.height(), QPoint(principale.x() + principale.width() + 10, principale.y())},
      autres);
  // For a top-level window, move() sets the frame's corner, which matches a rectangle computed
  // with the borders included.
  move(r.topLeft());
}

void cl_w_details::maj_interface_f_options() {
  const parametres::details_possibles d = parametres::details_courants();
  maj_interface_f_options(d.checksum, d.reel, d.legende);
}

void cl_w_details::maj_interface_f_options(bool a, bool b, bool c) {
  label_checksum->setVisible(a);
  tf_checksum->setVisible(a);
  label_reel->setVisible(b);
  tf_reel->setVisible(b);
  label_legende->setVisible(c);
  tf_legende->setVisible(c);
  const auto haut = [this](QLabel* l, int element) {
    l->move(l->x(), label_tops[std::size_t(element)]);
  };
  // Hidden rows give up their place: with b alone its label goes to the first top, 10; with b and
  // c, the labels go to 10 and 65; with c alone, to 10.
  if (a && b) {
    haut(label_reel, 2);
    if (c) haut(label_legende, 3);
  } else if (b) {
    haut(label_reel, 1);
    if (c) haut(label_legende, 2);
  } else if (!a && c) {
    haut(label_legende, 1);
  }
  // Fields follow their labels at 23 pixels, so this must come after the label moves. A label at
  // 10 puts its field at 33.
  tf_reel->move(tf_reel->x(), label_reel->y() + 23);
  tf_legende->move(tf_legende->x(), label_legende->y() + 23);
  tf_checksum->move(tf_checksum->x(), label_checksum->y() + 23);
  label_pas_detail->setVisible(!a && !b && !c);
}

void cl_w_details::closeEvent(QCloseEvent* event) {
  const ui::w_main* w = ui::acces::w_main_existante();
  // While the application quits the close must be accepted; refusing it would hold the window
  // open.
  if (w != nullptr && w->application_quitte) {
    event->accept();
    return;
  }
  event->ignore();
  if (fermeture_demandee)
    fermeture_demandee();
  else
    cacher();
}

void cl_w_details::changeEvent(QEvent* event) {
  ui::w_secondaire::changeEvent(event);
  // This event also comes when the window loses activation, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ui::fenetre_activee(*this);
}

namespace {

// The window as the main window reaches it: the one that exists, if any.
class lien_w_details : public ui::lien_fenetre {
 public:
  // Asks for the existing window only, so that a query through the port never creates it.
  QWidget* fenetre() const override { return acces::w_details_existante(); }
};

}  // namespace

cl_w_details& acces::w_details() {
  if (instance.isNull()) {
    instance = new cl_w_details;
    // Static because the port keeps a pointer to it after this function returns.
    static lien_w_details lien;
    ui::port_w_details().definit(&lien);
  }
  return *instance;
}

cl_w_details* acces::w_details_existante() { return instance.data(); }

}  // namespace sortie
