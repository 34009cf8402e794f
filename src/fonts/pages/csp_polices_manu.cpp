/*
 * Shows the catalogue's fonts with their install status, as folders by coding or as a flat list of
 * names, and runs the manual install, uninstall, save and open-folder actions. Column 2 of a row
 * carries its status as data, which the drawing, the menu and the refresh use. A folder is filled
 * when it opens and emptied when it closes. Opening the menu turns the selected rows into the
 * record selection; the line chosen goes to menu_manuel_traite. An install or uninstall then gets
 * a decision for the install mode, blocks the page and passes the names to the font module.
 */
#include "fonts/pages/csp_polices_manu.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>
#include <exception>
#include <optional>

#include "fonts/polices_fonctions.h"
#include "settings/alerte.h"
#include "settings/debug.h"
#include "settings/parametres.h"
#include "ui/controls/polices.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/etape_formation.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_main.h"
#include "ui/presentation.h"
#include "ui/windows/etat_application.h"

namespace fonts::pages {

namespace {

const QColor couleur_titre{140, 7, 54};
const QColor couleur_selection{81, 155, 248};
const QColor couleur_installee{215, 255, 215};
// Column 0 keeps a folder's number under this role, column 2 a font's status or, on a folder's
// row, marqueur_dossier.
constexpr int role_tag = Qt::UserRole;
const QString cle_arrangement = QStringLiteral("polices_manu_popup_lister_par");

void message(const QString& texte) {
  bibliotheque::port_alerte().get().message(texte, QString(), 0);
}
QString question(const QString& texte, const QString& b1, const QString& b2) {
  return bibliotheque::port_alerte().get().proposition_multi_boutons(texte, b1, b2, QString(),
                                                                     QString());
}
bool ok_annuler(const QString& texte) {
  return bibliotheque::port_alerte().get().proposition_ok_annuler(texte, false, QString(), 0);
}
// Lets the interface paint once, without taking the user's input.
void traite_evenements() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Column 1 holds the nominal size on a font's row and nothing on a folder's, so an empty text
// there is what tells the two apart; a font row added without its size would be taken for a
// folder.
bool est_dossier(const QTreeWidgetItem* item) { return item->text(1).isEmpty(); }
std::int64_t tag_statut(const QTreeWidgetItem* item) {
  return item->data(2, role_tag).toLongLong();
}
// Relies on the installed statuses forming one unbroken range from repertoire_ordinateur to
// installation_speciale, with marqueur_dossier and the status of a font that is not installed
// outside it.
bool statut_installe(std::int64_t s) {
  return s >= repertoire_ordinateur && s <= installation_speciale;
}

// The number of rows shown below an item (its open descendants).
int lignes_ouvertes(const QTreeWidgetItem* item) {
  // The item itself is not counted. An open folder showing three rows, one of them an open
  // subfolder of five fonts, gives 3 + 5 = 8; a closed one gives 0 whatever it holds.
  if (!item->isExpanded()) return 0;
  int n = 0;
  for (int i = 0; i < item->childCount(); ++i) n += 1 + lignes_ouvertes(item->child(i));
  return n;
}

// The background of a row: blue while it is selected, light green for an installed font, none
// otherwise (the list's own).
std::optional<QColor> fond_ligne_police(bool selectionnee, std::int64_t statut) {
  // Selection is tested first, so a selected installed font shows blue and not green.
  if (selectionnee) return couleur_selection;
  if (statut_installe(statut)) return couleur_installee;
  return std::nullopt;
}

// Paints each cell itself: a selected row blue with white bold text, an installed font light
// green and bold, anything else plain; the list draws no selection or background of its own.
class peintre_polices : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selectionnee = option.state & QStyle::State_Selected;
    // Read from column 2 whichever cell is being painted, so that the three cells of a row agree.
    const std::int64_t statut = index.siblingAtColumn(2).data(role_tag).toLongLong();
    QFont police = option.font;
    const QVariant propre = index.data(Qt::FontRole);
    if (propre.isValid()) police = propre.value<QFont>();
    const QColor texte = selectionnee ? QColor(Qt::white) : QColor(Qt::black);
    p->save();
    const std::optional<QColor> fond = fond_ligne_police(selectionnee, statut);
    if (fond) p->fillRect(option.rect, *fond);
    police.setBold(fond.has_value());
    p->setFont(police);
    p->setPen(texte);
    const QVariant alignement = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment a = alignement.isValid()
                                ? Qt::Alignment(alignement.toInt()) | Qt::AlignVCenter
                                : Qt::AlignLeft | Qt::AlignVCenter;
    // Three pixels are left free on each side, hence the 6 taken off the width before shortening:
    // a column of 100 gives the text 94.
    p->drawText(option.rect.adjusted(3, 0, -3, 0), int(a),
                QFontMetrics(police).elidedText(index.data().toString(), Qt::ElideRight,
                                                option.rect.width() - 6));
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 20};
  }
};

// The tree of fonts: the indent before a row's first cell takes the row's background, so that a
// selected or installed row is one colour from edge to edge. The list opens no folder by itself
// (a click on a folder's row does, see the page); a press on a folder's arrow opens or closes it
// at once, as the arrows of any tree do.
class arbre_polices_manu : public QTreeWidget {
 protected:
  // For a plain left press on an arrow the base class is not called, so the selection and the
  // current row stay as they are. With Shift, Ctrl or another button the press is passed on as
  // usual.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier) {
      if (QTreeWidgetItem* dossier = fleche_sous(e->position().toPoint())) {
        dossier->setExpanded(!dossier->isExpanded());
        return;
      }
    }
    QTreeWidget::mousePressEvent(e);
  }
  // The second press of a quick double click on an arrow toggles the folder again.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && fleche_sous(e->position().toPoint()) != nullptr) {
      mousePressEvent(e);
      return;
    }
    QTreeWidget::mouseDoubleClickEvent(e);
  }
  void drawBranches(QPainter* p, const QRect& zone, const QModelIndex& index) const override {
    const bool selectionnee = selectionModel() && selectionModel()->isSelected(index);
    const std::int64_t statut = index.siblingAtColumn(2).data(role_tag).toLongLong();
    if (const std::optional<QColor> fond = fond_ligne_police(selectionnee, statut)) {
      p->fillRect(zone, *fond);
    }
    // The base class draws the arrow after the fill, which would otherwise cover it.
    QTreeWidget::drawBranches(p, zone, index);
  }
  // The row of the keyboard, framed edge to edge while the list has the keyboard: a folder's
  // row is never selected, and without the frame the arrow keys that reach it would show
  // nothing.
  void drawRow(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
    QTreeWidget::drawRow(p, option, index);
    const QModelIndex courant = currentIndex();
    // Row and parent are compared, not the whole index, because the current index may lie in
    // another column than the one passed.
    if (!hasFocus() || !courant.isValid() || index.row() != courant.row() ||
        index.parent() != courant.parent()) {
      return;
    }
    const bool selectionnee = selectionModel() && selectionModel()->isSelected(index);
    p->save();
    QPen trait(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
    trait.setStyle(Qt::DotLine);
    p->setPen(trait);
    // A pen of one pixel draws the right and bottom edges one pixel beyond the rectangle's size,
    // so both are reduced by 1 to keep the frame inside the row.
    p->drawRect(QRect(0, option.rect.top(), viewport()->width() - 1, option.rect.height() - 1));
    p->restore();
  }
  // The frame spans the row's every cell: the rows left and reached are painted again whole.
  void currentChanged(const QModelIndex& courant, const QModelIndex& precedent) override {
    QTreeWidget::currentChanged(courant, precedent);
    viewport()->update();
  }
  void focusInEvent(QFocusEvent* e) override {
    QTreeWidget::focusInEvent(e);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QTreeWidget::focusOutEvent(e);
    viewport()->update();
  }

 private:
  // The folder whose arrow, the last step of the indent before its first cell, is under `point`
  // of the viewport; nullptr elsewhere.
  QTreeWidgetItem* fleche_sous(const QPoint& point) const {
    QTreeWidgetItem* item = itemAt(point);
    if (item == nullptr || !est_dossier(item)) return nullptr;
    if (item->parent() == nullptr && !rootIsDecorated()) return nullptr;
    const QRect cellule = visualItemRect(item);
    // visualItemRect starts after the indent, and the arrow fills the last step of it: with a cell
    // at 40 and an indentation of 20, x from 20 to 39 is on the arrow, 19 and 40 are not.
    const bool sur_fleche =
        point.x() < cellule.left() && point.x() >= cellule.left() - indentation();
    return sur_fleche ? item : nullptr;
  }
};

template <class W>
W* place(W* w, QWidget* page, const char* nom, int x, int y, int l, int h, const QFont& police) {
  w->setParent(page);
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(x, y, l, h);
  w->setFont(police);
  return w;
}

QLabel* libelle(QWidget* page, const char* nom, const QString& texte, QRect r, const QFont& police,
                QColor couleur = Qt::black) {
  auto* l = place(new QLabel(texte), page, nom, r.x(), r.y(), r.width(), r.height(), police);
  l->setTextFormat(Qt::PlainText);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, couleur);
  l->setPalette(pal);
  return l;
}

// Calls itself for a line with children, which becomes a submenu and gets no data even if it has a
// tag. A line without a tag gives an action without data, which the two menu handlers ignore when
// it is chosen.
void remplit_menu(QMenu& menu, const std::vector<ligne_menu_polices>& lignes) {
  for (const ligne_menu_polices& l : lignes) {
    if (!l.enfants.empty()) {
      QMenu* sous = menu.addMenu(l.texte);
      sous->setEnabled(l.actif);
      remplit_menu(*sous, l.enfants);
      continue;
    }
    QAction* a = menu.addAction(l.texte);
    a->setEnabled(l.actif);
    if (l.tag) a->setData(*l.tag);
  }
}

// Ends the page's busy state when the job ends, by any path.
class fin_occupation {
 public:
  explicit fin_occupation(csp_polices_manu& page) : page_(page) {}
  ~fin_occupation() { page_.activer_interface(0); }
  fin_occupation(const fin_occupation&) = delete;
  fin_occupation& operator=(const fin_occupation&) = delete;

 private:
  csp_polices_manu& page_;
};

// Runs a handler, reporting a failure instead of passing it to the event loop.
template <class F>
void au_bord(const char* lieu, F&& f) {
  // A failure ends f where it stands: what it had already changed is kept, and the caller goes on
  // after the call.
  try {
    f();
  } catch (const std::exception& e) {
    bibliotheque::debug(QStringLiteral("Exception en csp_polices_manu.%1 : %2")
                            .arg(QLatin1String(lieu), QString::fromUtf8(e.what())));
  } catch (...) {
    bibliotheque::debug(
        QStringLiteral("Exception en csp_polices_manu.%1").arg(QLatin1String(lieu)));
  }
}

}  // namespace

csp_polices_manu::csp_polices_manu(QWidget* parent) : classe_page(parent) {
  setObjectName(QStringLiteral("csp_polices_manu"));
  setFixedSize(640, 400);
  const QFont gras = ui::police_standard(true);

  label_titre =
      libelle(this, "label_titre", QStringLiteral("Gérer les polices code-barres manuellement"),
              {12, 4, 610, 34}, ui::police(QStringLiteral("Arial"), 24, true), couleur_titre);
  label_polices =
      libelle(this, "label_polices", QStringLiteral("Polices Quorvine"), {12, 44, 200, 20}, gras);
  label_lister_par =
      libelle(this, "label_lister_par", QStringLiteral("listées par"), {12, 66, 90, 20}, gras);
  popup_lister_par = place(new QComboBox, this, "popup_lister_par", 111 - 7, 67 - 3, 108, 20, gras);
  label_corps =
      libelle(this, "label_corps", QStringLiteral("Corps\nnominal"), {287, 58, 100, 40}, gras);
  label_corps->setAlignment(Qt::AlignCenter);
  label_dossier_installation =
      libelle(this, "label_dossier_installation", QStringLiteral("Répertoire d'installation"),
              {397, 70, 230, 20}, gras);
  lb_polices = place(new arbre_polices_manu, this, "lb_polices", 12, 100, 617, 235,
                     ui::police_standard(false));
  label_selection_multiple = libelle(
      this, "label_selection_multiple",
      QStringLiteral(
          "Pour sélectionner plusieurs polices, cliquez avec la touche «\u00A0Majuscule\u00A0» "
          "ou «\u00A0Ctrl\u00A0» enfoncée"),
      {12, 337, 617, 18}, ui::police(QStringLiteral("Arial"), 12, false, true), QColor(140, 7, 0));
  bt_aide = place(new QPushButton(QStringLiteral("Aide")), this, "bt_aide", 20, 360, 77, 22, gras);
  // The bar and the link below share one place; activer_interface shows one of them at a time. The
  // range 0 to 0 is only a start, as a real one is set before the bar is shown.
  pb_polices = place(new QProgressBar, this, "pb_polices", 200, 362, 260, 18, gras);
  pb_polices->setRange(0, 0);
  pb_polices->setTextVisible(false);
  pb_polices->hide();
  lien_actions_auto = place(new ui::label_lien(ui::texte_menu_page(ui::numero_page::polices_auto)),
                            this, "lien_actions_auto", 200, 362, 260, 20, gras);
  lien_actions_auto->setTextFormat(Qt::PlainText);
  lien_actions_auto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont souligne = gras;
  souligne.setUnderline(true);
  lien_actions_auto->setFont(souligne);
  bt_actions_manu = place(new QPushButton(QStringLiteral("Actions manuelles")), this,
                          "bt_actions_manu", 480, 360, 148, 22, gras);

  lb_polices->setColumnCount(3);
  lb_polices->setHeaderHidden(true);
  lb_polices->setColumnWidth(0, 275);
  lb_polices->setColumnWidth(1, 100);
  lb_polices->header()->setStretchLastSection(true);
  lb_polices->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lb_polices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lb_polices->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // With scrolling by item, the scroll bar's value is a number of rows. lb_polices_ExpandRow and
  // affiche_polices_avec_une_selectionnee both count on it.
  lb_polices->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  lb_polices->setUniformRowHeights(true);
  // Folders open and close by a click anywhere on their row (below), never by the list itself:
  // one click, one toggle.
  lb_polices->setItemsExpandable(false);
  lb_polices->setExpandsOnDoubleClick(false);
  lb_polices->setItemDelegate(new peintre_polices(lb_polices));
  lb_polices->setContextMenuPolicy(Qt::CustomContextMenu);
  lb_polices->installEventFilter(this);

  // setExpanded emits itemExpanded or itemCollapsed, so a toggle made here, by a key or on an
  // arrow ends in the same two handlers below.
  connect(lb_polices, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item, int) {
    if (item && est_dossier(item)) item->setExpanded(!item->isExpanded());
  });
  connect(lb_polices, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    au_bord("lb_polices_ExpandRow", [&] { lb_polices_ExpandRow(item); });
  });
  // Closing a folder discards its rows: opening it again looks the statuses up anew.
  connect(lb_polices, &QTreeWidget::itemCollapsed, this,
          [](QTreeWidgetItem* item) { qDeleteAll(item->takeChildren()); });
  connect(lb_polices, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    au_bord("lb_polices_ConstructContextualMenu", [&] { contextuel(p); });
  });
  connect(popup_lister_par, &QComboBox::currentIndexChanged, this,
          [this] { au_bord("popup_lister_par_Change", [this] { popup_lister_par_Change(); }); });
  connect(bt_actions_manu, &QPushButton::pressed, this, [this] {
    au_bord("bt_actions_manu_MouseDown", [this] { bt_actions_manu_MouseDown(); });
  });
  connect(bt_aide, &QPushButton::pressed, this, [this] { bt_aide_MouseDown(); });
  connect(lien_actions_auto, &ui::label_lien::Action, this, [] {
    if (ui::w_main* w = ui::acces::w_main_existante()) w->montrer(ui::numero_page::polices_auto, 1);
  });

  {
    ui::garde_maj_interface garde;
    popup_lister_par->addItems({ligne_codages, ligne_noms});
    popup_lister_par->setCurrentIndex(0);
  }
  definit_module(acces::polices_fonctions());
}

// Keeps the address alone: the module must outlive its use by the page, and rows already listed
// show the former module's statuses until the list is built again or refreshed.
void csp_polices_manu::definit_module(polices_fonctions& module) { module_ = &module; }

void csp_polices_manu::init_formation_page(QString& message, QString&) {
  message = QStringLiteral(
      "Cet écran liste les polices qui accompagnent Quorvine et qui sont nécessaires pour "
      "visualiser et pour imprimer des code-barres.\n\nIl permet de les sélectionner pour les "
      "installer, pour les désinstaller ou pour les exporter en fichier en vue d'une installation "
      "par un autre gestionnaire de polices.");
}

void csp_polices_manu::init_formation_controles() {
  ajout_controle_formation(
      popup_lister_par,
      QStringLiteral("Ce menu permet de choisir comment les polices code-barres proposées par "
                     "Quorvine sont affichées dans la liste ci-dessous\u00A0: par codages, ou dans "
                     "l'ordre alphabétique de leurs noms."),
      QString());
  ajout_controle_formation(
      lb_polices,
      QStringLiteral("Cette liste fournit le statut de chacune des polices de Quorvine\u00A0:\n- "
                     "installée, que Quorvine peut désinstaller\u00A0;\n- non installée, que "
                     "Quorvine peut installer\u00A0;\n- installée de façon spéciale par d'autres "
                     "moyens, que Quorvine ne peut pas désinstaller.\n\nUne police installée peut "
                     "être affichée par toutes les applications de cet ordinateur, dont certaines "
                     "doivent être relancées pour prendre le changement en compte."),
      QString());
  ajout_controle_formation(
      bt_actions_manu,
      QStringLiteral("Ce menu permet de choisir l'action à réaliser sur la ou les polices "
                     "sélectionnées dans la liste du dessus\u00A0:\n- installation\u00A0;\n- "
                     "désinstallation\u00A0;\n- enregistrement en fichiers.\n\nIl permet également "
                     "d'ouvrir le répertoire d'installation des polices."),
      QString());
  ajout_controle_formation(
      lien_actions_auto,
      QStringLiteral("Ce lien amène à l'onglet permettant de gérer automatiquement la police "
                     "utilisée par «\u00A0Créer un code-barres\u00A0»."),
      QString());
  ajout_controle_formation(bt_aide, ui::formation_bouton_aide, QString());
}

void csp_polices_manu::ouverture() { module_->initialise_mode_installation(); }

// --- the list ---------------------------------------------------------------------------------

bool csp_polices_manu::liste_par_noms() const {
  return popup_lister_par->currentText() == ligne_noms;
}

// Builds the list anew, which also closes every folder and drops the selection; the menu's
// tout_deselectionner relies on that. Active fonts are refreshed before any row is added, because
// a row takes its status from the module when it is made.
void csp_polices_manu::lister_selon_popup() {
  en_expansion_ = true;
  lb_polices->clear();
  en_expansion_ = false;
  // The statuses come from the system's active fonts as they are now.
  module_->maj_t_polices_actives();
  // The flat list has no tree lines to leave room for.
  lb_polices->setRootIsDecorated(!liste_par_noms());
  if (popup_lister_par->currentText() == ligne_codages) {
    lister_par_codages();
  } else if (liste_par_noms()) {
    lister_par_noms();
  }
}

void csp_polices_manu::lister_par_codages() {
  for (const dossier_liste& d : dossiers_par_codages()) ajoute_dossier(nullptr, d, true);
}

void csp_polices_manu::lister_par_noms() {
  for (const dossier_polices& d : polices_par_noms()) ajoute_polices(nullptr, d);
}

QTreeWidgetItem* csp_polices_manu::ajoute_dossier(QTreeWidgetItem* parent, const dossier_liste& d,
                                                  bool racine) {
  auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(d.titre), QString(), QString()});
  // Enabled but not selectable: a folder can be current for the keyboard, yet never enters the
  // selection from which the menu gathers its fonts.
  item->setFlags(Qt::ItemIsEnabled);
  // A new folder has no children yet and would show no arrow under Qt's default policy.
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  item->setData(0, role_tag, d.tag);
  item->setData(2, role_tag, qlonglong(marqueur_dossier));
  QFont police = lb_polices->font();
  if (racine) {
    police.setBold(true);
  } else {
    police.setItalic(true);
  }
  item->setFont(0, police);
  if (parent) {
    parent->addChild(item);
  } else {
    lb_polices->addTopLevelItem(item);
  }
  return item;
}

// noms_polices must give one name for each size, in the same order, as both are read with the same
// index. With no parent the rows become top-level ones, which the tree owns like the others.
void csp_polices_manu::ajoute_polices(QTreeWidgetItem* parent, const dossier_polices& d) {
  const QStringList noms = noms_polices(d);
  for (std::size_t i = 0; i < d.tailles.size(); ++i) {
    const std::int64_t taille = d.tailles[i];
    const QString& nom = noms[qsizetype(i)];
    const std::int64_t statut = module_->statut_police(nom);
    auto* item =
        new QTreeWidgetItem(QStringList{nom, QString::number(taille), texte_statut(statut)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setData(2, role_tag, qlonglong(statut));
    if (parent) {
      parent->addChild(item);
    } else {
      lb_polices->addTopLevelItem(item);
    }
  }
}

// Does nothing for a folder already filled or while the page itself is working on the list.
// Otherwise subfolders come first, then the fonts the folder holds directly, if any.
void csp_polices_manu::lb_polices_ExpandRow(QTreeWidgetItem* item) {
  if (en_expansion_ || !item || item->childCount() > 0) return;
  const int tag = item->data(0, role_tag).toInt();
  for (const dossier_liste& d : sous_dossiers(tag)) ajoute_dossier(item, d, false);
  if (const std::optional<dossier_polices> d = polices_du_dossier(tag)) ajoute_polices(item, *d);
  // In the list by coding one top-level folder is open at a time, and the one just opened stays
  // on its screen line while the folders above it close.
  if (item->parent() || popup_lister_par->currentText() != ligne_codages) return;
  QScrollBar* barre = lb_polices->verticalScrollBar();
  // The folder's screen line is its distance from the first row shown, so that first row has to
  // move up by the number of rows that vanish above: first row 10 and 6 rows gone gives 4, first
  // row 3 and 8 gone gives 0.
  const int premiere = barre->value();
  const int index = lb_polices->indexOfTopLevelItem(item);
  int au_dessus = 0;
  en_expansion_ = true;
  for (int i = lb_polices->topLevelItemCount() - 1; i >= 0; --i) {
    QTreeWidgetItem* autre = lb_polices->topLevelItem(i);
    if (i == index || !autre->isExpanded()) continue;
    // Counted before the folder closes, because closing deletes its children. Rows below the
    // opened folder do not shift it and are left out.
    if (i < index) au_dessus += lignes_ouvertes(autre);
    autre->setExpanded(false);
  }
  en_expansion_ = false;
  // The new layout gives the scroll bar its range after the closings; without it the value set
  // next could be cut to the old range.
  lb_polices->doItemsLayout();
  barre->setValue(std::max(0, premiere - au_dessus));
}

// True keeps the key from the list, false leaves it to the list's own navigation. If the handler
// fails, utilisee stays false and the list treats the key as usual.
bool csp_polices_manu::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == lb_polices && evenement->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    bool utilisee = false;
    au_bord("lb_polices_KeyDown",
            [&] { utilisee = lb_polices_KeyDown(touche->key(), touche->modifiers()); });
    if (utilisee) return true;
  }
  return classe_page::eventFilter(objet, evenement);
}

// Needed because setItemsExpandable(false) takes the opening of folders by key away from the list.
// The result says whether the key was used; with Alt, Ctrl or Meta it never is, while Shift makes
// no difference.
bool csp_polices_manu::lb_polices_KeyDown(int touche, Qt::KeyboardModifiers modificateurs) {
  QTreeWidgetItem* item = lb_polices->currentItem();
  if (!item || (modificateurs & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
    return false;
  // Moving to another row selects it, as the arrow keys do.
  const auto va = [this](QTreeWidgetItem* vers) {
    // On a folder this clears the selection and only makes the row current, since its flags do not
    // let it be selected.
    lb_polices->setCurrentItem(vers, 0,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lb_polices->scrollToItem(vers);
  };
  const bool dossier = est_dossier(item);
  switch (touche) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
      if (!dossier) return false;
      // Right goes in two steps, first opening the folder and then moving to its first row; Plus
      // only opens.
      if (!item->isExpanded()) {
        item->setExpanded(true);
      } else if (touche == Qt::Key_Right && item->childCount() > 0) {
        va(item->child(0));
      }
      return true;
    case Qt::Key_Left:
    case Qt::Key_Minus:
      // An open folder closes; otherwise Left climbs to the parent, from a font or a closed
      // subfolder. A closed top folder uses up the key with no effect, and a font of the flat list
      // leaves it to the list.
      if (dossier && item->isExpanded()) {
        item->setExpanded(false);
        return true;
      }
      if (touche == Qt::Key_Left && item->parent()) {
        va(item->parent());
        return true;
      }
      return dossier;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!dossier) return false;
      item->setExpanded(!item->isExpanded());
      return true;
    default: return false;
  }
}

void csp_polices_manu::popup_lister_par_Change() {
  const int ligne = popup_lister_par->currentIndex();
  // A signal for the row already listed does not rebuild the list, which would close the folders;
  // the keyboard goes to the list in both cases.
  if (ligne != derniere_ligne_popup_) {
    derniere_ligne_popup_ = ligne;
    lister_selon_popup();
  }
  lb_polices->setFocus();
}

// init and pref rebuild the list. police updates the rows in place, which keeps the open folders,
// the selection and the scroll position; other reasons are ignored.
void csp_polices_manu::maj_depuis(parametres::motif_maj origine) {
  using parametres::motif_maj;
  if (origine == motif_maj::init || origine == motif_maj::pref) {
    lister_selon_popup();
    return;
  }
  if (origine != motif_maj::police) return;
  // The active list may be stale (the program was activated again): ask the system first.
  module_->maj_t_polices_actives();
  // Only rows that exist are visited: a closed folder has none and looks its statuses up when
  // opened.
  for (QTreeWidgetItemIterator it(lb_polices); *it; ++it) {
    QTreeWidgetItem* item = *it;
    if (est_dossier(item)) continue;
    const std::int64_t statut = module_->statut_police(item->text(0));
    item->setText(2, texte_statut(statut));
    item->setData(2, role_tag, qlonglong(statut));
  }
  lb_polices->viewport()->update();
}

// An imported row is set through the menu, whose signal rebuilds the list if the row differs. The
// key is removed after an import even when its value is not recognised, but counted in
// nb_cles_importees only when it is.
void csp_polices_manu::import_export_parametres(const QString&, parametres::sens_echange sens) {
  parametres::dictionnaire& d = parametres::dictionnaire_parametres();
  if (sens == parametres::sens_echange::exporte) {
    d.definit(cle_arrangement, code_arrangement(popup_lister_par->currentIndex()));
  } else if (sens == parametres::sens_echange::importe && d.contient(cle_arrangement)) {
    if (const std::optional<int> ligne = ligne_arrangement(d.valeur(cle_arrangement).texte())) {
      popup_lister_par->setCurrentIndex(*ligne);
      ++parametres::nb_cles_importees();
    }
    d.retire(cle_arrangement);
  }
}

// Needs the flat list, and changing the menu's row builds it at once through its signal, so the
// rows exist when the search starts. A name that is not found leaves the list with no selection.
void csp_polices_manu::affiche_polices_avec_une_selectionnee(const QString& nom) {
  if (!liste_par_noms()) popup_lister_par->setCurrentIndex(popup_lister_par->findText(ligne_noms));
  lb_polices->clearSelection();
  for (int i = 0; i < lb_polices->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = lb_polices->topLevelItem(i);
    if (item->text(0) != nom) continue;
    // In the flat list the row's index is also its scroll position, which puts the font on the
    // first line, or as near to it as the end of the list allows.
    lb_polices->verticalScrollBar()->setValue(i);
    lb_polices->setCurrentItem(item, 0,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lb_polices->viewport()->repaint();
    lb_polices->setFocus();
    return;
  }
}

// --- the menu ---------------------------------------------------------------------------------

QMenu& csp_polices_manu::menu_manuel_compose(QMenu& menu, int origine) {
  // Replaces the record that the actions use later, so each opening of a menu takes the selection
  // as it is then. premiere is the status of the first selected row from the top, and stays empty
  // when nothing is selected.
  std::vector<ligne_selectionnee> lignes;
  std::optional<std::int64_t> premiere;
  for (QTreeWidgetItemIterator it(lb_polices, QTreeWidgetItemIterator::Selected); *it; ++it) {
    const std::int64_t s = tag_statut(*it);
    if (!premiere) premiere = s;
    lignes.push_back({(*it)->text(0), s});
  }
  selection = enregistre_selection(lignes);
  remplit_menu(menu, compose_menu_manuel(selection, origine, premiere));
  return menu;
}

void csp_polices_manu::bt_actions_manu_MouseDown() {
  QMenu menu(this);
  menu_manuel_compose(menu, bouton_actions);
  QAction* choix = ui::port_presentation().get().choisit_dans_menu(
      menu, bt_actions_manu->mapToGlobal(QPoint(4, 4)));
  // The menu opened during the press and may have taken the release, so the button is put up again
  // by hand, before an action that can last.
  bt_actions_manu->setDown(false);
  if (choix && choix->data().isValid()) menu_manuel_traite(choix->data().toInt());
}

void csp_polices_manu::contextuel(const QPoint& position) {
  QMenu menu(this);
  menu_manuel_compose(menu, menu_contextuel);
  // For a scrolling widget, Qt gives the context menu's position in the viewport's coordinates, so
  // it is the viewport that maps it to the screen.
  QAction* choix = ui::port_presentation().get().choisit_dans_menu(
      menu, lb_polices->viewport()->mapToGlobal(position));
  if (choix && choix->data().isValid()) menu_manuel_traite(choix->data().toInt());
}

void csp_polices_manu::bt_aide_MouseDown() { ui::gere_bouton_aide(*bt_aide, this); }

void csp_polices_manu::menu_manuel_traite(int choix) {
  au_bord("menu_manuel_traite", [&] {
    module_->initialise_mode_installation();
    switch (choix) {
      case installer_ordinateur:
      case installer_ordinateur_QV:
      case installer_utilisateur:
      case installer_utilisateur_QV: return menu_manuel_traite_installer(choix);
      case voir_ordinateur: return voir_dossier_polices(QStringLiteral("o"), QStringLiteral("s"));
      case voir_ordinateur_QV:
        return voir_dossier_polices(QStringLiteral("o"), QStringLiteral("QV"));
      case voir_utilisateur:
        // Even modes other than 0 let the user's folder be opened: 2 and 4 pass, while 0, 1 and 3
        // get the message.
        if (module_->mode_installation % 2 == 0 && module_->mode_installation > 0)
          return voir_dossier_polices(QStringLiteral("u"), QStringLiteral("s"));
        return message(texte_version_systeme() + QStringLiteral("\n\n") + fonts::phrase_abandon);
      case voir_utilisateur_QV:
        return voir_dossier_polices(QStringLiteral("u"), QStringLiteral("QV"));
      case desinstaller_selection: return menu_manuel_traite_desinstaller_selection(choix);
      case enregistrer_fichiers:
        return module_->enregistre_polices_en_fichiers(selection.selectionnees);
      case pourquoi_desactive: return message(texte_explication(liste_par_noms()));
      case desinstaller_tout: return menu_manuel_traite_desinstaller_tout(choix);
      case tout_deselectionner: return lister_selon_popup();
      default: return;
    }
  });
}

// niveau is "o" for the computer and otherwise the user; emplacement is "s" for the system's
// folder and otherwise the annex. An empty dossier means a failure or a refusal, and nothing is
// opened. Both QV cases ask for the same dossier_polices_annexe() and differ in their message
// only.
void csp_polices_manu::voir_dossier_polices(const QString& niveau, const QString& emplacement) {
  const bool ordinateur = niveau == QLatin1String("o");
  const bool systeme = emplacement == QLatin1String("s");
  QString dossier;
  if (ordinateur && systeme) {
    dossier = module_->dossier_polices_ordinateur();
    if (dossier.isEmpty())
      message(
          QStringLiteral("Pour une raison indéterminée, le dossier des polices de l'ordinateur "
                         "est inaccessible.\n\nL'opération est abandonnée."));
  } else if (ordinateur) {
    dossier = module_->dossier_polices_annexe();
    if (dossier.isEmpty())
      message(QStringLiteral(
          "To create a Quorvine subfolder in the computer's fonts folder, start Quorvine in an "
          "administration session.\n\nYou can also save barcode fonts as files and install them "
          "at your convenience and on your own."));
  } else if (systeme) {
    const std::int64_t mode = module_->mode_installation;
    if (!(mode == 2 || mode == 4)) {
      message(QStringLiteral(
          "Installer des polices au niveau utilisateur nécessite au minimum Windows 10 version "
          "1803.\n\nSous les versions antérieures de Windows, ce répertoire n'existe pas."));
      return;
    }
    dossier = module_->dossier_polices_utilisateur();
    if (dossier.isEmpty()) {
      message(QStringLiteral(
          "Pour une raison indéterminée, le répertoire des polices de la bibliothèque utilisateur "
          "est inaccessible.\n\nL'opération est abandonnée."));
    } else if (question(
                   QStringLiteral(
                       "Le répertoire des polices utilisateur\u00A0:\n- est un répertoire "
                       "système inaccessible par l'explorateur de fichiers\u00A0;\n- n'est "
                       "pas destiné à être géré manuellement, donc à être ouvert par un "
                       "utilisateur.\nContrairement au dossier des polices ordinateur\u00A0:"
                       "\n- y déposer un fichier de police ne suffit pas à installer cette "
                       "police\u00A0;\n- en supprimer un fichier de police n'est autorisé que "
                       "si cette police n'est pas installée.\n\nEn conséquence, les polices "
                       "Quorvine ne doivent être installées ou désinstallées de ce dossier que "
                       "par Quorvine."),
                   QStringLiteral("Annuler"),
                   QStringLiteral("L'ouvrir quand même")) == QLatin1String("Annuler")) {
      // Cancelling empties the path, so the one test at the end covers it too.
      dossier.clear();
    }
  } else {
    dossier = module_->dossier_polices_annexe();
    if (dossier.isEmpty())
      message(QStringLiteral(
          "For indeterminate reason, the Transfer subfolder of the user's library is "
          "inaccessible.\n\nThe operation is canceled!"));
  }
  if (!dossier.isEmpty()) port_liaisons_polices().get().ouvre_dossier(dossier);
}

// --- install and uninstall --------------------------------------------------------------------

void csp_polices_manu::menu_manuel_traite_installer(int choix) {
  // 0 means that the choice is no install, and nothing is done. A QV choice leads to the same
  // destination as its plain counterpart.
  std::int64_t destination = 0;
  if (choix == installer_ordinateur || choix == installer_ordinateur_QV)
    destination = repertoire_ordinateur;
  if (choix == installer_utilisateur || choix == installer_utilisateur_QV)
    destination = repertoire_utilisateur;
  if (destination == 0) return;
  // d.destination, not the local destination, goes to the install, which leaves the last word to
  // the decision.
  const decision_manuelle d = decide_installation(module_->mode_installation, destination);
  if (d.s == suite::refuser) return message(d.texte);
  if (d.s == suite::demander &&
      question(d.texte, QStringLiteral("Annuler"), d.bouton) == QLatin1String("Annuler"))
    return;
  const QStringList noms = selection.non_installees;
  // With an empty list the count is 0, which activer_interface takes as free, so the page is not
  // blocked. fin_occupation is made after the blocking and frees the page on leaving.
  activer_interface(noms.size());
  fin_occupation fin(*this);
  // Lets the bar and the greyed controls appear before the job, which holds the interface until it
  // returns.
  traite_evenements();
  module_->installe_polices(noms, d.destination, option_page_manuelle);
}

void csp_polices_manu::menu_manuel_traite_desinstaller_selection(int) {
  const decision_manuelle d =
      decide_desinstallation_selection(module_->mode_installation, selection.installees);
  if (d.s == suite::refuser) return message(d.texte);
  if (d.s == suite::demander && !ok_annuler(d.texte)) return;
  // Comes before f is read, since it works on the very record handed to the uninstall.
  if (d.sans_ordinateur) retire_cote_ordinateur(selection.installees);
  activer_interface(d.nombre);
  fin_occupation fin(*this);
  traite_evenements();
  const fiche_polices& f = selection.installees;
  module_->desinstalle_polices(f.noms, f.statuts, f.nb_ordi, f.nb_util, option_page_manuelle);
}

// Gathers from the whole catalogue into selection.installees, in place of the rows selected in the
// list. The order matters: empty the record, refresh the active fonts, gather, then decide. Unless
// the decision is a refusal, confirmation is always asked, whereas the uninstall of a selection
// asks only when the decision says so.
void csp_polices_manu::menu_manuel_traite_desinstaller_tout(int) {
  selection.installees.raz();
  // Every installed font of the catalogue, as the system lists them now.
  module_->maj_t_polices_actives();
  module_->collecte_polices(selection.installees, -1);
  const decision_manuelle d =
      decide_desinstallation_tout(module_->mode_installation, selection.installees);
  if (d.s == suite::refuser) return message(d.texte);
  if (!ok_annuler(d.texte)) return;
  if (d.sans_ordinateur) {
    // The computer's fonts were only counted in this mode: the lists hold the user's alone.
    selection.installees.nb_ordi = 0;
    selection.installees.nb_ordi_QV = 0;
  }
  activer_interface(d.nombre);
  fin_occupation fin(*this);
  traite_evenements();
  const fiche_polices& f = selection.installees;
  module_->desinstalle_polices(f.noms, f.statuts, f.nb_ordi, f.nb_util, option_page_manuelle);
}

// nombre is the number of steps: 0 frees the page, anything else blocks it. 12 sets the bar to 0
// of 12, shows it in place of the link and disables the five controls, the menu bar and the tab
// button, so no second job can be started from them meanwhile.
void csp_polices_manu::activer_interface(std::int64_t nombre) {
  const bool libre = nombre == 0;
  occupee_ = !libre;
  if (!libre) {
    pb_polices->setRange(0, int(nombre));
    pb_polices->setValue(0);
  }
  if (ui::w_main* w = ui::acces::w_main_existante()) {
    w->definit_barre_menus_active(libre);
    if (w->p_onglets() && w->p_onglets()->bt_onglets())
      w->p_onglets()->bt_onglets()->setEnabled(libre);
  }
  for (QWidget* c : std::initializer_list<QWidget*>{bt_actions_manu, lien_actions_auto, bt_aide,
                                                    lb_polices, popup_lister_par})
    c->setEnabled(libre);
  lien_actions_auto->setVisible(libre);
  pb_polices->setVisible(!libre);
  // Paints at once, without waiting for the event loop, which a running job holds.
  repaint();
}

void csp_polices_manu::avance() {
  // Held at the maximum, so a call beyond the count changes nothing: at 12 of 12 it stays 12.
  pb_polices->setValue(std::min(pb_polices->maximum(), pb_polices->value() + 1));
  pb_polices->repaint();
  traite_evenements();
}

}  // namespace fonts::pages
