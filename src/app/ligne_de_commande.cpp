/*
 * Turns the program's arguments into one text, then into a launch mode and its parameters. The
 * scanning is done by the rapide functions, and this code carries their results into Qt types.
 * Parameters stay in a single string with a table of offsets, whose extra last entry lets the
 * final parameter be measured like the others.
 */
#include "app/ligne_de_commande.h"

#include <algorithm>

#include "app/rapide/arguments.h"
#include "datafiles/codage_texte.h"
#include "server/etat_serveur.h"

namespace app {

QString lc_texte_arguments(int argc, char** argv) {
  const std::u16string texte = rapide::utf16_du_texte(rapide::texte_arguments(argc, argv));
  return datafiles::qt_texte(texte);
}

parametres_ligne_de_commande::parametres_ligne_de_commande(const QStringList& parametres) {
  texte_ = parametres.join(QLatin1Char(' '));
  debuts_.clear();
  debuts_.reserve(static_cast<std::size_t>(parametres.size()) + 1);
  qsizetype debut = 0;
  for (const QString& p : parametres) {
    debuts_.push_back(debut);
    debut += p.size() + 1;
  }
  // For "-p" and "a b" the text is "-p a b" and the offsets are 0, 3, 7: parameter 1 starts at 3
  // and has 7 - 1 - 3 = 3 characters, its blank kept.
  debuts_.push_back(debut);
}

parametres_ligne_de_commande parametres_ligne_de_commande::decoupe(const QString& texte) {
  parametres_ligne_de_commande p;
  p.texte_ = texte;
  const QStringView vue(p.texte_);
  // A value takes a dozen characters or more with its blank.
  p.debuts_.reserve(static_cast<std::size_t>(texte.size()) / 12 + 2);
  rapide::coupe_aux_blancs(datafiles::vue_texte(vue), p.debuts_);
  return p;
}

// One slice is enough, since the text already has the blanks between parameters. With three
// parameters, joint(1, 5) stops at offset entry 3. `debut` serves as an index and must not be
// negative.
QString parametres_ligne_de_commande::joint(qsizetype debut, qsizetype nombre) const {
  const qsizetype fin = std::min(size(), debut + nombre);
  if (debut >= fin) return QString();
  return texte_.mid(debuts_[debut], debuts_[fin] - 1 - debuts_[debut]);
}

QStringList parametres_ligne_de_commande::liste() const {
  QStringList l;
  l.reserve(size());
  for (qsizetype i = 0; i < size(); ++i) l << (*this)[i];
  return l;
}

decoupage_ligne_de_commande lc_decoupe(const QString& texte) {
  decoupage_ligne_de_commande d;
  switch (rapide::forme_du_texte(datafiles::vue_texte(texte))) {
    case rapide::forme_texte::aucune: break;
    case rapide::forme_texte::fichier:
      d.lancement_reel = serveur::lancement_fichier;
      d.parametres = QStringList{texte};
      d.indice_fichier = 0;
      break;
    case rapide::forme_texte::chemin:
      d.lancement_reel = serveur::lancement_ligne_de_commande;
      // Dropping three characters removes "-p " only: "-p my file" gives "my file" as one
      // parameter.
      d.parametres = QStringList{QStringLiteral("-p"), texte.mid(3)};
      d.indice_fichier = 1;
      break;
    case rapide::forme_texte::parametres:
      d.lancement_reel = serveur::lancement_ligne_de_commande;
      d.parametres = parametres_ligne_de_commande::decoupe(texte);
      break;
  }
  return d;
}

}  // namespace app
