// Shared helpers of the settings tests: a private HOME and XDG folders, in-memory controls, and
// a stand-in for the whole interface that records what the settings code asks of it.
#pragma once

#include "commun/alerte_factice.h"
#include "commun/bureau_factice.h"
#include "commun/maison_temporaire.h"
#include "commun/nom_sens.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>

#include "settings/controles.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "settings/parametres.h"

namespace essais {

// A file that cannot be opened reads as empty, so a test that must tell a missing file from an
// empty one has to check for existence separately.
inline QByteArray lit_fichier(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders and replaces earlier content. The function returns void because
// ASSERT_TRUE needs it; a failed open marks the test as failed but leaves only this helper, and
// the caller carries on.
inline void ecrit_fichier(const QString& chemin, const QByteArray& octets) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(chemin);
  // The QFile closes as it goes out of scope, which flushes the bytes before the caller's next
  // statement reads the path.
  f.write(octets);
}

// The state is a public field, so a test can set or inspect it without passing through the
// interface that the settings code uses.
struct case_memoire : parametres::case_a_cocher {
  explicit case_memoire(QString n, bool v = false) : nom_(std::move(n)), coche(v) {}
  QString nom() const override { return nom_; }
  bool valeur() const override { return coche; }
  void definit_valeur(bool v) override { coche = v; }
  QString nom_;
  bool coche;
};

struct texte_memoire : parametres::controle_texte {
  explicit texte_memoire(QString n, QString t = {}) : nom_(std::move(n)), contenu(std::move(t)) {}
  QString nom() const override { return nom_; }
  QString texte() const override { return contenu; }
  void definit_texte(const QString& t) override { contenu = t; }
  QString nom_;
  QString contenu;
};

// The row index is stored as given, without a range check, so a test sees exactly what the
// settings code chose. The default of -1 stands for no selection.
struct menu_memoire : parametres::menu_resolution {
  menu_memoire(QString n, QStringList l, int choisie = -1)
      : nom_(std::move(n)), lignes(std::move(l)), ligne(choisie) {}
  QString nom() const override { return nom_; }
  int nb_lignes() const override { return int(lignes.size()); }
  int ligne_choisie() const override { return ligne; }
  void choisit_ligne(int l) override { ligne = l; }
  // QStringList::value gives an empty string for an index out of range, where operator[] would
  // require a valid one.
  QString texte_ligne(int l) const override { return lignes.value(l); }
  // The selected index does not follow its row: inserting "400" at row 1 while row 1 is selected
  // leaves the selection on "400". Code that changes the rows must choose the row again, after a
  // clearing too.
  void insere_ligne(int l, const QString& t) override { lignes.insert(l, t); }
  void supprime_lignes() override { lignes.clear(); }
  void ajoute_lignes(const QStringList& t) override { lignes += t; }
  void ajoute_item_autre() override { lignes << QStringLiteral("Autre..."); }
  QString nom_;
  QStringList lignes;
  int ligne;
};

// A stand-in for the whole interface: one page whose settings are integers "page_c0".."page_cN-1"
// in context "etat" and a text field and a check box in context "init". The message window's
// messages land in `messages`.
class interface_essai : public parametres::interface_programme {
 public:
  bool aide_contextuelle() const override { return aide; }
  void definit_aide_contextuelle(bool v) override { aide = v; }
  void maj_aide_contextuelle() override { ++nb_maj_aide; }
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens) override {
    // Noted before any exchange, as in "init/export", so a test can check which passes ran and in
    // what order, or that none did.
    passes << contexte + u'/' + essais::nom_sens(sens);
    if (contexte == u"etat") {
      for (int i = 0; i < nb_cles_page; ++i) {
        // The map's operator[] creates a missing entry as 0 and returns a reference, so an export
        // writes all nb_cles_page keys even if the test filled in only a few, and an import stores
        // straight into the map.
        parametres::ie_entier(valeurs[i], sens, QStringLiteral("page"),
                              QStringLiteral("c%1").arg(i));
      }
    } else {
      // Any context other than "etat" ends up here, with the keys "page_tf_valeur" and
      // "page_cb_option".
      parametres::ie_champ_texte(champ, sens, QStringLiteral("page"), QString());
      parametres::ie_case_a_cocher(cb, sens, QStringLiteral("page"));
    }
  }
  void maj_depuis(parametres::motif_maj origine) override {
    diffusions << parametres::texte_motif(origine);
  }
  void annonce_nouvelle_version() override { ++nb_annonces; }
  QString choisit_fichier_a_enregistrer(const bibliotheque::type_fichier& type,
                                        const QString& usage, const QString& nom) override {
    // No dialog opens: the request is recorded and the path that the test put in fichier_choisi
    // beforehand is the answer.
    demandes << usage + u'|' + nom + type.extensions;
    return fichier_choisi;
  }
  QString choisit_fichier_a_lire(const QString& usage, const QString& invite) override {
    demandes << usage + u'|' + invite;
    return fichier_choisi;
  }

  int nb_cles_page = 50;
  std::map<int, std::int64_t> valeurs;
  texte_memoire champ{QStringLiteral("tf_valeur")};
  case_memoire cb{QStringLiteral("cb_option")};
  bool aide = false;
  int nb_maj_aide = 0;
  int nb_annonces = 0;
  QStringList passes, diffusions, messages, demandes;
  QString fichier_choisi;

 private:
  struct alerte_essai : essais::alerte_factice {
    // Holds a reference to the list of the enclosing interface_essai, so messages appear there at
    // once and must not be used after that object is gone.
    explicit alerte_essai(QStringList& m) : messages(m) {}
    void message(const QString& texte, const QString&, int) override { messages << texte; }
    QStringList& messages;
  };
  alerte_essai alerte_{messages};
};

// Private HOME and XDG folders, a fresh settings module, the stand-in interface installed, and
// the reports of debug() collected.
class environnement : public ::testing::Test {
 protected:
  essais::bureau_factice bureau_;
  void SetUp() override {
    // Checked first because the paths used by the rest of the setup derive from this folder. A
    // fixture that overrides SetUp has to call this one.
    ASSERT_TRUE(racine_.isValid());
    essais::installe_maison(racine_.path());
    parametres::module() = parametres::etat_module();
    parametres::port_interface_programme().definit(&interface_);
    // debug() reports nothing outside development mode, so rapports_ would stay empty without
    // this.
    bibliotheque::definit_mode_developpement(true);
    bureau_.sur_debug = [this](const QString& t) { rapports_ << t; };
  }
  // The port keeps a plain pointer. Clearing it here covers interface_, about to be destroyed, and
  // also an interface local to a test that was installed in its place and no longer exists.
  void TearDown() override {
    parametres::port_interface_programme().definit(nullptr);
    bibliotheque::definit_mode_developpement(false);
  }
  // Only builds the path; the folder does not exist until the code under test or ecrit_fichier
  // creates it.
  QString dossier_prefs() const { return racine_.path() + "/data/Quorvine"; }
  QString chemin(const QString& relatif) const { return racine_.path() + u'/' + relatif; }

  // Deleted with its contents when the fixture is destroyed, so tests share no files.
  QTemporaryDir racine_;
  interface_essai interface_;
  QStringList rapports_;
};

}  // namespace essais
