// Packs the generated TrueType files into the encrypted font library.
//   qv_empaqueteur_polices DOSSIER_TTF BIBLIOTHEQUE
// Every DOSSIER_TTF/NAME.ttf becomes the row (n = NAME, d = the file's bytes) of table t.
// The library is written under a temporary name and renamed once complete.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fonts/bibliotheque_polices.h"

namespace {

// Runs one or more statements separated by semicolons, stopping at the first that fails. SQLite
// allocates the error text, so it has to be given back with sqlite3_free, which accepts null.
bool execute(sqlite3* base, const char* sql) {
  char* erreur = nullptr;
  if (sqlite3_exec(base, sql, nullptr, nullptr, &erreur) == SQLITE_OK) return true;
  std::cerr << "qv_empaqueteur_polices: " << (erreur ? erreur : "?") << "\n";
  sqlite3_free(erreur);
  return false;
}

bool ajoute(sqlite3* base, sqlite3_stmt* insertion, const std::filesystem::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  std::vector<char> octets((std::istreambuf_iterator<char>(flux)),
                           std::istreambuf_iterator<char>());
  // A file that could not be opened carries the fail bit without the end-of-file bit and is
  // refused here.
  if (!flux.good() && !flux.eof()) return false;
  const std::string nom = fichier.stem().string();
  // The statement serves for every font: after a completed step it must be reset before new values
  // can be bound. On a fresh statement this does nothing.
  sqlite3_reset(insertion);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the name and the bytes, which are local to
  // this call.
  bool ok = sqlite3_bind_text(insertion, 1, nom.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_bind_blob(insertion, 2, octets.data(), static_cast<int>(octets.size()),
                              SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(insertion) == SQLITE_DONE;
  if (!ok) std::cerr << "qv_empaqueteur_polices: " << sqlite3_errmsg(base) << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qv_empaqueteur_polices DOSSIER_TTF BIBLIOTHEQUE\n";
    return 2;
  }
  const std::filesystem::path dossier = argv[1];
  const std::filesystem::path bibliotheque = argv[2];
  std::vector<std::filesystem::path> fichiers;
  for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
    if (entree.is_regular_file() && entree.path().extension() == ".ttf")
      fichiers.push_back(entree.path());
  }
  // The order of a directory listing is unspecified; sorting makes the order of the rows
  // repeatable.
  std::sort(fichiers.begin(), fichiers.end());
  if (fichiers.empty()) {
    std::cerr << "qv_empaqueteur_polices: no font in " << dossier << "\n";
    return 1;
  }

  std::filesystem::path temporaire = bibliotheque;
  // Appends to the name without a separator: "x.db" becomes "x.db.tmp", in the same directory, so
  // the final rename stays on one file system.
  temporaire += ".tmp";
  std::int64_t code = 0;
  fonts::base_polices base =
      fonts::ouvre_base_polices(temporaire, fonts::cle_bibliotheque(), true, code);
  if (!base) {
    std::cerr << "qv_empaqueteur_polices: cannot create " << temporaire << " (" << code << ")\n";
    return 1;
  }
  sqlite3_stmt* insertion = nullptr;
  // A single transaction covers the table and the rows; the insertion can be prepared only once
  // the table exists, hence the order.
  bool ok =
      execute(base.get(), "BEGIN; CREATE TABLE t (n TEXT NOT NULL UNIQUE, d BLOB NOT NULL);") &&
      sqlite3_prepare_v2(base.get(), "INSERT INTO t (n, d) VALUES (?1, ?2);", -1, &insertion,
                         nullptr) == SQLITE_OK;
  for (const auto& fichier : fichiers) {
    if (!ok) break;
    ok = ajoute(base.get(), insertion, fichier);
  }
  // Has to come before the connection closes; a null statement, left by a failed preparation, is
  // accepted.
  sqlite3_finalize(insertion);
  ok = ok && execute(base.get(), "COMMIT;");
  // Closes the library before its file is removed or renamed; after a failure, the uncommitted
  // transaction is dropped.
  base.reset();
  if (!ok) {
    std::filesystem::remove(temporaire);
    return 1;
  }
  // Replaces an existing library only now, so a failed run leaves the previous one untouched.
  std::filesystem::rename(temporaire, bibliotheque);
  std::cout << "qv_empaqueteur_polices: " << fichiers.size() << " fonts in " << bibliotheque
            << "\n";
  return 0;
}
