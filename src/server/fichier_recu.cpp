/*
 * Turns the bytes of a received file into a fichier_recu whose nature tells what was recognised or
 * why it was refused. lit_fichier_recu gets the bytes from disk and passes them to
 * analyse_fichier_recu, which looks for an instruction signature first, then compares the first
 * eight bytes with the other kinds. lit_instructions and lit_message then fill the fields of their
 * kind. The nature starts as non_reconnu, so a path that returns early without setting it counts
 * as a refusal.
 */
#include "server/fichier_recu.h"

#include <cstdint>
#include <string_view>

#include "platform/fichiers.h"
#include "server/natif/fichier_instructions.h"

namespace serveur {

namespace {

QString texte_de(std::u16string_view texte) {
  return QString::fromUtf16(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The nature is set to the refusal that fits the step under way and becomes instructions at the
// very end, so each early return leaves the right reason in r along with the fields read so far.
void lit_instructions(const QByteArray& o, const natif::signature& s, fichier_recu& r) {
  const encodages::description_encodage& d = encodages::decrit(s.encodage);
  r.encodage = s.encodage;
  r.nature = nature_fichier_recu::sans_fin_de_ligne;

  // The first line end, right after the header, sets the line end of the whole file.
  std::size_t position = 0;
  const auto fin = natif::fin_de_ligne_entete(
      std::string_view(o.constData(), static_cast<std::size_t>(o.size())), s, position);
  if (!fin) return;
  r.fin_de_ligne =
      QString(reinterpret_cast<const QChar*>(fin->data()), static_cast<qsizetype>(fin->size()));

  lignes_recues lignes(o, static_cast<qsizetype>(position), d.texte, r.fin_de_ligne);
  r.lecture_lignes = lignes;
  std::u32string ligne;
  lignes.suivante(ligne);
  if (lignes.ligne_trop_longue()) {
    r.nature = nature_fichier_recu::ligne_trop_longue;
    return;
  }
  r.numero_process = natif::numero_process_de(ligne);
  if (r.numero_process < 1) {
    r.nature = nature_fichier_recu::numero_incorrect;
    return;
  }
  // Three lines at least: the word's line must end with a line end.
  const bool mot_lu = lignes.suivante(ligne);
  if (lignes.ligne_trop_longue()) {
    r.nature = nature_fichier_recu::ligne_trop_longue;
    return;
  }
  if (!mot_lu || lignes.termine()) {
    r.nature = nature_fichier_recu::tronque;
    return;
  }
  // An invalid word does not refuse the file: parametres stays empty and the nature still becomes
  // instructions.
  r.parametres =
      lit_mot_parametre(QString::fromStdU32String(ligne), controle_mot::fichier_instructions);
  r.lecture_valeurs = lignes;
  r.nature = nature_fichier_recu::instructions;
}

void lit_message(QByteArrayView o, fichier_recu& r) {
  // Eight bytes of signature and four of code make 12; anything shorter keeps the nature
  // non_reconnu, as does an unknown code below.
  if (o.size() < 12) return;
  const QByteArrayView code = o.sliced(8, 4);
  if (code == "Mont") {
    r.code = code_message::mont;
  } else if (code == "Erre") {
    r.code = code_message::erre;
  } else if (code == "Etat") {
    r.code = code_message::etat;
  } else if (code == "Quit") {
    r.code = code_message::quit;
  } else {
    return;
  }
  // A state's path keeps the bytes of a name that is not valid UTF-8.
  if (r.code == code_message::erre) r.charge = QString::fromUtf8(o.sliced(12));
  if (r.code == code_message::etat) r.charge = platform::chemin_depuis_octets(o.sliced(12));
  r.nature = nature_fichier_recu::message;
}

}  // namespace

qint64 numero_process_de(const QString& ligne) {
  return natif::numero_process_de(ligne.toStdU32String());
}

// Reading moves the reader forward, so a copy is used: the stored one keeps its place and the call
// can be repeated with the same result.
QStringList fichier_recu::lignes() const {
  lignes_recues copie = lecture_lignes;
  return copie.toutes();
}

QStringList fichier_recu::valeurs() const {
  lignes_recues copie = lecture_valeurs;
  return copie.toutes();
}

// The bytes are copied here because the result's line readers share the array they were given and
// may outlive the memory behind a view.
fichier_recu analyse_fichier_recu(QByteArrayView o) {
  return analyse_fichier_recu(o.toByteArray());
}

fichier_recu analyse_fichier_recu(const QByteArray& o) {
  fichier_recu r;
  if (o.isEmpty()) {
    r.nature = nature_fichier_recu::vide;
    return r;
  }
  if (o.size() < 8) return r;
  if (const natif::signature* s = natif::signature_de(
          std::string_view(o.constData(), static_cast<std::size_t>(o.size())))) {
    lit_instructions(o, *s, r);
    return r;
  }
  // Through a view: the parts of a QByteArray would be copies.
  const QByteArrayView vue(o);
  const QByteArrayView debut = vue.first(8);
  if (debut == "Quorvine") {
    lit_message(vue, r);
  } else if (debut == "<?xml ve") {
    // The size test comes first because sliced(39, 8) needs 39 + 8 = 47 bytes; a shorter XML file,
    // or one with another root name, stays non_reconnu.
    if (vue.size() >= 47 && vue.sliced(39, 8) == "quorvine") r.nature = nature_fichier_recu::etat;
  } else if (debut == QByteArrayView("\0\0\0\0\0\0\0\0", 8)) {
    // The length 8 is given with the literal above because a view built from a char array alone
    // stops at the first null byte and would be empty.
    r.nature = nature_fichier_recu::zeros;
  }
  return r;
}

QString raison_refus(nature_fichier_recu nature) {
  switch (nature) {
    case nature_fichier_recu::non_reconnu:
      return QStringLiteral(
          "ne présente pas un entête de fichier d'instructions valide ou a été tronqué.");
    case nature_fichier_recu::sans_fin_de_ligne:
      return QStringLiteral(
          "ne présente pas une première fin de ligne de fichier d'instructions ou a été tronqué.");
    case nature_fichier_recu::numero_incorrect:
      return QStringLiteral("ne présente pas un numéro de process correct ou a été tronqué.");
    case nature_fichier_recu::tronque: return QStringLiteral("a été tronqué.");
    case nature_fichier_recu::trop_grand: return texte_de(natif::raison_fichier_trop_grand);
    case nature_fichier_recu::ligne_trop_longue: return texte_de(natif::raison_ligne_trop_longue);
    default: return {};
  }
}

lecture_fichier_recu lit_fichier_recu(const QString& chemin, bool sans_ecrivain) {
  const platform::lecture_sous_bail lu = platform::lit_sous_bail(
      chemin, sans_ecrivain, static_cast<qint64>(natif::taille_maximale_fichier));
  lecture_fichier_recu l;
  l.ouvert = lu.ouvert;
  l.interdit = lu.interdit;
  l.complet = lu.complet;
  l.a_soi = lu.a_soi;
  l.trop_grand = lu.trop_grand;
  // When the content is not analysed, its nature stays non_reconnu, even for a file that is too
  // long, so callers must look at ouvert and trop_grand first. A file whose length changed during
  // the read is analysed all the same, with complet false as the sign.
  if (lu.ouvert && lu.regulier && !lu.trop_grand) l.contenu = analyse_fichier_recu(lu.octets);
  l.modifie_ns = lu.modifie_ns;
  return l;
}

}  // namespace serveur
