// One record of a data file or a result file as code points: the fields' texts one after the
// other in one buffer, with where each field ends. A record reused from row to row keeps its
// buffers, so that reading and writing a file make no allocation per row or per field.
#pragma once

#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datafiles {

class enregistrement {
 public:
  void clear() {
    texte_.clear();
    fins_.clear();
  }
  std::size_t size() const { return fins_.size(); }
  bool empty() const { return fins_.empty(); }
  std::u32string_view operator[](std::size_t i) const {
    const std::size_t debut = i == 0 ? 0 : fins_[i - 1];
    return std::u32string_view(texte_).substr(debut, fins_[i] - debut);
  }

  // The fields' texts one after the other.
  std::u32string_view texte() const {
    return std::u32string_view(texte_).substr(0, fins_.empty() ? 0 : fins_.back());
  }

  // Adds a field at the end, or before field `i`; replaces field `i`.
  void ajoute(std::u32string_view champ) {
    texte_.append(champ);
    fins_.push_back(texte_.size());
  }
  void insere(std::size_t i, std::u32string_view champ);
  void remplace(std::size_t i, std::u32string_view champ);

  // Building the fields in place: text goes after the last field, and ferme_champ makes a field
  // of what was added since.
  std::u32string& texte_en_cours() { return texte_; }
  void ferme_champ() { fins_.push_back(texte_.size()); }
  // The same for a field that ends at `fin` in the text (which may run further for now).
  void ferme_champ(std::size_t fin) { fins_.push_back(fin); }

  // Conversions with Qt's text. A lone surrogate of a QString is kept as that code (which no
  // encoding represents), so that a writer refuses it as it refuses it in the QString.
  QStringList en_texte() const;
  void depuis_texte(const QStringList& champs);

 private:
  std::u32string texte_;
  std::vector<std::size_t> fins_;  // the end of each field in texte_
};

// A record that the transcription reader took whole from its buffer, left as those bytes: every
// field is ASCII text from 0x20 on without a quote, the reader's delimiter or its output
// delimiter, and the fields are one `delimiteur` byte apart. Valid until the reader's next read.
struct ligne_octets {
  static constexpr std::size_t champs_au_plus = 64;
  const unsigned char* octets = nullptr;  // the first field's first byte
  unsigned char delimiteur = 0;
  std::size_t nb = 0;
  std::array<std::uint32_t, champs_au_plus> fins{};  // where each field ends, from `octets`
  std::size_t debut(std::size_t i) const { return i == 0 ? 0 : fins[i - 1] + 1; }
  std::string_view operator[](std::size_t i) const {
    const std::size_t d = debut(i);
    return {reinterpret_cast<const char*>(octets) + d, fins[i] - d};
  }
  // Fields [0, k) as they stand, delimiters between them included.
  std::string_view avant(std::size_t k) const {
    return {reinterpret_cast<const char*>(octets), k == 0 ? 0 : fins[k - 1]};
  }
};

// `points` as a trip through Qt's text (texte_de_points, then depuis_texte) leaves them: the
// same, unless some are no Unicode scalar value (a surrogate code, or above U+10FFFF), which
// come back as Qt's conversion makes them; that form is then kept in `tampon`.
std::u32string_view points_comme_texte(std::u32string_view points, std::u32string& tampon);

}  // namespace datafiles
