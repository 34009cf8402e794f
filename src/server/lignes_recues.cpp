/*
 * Gives the bytes of an instruction file to a line reader that works on them in place, and gathers
 * the lines still unread as text.
 */
#include "server/lignes_recues.h"

#include <algorithm>

namespace serveur {

// octets_ must be initialised before lecteur_, which views its bytes. A negative `debut` counts as
// 0.
lignes_recues::lignes_recues(QByteArray octets, qsizetype debut, encodages::codage encodage,
                             QStringView fin_de_ligne)
    : octets_(std::move(octets)),
      lecteur_(std::string_view(octets_.constData(), static_cast<std::size_t>(octets_.size())),
               static_cast<std::size_t>(std::max<qsizetype>(debut, 0)), encodage,
               std::u16string_view(reinterpret_cast<const char16_t*>(fin_de_ligne.utf16()),
                                   static_cast<std::size_t>(fin_de_ligne.size()))) {}

QStringList lignes_recues::toutes() {
  QStringList lignes;
  std::u32string ligne;
  while (suivante(ligne)) lignes.append(QString::fromStdU32String(ligne));
  return lignes;
}

}  // namespace serveur
