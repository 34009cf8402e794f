// The XML settings document. Any bytes are read without harm, whole or as damaged preferences; a
// dictionary written and read back is the same dictionary (the keys that can name an element, in
// their order, with their values as text); and a document that was read, written again, reads
// back the same.
#include <fuzzer/FuzzedDataProvider.h>

#include "entree_fuzz.h"
#include "settings/document_parametres.h"

namespace {

using parametres::dictionnaire;

// The dictionary as the document carries it: Booleans become their texts.
std::vector<std::pair<QString, QString>> en_textes(const dictionnaire& d) {
  std::vector<std::pair<QString, QString>> textes;
  for (const auto& [cle, valeur] : d.entrees()) textes.emplace_back(cle, valeur.texte());
  return textes;
}

void verifie_relecture(const dictionnaire& source) {
  QStringList refusees;
  const QByteArray document = parametres::document_depuis_dictionnaire(source, &refusees);
  dictionnaire attendu;
  for (const auto& [cle, valeur] : source.entrees()) {
    if (!cle.isEmpty() && parametres::est_nom_element(cle)) attendu.definit(cle, valeur);
  }
  FUZZ_VERIFIE(refusees.size() + attendu.taille() + (source.contient(QString()) ? 1 : 0) ==
               source.taille());
  dictionnaire relu;
  const std::int64_t n = parametres::dictionnaire_depuis_document(document, relu);
  if (n != attendu.taille()) std::fprintf(stderr, "%s\n", document.constData());
  FUZZ_VERIFIE(n == attendu.taille());
  if (attendu.taille() == 0) return;
  FUZZ_VERIFIE(en_textes(relu) == en_textes(attendu));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  FuzzedDataProvider entree(donnees, taille);
  if (entree.ConsumeBool()) {
    // A document from outside.
    const std::string octets = entree.ConsumeRemainingBytesAsString();
    dictionnaire lu;
    const std::int64_t n =
        parametres::dictionnaire_depuis_document(QByteArray::fromStdString(octets), lu);
    FUZZ_VERIFIE(n >= -1);
    if (n > 0) {
      FUZZ_VERIFIE(n == lu.taille());
      verifie_relecture(lu);
    } else if (n == 0) {
      FUZZ_VERIFIE(lu.est_vide());
    }
    // Read as damaged preferences: a whole document reads the same, and whatever is read of a
    // damaged one is written back whole.
    dictionnaire tolere;
    bool endommage = false;
    const std::int64_t m = parametres::dictionnaire_depuis_document_tolerant(
        QByteArray::fromStdString(octets), tolere, endommage);
    FUZZ_VERIFIE(m >= -1);
    FUZZ_VERIFIE((m > 0 ? m : 0) == tolere.taille());
    if (n > 0) FUZZ_VERIFIE(!endommage && en_textes(tolere) == en_textes(lu));
    if (m > 0) verifie_relecture(tolere);
    return 0;
  }
  // A dictionary of keys and values from the input.
  dictionnaire d;
  while (entree.remaining_bytes() > 0) {
    // Texts of the program are valid Unicode: a lone surrogate has no UTF-8 form to write.
    const QString cle = fuzz::texte_qt(entree.ConsumeRandomLengthString(24), true);
    if (entree.ConsumeBool()) {
      d.definit(cle, entree.ConsumeBool());
    } else {
      d.definit(cle, fuzz::texte_qt(entree.ConsumeRandomLengthString(64), true));
    }
  }
  verifie_relecture(d);
  return 0;
}
