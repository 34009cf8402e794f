// The argument text of the program and its split, written once without Qt: the executable reads
// its arguments with them (arguments_lus), and the Qt-based program too (app::lc_texte_arguments,
// app::lc_decoupe, app/ligne_de_commande.h).
//
// The text: the arguments after the program joined with single blanks, blanks, double quotes and
// no-break spaces taken off both ends, every "` " written " ". Arguments that are not well-formed
// UTF-8 keep each byte of what is not read (a path's bytes lead back to its file), as the lone
// surrogate U+DC00 + the byte, the form of platform::chemin_depuis_octets; but a text that begins
// with "-" and is no "-p PATH" is options and values, read again with each such byte as U+FFFD.
// A byte-order mark is dropped where Qt's UTF-8 decoding drops one: at the start of the arguments
// and right after a kept byte, and, for the text read again, at its start.
// Then the split: a text that begins with "-" is split at every blank, or, after "-p ", kept
// whole as a path; any other is a file given alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::rapide {

// The argument text as code points, kept bytes as U+DC80 to U+DCFF.
std::u32string texte_arguments(int argc, char** argv);
// Such a text in UTF-8, each kept byte as itself; in UTF-16.
std::string octets_du_texte(std::u32string_view texte);
std::u16string utf16_du_texte(std::u32string_view texte);

// What an argument text is.
enum class forme_texte {
  aucune,      // empty: the launch mode saved by the operator
  fichier,     // a file given alone (the whole text)
  chemin,      // "-p PATH": the path from the fourth character on
  parametres,  // the parameters split at every blank
};
template <class Caractere>
forme_texte forme_du_texte(std::basic_string_view<Caractere> texte) {
  if (texte.empty()) return forme_texte::aucune;
  if (texte[0] != '-') return forme_texte::fichier;
  if (texte.size() >= 3 && texte[1] == 'p' && texte[2] == ' ') return forme_texte::chemin;
  return forme_texte::parametres;
}

// Appends to `debuts` where each parameter of `texte` after the first begins (one past each
// blank), then the text's length plus one: parameter i lies from debuts[i] to one unit before
// debuts[i + 1], `debuts` holding 0 first.
template <class Caractere, class Position>
void coupe_aux_blancs(std::basic_string_view<Caractere> texte, std::vector<Position>& debuts) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == ' ') debuts.push_back(static_cast<Position>(i + 1));
  }
  debuts.push_back(static_cast<Position>(texte.size() + 1));
}

class arguments_lus {
 public:
  // Nothing when the arguments hold a byte-order mark (EF BB BF), which Qt's decoding drops in
  // places that these rules do not follow.
  static std::optional<arguments_lus> lit(int argc, char** argv);

  // The whole argument text (empty when the parameters are the arguments themselves).
  std::string_view texte() const { return texte_; }
  bool vide() const { return argv_ == nullptr && texte_.empty(); }
  // The "-p PATH" form: the path's bytes.
  bool est_chemin() const {
    return argv_ == nullptr && forme_du_texte(std::string_view(texte_)) == forme_texte::chemin;
  }
  std::string_view chemin() const { return std::string_view(texte_).substr(3); }

  // The parameters of the text split at every blank (not for the "-p" form). They may hold
  // bytes that are not well-formed UTF-8, each of which reads as U+FFFD.
  std::size_t size() const { return argv_ != nullptr ? argc_ - 1 : debuts_.size() - 1; }
  std::string_view operator[](std::size_t i) const {
    if (argv_ != nullptr) {
      // The arguments lie one after the other, each ended by its zero byte.
      const char* debut = argv_[i + 1];
      return {debut, i + 2 < argc_ ? static_cast<std::size_t>(argv_[i + 2] - debut) - 1
                                   : longueur_derniere_};
    }
    return std::string_view(texte_).substr(debuts_[i], debuts_[i + 1] - 1 - debuts_[i]);
  }

 private:
  // The usual command line of "-s", "-f" or "-q", whose text would split back into its own
  // arguments (none holds a blank or is empty at an end, none ends with a grave accent before
  // the next, nothing to take off the ends): its parameters are the arguments, read in place.
  char** argv_ = nullptr;
  std::size_t argc_ = 0;
  std::size_t longueur_derniere_ = 0;
  std::string texte_;
  // Where each parameter begins, then one past the end of the text plus one.
  std::vector<std::size_t> debuts_;
};

}  // namespace app::rapide
