#include "server/fichier_recu.h"

#include <array>
#include <cstdint>
#include <limits>

#include "platform/fichiers.h"

namespace serveur {

namespace {

// The first eight bytes of an instruction file, in the order they are compared, with the length
// of the mark and the header "§Quorvine" (the first line end follows at once). Only these eight
// bytes are compared; the rest of the header is skipped by position.
struct signature {
  std::array<unsigned char, 8> octets;
  encodages::encodage_fichier encodage;
  qsizetype longueur_entete;
};

constexpr std::array<signature, 8> signatures{{
    {{0xA7, 0x51, 0x75, 0x6F, 0x72, 0x76, 0x69, 0x6E}, encodages::encodage_fichier::wl1, 9},
    {{0xC2, 0xA7, 0x51, 0x75, 0x6F, 0x72, 0x76, 0x69}, encodages::encodage_fichier::u8, 10},
    {{0xEF, 0xBB, 0xBF, 0xC2, 0xA7, 0x51, 0x75, 0x6F}, encodages::encodage_fichier::u8b, 13},
    {{0xFF, 0xFE, 0xA7, 0x00, 0x51, 0x00, 0x75, 0x00}, encodages::encodage_fichier::u16b, 20},
    {{0xA7, 0x00, 0x51, 0x00, 0x75, 0x00, 0x6F, 0x00}, encodages::encodage_fichier::u16, 18},
    {{0xFE, 0xFF, 0x00, 0xA7, 0x00, 0x51, 0x00, 0x75}, encodages::encodage_fichier::u61b, 20},
    {{0x00, 0xA7, 0x00, 0x51, 0x00, 0x75, 0x00, 0x6F}, encodages::encodage_fichier::u61, 18},
    {{0xA4, 0x51, 0x75, 0x6F, 0x72, 0x76, 0x69, 0x6E}, encodages::encodage_fichier::mr, 9},
}};

unsigned char octet(QByteArrayView o, qsizetype i) { return static_cast<unsigned char>(o[i]); }

bool commence_par(QByteArrayView o, const std::array<unsigned char, 8>& attendu) {
  for (qsizetype i = 0; i < 8; ++i) {
    if (octet(o, i) != attendu[std::size_t(i)]) return false;
  }
  return true;
}

// The code unit at `position`, in the file's encoding; false past the end.
bool unite_a(QByteArrayView o, qsizetype position, const encodages::description_encodage& d,
             char16_t& code) {
  if (position < 0 || position + d.unite > o.size()) return false;
  if (d.unite == 1) {
    code = octet(o, position);
  } else if (d.texte == encodages::codage::utf16le) {
    code = char16_t(octet(o, position) | (octet(o, position + 1) << 8));
  } else {
    code = char16_t((octet(o, position) << 8) | octet(o, position + 1));
  }
  return true;
}

void lit_instructions(const QByteArray& o, const signature& s, fichier_recu& r) {
  const encodages::description_encodage& d = encodages::decrit(s.encodage);
  r.encodage = s.encodage;
  r.nature = nature_fichier_recu::sans_fin_de_ligne;

  // The first line end, right after the header, sets the line end of the whole file.
  qsizetype position = s.longueur_entete;
  if (d.texte == encodages::codage::utf8 && position + 3 <= o.size() &&
      octet(o, position) == 0xE2 && octet(o, position + 1) == 0x80 &&
      (octet(o, position + 2) == 0xA8 || octet(o, position + 2) == 0xA9)) {
    r.fin_de_ligne = QChar(octet(o, position + 2) == 0xA8 ? 0x2028 : 0x2029);
    position += 3;
  } else {
    char16_t code = 0;
    if (!unite_a(o, position, d, code)) return;
    position += d.unite;
    char16_t suivant = 0;
    if (code == 13) {
      if (unite_a(o, position, d, suivant) && suivant == 10) {
        r.fin_de_ligne = QStringLiteral("\r\n");
        position += d.unite;
      } else {
        r.fin_de_ligne = QStringLiteral("\r");
      }
    } else if (code == 10 || code == 0x2028 || code == 0x2029) {
      r.fin_de_ligne = QChar(code);
    } else {
      return;
    }
  }

  lignes_recues lignes(o, position, d.texte, r.fin_de_ligne);
  r.lecture_lignes = lignes;
  std::u32string ligne;
  lignes.suivante(ligne);
  r.numero_process = numero_process_de(QString::fromStdU32String(ligne));
  if (r.numero_process < 1) {
    r.nature = nature_fichier_recu::numero_incorrect;
    return;
  }
  // Three lines at least: the word's line must end with a line end.
  if (!lignes.suivante(ligne) || lignes.termine()) {
    r.nature = nature_fichier_recu::tronque;
    return;
  }
  r.parametres =
      lit_mot_parametre(QString::fromStdU32String(ligne), controle_mot::fichier_instructions);
  r.lecture_valeurs = lignes;
  r.nature = nature_fichier_recu::instructions;
}

void lit_message(QByteArrayView o, fichier_recu& r) {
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
  qsizetype i = 0;
  while (i < ligne.size() && (ligne[i] == QLatin1Char(' ') || ligne[i] == QLatin1Char('\t'))) ++i;
  bool negatif = false;
  if (i < ligne.size() && (ligne[i] == QLatin1Char('+') || ligne[i] == QLatin1Char('-'))) {
    negatif = ligne[i] == QLatin1Char('-');
    ++i;
  }
  qint64 valeur = 0;
  for (; i < ligne.size() && ligne[i] >= QLatin1Char('0') && ligne[i] <= QLatin1Char('9'); ++i) {
    const int chiffre = ligne[i].unicode() - '0';
    if (valeur > (std::numeric_limits<qint64>::max() - chiffre) / 10) return 0;
    valeur = valeur * 10 + chiffre;
  }
  // A fractional part, or anything else after the digits, is dropped.
  return negatif ? -valeur : valeur;
}

QStringList fichier_recu::lignes() const {
  lignes_recues copie = lecture_lignes;
  return copie.toutes();
}

QStringList fichier_recu::valeurs() const {
  lignes_recues copie = lecture_valeurs;
  return copie.toutes();
}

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
  for (const signature& s : signatures) {
    if (commence_par(o, s.octets)) {
      lit_instructions(o, s, r);
      return r;
    }
  }
  // Through a view: the parts of a QByteArray would be copies.
  const QByteArrayView vue(o);
  const QByteArrayView debut = vue.first(8);
  if (debut == "Quorvine") {
    lit_message(vue, r);
  } else if (debut == "<?xml ve") {
    if (vue.size() >= 47 && vue.sliced(39, 8) == "quorvine") r.nature = nature_fichier_recu::etat;
  } else if (debut == QByteArrayView("\0\0\0\0\0\0\0\0", 8)) {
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
    default: return {};
  }
}

lecture_fichier_recu lit_fichier_recu(const QString& chemin, bool sans_ecrivain) {
  const platform::lecture_sous_bail lu = platform::lit_sous_bail(chemin, sans_ecrivain);
  lecture_fichier_recu l;
  l.ouvert = lu.ouvert;
  l.interdit = lu.interdit;
  l.complet = lu.complet;
  l.a_soi = lu.a_soi;
  if (lu.ouvert && lu.regulier) l.contenu = analyse_fichier_recu(lu.octets);
  l.modifie_ns = lu.modifie_ns;
  return l;
}

}  // namespace serveur
