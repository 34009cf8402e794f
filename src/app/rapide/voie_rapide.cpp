#include "app/rapide/voie_rapide.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "app/rapide/arguments.h"
#include "app/rapide/regles.h"
#include "encodings/ascii.h"
#include "encodings/encodages.h"
#include "encodings/utf8.h"
#include "platform/natif/chemins.h"
#include "platform/natif/descripteurs.h"
#include "platform/natif/dossiers.h"
#include "platform/natif/fichiers.h"
#include "platform/natif/verrou.h"
#include "server/natif/demande_arret.h"
#include "server/natif/enregistrement_reglages.h"
#include "server/natif/fichier_instructions.h"
#include "server/natif/lignes_resultat.h"
#include "server/natif/protocole.h"

namespace app::rapide {

namespace {

namespace natif = platform::natif;

constexpr int statut_succes = 0;
constexpr int statut_echec = 1;
constexpr int statut_lignes_en_erreur = 3;

// A run left to the Qt-based program.
struct a_confier {};
// A write of result lines that failed.
struct ecriture_echouee {};

// ---- The server settings record and the launch rule ------------------------------------------

// The settings of the user's record when it is there and valid; anything else (no record, an
// invalid one, the machine-wide copy) is for the Qt-based program, which writes or refuses.
serveur::natif::champs_reglages reglages_valides() {
  const auto dossier = natif::dossier_donnees_application();
  if (!dossier || natif::genre_suivi(*dossier) != natif::genre::dossier ||
      !natif::accessible(*dossier, natif::droit_lecture))
    throw a_confier{};
  std::string chemin = *dossier + "/" + serveur::natif::nom_enregistrement;
  natif::genre genre = natif::genre_suivi(chemin);
  if (genre == natif::genre::rien) {
    chemin = *dossier + "/" + serveur::natif::nom_enregistrement_5_1;
    genre = natif::genre_suivi(chemin);
    if (genre == natif::genre::rien || genre == natif::genre::dossier) throw a_confier{};
  }
  std::string octets;
  serveur::natif::champs_reglages champs;
  if (genre != natif::genre::fichier ||
      natif::lit_fichier_regulier(chemin, octets, serveur::natif::taille_enregistrement + 1) !=
          natif::lecture::lue ||
      !serveur::natif::lit_enregistrement(reinterpret_cast<const unsigned char*>(octets.data()),
                                          octets.size(), champs))
    throw a_confier{};
  return champs;
}

// ---- Text ------------------------------------------------------------------------------------

// UTF-8 into code points, each byte of what is not well-formed read as U+FFFD.
void points_utf8(std::string_view o, std::u32string& points) {
  points.resize(o.size());
  std::size_t n = 0;
  const auto* u = reinterpret_cast<const unsigned char*>(o.data());
  for (std::size_t i = 0; i < o.size();) {
    const auto s =
        encodages::lit_sequence_utf8<encodages::remplacement_utf8::par_octet>(u + i, o.size() - i);
    points[n++] = s.point;
    i += s.longueur;
  }
  points.resize(n);
}

// A command-line value as the transcriber gets it (valeur_de_ligne_de_commande), as code points.
void points_de_valeur(std::string_view argument, std::u32string& valeur) {
  const auto* u = reinterpret_cast<const unsigned char*>(argument.data());
  const std::size_t n = argument.size();
  // Most values are ASCII, which holds no escape: widened in one pass.
  valeur.resize(n);
  if (encodages::ascii_en_points(u, n, valeur.data())) return;
  points_utf8(argument, valeur);
  valeur_de_ligne_de_commande(valeur);
}

// ---- The result lines ------------------------------------------------------------------------

// Where the result lines go: a buffer of its own, written out to a descriptor each time it
// fills, so that a run of many values holds a few pages of output, whatever their number.
class sortie {
 public:
  explicit sortie(int descripteur) : fd_(descripteur) {}
  sortie(const sortie&) = delete;
  sortie& operator=(const sortie&) = delete;
  // Room for `octets` more bytes at the writing position.
  char* place(std::size_t octets) {
    if (position_ + octets > capacite_) {
      vide();
      if (octets > capacite_) {
        capacite_ = octets;
        o_.reset(new char[capacite_]);
      }
    }
    return o_.get() + position_;
  }
  void avance_jusqu_a(const char* fin) { position_ = static_cast<std::size_t>(fin - o_.get()); }
  void ajoute(std::string_view octets) {
    if (octets.empty()) return;
    std::memcpy(place(octets.size()), octets.data(), octets.size());
    position_ += octets.size();
  }
  // Writes out what the buffer holds.
  void vide() {
    if (position_ > 0 && !natif::ecrit_tout(fd_, o_.get(), position_)) throw ecriture_echouee{};
    position_ = 0;
  }

 private:
  int fd_;
  // Not filled ahead: only the pages that the lines reach are touched.
  std::size_t capacite_ = std::size_t(1) << 16;
  std::unique_ptr<char[]> o_{new char[capacite_]};
  std::size_t position_ = 0;
};

using serveur::natif::ecrit_texte;

// These runs are never stopped midway.
constexpr auto sans_arret = [] { return false; };

std::string separateur_de(encodages::codage sortie, std::u16string_view fin_de_ligne) {
  std::string separateur;
  encodages::encode_texte(sortie, fin_de_ligne, separateur);
  return separateur;
}

// ---- The folders of the server ---------------------------------------------------------------

std::string documents() {
  const auto d = natif::dossier_documents();
  if (!d) throw a_confier{};
  return *d;
}

// The main server folder when it is there as a folder; `inscriptible`: writable too.
std::string dossier_principal(bool inscriptible) {
  std::string principal = documents() + "/" + serveur::natif::nom_dossier_principal;
  if (natif::genre_suivi(principal) != natif::genre::dossier ||
      (inscriptible && !natif::accessible(principal, natif::droit_ecriture | natif::droit_passage)))
    throw a_confier{};
  return principal;
}

// A sub-folder that is there as a real folder (a link in its place is not), with these rights.
std::string sous_dossier(const std::string& principal, const char* nom, int droits) {
  std::string chemin = principal + "/" + nom;
  if (natif::genre_sans_suivre(chemin) == natif::genre::lien ||
      natif::genre_suivi(chemin) != natif::genre::dossier || !natif::accessible(chemin, droits))
    throw a_confier{};
  return chemin;
}

// "Result_N.txt" with what `ecrit` writes (serveur::natif::publie_resultat), the new file
// written through a file without a name until it is complete. Any failure hands the run over:
// the Qt-based program then does the same steps, with its retries, from the state it would have
// met; the fresh file of a failed write is removed.
template <class Ecriture>
bool publie_resultat(std::int64_t numero, Ecriture&& ecrit) {
  const std::string resultats =
      sous_dossier(dossier_principal(false), serveur::natif::nom_dossier_resultats,
                   natif::droit_ecriture | natif::droit_passage);
  bool en_erreur = false;
  struct etapes {
    Ecriture& compose;
    bool& en_erreur;
    std::string chemin(const std::string& dossier, const std::string& nom) const {
      return dossier + "/" + nom;
    }
    bool detruit(const std::string& final_) const { return natif::detruit_fichier(final_); }
    bool ecrit(const std::string& pre) const {
      natif::fichier_en_cours en_cours = natif::ouvre_en_cours(pre);
      if (en_cours.descripteur < 0) return false;
      try {
        sortie s(en_cours.descripteur);
        en_erreur = compose(s);
        s.vide();
      } catch (const ecriture_echouee&) {
        natif::termine_en_cours(en_cours, pre, false);
        return false;
      } catch (const a_confier&) {
        natif::termine_en_cours(en_cours, pre, false);
        throw;
      }
      return natif::termine_en_cours(en_cours, pre, true);
    }
    bool renomme(const std::string& pre, const std::string& final_) const {
      return natif::renomme_sans_remplacer(pre.c_str(), final_.c_str());
    }
  };
  if (!serveur::natif::publie_resultat(resultats, numero, etapes{ecrit, en_erreur}))
    throw a_confier{};
  return en_erreur;
}

// ---- "-s" and "-f" -----------------------------------------------------------------------------

int instantane(const arguments_lus& p, int descripteurs_fermes) {
  // One or two parameters: a report.
  if (p.size() <= 2) throw a_confier{};
  // A process number spelled otherwise than usual is read by the Qt-based program, and one that
  // is refused is reported by it.
  const auto d = lit_demande(p, [](std::string_view texte) -> std::optional<std::int64_t> {
    const auto nombre = nombre_usuel(texte);
    if (!nombre) throw a_confier{};
    return numero_processus(*nombre);
  });
  if (!d) throw a_confier{};  // arguments that cannot be interpreted
  const bool fichier = d->forme == forme_instantanee::fichier;
  // A closed standard output makes "-s" fail: a report.
  if (!fichier && (descripteurs_fermes & (1 << natif::sortie_standard)) != 0) throw a_confier{};
  const encodages::description_encodage* encodage = d->encodage;
  const std::u16string_view fin_de_ligne = d->fin_de_ligne;
  const std::u16string_view erreur_seule = d->erreur_seule;
  const encodages::codage codage = encodage->texte;
  const std::size_t indice_mot = d->indice_mot;
  const std::size_t premiere_valeur = d->premiere_valeur();
  const std::size_t nombre_valeurs = p.size() > premiere_valeur ? p.size() - premiere_valeur : 0;
  // A value that may pass the longest accepted (its bytes are at least its characters) is left
  // to the Qt-based program, which counts its characters and refuses the run.
  for (std::size_t i = premiere_valeur; i < p.size(); ++i) {
    if (p[i].size() > serveur::natif::longueur_maximale_ligne) throw a_confier{};
  }
  const auto compose = [&](sortie& s) {
    s.ajoute(encodages::marque_selon_genre(encodage->genre_marque));
    if (!erreur_seule.empty()) {
      ecrit_texte(s, codage, erreur_seule);
      return true;
    }
    std::u32string mot;
    if (indice_mot < p.size()) points_utf8(p[indice_mot], mot);
    const auto lu =
        indice_mot < p.size() ? serveur::natif::lit_mot_parametre(mot, true) : std::nullopt;
    const std::string separateur = separateur_de(codage, fin_de_ligne);
    if (!lu) {
      serveur::natif::ecrit_lignes_mot_invalide(s, codage, separateur, nombre_valeurs);
      return true;
    }
    std::size_t i = premiere_valeur;
    const auto suivante = [&](std::u32string& valeur) {
      if (i >= p.size()) return false;
      points_de_valeur(p[i++], valeur);
      return true;
    };
    return *serveur::natif::transcrit_valeurs(&*lu, suivante, codage, separateur, s, sans_arret);
  };
  bool en_erreur = false;
  if (fichier) {
    en_erreur = publie_resultat(d->numero_processus, compose);
  } else {
    // A failed write (ecriture_echouee) hands the run over with standard output counted as
    // closed: the Qt-based program reports the failed delivery without writing the lines again
    // after those already written.
    sortie s(natif::sortie_standard);
    en_erreur = compose(s);
    s.vide();
  }
  return en_erreur ? statut_lignes_en_erreur : statut_succes;
}

// ---- "-p" --------------------------------------------------------------------------------------

int fichier_instructions(std::string_view chemin_donne) {
  const std::string donne(chemin_donne);
  const natif::genre genre = natif::genre_suivi(donne);
  if (donne.empty() || genre == natif::genre::rien || genre == natif::genre::dossier)
    throw a_confier{};
  const auto chemin = natif::chemin_absolu(donne);
  if (!chemin) throw a_confier{};
  // The file is read a few pages at a time as its lines are transcribed.
  const int fd = natif::ouvre_fichier_regulier(*chemin);
  if (fd < 0) throw a_confier{};
  struct fermeture {
    int fd;
    ~fermeture() { natif::ferme(fd); }
  } ferme{fd};
  // A file too large, or a line too long (below), is the Qt-based program's to refuse.
  if (!natif::taille_au_plus(fd, serveur::natif::taille_maximale_fichier)) throw a_confier{};
  std::string debut(std::size_t(1) << 16, '\0');
  const long lu = natif::lit_octets(fd, debut.data(), debut.size());
  if (lu < 0) throw a_confier{};
  debut.resize(static_cast<std::size_t>(lu));
  // Only a whole instruction file is answered here.
  const serveur::natif::signature* s = serveur::natif::signature_de(debut);
  if (s == nullptr) throw a_confier{};
  std::size_t position = 0;
  const auto fin_de_ligne = serveur::natif::fin_de_ligne_entete(debut, *s, position);
  if (!fin_de_ligne) throw a_confier{};
  const encodages::description_encodage& encodage = encodages::decrit(s->encodage);
  serveur::natif::lecteur_lignes lignes(debut, position, encodage.texte, *fin_de_ligne, fd);
  std::u32string ligne;
  lignes.suivante(ligne);
  const std::int64_t numero = serveur::natif::numero_process_de(ligne);
  if (numero < 1 || !lignes.suivante(ligne) || lignes.termine() || lignes.ligne_trop_longue())
    throw a_confier{};
  const std::u32string mot = ligne;
  const auto mot_lu = serveur::natif::lit_mot_parametre(mot, false);

  const encodages::codage codage = encodage.texte;
  const std::string separateur = separateur_de(codage, *fin_de_ligne);
  const bool en_erreur = publie_resultat(numero, [&](sortie& s) {
    s.ajoute(encodages::marque_selon_genre(encodage.genre_marque));
    const auto suivante = [&lignes](std::u32string& valeur) {
      // A file that grows past the largest accepted while it is read is not read further.
      if (lignes.octets_lus() > serveur::natif::taille_maximale_fichier) throw a_confier{};
      return lignes.suivante(valeur);
    };
    const bool erreur = *serveur::natif::transcrit_valeurs(mot_lu ? &*mot_lu : nullptr, suivante,
                                                           codage, separateur, s, sans_arret);
    // A file that could not be read to its end, or that changed length meanwhile, is reported.
    if (lignes.ligne_trop_longue() || !lignes.lecture_reussie() ||
        !natif::taille_egale(fd, lignes.octets_lus()))
      throw a_confier{};
    return erreur;
  });
  return en_erreur ? statut_lignes_en_erreur : statut_succes;
}

// ---- "-q" --------------------------------------------------------------------------------------

using serveur::natif::message_quit;

// True when another process holds the single-instance lock. A lock file that cannot be used is
// reported by the Qt-based program.
bool instance_en_cours(const std::string& verrou) {
  natif::issue_verrou issue;
  const int fd = natif::prend_verrou(verrou, issue);
  if (issue == natif::issue_verrou::inutilisable) throw a_confier{};
  if (fd < 0) return true;
  natif::libere_verrou(fd);
  return false;
}

void ecrit_erreur_standard(std::string_view texte) {
  std::string ligne(texte);
  ligne += '\n';
  natif::ecrit_tout(natif::erreur_standard, ligne.data(), ligne.size());
}

// The note of what the running instance waits for its user to answer; empty when there is none.
std::string note_attente_utilisateur() {
  std::string note;
  const std::string principal = documents() + "/" + serveur::natif::nom_dossier_principal;
  const std::string chemin = principal + "/" + serveur::natif::nom_note_attente_utilisateur;
  if (natif::genre_suivi(principal) == natif::genre::dossier &&
      natif::genre_sans_suivre(chemin) == natif::genre::fichier &&
      natif::lit_fichier_regulier(chemin, note, serveur::natif::taille_maximale_note) ==
          natif::lecture::lue)
    return natif::utf8_remplace(note);
  return {};
}

int demande_arret() {
  const std::string docs = documents();
  // A documents folder that does not exist yet is made by the Qt-based program.
  if (natif::genre_suivi(docs) != natif::genre::dossier) throw a_confier{};
  const std::string verrou =
      docs + "/" + natif::nom_fichier_verrou_simple(serveur::natif::nom_verrou_instance);
  // An instance that is starting is waited for by the Qt-based program.
  if (natif::demarrage_en_cours(verrou)) throw a_confier{};
  if (!instance_en_cours(verrou)) return statut_succes;
  const std::string instructions =
      sous_dossier(dossier_principal(true), serveur::natif::nom_dossier_instructions,
                   natif::droit_lecture | natif::droit_ecriture | natif::droit_passage);
  const std::string temporaire =
      instructions + "/" + serveur::natif::nom_instruction_interne_temporaire;
  const std::string final_ = instructions + "/" + serveur::natif::nom_instruction_interne;
  struct etapes {
    const std::string &instructions, &temporaire, &final_, &verrou;
    int dossier = -1;
    ~etapes() { natif::libere_verrou(dossier); }
    bool reserve() {
      natif::issue_verrou issue;
      dossier = natif::prend_verrou_dossier(instructions, issue);
      return issue != natif::issue_verrou::tenu_ailleurs;
    }
    bool ecrit() const { return natif::ecrit_sans_suivre_lien(temporaire, message_quit); }
    bool renomme() const {
      return natif::renomme_sans_remplacer(temporaire.c_str(), final_.c_str());
    }
    void retire() const { natif::detruit_fichier(temporaire); }
    bool en_cours() const { return instance_en_cours(verrou); }
    long suspendu() const {
      const long pid = natif::detenteur_verrou(verrou);
      return natif::processus_suspendu(pid) ? pid : -1;
    }
  } e{instructions, temporaire, final_, verrou};
  const auto issue = serveur::natif::demande_arret(
      e,
      [&] {
        std::string attente;
        if (natif::lit_fichier_regulier(final_, attente, message_quit.size() + 1) ==
                natif::lecture::lue &&
            attente == message_quit)
          natif::detruit_fichier(final_);
      },
      note_attente_utilisateur);
  // A message that could not be written is reported by the Qt-based program.
  if (issue.ecriture_impossible) throw a_confier{};
  if (issue.arretee) return statut_succes;
  ecrit_erreur_standard(issue.rapport);
  return statut_echec;
}

}  // namespace

std::optional<int> execute(int argc, char** argv, int& descripteurs_fermes) {
  if (argc < 2) return std::nullopt;
  try {
    const auto p = arguments_lus::lit(argc, argv);
    if (!p || p->vide() || (p->size() > 0 && !(*p)[0].starts_with('-'))) return std::nullopt;
    const bool chemin = p->est_chemin();
    const std::string_view interrupteur = chemin ? std::string_view("-p") : (*p)[0];
    const bool arret = !chemin && p->size() == 1 && interrupteur == "-q";
    if (!chemin && !arret && interrupteur != "-s" && interrupteur != "-f") return std::nullopt;
    const serveur::natif::champs_reglages reglages = reglages_valides();
    // A display named and the setting that shows received command lines: the run shows windows
    // when the display can be opened, which the Qt-based program tries.
    if (reglages.afficher_ligne_commande != 0 && natif::affichage_annonce()) return std::nullopt;
    if (arret) return demande_arret();
    if (chemin) return fichier_instructions(p->chemin());
    return instantane(*p, descripteurs_fermes);
  } catch (const a_confier&) {
    return std::nullopt;
  } catch (const ecriture_echouee&) {
    descripteurs_fermes |= 1 << natif::sortie_standard;
    return std::nullopt;
  }
}

}  // namespace app::rapide
