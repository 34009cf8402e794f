// The reader of received files (instruction files, messages from a later instance, saved
// states) on any bytes: no crash, and what it accepts is complete and self-consistent.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include "entree_fuzz.h"
#include "server/fichier_recu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  // The engine's own buffer, of exactly the input's size, not copied: a read past its end is
  // caught.
  const QByteArrayView octets(donnees, qsizetype(taille));
  const QByteArray partage = QByteArray::fromRawData(octets.data(), octets.size());
  const serveur::fichier_recu r = serveur::analyse_fichier_recu(partage);
  const QStringList lignes = r.lignes();
  using serveur::nature_fichier_recu;
  switch (r.nature) {
    case nature_fichier_recu::vide: FUZZ_VERIFIE(taille == 0); break;
    case nature_fichier_recu::instructions:
      FUZZ_VERIFIE(r.numero_process >= 1);
      FUZZ_VERIFIE(lignes.size() >= 3);
      FUZZ_VERIFIE(!r.fin_de_ligne.isEmpty());
      FUZZ_VERIFIE(r.valeurs().size() == lignes.size() - 2);
      FUZZ_VERIFIE(serveur::numero_process_de(lignes[0]) == r.numero_process);
      if (r.parametres) {
        const auto relu =
            serveur::lit_mot_parametre(lignes[1], serveur::controle_mot::fichier_instructions);
        FUZZ_VERIFIE(relu && relu->numero_codage == r.parametres->numero_codage &&
                     relu->chaine_speciale == r.parametres->chaine_speciale);
      }
      for (const QString& ligne : lignes) FUZZ_VERIFIE(!ligne.contains(r.fin_de_ligne));
      break;
    case nature_fichier_recu::non_reconnu:
    case nature_fichier_recu::sans_fin_de_ligne:
    case nature_fichier_recu::numero_incorrect:
    case nature_fichier_recu::tronque:
      FUZZ_VERIFIE(!serveur::raison_refus(r.nature).isEmpty());
      break;
    default: break;
  }
  (void)serveur::numero_process_de(QString::fromUtf8(octets));
  return 0;
}
