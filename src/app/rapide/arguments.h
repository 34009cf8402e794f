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

  // The whole argument text.
  std::string_view texte() const { return texte_; }
  // The "-p PATH" form: the path's bytes.
  bool est_chemin() const { return texte_.starts_with("-p "); }
  std::string_view chemin() const { return std::string_view(texte_).substr(3); }

  // The parameters of the text split at every blank (not for the "-p" form).
  std::size_t size() const { return debuts_.size() - 1; }
  std::string_view operator[](std::size_t i) const {
    return std::string_view(texte_).substr(debuts_[i], debuts_[i + 1] - 1 - debuts_[i]);
  }

 private:
  std::string texte_;
  // Where each parameter begins, then one past the end of the text plus one.
  std::vector<std::size_t> debuts_;
};

}  // namespace app::rapide
