/*
 * Shows one documentation topic at a time in a single window that is created on first request and
 * then reused. Callers and the two arrows go through montre, which records the number, fills in
 * the title and text, informs the self-training side and finally places and raises the window. A
 * normal close just hides it, so that topic and geometry last until the next showing; it really
 * closes once quitte_ is set. The last place and size are kept in x, y, w and h, which follow the
 * window from its first placement on.
 */
#include "server/windows/w_serveur_documentation.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>

#include "server/textes_serveur.h"
#include "server/windows/fenetres_serveur_logique.h"
#include "server/windows/menu_dossiers.h"
#include "ui/controls/polices.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/menu_copier_windows.h"

namespace serveur::fenetres {

namespace {

// Goes back to null by itself when the window is destroyed, so the accessor below then makes a new
// one instead of returning a dangling reference.
QPointer<w_serveur_documentation> instance;

// These texts both label the entries and identify the one chosen: QAction::text keeps the "&", so
// the comparison with the constant holds.
const QString entree_copier = QStringLiteral("&Copier");
const QString entree_tout = QStringLiteral("Tout sélectionner");

}  // namespace

w_serveur_documentation::w_serveur_documentation() {
  setWindowTitle(nom_serveur);
  // In front of the program's ordinary windows; a close box only.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  colonne->setMenuBar(ui::barre_menu_copier(this));
  // The controls sit in an inner widget so that their coordinates start below the menu bar,
  // whatever its height.
  contenu_ = new QWidget(this);
  contenu_->setMinimumSize(290, 190);
  colonne->addWidget(contenu_);

  label_titre = new QLabel(contenu_);
  label_titre->setGeometry(10, 10, 470, 20);
  label_titre->setFont(ui::police(QStringLiteral("Arial"), 15, true));
  label_titre->setTextInteractionFlags(Qt::NoTextInteraction);
  ta_texte = new QPlainTextEdit(contenu_);
  ta_texte->setGeometry(10, 35, 470, 240);
  ta_texte->setReadOnly(true);
  ta_texte->setFont(ui::police(QStringLiteral("Arial"), 13));
  ta_texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ta_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ta_texte->setTabChangesFocus(true);
  ta_texte->setContextMenuPolicy(Qt::CustomContextMenu);
  // The selection stays shown when the area loses the focus.
  QPalette pt = ta_texte->palette();
  pt.setColor(QPalette::Inactive, QPalette::Highlight,
              pt.color(QPalette::Active, QPalette::Highlight));
  pt.setColor(QPalette::Inactive, QPalette::HighlightedText,
              pt.color(QPalette::Active, QPalette::HighlightedText));
  ta_texte->setPalette(pt);
  bt_moins = new ui::fleche_gauche(contenu_);
  bt_moins->setGeometry(10, 285, 50, 30);
  bt_plus = new ui::fleche_droite(contenu_);
  bt_plus->setGeometry(430, 285, 50, 30);
  // The cast to the base type lets both arrows share one list. They stay disabled until montre
  // knows which topic is shown.
  for (ui::fleche_droite* f : {static_cast<ui::fleche_droite*>(bt_moins), bt_plus}) {
    f->setEnabled(false);
    f->setFocusPolicy(Qt::NoFocus);
    f->BackColor = Qt::white;
  }
  lien_serveur_documentation = new ui::label_lien(texte_documentation_en_ligne, contenu_);
  lien_serveur_documentation->setGeometry(64, 288, 362, 20);
  lien_serveur_documentation->setFont(ui::police(QStringLiteral("Arial"), 13, true, false, true));
  lien_serveur_documentation->setAlignment(Qt::AlignCenter);

  // Must follow the setGeometry calls above, because ajoute takes each control's current place as
  // its design place.
  ancrages_.ajoute(label_titre, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  ancrages_.ajoute(ta_texte, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  ancrages_.ajoute(bt_moins, Qt::LeftEdge | Qt::BottomEdge);
  ancrages_.ajoute(bt_plus, Qt::RightEdge | Qt::BottomEdge);
  ancrages_.ajoute(lien_serveur_documentation, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

  // The number is read at the click, not now, so each arrow moves from the topic shown at that
  // moment.
  connect(bt_moins, &ui::fleche_droite::Action, this,
          [this] { montre(numero_courant - 1, QStringLiteral("bouton")); });
  connect(bt_plus, &ui::fleche_droite::Action, this,
          [this] { montre(numero_courant + 1, QStringLiteral("bouton")); });
  connect(lien_serveur_documentation, &ui::label_lien::Action, this,
          &w_serveur_documentation::lien_serveur_documentation_Action);
  connect(ta_texte, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    QMenu* menu = ta_texte_ConstructContextualMenu();
    // exec returns once the menu has closed. The text is copied out before the menu is deleted,
    // since its actions go with it.
    const QAction* choisie = menu->exec(ta_texte->mapToGlobal(point));
    const QString entree = choisie ? choisie->text() : QString();
    delete menu;
    ta_texte_ContextualMenuAction(entree);
  });
  // The content gets 490 by 325 and the menu bar's height comes on top: a bar of 22 makes the
  // window 490 by 347.
  resize(490, 325 + (layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0));
  setMinimumSize(290, 190 + (layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0));
  setMaximumSize(32000, 32000);
  setWindowTitle(QStringLiteral("  Documentation - Quorvine Serveur"));
  // The third topic opens the self-training window and says so: F6 reaches it.
  ui::touche_vers_formation(*this);
  setProperty("minimisee", false);
}

void w_serveur_documentation::montre(std::int64_t numero, const QString& origine) {
  numero_courant = numero;
  // The arrows stop at the ends, which keeps their numbers within 1 to 4.
  bt_moins->setEnabled(numero > 1);
  bt_plus->setEnabled(numero < 4);
  bt_moins->update();
  bt_plus->update();
  // A number without a topic leaves the former title and text in place, and the window is still
  // shown.
  if (const std::optional<sujet_documentation> s = sujet(numero)) {
    label_titre->setText(s->titre);
    QString texte = s->texte;
    // The sentence is added just when topic 3 is about to open the self-training window, that is
    // from the server settings page and while that window is not visible. Showing the topic again
    // with it open gives the plain text.
    if (numero == 3 &&
        port_liaison_lancement().get().contenu_courant() == ui::numero_page::serveur_parametrer &&
        !ui::formation_visible()) {
      texte += QStringLiteral("\n\n") + phrase_autoformation;
      for (int i = 0; i < 3; ++i)
        ui::port_liaison_formation().get().maj_w_main(QStringLiteral("+"));
      port_liaison_lancement().get().montrer_formation();
    }
    ta_texte->setPlainText(texte);
    // Topic 4 is not passed on, so the settings page's step stays as it was.
    if (numero <= 3) port_etape_formation_serveur().get().maj_w_formation(static_cast<int>(numero));
  }
  ta_texte->verticalScrollBar()->setValue(0);
  // A link clicked while the window is already there makes it disappear and return. The pause
  // blocks the calling thread, so no event is handled for 100 ms.
  if (isVisible() && origine == QLatin1String("lien")) {
    hide();
    QThread::msleep(100);
    show();
  } else if (positionnee) {
    // The move may already update x and y through moveEvent, but it leaves w and h alone, so the
    // resize still gets the stored size.
    move(static_cast<int>(x), static_cast<int>(y));
    resize(static_cast<int>(w), static_cast<int>(h));
    show();
  } else {
    // The first showing is centred below the pointer: with the pointer at (600, 300) and a width
    // of 490, the place asked for is (355, 325), which is then kept within the screen.
    const QPoint souris = QCursor::pos();
    place_dans_ecran(*this,
                     {static_cast<int>(std::trunc(souris.x() - width() / 2.0)), souris.y() + 25});
    x = pos().x();
    y = pos().y();
    w = width();
    h = height();
    positionnee = true;
    show();
  }
  raise();
  activateWindow();
}

void w_serveur_documentation::lien_serveur_documentation_Action() {
  // A topic without a section on the online page makes the click do nothing.
  if (const std::optional<QString> ancre = ancre_documentation(numero_courant)) {
    serveur_ouvre_documentation(*ancre);
  }
}

QMenu* w_serveur_documentation::ta_texte_ConstructContextualMenu() {
  // The window is the parent, but the caller deletes the menu after use; otherwise each right
  // click would leave one behind for as long as the window lives.
  auto* menu = new QMenu(this);
  QAction* copier = menu->addAction(entree_copier);
  copier->setShortcut(QKeySequence(QStringLiteral("C")));
  copier->setEnabled(ta_texte->textCursor().hasSelection());
  menu->addSeparator();
  menu->addAction(entree_tout)->setShortcut(QKeySequence(QStringLiteral("A")));
  return menu;
}

void w_serveur_documentation::ta_texte_ContextualMenuAction(const QString& entree) {
  if (entree == entree_copier) {
    QString texte = ta_texte->textCursor().selectedText();
    // The selection holds U+2029 between paragraphs; every line end becomes CR LF.
    texte.replace(QChar(0x2029), QLatin1Char('\n'));
    // Every line end is first reduced to LF, then expanded once. Expanding directly would turn an
    // existing CR LF into CR CR LF.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(texte);
  } else if (entree == entree_tout) {
    ta_texte->selectAll();
  }
}

void w_serveur_documentation::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Moves before the first placement are not recorded, since x and y have no meaning until montre
  // has set them.
  if (positionnee) {
    x = pos().x();
    y = pos().y();
  }
}

void w_serveur_documentation::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Qt lets the layout handle a resize before this method runs, so contenu_ already has its new
  // size. That size is used rather than the window's because the anchored places are coordinates
  // inside contenu_.
  ancrages_.applique(contenu_->size());
  if (positionnee) {
    w = width();
    h = height();
  }
}

void w_serveur_documentation::closeEvent(QCloseEvent* event) {
  if (quitte_) {
    QWidget::closeEvent(event);
    return;
  }
  // Refusing the event keeps the window and its contents; hiding it is all the user sees of the
  // close.
  event->ignore();
  hide();
}

void w_serveur_documentation::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The event comes both when the window gains and when it loses the activation; the test keeps
  // the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ui::fenetre_activee(*this);
}

void ferme_w_serveur_documentation() {
  if (instance.isNull()) return;
  // Set before close(), whose closeEvent would otherwise just hide the window.
  instance->quitte_ = true;
  instance->close();
}

namespace acces {
serveur::fenetres::w_serveur_documentation& w_serveur_documentation() {
  if (instance.isNull()) instance = new serveur::fenetres::w_serveur_documentation();
  return *instance;
}
}  // namespace acces

}  // namespace serveur::fenetres
