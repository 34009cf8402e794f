// GS1-128: a chain of application identifiers and their data, typed with parentheses as the
// legend prints them, or bare with the FNC1 glyph "Ü" between elements, or both mixed.
#include "transcription/caracteres.h"
#include "transcription/code128/code128.h"
#include "transcription/code128/gs1_identifiants.h"
#include "transcription/encodeurs.h"

namespace transcription {

namespace {

// One character of the value as the reader sees it.
struct lu {
  char32_t c = 0;
  std::size_t longueur = 1;  // characters of the value it uses up
  bool fnc1 = false;         // the FNC1 glyph
  bool donnee = false;       // an escaped "(", ")" or blank, or a no-break space: always data
};

// The reading is one pass from left to right with two states: reading an identifier, reading
// its data. Formatting characters are skipped at three places (before the first identifier:
// blanks, "(" and FNC1 glyphs; before every later identifier: blanks and "("; before the data:
// blanks and ")"), never taking the value's last character.
//
// Readings chosen where the rules leave room:
//  - A character reached by one of the two later skips, or taken right after an FNC1 glyph
//    that separates elements, is taken as typed: a "§" there escapes nothing. The first
//    identifier's first character, reached before the reading starts, is read normally.
//  - A no-break space is a data blank wherever it stands, also where characters are taken as
//    typed; like an escaped character it is never formatting and never a separator.
//  - An escaped ")" where an identifier digit is expected is refused like a plain ")" (7).
//  - After the 13 digits of 01 or 02, a refused 14th character is shown with the data.
//  - An identifier followed by nothing but its closing ")" and blanks, or directly by a
//    separator, has no data: refused with 11 at the position where its data should begin
//    (one past the value's end when it ends there). A value that ends with the identifier's
//    last digit is refused with 11 at the element's position.
//  - An element whose identifier is not in GS1's list of predefined lengths gets an FNC1
//    after it whenever another element follows, also when it ended by its length alone; an
//    FNC1 glyph typed at that place is that separator, never doubled.
//  - The "..." that tells that the value goes on is written after the data only, so an
//    element refused before its data shows its identifier alone.
//
// The elements go into the working space (`codes_`), one builder code each: the characters 32 to
// 126 and FNC1 (the value holds no control character, so that the builder's flags may follow
// from the codes). The digits of the identifier being read and its data are the last codes, and
// are read there; no other copy of them is made.
class lecteur_gs1 {
 public:
  // The readable texts are written into `sortie` when they are wanted.
  lecteur_gs1(const entree_transcription& entree, resultat_transcription& sortie)
      : reelle_(textes_voulus(entree) ? &sortie.reelle : nullptr),
        legende_(textes_voulus(entree) ? &sortie.legende : nullptr),
        codes_(sortie.travail),
        v_(entree.information),
        n_(v_.size()) {
    codes_.clear();
    codes_.reserve(n_ + n_ / 4 + 1);
    if (reelle_ != nullptr) {
      reelle_->clear();
      reelle_->reserve(n_ + 16);
      legende_->clear();
      legende_->reserve(n_ + 16);
    }
  }

  // Reads the value; on failure returns the error code with its position in `position`, and
  // writes in `speciale` the identifier, Tab, and the data read, Tab, "..." (when known).
  erreur_transcription lit(std::u32string& speciale);

  std::int64_t position = 0;

 private:
  enum class etat { identifiant, donnees };

  lu tel_que_tape(std::size_t i) const {
    lu l;
    l.c = v_[i];
    l.fnc1 = l.c == glyphe_fnc1;
    if (l.c == espace_insecable) {
      l.c = U' ';
      l.donnee = true;
    }
    return l;
  }
  lu resout(std::size_t i) const {
    if (v_[i] == caractere_echappement && i + 1 < n_ &&
        (v_[i + 1] == U'(' || v_[i + 1] == U')' || v_[i + 1] == U' ')) {
      return lu{v_[i + 1], 2, false, true};
    }
    return tel_que_tape(i);
  }
  bool formatage(const lu& l, char32_t autre) const {
    return !l.donnee && !l.fnc1 && (l.c == U' ' || l.c == autre);
  }
  void saute(char32_t autre) {
    while (i_ + 1 < n_ && (v_[i_] == U' ' || v_[i_] == autre)) ++i_;
  }

  template <class Texte>
  void ecrit_reelle(const Texte& t) {
    if (reelle_ != nullptr) *reelle_ += t;
  }
  template <class Texte>
  void ecrit_legende(const Texte& t) {
    if (legende_ != nullptr) *legende_ += t;
  }

  // A character that is not refused right after it is one of 32 to 126.
  void ajoute(char32_t c) {
    codes_.push_back(c);
    ecrit_reelle(c);
  }
  void ajoute_fnc1() {
    codes_.push_back(static_cast<char32_t>(code_fnc1));
    ecrit_reelle(marque_fnc1);
  }
  void ajoute_donnee(char32_t c) {
    ajoute(c);
    ecrit_legende(c);
    ++nb_donnees_;
  }
  // The identifier's digits and the data read so far, as the last codes.
  std::u32string_view chiffres_id() const {
    return std::u32string_view(codes_).substr(debut_id_, static_cast<std::size_t>(nb_chiffres_id_));
  }
  std::u32string_view donnees() const {
    if (etat_ != etat::donnees) return {};
    return std::u32string_view(codes_).substr(indice_donnees_);
  }

  void echec(erreur_transcription code, std::int64_t ou, std::size_t suite) {
    code_ = code;
    position = ou;
    suite_ = suite;
  }
  void echec_element(erreur_transcription code, std::size_t suite) {
    echec(code, position_element_, suite);
  }

  void lit_identifiant(lu l);
  void lit_donnee(lu l);
  void etape_cle();
  void etape_date();
  void termine_element(bool par_separateur);
  void ecrit_speciale(std::u32string& speciale) const;

  std::u32string* const reelle_;
  std::u32string* const legende_;
  std::u32string& codes_;
  const std::u32string_view v_;
  const std::size_t n_;
  std::size_t i_ = 0;
  etat etat_ = etat::identifiant;
  erreur_transcription code_ = erreur_transcription::aucune;
  std::size_t suite_ = 0;  // index just past what the failure was found at

  // The element being read: its identifier digits are codes_[debut_id_ ..] and its data
  // codes_[indice_donnees_ ..].
  std::size_t debut_id_ = 0;
  int nb_chiffres_id_ = 0;
  int valeur_id_ = 0;
  identifiant_gs1 id_{};
  std::int64_t position_element_ = 0;
  bool debut_donnees_ = false;
  std::size_t indice_donnees_ = 0;
  bool partie_alpha_ = false;  // past the leading digits of 421 or 8003
  int nb_donnees_ = 0;
  // A refused character shown after the data (after the 13 digits of 01 or 02).
  bool refus_apres_donnees_ = false;
  char32_t refuse_apres_donnees_ = 0;

  // The whole value.
  bool premier_element_ = true;
  bool fnc1_du_ = false;  // the element just ended needs an FNC1 before the next one
  int identifiants_ = 0;
  int completes_ = 0;
};

erreur_transcription lecteur_gs1::lit(std::u32string& speciale) {
  if (n_ == 0) return erreur_transcription::aucune;
  while (i_ + 1 < n_ && (v_[i_] == U' ' || v_[i_] == U'(' || v_[i_] == glyphe_fnc1)) ++i_;
  ajoute_fnc1();
  while (i_ < n_ && code_ == erreur_transcription::aucune) {
    const lu l = resout(i_);
    if (etat_ == etat::identifiant) {
      lit_identifiant(l);
    } else {
      lit_donnee(l);
    }
  }
  if (code_ == erreur_transcription::aucune) {
    // The last element, variable in length, ends with the value.
    if (etat_ == etat::donnees && !id_.longueur_fixe() && nb_donnees_ >= id_.minimum &&
        nb_donnees_ < id_.maximum) {
      ++completes_;
    }
    if (completes_ != identifiants_) echec_element(erreur_transcription::gs1_longueur, n_);
  }
  if (code_ != erreur_transcription::aucune) ecrit_speciale(speciale);
  return code_;
}

void lecteur_gs1::lit_identifiant(lu l) {
  if (nb_chiffres_id_ == 0) {
    if (!premier_element_) {
      if (l.fnc1 && i_ + 1 < n_) {
        ajoute_fnc1();
        fnc1_du_ = false;
        l = tel_que_tape(++i_);
      } else if (formatage(l, U'(')) {
        saute(U'(');
        l = tel_que_tape(i_);
      }
    }
    if (fnc1_du_) {
      ajoute_fnc1();
      fnc1_du_ = false;
    }
    position_element_ = static_cast<std::int64_t>(i_) + 1;
    ecrit_legende(premier_element_ ? U"(" : U"  (");
    debut_id_ = codes_.size();
  }
  if (!l.fnc1 && l.c == U')') {
    echec_element(erreur_transcription::gs1_identifiant_incomplet, i_ + 1);
    return;
  }
  if (l.fnc1 || l.donnee || !est_chiffre(l.c)) {
    echec_element(erreur_transcription::gs1_identifiant_errone, i_ + 1);
    return;
  }
  ajoute(l.c);
  ecrit_legende(l.c);
  ++nb_chiffres_id_;
  valeur_id_ = 10 * valeur_id_ + static_cast<int>(l.c - U'0');
  i_ += l.longueur;
  const int nb = nb_chiffres_id_;
  if (nb >= 2) {
    if (const auto id = cherche_identifiant_gs1(valeur_id_, nb)) {
      id_ = *id;
      ecrit_legende(U") ");
      ++identifiants_;
      etat_ = etat::donnees;
      debut_donnees_ = true;
      indice_donnees_ = codes_.size();
      return;
    }
    if ((nb == 2 && codes_[debut_id_] == U'0') || nb == 4) {
      echec_element(erreur_transcription::gs1_identifiant_incomplet, i_);
      return;
    }
  }
  if (i_ >= n_) echec_element(erreur_transcription::gs1_identifiant_incomplet, n_);
}

void lecteur_gs1::lit_donnee(lu l) {
  if (debut_donnees_) {
    debut_donnees_ = false;
    if (formatage(l, U')')) {
      saute(U')');
      l = tel_que_tape(i_);
      if (formatage(l, U')')) {
        // Nothing but formatting after the identifier.
        echec(erreur_transcription::gs1_longueur, static_cast<std::int64_t>(n_) + 1, n_);
        return;
      }
    }
  }

  const bool chiffres_de_tete =
      id_.genre == genre_donnees_gs1::numerique_puis_alphanumerique && !partie_alpha_;
  bool separateur = l.fnc1;
  std::size_t longueur = l.longueur;
  if (!separateur && !l.donnee && !id_.longueur_fixe() && !chiffres_de_tete) {
    if (l.c == U'(' && i_ + 1 < n_ && est_chiffre(v_[i_ + 1])) {
      separateur = true;
    } else if (l.c == U' ') {
      std::size_t j = i_;
      while (j < n_ && v_[j] == U' ') ++j;
      if (j < n_ && v_[j] == U'(') {
        separateur = true;
        longueur = j - i_ + 1;
      }
    }
  }
  const auto position_caractere = static_cast<std::int64_t>(i_) + 1;
  i_ += longueur;

  if (separateur) {
    if (chiffres_de_tete) {
      echec_element(erreur_transcription::gs1_format, i_);
    } else if (nb_donnees_ == 0) {
      // No data before the separator.
      echec(erreur_transcription::gs1_longueur, position_caractere, i_);
    } else if (id_.longueur_fixe() || nb_donnees_ < id_.minimum || i_ >= n_) {
      echec_element(erreur_transcription::gs1_longueur, i_);
    } else {
      ajoute_fnc1();
      termine_element(true);
    }
    return;
  }

  const char32_t c = l.c;
  ajoute_donnee(c);
  if (!est_chiffre(c)) {
    if (c < 32 || c > 126) {
      echec(erreur_transcription::caractere_invalide, position_caractere, i_);
      return;
    }
    if (chiffres_de_tete) {
      echec_element(erreur_transcription::gs1_format, i_);
      return;
    }
    if (id_.genre != genre_donnees_gs1::alphanumerique && !partie_alpha_) {
      echec_element(erreur_transcription::gs1_donnee_non_numerique, i_);
      return;
    }
  }
  if (i_ >= n_ && nb_donnees_ < id_.minimum) {
    echec_element(erreur_transcription::gs1_longueur, i_);
    return;
  }
  if (chiffres_de_tete && nb_donnees_ == id_.minimum) {
    partie_alpha_ = true;
  } else if (nb_donnees_ == id_.maximum) {
    if (id_.genre == genre_donnees_gs1::numerique_avec_cle) etape_cle();
    if (id_.genre == genre_donnees_gs1::date_aamm || id_.genre == genre_donnees_gs1::date_aammjj) {
      etape_date();
    }
    if (code_ == erreur_transcription::aucune) termine_element(false);
  }
}

// After the 13 digits of 01 or 02: the 14th is the check digit, typed or added.
void lecteur_gs1::etape_cle() {
  const auto cle = static_cast<char32_t>(U'0' + cle_modulo10_poids_3_1(donnees(), 0, 12));
  if (i_ < n_) {
    const char32_t c = v_[i_];
    if (c != cle && c != U' ' && c != U'(' && c != glyphe_fnc1) {
      refus_apres_donnees_ = true;
      refuse_apres_donnees_ = c;
      if (est_chiffre(c)) {
        // The wrong check digit.
        echec(erreur_transcription::caractere_controle, static_cast<std::int64_t>(i_) + 1, i_ + 1);
      } else {
        echec_element(erreur_transcription::gs1_donnee_non_numerique, i_ + 1);
      }
      return;
    }
    ++i_;  // the typed key, or a separator that the element does not need
  }
  ajoute_donnee(cle);
}

void lecteur_gs1::etape_date() {
  const std::u32string_view d = donnees();
  const auto nombre = [&](std::size_t k) {
    return static_cast<int>(10 * (d[k] - U'0') + (d[k + 1] - U'0'));
  };
  const int mois = nombre(2);
  if (mois < 1 || mois > 12) {
    echec_element(erreur_transcription::gs1_date_aamm, i_);
    return;
  }
  if (id_.genre != genre_donnees_gs1::date_aammjj) return;
  constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int dernier = mois == 2 && nombre(0) % 4 == 0 ? 29 : jours[mois - 1];
  if (nombre(4) > dernier) echec_element(erreur_transcription::gs1_date_aammjj, i_);
}

void lecteur_gs1::termine_element(bool par_separateur) {
  if (!par_separateur && !longueur_predefinie_gs1(valeur_id_, nb_chiffres_id_)) fnc1_du_ = true;
  ++completes_;
  nb_chiffres_id_ = 0;
  valeur_id_ = 0;
  partie_alpha_ = false;
  nb_donnees_ = 0;
  premier_element_ = false;
  etat_ = etat::identifiant;
}

void lecteur_gs1::ecrit_speciale(std::u32string& speciale) const {
  if (code_ == erreur_transcription::caractere_invalide || nb_chiffres_id_ == 0) return;
  speciale.assign(chiffres_id());
  speciale += U'\t';
  const std::u32string_view d = donnees();
  if (!d.empty() || refus_apres_donnees_) {
    speciale += d;
    if (refus_apres_donnees_) speciale += refuse_apres_donnees_;
    speciale += U'\t';
    if (suite_ < n_) speciale += U"...";
  }
}

}  // namespace

void transcrit_gs1_128(const entree_transcription& entree, resultat_transcription& sortie) {
  // The identifier in fault, if any, is the encoder's to write.
  entree.chaine_speciale.clear();
  lecteur_gs1 lecteur(entree, sortie);
  if (const erreur_transcription code = lecteur.lit(entree.chaine_speciale);
      code != erreur_transcription::aucune) {
    return refuse(sortie, code, lecteur.position);
  }
  if (entree.information.empty()) {
    sortie.resultat.clear();
  } else {
    construit_symbole_code128(sortie.travail, entree.demande_reserves, sortie.resultat);
  }
  accepte(sortie);
}

}  // namespace transcription
