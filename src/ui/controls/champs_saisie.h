// The program's free-text inputs: `textfield_saisie` (one line) and `textarea_saisie` (several
// lines). Both show a French context menu with the captions of the "Édition" menu, send their
// paste, their erase and every drop through one insertion routine (the single-line field drops
// line ends, the area turns them into the system's line end), accept a dropped text or a dropped
// plain-text file, and ignore a dropped text equal to the single barcode page's current result.
//
// Positions and lengths count the characters of the text as the widget holds it.
#pragma once

#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QTextEdit>
#include <optional>

#include "platform/port.h"

class QMimeData;

namespace ui {

// The font string of the single barcode page's last transcription, which the output windows keep
// (sortie::etat()), through its port (platform/port.h), which they register as their state is
// first made; unregistered, the port keeps one of its own. A drop of exactly that text (the page's
// own drag of its result) changes nothing.
class resultat_unitaire {
 public:
  virtual ~resultat_unitaire() = default;
  virtual QString& chaine() { return chaine_; }

 private:
  QString chaine_;
};
platform::port<resultat_unitaire>& port_resultat_unitaire();
QString& chaine_resultat_unitaire();

// Every CR and LF removed.
QString sans_fins_de_ligne(const QString& texte);
// Every CR LF, lone CR and lone LF made the system's line end (LF).
QString fins_de_ligne_systeme(const QString& texte);

// `actuel` with its `longueur` characters from `debut` replaced by `ajout`, and the insertion
// point after the inserted text.
struct resultat_insertion {
  QString texte;
  int curseur = 0;
};
resultat_insertion insere(const QString& actuel, int debut, int longueur, const QString& ajout);

// A dropped text file is read whole up to this size; a larger one is refused with a message.
inline constexpr qint64 taille_maxi_fichier_depose = 1024 * 1024;
// The content of a dropped file: UTF-8 unless a byte-order mark says UTF-16 or UTF-32 (the mark is
// dropped); a UTF-8 mark is dropped too.
QString decode_fichier_depose(const QByteArray& octets);
// What a drop of `donnees` brings: the text of the first file when the drag carries files (only a
// local file of the plain-text type, at most taille_maxi_fichier_depose, else nothing, with a
// message for a file too large), else its text unless it equals chaine_resultat_unitaire().
std::optional<QString> texte_depose(const QMimeData& donnees);
// Whether a drag carrying `donnees` may be dropped: a first file of the plain-text type, or text.
bool depot_acceptable(const QMimeData& donnees);

// The six lines of the context menu (a separator "-" included) with their shortcut letters, in
// order, and whether each is enabled for a selection length, a clipboard text and a text length.
struct ligne_menu_contextuel {
  QString libelle;
  QString touche;
  bool active = true;
};
QList<ligne_menu_contextuel> menu_contextuel(int longueur_selection, bool presse_papiers_texte,
                                             int longueur_texte);

class textfield_saisie : public QLineEdit {
  Q_OBJECT
 public:
  explicit textfield_saisie(QWidget* parent = nullptr);

  qint64 memo_selstart = 0;
  qint64 memo_sellength = 0;

  void coller();
  void copier();
  void couper();
  void inserer_sans_eol(const QString& ajout);
  // What a drop of `donnees` does (the drop handler calls it).
  void depose(const QMimeData& donnees);

  int debut_selection() const;
  int longueur_selection() const;
  void definit_selection(int debut, int longueur);

 signals:
  void TextChange();
  void MouseDown();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Runs the choice of the context menu recognised by its caption.
  void action_menu(const QString& libelle);
};

class textarea_saisie : public QTextEdit {
  Q_OBJECT
 public:
  explicit textarea_saisie(QWidget* parent = nullptr);

  // False makes the area behave as a single line for the insertion routine (line ends removed).
  bool multiligne = true;

  // The text exactly as typed: no-break spaces, U+2028 and U+2029 included, lines ended by LF.
  QString texte() const;
  void definit_texte(const QString& texte);

  void coller();
  void copier();
  void couper();
  void inserer_avec_eol(const QString& ajout);
  void depose(const QMimeData& donnees);

  int debut_selection() const;
  int longueur_selection() const;
  void definit_selection(int debut, int longueur);

 signals:
  void TextChange();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void action_menu(const QString& libelle);

 private:
  // Inserts text in place of the selection, U+2029 and LF each opening a new paragraph.
  void insere_brut(const QString& ajout);
  void signale_si_change();
  QString dernier_texte_;
};

}  // namespace ui
