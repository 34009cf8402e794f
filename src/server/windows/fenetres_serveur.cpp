#include "server/windows/fenetres_serveur.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include "server/dossiers_serveur.h"
#include "server/journal_erreurs.h"
#include "server/services.h"
#include "server/textes_serveur.h"
#include "server/windows/menu_dossiers.h"
#include "server/windows/outils_fenetres.h"
#include "server/windows/w_serveur_documentation.h"
#include "server/windows/w_serveur_erreur_simple.h"
#include "server/windows/w_serveur_erreurs_liste.h"
#include "server/windows/w_serveur_ligne_commande.h"
#include "server/windows/w_serveur_previsu.h"
#include "server/windows/w_serveur_seul.h"
#include "settings/bureau.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace serveur::fenetres {

namespace {

class ports_fenetres : public serveur::fenetre_erreurs_liste,
                       public serveur::fenetre_erreur_simple,
                       public serveur::bureau_serveur {
 public:
  void montre_erreurs_liste(const QString&) override { acces::w_serveur_erreurs_liste().montrer(); }
  void montre_erreur_simple(const QString& texte) override {
    acces::w_serveur_erreur_simple().montrer(texte);
  }
  void ouvre_dossier(const QString& chemin) override {
    bibliotheque::port_bureau().get().ouvre_chemin(chemin);
  }
  void presse_papier_texte(const QString& texte) override {
    QGuiApplication::clipboard()->setText(texte);
  }
};

ports_fenetres& ports() {
  static ports_fenetres p;
  return p;
}

// The server documentation window, made on first use.
class lien_w_serveur_documentation : public ui::lien_fenetre {
 public:
  QWidget* fenetre() const override { return &acces::w_serveur_documentation(); }
};

// The main window's server commands.
class commandes_w_main : public ui::commandes_serveur {
 public:
  void montre_dossiers() override { serveur::serveur_montre_dossiers(); }
  void montre_erreurs() override {
    serveur::etat().serveur_mode_affichage_liste =
        serveur::mode_affichage_erreurs::fenetre_permanente;
    serveur::serveur_montre_erreurs_liste_par_timer(QString());
  }
  void ouvre_documentation() override { serveur_ouvre_documentation(QString()); }
};

// The server-alone window, made on first use.
class lien_w_serveur_seul : public ui::lien_fenetre {
 public:
  QWidget* fenetre() const override { return &acces::w_serveur_seul(); }
};

}  // namespace

serveur::services_serveur ports_fenetres_serveur() { return {&ports(), &ports(), &ports()}; }

void enregistre_fenetres_serveur() {
  static lien_w_serveur_seul lien;
  ui::port_w_serveur_seul().definit(&lien);
  // The main window's server commands and its secondary windows, unless the launch chose others.
  if (!ui::port_commandes_serveur().enregistre()) {
    static commandes_w_main commandes;
    ui::port_commandes_serveur().definit(&commandes);
  }
  if (!ui::port_w_serveur_documentation().enregistre()) {
    static lien_w_serveur_documentation lien;
    ui::port_w_serveur_documentation().definit(&lien);
  }
  static bool branche = false;
  if (!branche && QCoreApplication::instance() != nullptr) {
    branche = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     &ferme_fenetres_serveur);
  }
}

serveur::mode_lancement montre_choix_lancement() {
  w_serveur_previsu& w = acces::w_serveur_previsu();
  w.montre();
  // Still on screen: a quit request of the application ("-q", which ends every event loop) ended
  // the wait; the run follows it once the window is gone.
  if (w.isVisible()) {
    w.close();
    return serveur::mode_lancement::aucun;
  }
  return serveur::port_application_serveur().get().lancement_reel();
}

void montre_serveur_seul(bool etat_a_restaurer) {
  w_serveur_seul& w = acces::w_serveur_seul();
  w.show();
  if (etat_a_restaurer) {
    ui::acces::etat_application().w_affichee = &w;
    w.definit_minimisee(false);
  } else {
    w.showMinimized();
    w.definit_minimisee(true);
    ui::acces::etat_application().w_affichee = nullptr;
  }
}

bool montre_ligne_commande(const QString& ligne, const QStringList& parametres) {
  w_serveur_ligne_commande& w = acces::w_serveur_ligne_commande();
  w.ta_ligne_recue->setPlainText(ligne);
  if (!parametres.isEmpty()) {
    w.ta_ligne_decomposee->setPlainText(parametres.join(serveur::fin_de_ligne_systeme));
  }
  w.montre_et_attend(parametres.size());
  // Still on screen: a quit request of the application ended the wait; the run ends as with
  // "Quitter".
  if (w.isVisible()) {
    w.close();
    return true;
  }
  return w.quitter_choisi();
}

void montre_rapport_relance(const QString& rapport) { serveur::serveur_affiche_erreur(rapport); }

void montre_documentation(std::int64_t numero) {
  acces::w_serveur_documentation().montre(numero, QStringLiteral("lien"));
}

void ferme_fenetres_serveur() {
  if (w_serveur_erreurs_liste* w = acces::w_serveur_erreurs_liste_existante()) {
    w->au_quitter();
    w->hide();
    w->deleteLater();
  }
  if (w_serveur_erreur_simple* w = acces::w_serveur_erreur_simple_existante()) w->close();
  ferme_w_serveur_documentation();
}

void detruit_fenetres_restantes() {
  // Windows with a parent window go with it; a window that deleting another took along is
  // skipped.
  QList<QPointer<QWidget>> restantes;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->parentWidget() == nullptr) restantes << w;
  }
  for (const QPointer<QWidget>& w : restantes) delete w.data();
}

}  // namespace serveur::fenetres
