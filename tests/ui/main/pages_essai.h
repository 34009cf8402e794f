// Helpers of the main window tests: pages that write down what they are asked, registered under
// chosen numbers for the windows built during a test, a host for the tab container alone, and a
// message window that answers its questions from a script.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "commun/nom_sens.h"
#include "settings/alerte.h"
#include "ui/main/classe_page.h"
#include "ui/main/cp_onglets.h"
#include "ui/main/interfaces_pages.h"
#include "ui/main/pages_programme.h"

namespace essais {

using entier = std::int64_t;

// Every call a page receives, as "numero:operation argument".
inline QStringList& journal() {
  static QStringList j;
  return j;
}

class page_essai : public ui::classe_page,
                   public ui::interface_codage,
                   public ui::interface_options,
                   public ui::interface_accueil,
                   public ui::interface_programmeur,
                   public ui::interface_version {
 public:
  page_essai(entier numero, QWidget* parent) : classe_page(parent), numero(numero) {
    setFixedSize(640, ui::est_page_onglet(*ui::page_du_numero(numero)) ? 400 : 430);
  }
  entier numero;
  bool valide = true;        // page 0's check
  bool actif = true;         // interface_active
  bool sans_detail = false;  // page 1's label
  bool accepte_quitter = true;
  entier stade = 0;
  bool prevenir_version = false;  // page 11's check found a newer version

  void note(const QString& texte) { journal().append(QString::number(numero) + ":" + texte); }
  bool jette = false;  // import_export_parametres fails
  void import_export_parametres(const QString& c, parametres::sens_echange s) override {
    note("ie " + c + " " + essais::nom_sens(s));
    if (jette) throw std::runtime_error("import");
  }
  void maj_depuis(parametres::motif_maj o) override { note("maj " + parametres::texte_motif(o)); }
  void montrer() override { note("montrer"); }
  void cacher(const QString& q) override { note("cacher " + q); }
  bool quitter() override {
    note("quitter");
    return accepte_quitter;
  }
  bool interface_active() const override { return actif; }
  bool teste_valide_saisie(bool silencieux) override {
    note(QStringLiteral("teste ") + (silencieux ? "1" : "0"));
    return valide;
  }
  bool label_sans_detail_visible() const override { return sans_detail; }
  entier stade_initial() const override { return stade; }
  void definit_stade_initial(entier s) override { stade = s; }
  void affiche_stade_accueil(entier s) override { note("stade " + QString::number(s)); }
  void executer_fichier_instructions() override { note("executer"); }
  void acquiert_version_web() override { note("version"); }
  bool prevenir_version_web() const override { return prevenir_version; }
};

// The numbers of pages.
inline QList<entier> numeros(const QList<ui::numero_page>& pages) {
  QList<entier> n;
  for (ui::numero_page p : pages) n.append(ui::numero_de(p));
  return n;
}

// Registers test pages under the given numbers for the duration of a test.
class pages_enregistrees {
 public:
  explicit pages_enregistrees(std::set<entier> numeros) : sauvegarde_(ui::pages_programme()) {
    ui::pages_programme().clear();
    for (entier n : numeros) {
      ui::pages_programme()[*ui::page_du_numero(n)] = [n](QWidget* parent) -> ui::classe_page* {
        return new page_essai(n, parent);
      };
    }
    journal().clear();
  }
  ~pages_enregistrees() { ui::pages_programme() = sauvegarde_; }

 private:
  std::map<ui::numero_page, ui::fabrique_page> sauvegarde_;
};

// A host that says yes to every switch unless told otherwise.
class hote_essai : public ui::hote_onglets {
 public:
  entier courant = 0;
  std::set<entier> refuses;
  ui::cp_onglets* onglets = nullptr;
  QStringList appels;
  void montrer(ui::numero_page page, entier stade) override {
    const entier cible = ui::numero_de(page);
    appels.append(QString("montrer %1 %2").arg(cible).arg(stade));
    if (cible == courant || refuses.count(cible)) return;
    courant = cible;
    if (onglets) onglets->montrer(page);
  }
  ui::numero_page contenu_courant() const override { return *ui::page_du_numero(courant); }
  void maj_formation_fenetre(entier stade) override {
    appels.append(QString("formation %1").arg(stade));
  }
};

// A message window whose questions get the answer given, each noted.
class alerte_essai : public bibliotheque::alerte_sans_fenetre {
 public:
  QString reponse;
  QStringList questions;
  QString proposition_multi_boutons(const QString& texte, const QString& b1, const QString& b2,
                                    const QString& b3, const QString& clef) override {
    questions.append(texte + "|" + b1 + "|" + b2 + "|" + b3 + "|" + clef);
    return reponse;
  }
  bool proposition_ok_annuler(const QString& texte, bool, const QString& clef, int) override {
    questions.append(texte + "|" + clef);
    return reponse == QLatin1String("OK");
  }
  void message(const QString& texte, const QString& clef, int) override {
    questions.append(texte + "|" + clef);
  }
};

class avec_alerte_essai {
 public:
  avec_alerte_essai() { bibliotheque::port_alerte().definit(&alerte); }
  ~avec_alerte_essai() { bibliotheque::port_alerte().definit(nullptr); }
  alerte_essai alerte;
};

}  // namespace essais
