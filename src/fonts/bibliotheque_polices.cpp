/*
 * Opens the encrypted SQLite font database and copies single fonts out of it into files. Opening
 * goes from the resources folder to ouvre_base_polices, which sets the key and probes the file,
 * then back through database_polices_ouvrir, which stores the code and tells the user or traces.
 * The connection belongs to the caller as a base_polices, and database_polices_extraire only
 * borrows it to query one row and pass its blob to ecrit_fichier. Result codes are 0 on success.
 */
#include "fonts/bibliotheque_polices.h"

#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "settings/alerte.h"
#include "settings/bibliotheque.h"

#include <sqlite3.h>

#include <QDebug>
#include <cerrno>
#include <cstdio>
#include <system_error>

#ifndef QUORVINE_CLE_BIBLIOTHEQUE_POLICES
#error \
    "QUORVINE_CLE_BIBLIOTHEQUE_POLICES must come from the build setting QUORVINE_FONT_LIBRARY_KEY"
#endif

namespace fonts {
namespace {

QString texte_qt(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// Tells the user why the library cannot be opened (codes -1 and -2).
void avertit(std::int64_t code) {
  bibliotheque::alerte& alerte = bibliotheque::port_alerte().get();
  if (code == ouverture_dossier_absent) {
    alerte.message(texte_qt(texte_erreur_fichier), QString(), 0);
    return;
  }
  // Only code -2 gets here, since the caller traces 2 and 3 itself. The window's answer is
  // compared with the label, so the button and the comparison must use the same string.
  const QString telecharger = texte_qt(bouton_telecharger);
  if (alerte.proposition_bouton_lien(texte_qt(texte_defaut_installation), texte_qt(bouton_annuler),
                                     telecharger, QString()) == telecharger) {
    bibliotheque::ouvre_page_web(texte_qt(page_telechargement));
  }
}

// Development trace; a release build shows nothing.
void trace([[maybe_unused]] const std::string& texte) {
#ifndef NDEBUG
  qDebug().noquote() << QString::fromStdString(texte);
#endif
}

// Reads one row of the probe: any read of an encrypted page with a wrong key fails here.
bool sonde(sqlite3* base) {
  return sqlite3_exec(base, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

// Releases the statement on every way out of the extraction. sqlite3_finalize ignores a null
// pointer, so a statement that was never prepared needs no special case. Do not copy it: two
// copies would finalize the same statement.
struct requete {
  sqlite3_stmt* instruction = nullptr;
  ~requete() { sqlite3_finalize(instruction); }
};

// Writes `octets` to a temporary file beside `fichier`, with the mode 0644, flushed to the disk,
// and renames it into place.
std::int64_t ecrit_fichier(const std::filesystem::path& fichier, const void* octets,
                           std::size_t taille) {
  platform::options_ecriture options;
  options.mode = 0644;
  // fromRawData does not copy: the array points at the caller's bytes, here SQLite's own blob,
  // which must stay valid until the write ends.
  const QByteArray contenu =
      QByteArray::fromRawData(static_cast<const char*>(octets), static_cast<qsizetype>(taille));
  switch (platform::ecrit_par_renommage(platform::chemin_depuis_octets(fichier.native()), contenu,
                                        options)) {
    case platform::etape_ecriture::reussie: return 0;
    case platform::etape_ecriture::finalisation: return extraction_fichier;
    default: return extraction_ecriture;
  }
}

}  // namespace

void fermeture_base::operator()(sqlite3* base) const noexcept { sqlite3_close_v2(base); }

std::string_view cle_bibliotheque() { return QUORVINE_CLE_BIBLIOTHEQUE_POLICES; }

base_polices ouvre_base_polices(const std::filesystem::path& fichier, std::string_view cle,
                                bool creer, std::int64_t& code) {
  code = 0;
  std::error_code erreur;
  if (creer) {
    // A file that does not exist is no error for remove, so a first creation goes through; only a
    // file that cannot be deleted gives code 2.
    std::filesystem::remove(fichier, erreur);
    if (erreur) {
      code = ouverture_suppression;
      return {};
    }
  } else if (!std::filesystem::is_regular_file(fichier, erreur)) {
    code = ouverture_illisible;
    return {};
  }
  sqlite3* brute = nullptr;
  int drapeaux = creer ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  // With NOMUTEX SQLite does not serialize calls on the connection, so two threads must not use it
  // at the same time.
  int resultat = sqlite3_open_v2(fichier.c_str(), &brute, drapeaux | SQLITE_OPEN_NOMUTEX, nullptr);
  // Takes ownership before the result is examined, because sqlite3_open_v2 usually yields a handle
  // even when it fails, and that handle has to be closed too.
  base_polices base(brute);
  // The key has to be set before any statement touches the database, hence before the probe.
  if (resultat == SQLITE_OK)
    resultat = sqlite3_key(brute, cle.data(), static_cast<int>(cle.size()));
  if (resultat != SQLITE_OK || !sonde(brute)) {
    code = creer ? ouverture_creation : ouverture_illisible;
    return {};
  }
  return base;
}

base_polices database_polices_ouvrir(const std::filesystem::path& dossier_ressources, bool creer,
                                     bool avertir, std::int64_t* code) {
  std::int64_t resultat = 0;
  base_polices base;
  std::error_code erreur;
  if (dossier_ressources.empty() || !std::filesystem::is_directory(dossier_ressources, erreur)) {
    resultat = ouverture_dossier_absent;
  } else {
    base = ouvre_base_polices(dossier_ressources / nom_fichier_bibliotheque, cle_bibliotheque(),
                              creer, resultat);
  }
  if (code) *code = resultat;
  // Creating always reports a failure, even without `avertir`. In that mode the code can only be
  // -1, 2 or 3, so the download question appears only when opening for reading with `avertir` set.
  if (resultat != 0 && (creer || avertir)) {
    if (resultat == ouverture_suppression || resultat == ouverture_creation) {
      trace("Erreur n° " + std::to_string(resultat) + " dans la fonction database_polices_ouvrir");
    } else {
      avertit(resultat);
    }
  }
  return base;
}

base_polices database_polices_ouvrir(bool creer, bool avertir, std::int64_t* code) {
  const QString dossier = platform::dossier_ressources();
  return database_polices_ouvrir(std::filesystem::path(dossier.toStdString()), creer, avertir,
                                 code);
}

bool database_polices_extraire(std::string_view nom, sqlite3* base,
                               const std::filesystem::path& fichier, std::int64_t* code) {
  std::int64_t resultat = 0;
  requete q;
  // The tests run in order and stop at the first failure: a null base gives code 1 before any
  // SQLite call, and the bind sees a prepared statement.
  if (base == nullptr ||
      sqlite3_prepare_v2(base, "SELECT * FROM t WHERE n = ?1;", -1, &q.instruction, nullptr) !=
          SQLITE_OK ||
      sqlite3_bind_text(q.instruction, 1, nom.data(), static_cast<int>(nom.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    resultat = extraction_requete;
  } else {
    // Only the first row is read; further rows of the same name would be ignored.
    int pas = sqlite3_step(q.instruction);
    if (pas == SQLITE_DONE) {
      resultat = extraction_absente;
    } else if (pas != SQLITE_ROW) {
      resultat = extraction_requete;
    } else {
      // SELECT * follows the table's own column order, so `d` is looked up by name and may come
      // first or second. A third column gives code 4 even when `d` is present. `n` needs no check,
      // since a table without it already fails in the prepare.
      int colonne_d = -1;
      if (sqlite3_column_count(q.instruction) == 2) {
        for (int i = 0; i < 2; ++i) {
          if (std::string_view(sqlite3_column_name(q.instruction, i)) == "d") colonne_d = i;
        }
      }
      if (colonne_d < 0) {
        resultat = extraction_colonnes;
      } else {
        // The blob is asked for before its size, the order SQLite advises, so that the size is
        // that of the form just returned. The pointer lasts only until the statement is stepped or
        // finalized, so the file is written while `q` is still alive.
        const void* octets = sqlite3_column_blob(q.instruction, colonne_d);
        int taille = sqlite3_column_bytes(q.instruction, colonne_d);
        resultat = ecrit_fichier(fichier, octets, static_cast<std::size_t>(taille));
      }
    }
  }
  if (code) *code = resultat;
  if (resultat != 0) {
    trace("Erreur n°" + std::to_string(resultat) + " dans la fonction database_polices_extraire");
  }
  return resultat == 0;
}

}  // namespace fonts
