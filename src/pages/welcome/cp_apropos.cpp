#include "pages/welcome/cp_apropos.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QUrl>

#include "settings/bibliotheque.h"
#include "ui/controls/polices.h"
#include "ui/main/lancement.h"
#include "ui/main/w_main.h"

namespace pages::accueil {

namespace {

QFont police_apropos(double taille) {
  QFont f = ui::police(QStringLiteral("Arial"), 0, true);
  f.setPixelSize(qRound(taille));
  return f;
}

// The page's picture, the program's own: a night-blue field crossed by the bars of a barcode.
void dessine_fond(QPainter& g, const QRect& r) {
  QLinearGradient degrade(r.topLeft(), r.bottomRight());
  degrade.setColorAt(0, QColor(0x10, 0x1C, 0x3A));
  degrade.setColorAt(1, QColor(0x03, 0x07, 0x14));
  g.fillRect(r, degrade);
  // Bar widths of a few EAN-13 modules, drawn as a faint band on the left.
  static const int modules[] = {1, 1, 1, 3, 2, 1, 1, 2, 2, 1, 2, 2, 1, 1, 4, 1, 1, 1,
                                1, 3, 2, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 2, 3, 1};
  int x = 500;
  bool barre = true;
  for (int m : modules) {
    const int l = m * 2;
    if (barre) g.fillRect(QRect(x, 60, l, 280), QColor(0x2A, 0x3C, 0x66));
    x += l;
    barre = !barre;
  }
  g.fillRect(QRect(0, r.height() - 6, r.width(), 6), QColor(0x8C, 0x07, 0x36));
}

// The page's picture is dark: the link's usual navy would hardly show on it. Light tints of the
// link's three colours read on it instead (a contrast ratio above 8 with the field behind the
// link).
const QColor couleur_lien_apropos{0x8C, 0xB4, 0xFF};
const QColor couleur_lien_apropos_survol{0x7F, 0xD6, 0x7F};
const QColor couleur_lien_apropos_presse{0xFF, 0x8F, 0xB0};

}  // namespace

QString ligne_date_compilation(const QDate& date) {
  return QStringLiteral("du ") + bibliotheque::date_en_toutes_lettres(date);
}

QDate date_compilation() {
  // __DATE__ reads "Mmm dd yyyy", the day padded with a blank.
  const QString texte = QString::fromLatin1(__DATE__).simplified();
  return QLocale::c().toDate(texte, QStringLiteral("MMM d yyyy"));
}

QString ligne_version() {
  // The platform words say what this build runs on.
  return QStringLiteral("Version 6.0") + QStringLiteral(" Linux ") +
         QStringLiteral("Intel 64 bits");
}

cp_apropos::cp_apropos(QWidget* parent) : ui::classe_page(parent) {
  setObjectName(QStringLiteral("p_apropos"));
  setFixedSize(640, 430);
  canvas_fond_ = new QWidget(this);
  canvas_fond_->setObjectName(QStringLiteral("canvas_fond"));
  canvas_fond_->setGeometry(0, 0, 640, 430);
  canvas_fond_->setFocusPolicy(Qt::NoFocus);
  canvas_fond_->installEventFilter(this);
  label_lien_web_ = new ui::label_lien(QUrl(bibliotheque::url_site()).host(), canvas_fond_);
  label_lien_web_->setObjectName(QStringLiteral("label_lien_web"));
  label_lien_web_->setGeometry(446, 380, 161, 30);
  label_lien_web_->setFont(ui::police(QStringLiteral("Arial"), 18, true, false, true));
  label_lien_web_->setAlignment(Qt::AlignCenter);
  label_lien_web_->definit_couleurs(couleur_lien_apropos, couleur_lien_apropos_survol,
                                    couleur_lien_apropos_presse);
  connect(label_lien_web_, &ui::label_lien::Action, this, [this] { label_lien_web_Action(); });
}

bool cp_apropos::eventFilter(QObject* objet, QEvent* event) {
  if (objet == canvas_fond_) {
    if (event->type() == QEvent::Paint) {
      canvas_fond_Paint();
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) return canvas_fond_MouseDown();
  }
  return ui::classe_page::eventFilter(objet, event);
}

void cp_apropos::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the page as a press on it does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    canvas_fond_MouseDown();
    return;
  }
  ui::classe_page::keyPressEvent(event);
}

void cp_apropos::canvas_fond_Paint() {
  QPainter g(canvas_fond_);
  dessine_fond(g, canvas_fond_->rect());
  g.setPen(QColor(0xC3, 0xC3, 0xC3));
  const auto ligne = [&g](const QString& texte, double taille, int y) {
    g.setFont(police_apropos(taille));
    g.drawText(QPointF(110, y), texte);
  };
  ligne(QStringLiteral("Quorvine"), 45.5, 130);
  ligne(ligne_version(), 23.4, 210);
  ligne(ligne_date_compilation(date_compilation()), 19.5, 234);
  if (ui::stade_lancement() != bibliotheque::stade_de_lancement::interface_complete) {
    ligne(QStringLiteral("Lancement en cours..."), 19.5, 314);
  }
}

bool cp_apropos::canvas_fond_MouseDown() {
  const bibliotheque::stade_de_lancement stade = ui::stade_lancement();
  if (stade == bibliotheque::stade_de_lancement::tempo_apropos) {
    ui::port_liaison_lancement().get().interrompt_tempo();
  } else if (stade == bibliotheque::stade_de_lancement::interface_complete) {
    ui::w_main& w = ui::acces::w_main();
    w.montrer(w.contenu_onglet_precedent, 1);
  }
  return true;
}

void cp_apropos::label_lien_web_Action() {
  if (ui::stade_lancement() == bibliotheque::stade_de_lancement::interface_complete)
    bibliotheque::ouvre_page_web(QString());
}

}  // namespace pages::accueil
