/*
 * Puts the program's barcode fonts into its two managed folders, takes them out again, exports
 * them as files and words the reports shown afterwards. Answers about what is installed come from
 * t_polices_actives, a snapshot that maj_t_polices_actives rebuilds from the system, so it has to
 * be rebuilt after files change and before results are counted. An install or uninstall fixes the
 * mode, checks access to the folders, changes files, refreshes the system's records, rebuilds the
 * snapshot, then tells the interface. Paths in the managed folders come from fichier_gere, where
 * an empty result means "leave this font alone". Messages go through the alert port and everything
 * else the interface must do goes through port_liaisons_polices.
 */
#include "fonts/polices_fonctions.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "fonts/bibliotheque_polices.h"
#include "fonts/catalogue_polices.h"
#include "platform/fichiers.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"

namespace fonts {
namespace {

const QString nbsp = QStringLiteral("\u00A0");

QString avertissement_ligne_double(const QString& premier, const QString& second) {
  return premier + QStringLiteral("\n\n") + second;
}

const QString texte_dossier_utilisateur_absent = avertissement_ligne_double(
    QStringLiteral("Pour une raison indéterminée, le dossier des polices de l'utilisateur est "
                   "inaccessible."),
    QStringLiteral("L'opération est abandonnée."));
const QString texte_dossier_ordinateur_absent = avertissement_ligne_double(
    QStringLiteral("Pour une raison indéterminée, le répertoire des polices de l'ordinateur est "
                   "inaccessible."),
    QStringLiteral("L'opération est abandonnée."));
const QString texte_sans_ecriture = avertissement_ligne_double(
    QStringLiteral("La session en cours d'exécution ne dispose pas du droit d'écriture dans le "
                   "dossier d'installation de la ou des polices à traiter."),
    QStringLiteral("Cette opération est abandonnée\u00A0!"));
const QString texte_sans_lecture = avertissement_ligne_double(
    QStringLiteral("La session en cours d'exécution ne dispose pas du droit de lecture dans le "
                   "dossier d'installation de la ou des polices à traiter."),
    QStringLiteral("Cette opération est abandonnée\u00A0!"));
// The system's font configuration cannot be loaded (fontconfig stands where the Windows
// registry of fonts stood).
QString texte_configuration_absente() {
  // Built at each call rather than kept as a constant like the texts above, so fins_de_ligne is
  // not called while this unit's constants are being initialised.
  return QStringLiteral(
             "Pour une raison indéterminée, Quorvine ne peut pas accéder à la configuration des "
             "polices du système.") +
         bibliotheque::fins_de_ligne(2) + fonts::phrase_abandon;
}
const QString conseil_redemarrage =
    QStringLiteral("Si la difficulté persiste, merci de relancer l'ordinateur.");

void message(const QString& texte, const QString& clef = {}) {
  bibliotheque::port_alerte().get().message(texte, clef, 0);
}

std::filesystem::path chemin_fs(const QString& chemin) {
  return std::filesystem::path(platform::octets_du_chemin(chemin).toStdString());
}

// The same file, whichever way the two paths spell it.
bool meme_fichier(const QString& a, const QString& b) {
  // Compares the spelling first, so equal paths match even when neither exists on disk.
  if (QDir::cleanPath(a) == QDir::cleanPath(b)) return true;
  const QString ca = platform::chemin_canonique(a);
  // Two paths that both give an empty canonical form must not count as equal; without the test on
  // `ca`, unrelated paths that cannot be resolved would match.
  return !ca.isEmpty() && ca == platform::chemin_canonique(b);
}

// A fresh hidden name in `dossier` for a file on its way to `nom`.ttf; fontconfig skips names
// that begin with a dot.
QString nom_temporaire(const QString& dossier, const QString& nom) {
  // For the name C128 this gives something like <dossier>/.C128.ttf.1z4k.tmp. The file lies in the
  // same folder as its final name because a rename cannot cross file systems, and the 64 random
  // bits keep two runs from picking the same name.
  return dossier + u'/' + u'.' + nom + QStringLiteral(".ttf.") +
         QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".tmp");
}

// The nearest folder that exists on the way up from `chemin`.
QString parent_existant(QString chemin) {
  // For /usr/local/share/fonts/Quorvine when only /usr/local/share exists, the loop tries the full
  // path, then /usr/local/share/fonts, and returns /usr/local/share.
  while (!chemin.isEmpty()) {
    if (platform::est_dossier(chemin)) return chemin;
    const QString parent = QFileInfo(chemin).path();
    // The path of "/" is "/" itself and that of "." is "."; without this exit the loop would not
    // end there.
    if (parent == chemin) break;
    chemin = parent;
  }
  return {};
}

platform::port<liaisons_polices, liaisons_silencieuses> liaisons_enregistrees;

}  // namespace

// The code here calls get() at each use and keeps no reference to the result, so an interface
// registered after start-up is the one reached from then on.
platform::port<liaisons_polices, liaisons_silencieuses>& port_liaisons_polices() {
  return liaisons_enregistrees;
}

QString texte_statut(std::int64_t statut) {
  switch (statut) {
    case installation_indeterminee: return QStringLiteral("installation indéterminée");
    case non_installee: return QStringLiteral("non installée");
    case repertoire_ordinateur: return QStringLiteral("répertoire ordinateur");
    case repertoire_utilisateur: return QStringLiteral("répertoire utilisateur");
    case repertoire_programme_ordinateur: return QStringLiteral("Quorvine computer folder");
    case repertoire_programme_utilisateur: return QStringLiteral("Quorvine user folder");
    case installation_speciale: return QStringLiteral("installation spéciale");
    default: return {};
  }
}

bool est_famille_code_barres(std::uint32_t quatre) {
  static constexpr const char* prefixes[] = {"EanT", "C128", "C39T", "UpcT", "E25T",
                                             "Ean1", "ItfT", "MsiT", "CodT", "S25T"};
  for (const char* p : prefixes) {
    // The first character goes in the lowest byte: "C128" is 43 31 32 38 in hexadecimal and
    // becomes 0x38323143. The shifts are written out, so the value does not depend on the
    // machine's byte order. Each char passes through uint8_t first, otherwise a negative char
    // would spread its sign bit over the higher bytes.
    const std::uint32_t lu = static_cast<std::uint8_t>(p[0]) |
                             static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[1])) << 8 |
                             static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[2])) << 16 |
                             static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24;
    if (lu == quatre) return true;
  }
  return false;
}

bool est_famille_code_barres(const QString& famille) {
  // The test works on UTF-8 bytes, not characters, to match the four bytes of the other overload;
  // an accented letter fills two of them. What follows the fourth byte is ignored, so "C128" and
  // "C128Large" both pass.
  const QByteArray octets = famille.toUtf8();
  // Guards the reads of octets[0] to octets[3] below.
  if (octets.size() < 4) return false;
  const auto o = [&](int i) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(octets[i]));
  };
  return est_famille_code_barres(o(0) | o(1) << 8 | o(2) << 16 | o(3) << 24);
}

bool nom_police_valide(const QString& nom) {
  // The length is checked before the characters, and an empty name is refused because it would
  // give a file called just ".ttf".
  if (nom.isEmpty() || nom.size() > 64) return false;
  for (QChar c : nom) {
    // The ranges are plain ASCII on purpose of the path built from the name: '/', '.' and spaces
    // fail, so <folder>/<name>.ttf lies directly in the folder and the name cannot begin with a
    // dot. Accented letters fail too.
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
      return false;
  }
  return true;
}

// `S` counts the fonts installed and `E` those that were not, so S + E is the number asked for.
// The order of the tests matters: the cases with S at 0 come first, then the partial ones, and the
// last branch is reached when nothing failed. S = 1 with E = 2 gives "Seule 1 police sur 3", S = 2
// with E = 1 gives "Seules 2 polices sur 3".
QString texte_rapport_installation(std::int64_t S, std::int64_t E, const QString& premiere) {
  const QString erreur_plusieurs = QStringLiteral(
      "Une erreur semble être survenue pendant l'installation de plusieurs polices\u00A0!");
  QString texte;
  if (S == 0 && E == 1) {
    texte = QStringLiteral(
        "Une erreur semble être survenue pendant l'installation d'une police\u00A0!");
  } else if (S == 0) {
    texte = erreur_plusieurs;
  } else if (S == 1 && E > 0) {
    texte = erreur_plusieurs + QStringLiteral("\n\nSeule 1 police sur ") + QString::number(S + E) +
            QStringLiteral(" semble avoir été installée") + nbsp + u'!';
  } else if (E > 0) {
    texte = erreur_plusieurs + QStringLiteral("\n\nSeules ") + QString::number(S) +
            QStringLiteral(" polices sur ") + QString::number(S + E) +
            QStringLiteral(" semblent avoir été installées\u00A0!");
  } else {
    const QString fins = bibliotheque::fins_de_ligne(2);
    // `premiere` is shown only here, with one font installed and none failed. The request then
    // held a single name, so the first name is the installed one.
    const QString milieu =
        S == 1 ? QStringLiteral("la police ") + fins + QStringLiteral("    ") + premiere + fins +
                     QStringLiteral("dans le logiciel où vous souhaitez la")
               : QStringLiteral(
                     "les polices nouvellement installées dans le logiciel où vous "
                     "souhaitez les");
    texte = QStringLiteral("Installation réalisée\u00A0!") + fins +
            QStringLiteral("Si vous ne voyez pas apparaître ") + milieu +
            QStringLiteral(
                " visualiser, quittez ce logiciel (et non pas Quorvine\u00A0!) puis "
                "relancez-le.");
  }
  // The advice to restart the computer closes the success text as well as the error texts.
  return texte + bibliotheque::fins_de_ligne(2) + conseil_redemarrage;
}

QString texte_rapport_desinstallation(std::int64_t N, std::int64_t E) {
  // The caller takes the empty text as "nothing to report" and shows no message.
  if (E <= 0) return {};
  // The number of fonts really removed: N = 5 with E = 4 leaves 1 and gives "un seul fichier",
  // while N = 5 with E = 2 leaves 3 and gives "seuls 3 fichiers".
  const std::int64_t R = N - E;
  const QString plusieurs = QStringLiteral(
      "Une erreur semble être survenue pendant la désinstallation de plusieurs polices\u00A0!");
  QString texte;
  if (R == 0 && N == 1) {
    texte = QStringLiteral(
        "Une erreur semble être survenue pendant la désinstallation d'une police\u00A0!");
  } else if (R == 0) {
    texte = plusieurs;
  } else {
    texte = plusieurs + bibliotheque::fins_de_ligne(2) + QStringLiteral("Pour les ") +
            QString::number(N) + QStringLiteral(" polices à désinstaller, ") +
            (R == 1 ? QStringLiteral("un seul fichier a pu être désinstallé")
                    : QStringLiteral("seuls ") + QString::number(R) +
                          QStringLiteral(" fichiers ont pu être désinstallés")) +
            u'.';
  }
  return texte + bibliotheque::fins_de_ligne(2) + conseil_redemarrage;
}

QString texte_rapport_export(const QStringList& noms, std::int64_t enregistrees,
                             std::int64_t presentes, std::int64_t echecs) {
  const QString choisi = QStringLiteral(" dans le répertoire choisi\u00A0!");
  // With a single name the text quotes it, and the counters only serve to choose among three
  // endings, tested in the order saved, already there, failed.
  if (noms.size() == 1) {
    const QString debut = QStringLiteral("La police ") + noms.front();
    if (enregistrees > 0)
      return debut + QStringLiteral(
                         " a été enregistrée en tant que fichier, à charge pour vous "
                         "de l'installer par le moyen de votre choix");
    if (presentes > 0)
      return debut + QStringLiteral(" était déjà enregistrée en tant que fichier") + choisi;
    return debut + QStringLiteral(" n'a pas pu être enregistrée en tant que fichier") + choisi;
  }
  // With several names each counter above zero adds one paragraph, in the singular or the plural.
  // Three saved, one already there and no failure give two paragraphs, and the zero leaves no
  // trace.
  QStringList lignes;
  if (enregistrees == 1) {
    lignes << QStringLiteral(
        "1 police a été enregistrée en tant que fichier, à charge pour vous "
        "de l'installer par le moyen de votre choix");
  } else if (enregistrees > 1) {
    lignes << QString::number(enregistrees) +
                  QStringLiteral(
                      " polices ont été enregistrées en tant que fichiers, à charge "
                      "pour vous de les installer par le moyen de votre choix");
  }
  if (presentes == 1) {
    lignes << QStringLiteral("1 police était déjà enregistrée en tant que fichier") + choisi;
  } else if (presentes > 1) {
    lignes << QString::number(presentes) +
                  QStringLiteral(" polices étaient déjà enregistrées en tant que fichier") + choisi;
  }
  if (echecs == 1) {
    lignes << QStringLiteral("1 police n'a pas pu être enregistrée en tant que fichier") + choisi;
  } else if (echecs > 1) {
    lignes << QString::number(echecs) +
                  QStringLiteral(" polices n'ont pas pu être enregistrées en tant que fichier") +
                  choisi;
  }
  return lignes.join(bibliotheque::fins_de_ligne(2));
}

void fiche_polices::raz() {
  noms.clear();
  statuts.clear();
  nb_ordi = nb_util = nb_ordi_QV = nb_util_QV = 0;
}

// A status outside 3 to 6, such as 2 (not installed) or 7 (installed from elsewhere), changes no
// counter.
void fiche_polices::compte(std::int64_t statut, std::int64_t ecart) {
  switch (statut) {
    case repertoire_ordinateur: nb_ordi += ecart; break;
    case repertoire_utilisateur: nb_util += ecart; break;
    case repertoire_programme_ordinateur: nb_ordi_QV += ecart; break;
    case repertoire_programme_utilisateur: nb_util_QV += ecart; break;
    default: break;
  }
}

polices_fonctions::polices_fonctions(std::shared_ptr<platform::environnement_polices> environnement,
                                     QString dossier_ressources)
    : environnement_(std::move(environnement)),
      dossier_ressources_(std::move(dossier_ressources)) {}

void polices_fonctions::definit_environnement(
    std::shared_ptr<platform::environnement_polices> environnement) {
  // Neither the active list nor an install mode already computed is redone here. The list follows
  // the new environment once maj_t_polices_actives is called.
  environnement_ = std::move(environnement);
}

void polices_fonctions::maj_t_polices_actives() {
  // Cleared before the test on the environment, so that without one the list ends empty instead of
  // keeping old entries.
  t_polices_actives.clear();
  if (!environnement_) return;
  const QStringList geres = {environnement_->dossier_ordinateur(),
                             environnement_->dossier_utilisateur()};
  QStringList perimes;
  for (platform::police_active& p : environnement_->polices_actives()) {
    if (!est_famille_code_barres(p.famille)) continue;
    if (platform::existe(p.fichier)) {
      // `p` is moved from here, which is why the loop goes straight to the next entry: the code
      // below reads p.fichier and must only see entries left intact.
      t_polices_actives.push_back(std::move(p));
      continue;
    }
    // The system's records may still list a file that is gone (removed behind the system's
    // back, its folder's time put back): such a family is not on the computer any more. When
    // the file was in a managed folder, that folder's records are made again, so that other
    // programs stop offering the font too.
    const QString dossier = QFileInfo(p.fichier).path();
    for (const QString& gere : geres) {
      // An empty entry stands for a folder the environment does not give and is skipped. The last
      // test keeps a folder from being listed twice when several of its files are gone.
      if (!gere.isEmpty() && meme_fichier(dossier, gere) && !perimes.contains(gere))
        perimes << gere;
    }
  }
  // Done once after the loop, whatever the number of missing files. The list needs no second pass,
  // since the families concerned were already left out of it.
  if (!perimes.isEmpty()) environnement_->rafraichit(perimes);
}

bool polices_fonctions::est_active(const QString& nom) const {
  for (const auto& p : t_polices_actives) {
    if (p.famille == nom) return true;
  }
  return false;
}

bool polices_fonctions::active_depuis(const QString& nom, const QString& fichier) const {
  // The same family may be listed several times with different files, so the search goes on past
  // an entry whose name fits but whose file does not.
  for (const auto& p : t_polices_actives) {
    if (p.famille == nom && meme_fichier(p.fichier, fichier)) return true;
  }
  return false;
}

QString polices_fonctions::fichier_gere(const QString& nom, std::int64_t statut) const {
  // Install, uninstall and the status search all get their paths here, so this check on the name
  // holds for the three of them. Callers must test for the empty text before using the result.
  if (!environnement_ || !nom_police_valide(nom)) return {};
  QString dossier;
  if (statut == repertoire_ordinateur) dossier = environnement_->dossier_ordinateur();
  if (statut == repertoire_utilisateur) dossier = environnement_->dossier_utilisateur();
  // Any status other than 3 and 4 arrives here with no folder. For the name C128 and status 4 the
  // result is <user's folder>/C128.ttf, whether or not that file exists.
  if (dossier.isEmpty()) return {};
  return dossier + u'/' + nom + QStringLiteral(".ttf");
}

std::int64_t polices_fonctions::statut_police(const QString& nom) const {
  // A file lying in a managed folder is not enough: its family must also be in the active list, so
  // the answer is only as fresh as the last maj_t_polices_actives.
  if (!est_active(nom)) return non_installee;
  // The computer's folder first: a font in both folders counts as installed for the computer.
  for (std::int64_t statut : {repertoire_ordinateur, repertoire_utilisateur}) {
    const QString fichier = fichier_gere(nom, statut);
    if (!fichier.isEmpty() && active_depuis(nom, fichier)) return statut;
  }
  // Also the result for an active family whose name nom_police_valide refuses, since fichier_gere
  // then gives no path to compare. Because 7 has no managed file, an uninstall leaves such a font
  // in place.
  return installation_speciale;
}

void polices_fonctions::initialise_mode_installation() {
  // 0 means "not computed yet". Without an environment the mode stays at 0 so that a later call
  // can still settle it; once set, it is kept even if the rights on the folder change.
  if (mode_installation != 0 || !environnement_) return;
  const QString dossier = environnement_->dossier_ordinateur();
  bool inscriptible;
  if (platform::est_dossier(dossier)) {
    inscriptible = platform::dossier_inscriptible(dossier);
  } else {
    // A missing folder is writable when the program could make it.
    const QString parent = parent_existant(dossier);
    inscriptible = !parent.isEmpty() && platform::dossier_inscriptible(parent);
  }
  // With the computer's folder missing and its nearest existing parent closed to writing, the mode
  // is 2. This value must be set before dossier_polices_utilisateur is called, which gives nothing
  // in mode 0.
  mode_installation = inscriptible ? 4 : 2;
}

QString polices_fonctions::dossier_polices_ordinateur(bool creer) const {
  if (!environnement_) return {};
  const QString dossier = environnement_->dossier_ordinateur();
  if (dossier.isEmpty()) return {};
  // The folder is made only if it is missing and `creer` is set; the order of the operands keeps a
  // simple query from creating anything.
  if (!platform::est_dossier(dossier) && !(creer && platform::cree_dossiers(dossier))) return {};
  if (!platform::dossier_lisible(dossier)) return {};
  return dossier;
}

QString polices_fonctions::dossier_polices_utilisateur() const {
  // In mode 0 this returns empty, so initialise_mode_installation has to run first, as install and
  // uninstall do.
  if (!environnement_ || (mode_installation != 2 && mode_installation != 4)) return {};
  const QString dossier = environnement_->dossier_utilisateur();
  if (dossier.isEmpty()) return {};
  if (!platform::est_dossier(dossier) && !platform::cree_dossiers(dossier)) return {};
  return dossier;
}

QString polices_fonctions::verifie_acces_dossier_polices(std::int64_t statut, bool ecriture,
                                                         bool avertir) {
  const bool utilisateur =
      statut == repertoire_utilisateur || statut == repertoire_programme_utilisateur;
  // The computer's folder is made only for a write, and only when the program may write there.
  QString dossier = utilisateur ? dossier_polices_utilisateur()
                                : dossier_polices_ordinateur(ecriture && mode_installation == 4);
  if (dossier.isEmpty()) {
    if (avertir)
      message(utilisateur ? texte_dossier_utilisateur_absent : texte_dossier_ordinateur_absent);
    return {};
  }
  // For a read of the computer's folder, readability was already tested when the folder was looked
  // up, so an unreadable one is reported as inaccessible by the message above. For the user's
  // folder this is the first test of its rights.
  const bool droit =
      ecriture ? platform::dossier_inscriptible(dossier) : platform::dossier_lisible(dossier);
  if (!droit) {
    if (avertir) message(ecriture ? texte_sans_ecriture : texte_sans_lecture);
    return {};
  }
  return dossier;
}

void polices_fonctions::collecte_polices(fiche_polices& fiche, std::int64_t famille) const {
  const std::int64_t mode = mode_installation;
  if (mode != 2 && mode != 3 && mode != 4) return;
  for (const police_catalogue& p : polices_catalogue(famille)) {
    const QString nom = QString::fromStdString(p.nom);
    const std::int64_t statut = statut_police(nom);
    // Drops the fonts that are not installed (2) and those installed from elsewhere (7), which the
    // program does not manage.
    if (statut < repertoire_ordinateur || statut > repertoire_programme_utilisateur) continue;
    const bool niveau_ordinateur =
        statut == repertoire_ordinateur || statut == repertoire_programme_ordinateur;
    // In mode 2 the user cannot write in the computer's folder, so such a font is counted but not
    // listed. The counters for the computer can therefore exceed the number of names collected.
    if (mode == 2 && niveau_ordinateur) {
      fiche.compte(statut);
      continue;
    }
    // `noms` and `statuts` grow together, one entry each, because desinstalle_polices and
    // installe_polices_execute pair them by index. `fiche` is not emptied first: a second group is
    // added to what it holds.
    fiche.noms << nom;
    fiche.statuts.push_back(statut);
    fiche.compte(statut);
  }
}

void polices_fonctions::enregistre_polices_en_fichiers(const QStringList& noms) {
  if (noms.isEmpty()) return;
  const QString dossier = port_liaisons_polices().get().choisit_dossier_export();
  // Empty when the dialog was cancelled, and also with the silent default; nothing is written and
  // no report is shown.
  if (dossier.isEmpty()) return;
  base_polices base = dossier_ressources_.isEmpty()
                          ? database_polices_ouvrir(false, true)
                          : database_polices_ouvrir(chemin_fs(dossier_ressources_), false, true);
  if (!base) return;
  // Each name adds one to exactly one of these three, so their sum is the number of names.
  std::int64_t enregistrees = 0, presentes = 0, echecs = 0;
  for (const QString& nom : noms) {
    // The export builds its path without fichier_gere, so it checks the name itself.
    if (!nom_police_valide(nom)) {
      ++echecs;
      continue;
    }
    const QString fichier = dossier + u'/' + nom + QStringLiteral(".ttf");
    if (platform::existe_sans_suivre(fichier)) {
      ++presentes;
      continue;
    }
    // Written under a hidden name, then renamed only where no file has appeared meanwhile: an
    // export never replaces anything.
    const QString temporaire = nom_temporaire(dossier, nom);
    if (!database_polices_extraire(nom.toStdString(), base.get(), chemin_fs(temporaire))) {
      ++echecs;
      continue;
    }
    if (platform::renomme_sans_remplacer(temporaire, fichier)) {
      ++enregistrees;
    } else {
      // errno is read at once, before detruit_fichier can change it. EEXIST means that a file took
      // the name after the test above, which counts as already there; any other error is a
      // failure.
      const bool prise = errno == EEXIST;
      platform::detruit_fichier(temporaire);
      ++(prise ? presentes : echecs);
    }
  }
  // The font library is released before the dialog is shown, so it is not held while the user
  // reads the report.
  base.reset();
  const QString ouvrir = QString::fromUtf16(bouton_ouvrir_repertoire);
  const QString reponse = bibliotheque::port_alerte().get().proposition_bouton_lien(
      texte_rapport_export(noms, enregistrees, presentes, echecs), QStringLiteral("OK"), ouvrir,
      QString());
  // The reply is compared with the button's own text, so the same string must serve for both.
  if (reponse == ouvrir) port_liaisons_polices().get().ouvre_dossier(dossier);
}

void polices_fonctions::installe_polices(const QStringList& noms, std::int64_t destination,
                                         std::int64_t option) {
  fiche_polices fiche;
  // The record is used here only to turn one destination into the four counters. Three names for
  // destination 4 give nb_util = 3, the others 0, and the statuses {4, 4, 4}.
  fiche.compte(destination, noms.size());
  const std::vector<std::int64_t> statuts(static_cast<std::size_t>(noms.size()), destination);
  installe_polices_execute(noms, statuts, fiche.nb_ordi, fiche.nb_util, fiche.nb_ordi_QV,
                           fiche.nb_util_QV, option);
}

void polices_fonctions::installe_police(const QString& nom, std::int64_t destination,
                                        std::int64_t option) {
  installe_polices(QStringList{nom}, destination, option);
}

bool polices_fonctions::fichier_est_la_police(const QString& fichier, const QString& nom) const {
  platform::nature_entree nature;
  if (!platform::examine_entree(fichier, nature) || nature.genre != platform::genre_entree::fichier)
    return false;
  // environnement_ is used without a test: callers must have made sure it is set, as
  // installe_polices_execute does before its loop.
  return environnement_->familles_du_fichier(fichier).contains(nom);
}

// The final name receives a file only after the extracted copy has been recognised as the right
// font, so an extraction that fails or gives another family leaves whatever was there untouched.
bool polices_fonctions::extrait_et_verifie(sqlite3* base, const QString& nom,
                                           const QString& dossier, bool remplacer) {
  const QString fichier = dossier + u'/' + nom + QStringLiteral(".ttf");
  const QString temporaire = nom_temporaire(dossier, nom);
  if (!database_polices_extraire(nom.toStdString(), base, chemin_fs(temporaire))) return false;
  bool place = false;
  if (fichier_est_la_police(temporaire, nom)) {
    if (remplacer) {
      place = platform::renomme(temporaire, fichier);
    } else {
      // Fails if a file has appeared under the final name in the meantime; the caller then checks
      // whether that file is the font.
      place = platform::renomme_sans_remplacer(temporaire, fichier);
    }
  }
  // Only the temporary file is this run's own: it is the one removed when anything failed.
  if (!place) platform::detruit_fichier(temporaire);
  return place;
}

void polices_fonctions::installe_polices_execute(const QStringList& noms,
                                                 const std::vector<std::int64_t>& statuts,
                                                 std::int64_t nb_ordi, std::int64_t nb_util,
                                                 std::int64_t, std::int64_t, std::int64_t option) {
  const bool manuelle = option == option_page_manuelle;
  // Must come before the access checks: in mode 0 the user's folder is given as empty and the
  // install would be abandoned.
  initialise_mode_installation();
  // Every end, early or not, tells the pages that the fonts may have changed.
  const auto abandonne = [this] { diffuse_police(); };
  // The counters, not `statuts`, decide which folders are checked and made, so the two must agree.
  // One refused folder abandons the whole request before any font is written.
  if (nb_ordi > 0 && verifie_acces_dossier_polices(repertoire_ordinateur, true, manuelle).isEmpty())
    return abandonne();
  if (nb_util > 0 &&
      verifie_acces_dossier_polices(repertoire_utilisateur, true, manuelle).isEmpty())
    return abandonne();
  // Past this point the environment is known to exist, which fichier_est_la_police needs.
  if (!environnement_ || !environnement_->disponible()) {
    if (manuelle) message(texte_configuration_absente());
    return abandonne();
  }
  base_polices base =
      dossier_ressources_.isEmpty()
          ? database_polices_ouvrir(false, manuelle)
          : database_polices_ouvrir(chemin_fs(dossier_ressources_), false, manuelle);
  if (!base) return abandonne();

  QStringList dossiers, ajoutes;
  for (qsizetype j = 0; j < noms.size(); ++j) {
    const QString& nom = noms[j];
    // A name without a matching status gets 0, for which fichier_gere returns nothing, so the font
    // is skipped instead of reading past the end of `statuts`.
    const std::int64_t s = j < static_cast<qsizetype>(statuts.size()) ? statuts[j] : 0;
    // The destinations 5 and 6 have no folder: such a font is left aside.
    const QString fichier = fichier_gere(nom, s);
    if (fichier.isEmpty()) continue;
    const QString dossier = QFileInfo(fichier).path();
    if (!platform::est_dossier(dossier)) continue;
    bool chargee;
    if (platform::existe_sans_suivre(fichier)) {
      // A file already there is kept when it is the font; anything else under that name is
      // replaced by a checked copy, and stays as it was when no copy can be made.
      chargee =
          fichier_est_la_police(fichier, nom) || extrait_et_verifie(base.get(), nom, dossier, true);
    } else {
      chargee = extrait_et_verifie(base.get(), nom, dossier, false);
      // Another program may have put the file there meanwhile.
      if (!chargee && platform::existe_sans_suivre(fichier))
        chargee = fichier_est_la_police(fichier, nom);
    }
    if (!chargee) continue;
    if (!dossiers.contains(dossier)) dossiers << dossier;
    // A file that was already the right font is added too, so the system and the program's font
    // database are told of it even though nothing was written.
    ajoutes << fichier;
    if (manuelle) port_liaisons_polices().get().avance_page_manuelle();
  }
  base.reset();
  // The order is needed: the system must take in the new files before the active list is rebuilt
  // from it, and the count below reads that list. Otherwise fonts just installed would count as
  // missing.
  rafraichit(dossiers, ajoutes, {});
  maj_t_polices_actives();
  if (manuelle) {
    premiere_police = noms.isEmpty() ? QString() : noms.front();
    // Installed: listed by the system from the file of its destination folder.
    nb_installees = 0;
    for (qsizetype j = 0; j < noms.size(); ++j) {
      const std::int64_t s = j < static_cast<qsizetype>(statuts.size()) ? statuts[j] : 0;
      const QString fichier = fichier_gere(noms[j], s);
      if (!fichier.isEmpty() && platform::existe_sans_suivre(fichier) &&
          active_depuis(noms[j], fichier))
        ++nb_installees;
    }
    nb_non_installees = noms.size() - nb_installees;
  }
  termine_installation(option);
}

void polices_fonctions::termine_installation(std::int64_t option) {
  diffuse_police();
  if (option != option_page_manuelle) return;
  // Ends the manual page's job display before the report is shown.
  port_liaisons_polices().get().activer_interface(0);
  affiche_rapport_installation();
}

void polices_fonctions::affiche_rapport_installation() const {
  message(texte_rapport_installation(nb_installees, nb_non_installees, premiere_police),
          QStringLiteral("install_font"));
}

void polices_fonctions::desinstalle_polices(const QStringList& noms,
                                            const std::vector<std::int64_t>& statuts,
                                            std::int64_t ordi, std::int64_t util,
                                            std::int64_t option) {
  const bool manuelle = option == option_page_manuelle;
  initialise_mode_installation();
  // With option 6 an install follows at once, and that install tells the pages.
  const auto abandonne = [this, option] {
    if (option != option_avant_installation) diffuse_police();
  };
  if (ordi > 0 && verifie_acces_dossier_polices(repertoire_ordinateur, true, manuelle).isEmpty())
    return abandonne();
  if (util > 0 && verifie_acces_dossier_polices(repertoire_utilisateur, true, manuelle).isEmpty())
    return abandonne();

  QStringList a_detruire;
  for (qsizetype j = 0; j < noms.size(); ++j) {
    // Moves one step per name, whether or not there is a file to delete, unlike the install, which
    // moves only for a font in place.
    if (manuelle) port_liaisons_polices().get().avance_page_manuelle();
    if (option == option_fenetre_polices) port_liaisons_polices().get().avance_fenetre_polices();
    const std::int64_t s = j < static_cast<qsizetype>(statuts.size()) ? statuts[j] : 0;
    // Only the program's own file of a managed folder: a font active from anywhere else
    // (status 7) is never touched.
    const QString fichier = fichier_gere(noms[j], s);
    if (!fichier.isEmpty() && platform::existe_sans_suivre(fichier)) a_detruire << fichier;
  }
  QStringList dossiers;
  // The outcome of each deletion is not read here; the manual report below judges it by looking at
  // the disk and the active list again.
  for (const QString& fichier : a_detruire) {
    platform::detruit_fichier(fichier);  // the link itself when it is one, never its target
    const QString dossier = QFileInfo(fichier).path();
    if (!dossiers.contains(dossier)) dossiers << dossier;
  }
  rafraichit(dossiers, {}, a_detruire);
  // The active list still shows the removed fonts at this point; a completed install rebuilds it
  // at its end.
  if (option == option_avant_installation) return;
  maj_t_polices_actives();
  diffuse_police();
  if (!manuelle) return;
  // Removed: the file is gone from its folder and the system no longer lists the family.
  std::int64_t echecs = 0;
  for (qsizetype j = 0; j < noms.size(); ++j) {
    const std::int64_t s = j < static_cast<qsizetype>(statuts.size()) ? statuts[j] : 0;
    const QString fichier = fichier_gere(noms[j], s);
    // The family is searched whatever file backs it, so a font whose file was deleted but which
    // another folder still supplies counts as a failure. With three names and one still listed,
    // the report is built from 3 and 1.
    if (est_active(noms[j]) || (!fichier.isEmpty() && platform::existe_sans_suivre(fichier)))
      ++echecs;
  }
  const QString rapport = texte_rapport_desinstallation(noms.size(), echecs);
  if (rapport.isEmpty()) return;
  message(rapport);
  maj_t_polices_actives();
  diffuse_police();
}

// Removes one copy at most. A font present in both folders has status 3, so the computer's copy
// goes and the user's stays. With status 2 or 7 both counters are 0 and no file is deleted, but
// the pages are still told.
void polices_fonctions::desinstalle_police(const QString& nom, std::int64_t option) {
  const std::int64_t statut = statut_police(nom);
  desinstalle_polices(QStringList{nom}, {statut}, statut == repertoire_ordinateur ? 1 : 0,
                      statut == repertoire_utilisateur ? 1 : 0, option);
}

void polices_fonctions::diffuse_police() const {
  port_liaisons_polices().get().maj_depuis(parametres::motif_maj::police);
}

void polices_fonctions::rafraichit(const QStringList& dossiers, const QStringList& ajoutes,
                                   const QStringList& retires) {
  // The system's records are redone first, then the program's own database is told. Empty lists
  // cause no call, so an operation that changed nothing costs no refresh.
  if (environnement_ && !dossiers.isEmpty()) environnement_->rafraichit(dossiers);
  if (!ajoutes.isEmpty() || !retires.isEmpty())
    port_liaisons_polices().get().base_programme(ajoutes, retires);
}

// The class is written with its namespace because, inside `acces`, the plain name means this
// function. The instance is created at the first call, with no environment and mode 0, so it
// offers no folder until definit_environnement is called.
fonts::polices_fonctions& acces::polices_fonctions() {
  static fonts::polices_fonctions module;
  return module;
}

}  // namespace fonts
