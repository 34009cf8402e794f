#include "ui/main/cp_onglets.h"

#include <QAction>
#include <QEvent>

#include <iterator>

#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "ui/main/classe_page.h"
#include "ui/main/interfaces_pages.h"
#include "ui/main/pages_programme.h"
#include "ui/presentation.h"

namespace ui {

cp_onglets::cp_onglets(hote_onglets& hote, QWidget* parent) : QWidget(parent), hote_(hote) {
  setFixedSize(640, 430);
  bt_onglets_ = new onglets::CustomTabPanelTabs(this);
  bt_onglets_->setObjectName(QStringLiteral("bt_onglets"));
  bt_onglets_->setFocusPolicy(Qt::NoFocus);
  bt_onglets_->Facing(0);
  // The strip's own opening puts it at (0, 0) across the container's width.
  bt_onglets_->setGeometry(0, 0, width(), 27);
  pp_onglets_ = new QStackedWidget(this);
  pp_onglets_->setObjectName(QStringLiteral("pp_onglets"));
  pp_onglets_->setGeometry(0, 30, 640, 400);
  connect(bt_onglets_, &onglets::CustomTabPanelTabs::Open, this,
          [this] { bt_onglets_->setGeometry(0, 0, width(), bt_onglets_->height()); });
  connect(bt_onglets_, &onglets::CustomTabPanelTabs::TabChanged, this,
          [this](qint64 p) { bt_onglets_TabChanged(p); });
  connect(bt_onglets_, &onglets::CustomTabPanelTabs::TabRemoved, this,
          [this](qint64 p) { bt_onglets_TabRemoved(p); });
  connect(bt_onglets_, &onglets::CustomTabPanelTabs::MenuCustomTabQuorvine, this,
          [this](qint64 x, qint64 y) { bt_onglets_MenuCustomTabQuorvine(x, y); });
  bt_onglets_->CancelRemoveTab = [this](entier p) { return bt_onglets_CancelRemoveTab(p); };
}

void cp_onglets::ouvre() {
  while (ouvre_page_suivante()) {
  }
}

bool cp_onglets::ouvre_page_suivante() {
  while (declaration_suivante_ < std::size(declarations_pages)) {
    const declaration_page& d = declarations_pages[declaration_suivante_++];
    if (d.genre != genre_page::onglet) continue;
    tous_titres_.append(QString::fromUtf8(d.titre_onglet));
    const auto fabrique = pages_programme().find(d.page);
    if (fabrique == pages_programme().end()) continue;
    auto* panneau = new QWidget;
    pp_onglets_->addWidget(panneau);
    classe_page* page = fabrique->second(panneau);
    page->move(0, 0);
    pages_[d.page] = page;
    page->ouvre();
    return true;
  }
  return false;
}

classe_page* cp_onglets::page(numero_page numero) const {
  const auto p = pages_.find(numero);
  return p == pages_.end() ? nullptr : p->second;
}

void cp_onglets::montrer(numero_page numero) {
  classe_page* p = page(numero);
  if (!est_page_onglet(numero) || !p) return;
  entier pos = position(numero);
  if (pos < 0) {
    pos = 0;
    for (entier i = contenus_courants_.size() - 1; i >= 0; --i) {
      if (contenus_courants_[i] < numero) {
        pos = i + 1;
        break;
      }
    }
    contenus_courants_.insert(pos, numero);
    titres_courants_.insert(pos, titre_onglet(numero));
    tab_changed_interne = true;
    bt_onglets_->appendTab(QString());
    for (entier i = 0; i < titres_courants_.size(); ++i)
      bt_onglets_->caption(i, titres_courants_[i]);
    maj_cases_fermetures();
  }
  if (bt_onglets_->value() != pos) {
    tab_changed_interne = true;
    bt_onglets_->value(pos);
  }
  p->montrer();
  pp_onglets_->setCurrentWidget(p->parentWidget());
}

void cp_onglets::maj_cases_fermetures() {
  const entier n = bt_onglets_->tabCount();
  if (n == 1) {
    bt_onglets_->closeBox(0, false);
    return;
  }
  for (entier i = 0; i < n; ++i) bt_onglets_->closeBox(i, true);
}

void cp_onglets::bt_onglets_TabChanged(entier pos) {
  if (tab_changed_interne) {
    tab_changed_interne = false;
    return;
  }
  if (pos < 0 || pos >= contenus_courants_.size()) return;
  const numero_page cible = contenus_courants_[pos];
  // The container takes the keyboard from the page left before the new page shows, so that a
  // page that gives it to one of its controls keeps it there.
  setFocus();
  hote_.montrer(cible, 1);
  if (hote_.contenu_courant() == cible) {
    hote_.maj_formation_fenetre(1);
  } else {
    // The main window kept its page: the strip goes back to that page's tab. The TabChanged this
    // raises asks for the page already shown, which changes nothing. Without a tab for that page
    // the strip is left as it is, so that no exchange repeats.
    const entier garde = position(hote_.contenu_courant());
    if (garde >= 0) bt_onglets_->value(garde);
  }
}

void cp_onglets::bt_onglets_TabRemoved(entier pos) {
  if (pos < 0 || pos >= contenus_courants_.size()) return;
  contenus_courants_.removeAt(pos);
  titres_courants_.removeAt(pos);
  maj_cases_fermetures();
  const entier v = bt_onglets_->value();
  if (v < 0 || v >= contenus_courants_.size()) return;
  hote_.montrer(contenus_courants_[v], 1);
  // Should the main window still show a tab page whose tab is gone, its tab comes back.
  const numero_page courant = hote_.contenu_courant();
  if (est_page_onglet(courant) && position(courant) < 0) montrer(courant);
}

bool cp_onglets::bt_onglets_CancelRemoveTab(entier pos) {
  if (pos < 0 || pos >= contenus_courants_.size()) return false;
  const numero_page numero = contenus_courants_[pos];
  classe_page* p = page(numero);
  if (!p) return false;
  if (numero == numero_page::objectif_codage) {
    auto* codage = dynamic_cast<interface_codage*>(p);
    return codage && !codage->teste_valide_saisie(false);
  }
  // Closing the tab of the page shown leaves that page: the single barcode page keeps its tab
  // while it may not be left, as it keeps the window's page.
  if (numero == numero_page::creer_un && hote_.contenu_courant() == numero_page::creer_un) {
    return !p->interface_active();
  }
  return false;
}

void cp_onglets::bt_onglets_MenuCustomTabQuorvine(entier x, entier y) {
  QMenu menu(this);
  for (const declaration_page& d : declarations_pages) {
    if (d.genre != genre_page::onglet) continue;
    QAction* a = menu.addAction(QString::fromUtf8(d.titre_onglet));
    a->setData(QVariant::fromValue<qlonglong>(numero_de(d.page)));
    a->setCheckable(true);
    a->setChecked(d.page == hote_.contenu_courant());
    // A page the program lacks is listed but leads nowhere.
    a->setEnabled(page(d.page) != nullptr);
  }
  const QAction* choisie =
      port_presentation().get().choisit_dans_menu(menu, QPoint(int(x), int(y)));
  const std::optional<numero_page> choix =
      page_du_numero(choisie ? choisie->data().toLongLong() : -1);
  if (choix && *choix != hote_.contenu_courant() && page(*choix)) hote_.montrer(*choix, 1);
}

void cp_onglets::import_export_parametres(const QString& contexte, parametres::sens_echange sens) {
  try {
    if (contexte == QLatin1String("init")) {
      if (sens == parametres::sens_echange::importe) {
        session_precedente_.clear();
        parametres::ie_tableau(session_precedente_, sens, QStringLiteral("onglets"),
                               QStringLiteral("contenu"));
      } else {
        QList<entier> courants;
        for (numero_page p : contenus_courants_) courants.append(numero_de(p));
        parametres::ie_tableau(courants, sens, QStringLiteral("onglets"),
                               QStringLiteral("contenu"));
      }
    }
    using enum numero_page;
    for (numero_page n : {objectif_options, creer_un, trans_colonne, trans_fichier, creer_fichier,
                          polices_manu, polices_auto, version}) {
      if (classe_page* p = page(n)) p->import_export_parametres(contexte, sens);
    }
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception en cp_onglets.import_export_parametres"), false);
  }
}

void cp_onglets::relaie(std::initializer_list<numero_page> numeros, parametres::motif_maj origine) {
  for (numero_page n : numeros) {
    if (classe_page* p = page(n)) p->maj_depuis(origine);
  }
}

void cp_onglets::maj_depuis(parametres::motif_maj origine) {
  using enum numero_page;
  using parametres::motif_maj;
  switch (origine) {
    case motif_maj::police: relaie({creer_un, polices_manu}, origine); break;
    case motif_maj::init:
    case motif_maj::pref:
      relaie({objectif_codage, objectif_options, creer_un, polices_auto, trans_colonne,
              trans_fichier, creer_fichier, polices_manu},
             origine);
      break;
    case motif_maj::etat:
      relaie({objectif_codage, objectif_options, creer_un, trans_colonne, trans_fichier,
              creer_fichier},
             origine);
      break;
    case motif_maj::codage:
      relaie({objectif_options, creer_un, trans_colonne, trans_fichier, creer_fichier}, origine);
      break;
    case motif_maj::options:
      relaie({creer_un, trans_colonne, trans_fichier, creer_fichier}, origine);
      break;
    case motif_maj::formation: relaie({creer_un}, origine); break;
    case motif_maj::quit: relaie({polices_auto}, origine); break;
    case motif_maj::saisie:
    case motif_maj::page:
    case motif_maj::popup_ean128: break;
  }
  if (origine != motif_maj::init && origine != motif_maj::pref) return;
  for (entier n : session_precedente_) {
    if (const std::optional<numero_page> p = page_du_numero(n)) montrer(*p);
  }
  // A saved list that builds no tab (pages the program no longer has) gives the default tabs.
  if (contenus_courants_.isEmpty()) {
    for (numero_page n : {objectif_codage, objectif_options, creer_un}) montrer(n);
  }
}

void cp_onglets::changeEvent(QEvent* event) {
  // The strip is usable only while the window that holds it is active.
  if (event->type() == QEvent::ActivationChange) bt_onglets_->setEnabled(isActiveWindow());
  QWidget::changeEvent(event);
}

}  // namespace ui
