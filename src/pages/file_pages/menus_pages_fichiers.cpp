/*
 * Places the head that the file pages share and runs their menus. The menus built here are made
 * anew at each press from the current symbology or the result encoding, and the chosen action is
 * found again by its position, so rows, flags and labels must keep one order. The line end can
 * change in two ways: by the page's menu, which greys the rows not offered, or by the keys and the
 * wheel, whose step is made first, then checked and taken back if refused.
 */
#include "pages/file_pages/menus_pages_fichiers.h"

#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <exception>
#include <optional>
#include <string_view>

#include "pages/links/textes_objectif.h"
#include "settings/codage_courant.h"
#include "settings/debug.h"
#include "settings/parametres.h"
#include "transcription/symbologies.h"
#include "ui/controls/polices.h"
#include "ui/controls/w_post_it.h"
#include "ui/main/boutons_pages.h"
#include "ui/main/etape_formation.h"
#include "ui/main/w_main.h"
#include "ui/presentation.h"
#include "ui/windows/etat_application.h"

namespace pages::pages_fichiers {

namespace {

// Shows a menu through the presentation, `dx`, `dy` pixels off `controle`'s corner.
QAction* montre_menu(QMenu& menu, QWidget* controle, int dx, int dy) {
  return ui::port_presentation().get().choisit_dans_menu(menu,
                                                         controle->mapToGlobal(QPoint(dx, dy)));
}

}  // namespace

void popup_fin_ligne_menu::showPopup() {
  // The callback is tested before the call because an empty std::function throws when called.
  // Unset or answering false, it lets the list open.
  if (MouseDown && MouseDown()) return;
  QComboBox::showPopup();
}

// Compares the row before and after the event. With "Windows Latin 1", the down key on row 0 gives
// row 1, which fin_ligne_offerte refuses: row 0 comes back and no listener hears of either move. A
// key that opens the pop-up calls showPopup inside `traitement`, so a choice made before that
// returns is checked and signalled here too.
void popup_fin_ligne_menu::change_si_offerte(const std::function<void()>& traitement) {
  const int avant = currentIndex();
  {
    const QSignalBlocker silence(this);
    traitement();
  }
  const int apres = currentIndex();
  if (apres == avant) return;
  if (ligne_offerte && !ligne_offerte(apres)) {
    // The first blocker ended with its block, so going back needs its own; otherwise listeners
    // would be told of a change that did not last.
    const QSignalBlocker silence(this);
    setCurrentIndex(avant);
    return;
  }
  // The change passed: the signals held back during the check go out now.
  emit currentIndexChanged(apres);
  emit currentTextChanged(currentText());
  // Qt keeps this signal for choices made by the user, and a key or wheel step is one.
  emit activated(apres);
}

void popup_fin_ligne_menu::keyPressEvent(QKeyEvent* event) {
  change_si_offerte([&] { QComboBox::keyPressEvent(event); });
}

void popup_fin_ligne_menu::wheelEvent(QWheelEvent* event) {
  change_si_offerte([&] { QComboBox::wheelEvent(event); });
}

entete_page place_entete(QWidget* page, const QString& titre, int hauteur_objectif) {
  using ui::label_lien;
  QWidget* p = page;
  entete_page e;
  // The page is given both as page and as parent, so place() leaves the coordinates as written. It
  // also owns the controls: the returned structure only points to them.
  e.objectif_codage = place(new label_lien(QStringLiteral("Choisir le codage"), p), p, p,
                            "lien_objectif_codage", 499, 40, 126, 20);
  e.titre = place(new QLabel(titre, p), p, p, "label_titre", 12, 4, 621, 34);
  e.titre->setFont(ui::police(QStringLiteral("Arial"), 24, true));
  // Created without text: the caller fills it, for instance from objectif_courant.
  e.objectif = place(new QLabel(p), p, p, "label_objectif", 12, 38, 452, hauteur_objectif);
  e.objectif->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  e.objectif->setWordWrap(true);
  for (QLabel* l : {e.titre, e.objectif}) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0x8C, 0x07, 0x36));
    l->setPalette(pal);
  }
  e.objectif_options = place(new label_lien(QStringLiteral("Choisir les options"), p), p, p,
                             "lien_objectif_options", 490, 65, 135, 20);
  e.caracteres_acceptables = place(new ui::label_post_it(ui::texte_lien_caracteres_acceptables, p),
                                   p, p, "lien_caracteres_acceptables", 470, 90, 155, 20);
  for (label_lien* l : {e.objectif_codage, e.objectif_options,
                        static_cast<label_lien*>(e.caracteres_acceptables)}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  // The main window is looked up at each click, and the click does nothing when there is none.
  // With the page as context, the connection ends when the page is destroyed.
  QObject::connect(e.objectif_codage, &label_lien::Action, page, [] {
    if (ui::w_main* w = ui::acces::w_main_existante())
      w->montrer(ui::numero_page::objectif_codage, 1);
  });
  QObject::connect(e.objectif_options, &label_lien::Action, page, [] {
    if (ui::w_main* w = ui::acces::w_main_existante())
      w->montrer(ui::numero_page::objectif_options, 1);
  });
  // The text is made at each press, so it follows the current symbology. `largeur` is set by
  // aide_expressions_symboliques and must be read after that call.
  QObject::connect(e.caracteres_acceptables, &label_lien::MouseDown, page, [] {
    int largeur = 0;
    const QString texte = aide_expressions_symboliques(
        liaisons::port_description_caracteres_acceptables().get().texte_caracteres_acceptables(),
        transcription::numero(parametres::numero_codage.load()), largeur);
    ui::w_post_it::instance()->montre(texte, largeur);
  });
  return e;
}

QString objectif_courant() {
  return liaisons::port_mention_objectif().get().texte_mention_objectif();
}

void menu_aide(QWidget* page, QPushButton* bouton) { ui::gere_bouton_aide(*bouton, page); }

void menu_enregistrer_restaurer(QWidget* page, QPushButton* bouton) {
  (void)page;
  ui::gere_bouton_enregistrer_restaurer(*bouton);
}

void menu_colonnes(QWidget* page, QPushButton* bouton, demandes_colonnes& d, QLineEdit* champ) {
  const details_disponibles offert = details_courants();
  const bool disponibles[] = {offert.checksum, offert.reel, offert.legende};
  bool* demandes[] = {&d.colonne_checksum, &d.colonne_reel, &d.colonne_legende};
  QMenu menu(page);
  QList<QAction*> actions;
  const QStringList noms = noms_colonnes();
  for (int i = 0; i < 3; ++i) {
    QAction* a = menu.addAction(noms[i]);
    a->setEnabled(disponibles[i]);
    a->setCheckable(true);
    // A request for a column not offered shows unticked but stays in `d`, so it takes effect again
    // with a symbology that offers the column.
    a->setChecked(disponibles[i] && *demandes[i]);
    actions << a;
  }
  QAction* choix = montre_menu(menu, bouton, 4, 4);
  const qsizetype i = actions.indexOf(choix);
  // A menu closed without a choice gives -1 and changes nothing; the third row gives 2 and inverts
  // colonne_legende.
  if (i >= 0) *demandes[i] = !*demandes[i];
  // Written even without a choice, since what is offered may have changed since the last press.
  champ->setText(libelle_affichage_colonnes(d, offert));
  bouton->setDown(false);
}

bool menu_fin_ligne(QWidget* page, QComboBox* fin_ligne, const QString& codage) {
  try {
    QMenu menu(page);
    const QList<ligne_menu>& lignes = lignes_fin_ligne();
    QList<QAction*> actions;
    for (int i = 0; i < lignes.size(); ++i) {
      QAction* a = menu.addAction(lignes[i].texte);
      a->setEnabled(fin_ligne_offerte(codage, i));
      a->setCheckable(true);
      a->setChecked(lignes[i].texte == fin_ligne->currentText());
      actions << a;
    }
    QAction* choix = montre_menu(menu, fin_ligne, 0, fin_ligne->height() + 2);
    const int ligne = static_cast<int>(actions.indexOf(choix));
    // The menu's rows and the list's rows must be in the same order, that of lignes_fin_ligne,
    // because the position in one serves as the index in the other. Signals go out normally here.
    if (ligne >= 0) fin_ligne->setCurrentIndex(ligne);
    return true;
  } catch (const std::exception&) {
    bibliotheque::debug(QStringLiteral("Exception dans popup_fin_ligne"));
    return false;
  }
}

}  // namespace pages::pages_fichiers
