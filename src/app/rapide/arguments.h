// The argument text of the program read without Qt, as app::lc_texte_arguments and app::lc_decoupe
// read it (app/ligne_de_commande.h): the arguments after the program joined with single blanks,
// blanks, double quotes and no-break spaces taken off both ends, every "` " written " ", then
// split at every blank, or, after "-p ", kept whole as a path. The text is UTF-8: arguments that
// are not well-formed UTF-8 have each byte of what is not read as U+FFFD, but in a path, which
// keeps its bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::rapide {

class arguments_lus {
 public:
  // Nothing when the arguments hold a byte-order mark (EF BB BF), which Qt's decoding drops in
  // places that these rules do not follow.
  static std::optional<arguments_lus> lit(int argc, char** argv);

  // The whole argument text (empty when the parameters are the arguments themselves).
  std::string_view texte() const { return texte_; }
  bool vide() const { return argv_ == nullptr && texte_.empty(); }
  // The "-p PATH" form: the path's bytes.
  bool est_chemin() const { return argv_ == nullptr && texte_.starts_with("-p "); }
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
