/*
 * Gives a one-line and a multi-line text field the same context menu, clipboard commands and file
 * or text drops, all reduced to plain text. Pasted and dropped text passes through one insertion
 * routine per field, which strips or converts line ends before it touches the content; line ends
 * typed in the area go straight to its lower routine. The area keeps typed paragraph separators
 * apart from line ends by a mark on its blocks, and rebuilds its text from them. Drops are judged
 * on entry and on each move, then read by texte_depose, which may still yield nothing.
 */
#include "ui/controls/champs_saisie.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include "settings/types_fichiers.h"
#include "ui/controls/depot_copie.h"
#include "ui/windows/w_alerte.h"

namespace ui {

namespace {

// Marks a paragraph whose separator before it was typed as U+2029 rather than as a line end.
constexpr int propriete_separateur_paragraphe = QTextFormat::UserProperty + 1;
constexpr QChar separateur_paragraphe(0x2029);

QString texte_presse_papiers() { return QApplication::clipboard()->text(); }

void met_au_presse_papiers(const QString& texte) { QApplication::clipboard()->setText(texte); }

bool est_fichier_texte(const QUrl& url) {
  if (!url.isLocalFile()) return false;
  // The suffix is what follows the last dot, so "a.b.TXT" is compared as ".TXT", without regard to
  // case.
  const QString suffixe = QLatin1Char('.') + QFileInfo(url.toLocalFile()).suffix();
  for (const QString& e : bibliotheque::type_fichier_texte().liste_extensions()) {
    if (suffixe.compare(e, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void ajoute_lignes_menu(QMenu& menu, int selection, int longueur) {
  for (const ligne_menu_contextuel& l :
       menu_contextuel(selection, !texte_presse_papiers().isEmpty(), longueur)) {
    if (l.libelle == QStringLiteral("-")) {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(l.libelle);
    if (!l.touche.isEmpty()) a->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + l.touche));
    a->setEnabled(l.active);
  }
}

}  // namespace

platform::port<resultat_unitaire>& port_resultat_unitaire() {
  static platform::port<resultat_unitaire> port;
  return port;
}

QString& chaine_resultat_unitaire() { return port_resultat_unitaire().get().chaine(); }

// No space takes the place of a line end: "12", CR LF, "34" becomes "1234".
QString sans_fins_de_ligne(const QString& texte) {
  QString t = texte;
  t.remove(QLatin1Char('\r'));
  t.remove(QLatin1Char('\n'));
  return t;
}

QString fins_de_ligne_systeme(const QString& texte) {
  QString t = texte;
  // Pairs go first: replacing lone CRs first would turn each CR LF into two line ends.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

resultat_insertion insere(const QString& actuel, int debut, int longueur, const QString& ajout) {
  // Out-of-range positions are pulled into the text, the length after the start since its limit
  // depends on it. Replacing 2 characters at 1 of "12345" by "9" gives "1945" with the cursor at
  // 2.
  debut = std::clamp(debut, 0, static_cast<int>(actuel.size()));
  longueur = std::clamp(longueur, 0, static_cast<int>(actuel.size()) - debut);
  return {actuel.left(debut) + ajout + actuel.mid(debut + longueur),
          debut + static_cast<int>(ajout.size())};
}

QString decode_fichier_depose(const QByteArray& octets) {
  // The byte-order mark, when there is one, names the encoding; otherwise the file is UTF-8.
  auto encodage = QStringConverter::encodingForData(octets);
  QStringDecoder decodeur(encodage.value_or(QStringConverter::Utf8));
  QString texte = decodeur.decode(octets);
  // A mark still in the decoded text would enter the field as an invisible character.
  if (texte.startsWith(QChar(0xFEFF))) texte.remove(0, 1);
  return texte;
}

bool depot_acceptable(const QMimeData& donnees) {
  if (donnees.hasUrls()) {
    const QList<QUrl> urls = donnees.urls();
    // Only the first file counts, and a drop that carries URLs is judged by them alone, even when
    // it has text too.
    return !urls.isEmpty() && est_fichier_texte(urls.first());
  }
  return donnees.hasText();
}

// No value means that nothing is to be inserted. The tests of depot_acceptable are run again, and
// a drop it accepted can still yield nothing here: an unreadable or oversized file, or the current
// result.
std::optional<QString> texte_depose(const QMimeData& donnees) {
  if (donnees.hasUrls()) {
    const QList<QUrl> urls = donnees.urls();
    if (urls.isEmpty() || !est_fichier_texte(urls.first())) return std::nullopt;
    QFile fichier(urls.first().toLocalFile());
    if (!fichier.open(QIODevice::ReadOnly)) return std::nullopt;
    if (fichier.size() > taille_maxi_fichier_depose) {
      acces::w_alerte().message(
          QStringLiteral(
              "Ce fichier est trop volumineux pour être déposé ici\u00A0: 1 Mo au plus\u00A0!"),
          QString(), 0);
      return std::nullopt;
    }
    // Read one byte beyond the limit so that a file growing meanwhile is still refused.
    const QByteArray octets = fichier.read(taille_maxi_fichier_depose + 1);
    if (octets.size() > taille_maxi_fichier_depose) return std::nullopt;
    return decode_fichier_depose(octets);
  }
  if (donnees.hasText()) {
    const QString texte = donnees.text();
    // The program's current result, compared by content whatever the source of the drop, is not
    // inserted.
    if (texte == chaine_resultat_unitaire()) return std::nullopt;
    return texte;
  }
  return std::nullopt;
}

QList<ligne_menu_contextuel> menu_contextuel(int longueur_selection, bool presse_papiers_texte,
                                             int longueur_texte) {
  const bool selection = longueur_selection != 0;
  // The captions double as the keys by which execute_action_menu finds the command, so both lists
  // must change together. "-" stands for a separator.
  return {{QStringLiteral("Couper"), QStringLiteral("X"), selection},
          {QStringLiteral("&Copier"), QStringLiteral("C"), selection},
          {QStringLiteral("Coller"), QStringLiteral("V"), presse_papiers_texte},
          {QStringLiteral("Effacer"), QString(), selection},
          {QStringLiteral("-"), QString(), true},
          {QStringLiteral("Tout sélectionner"), QStringLiteral("A"), longueur_texte != 0}};
}

// ---------------------------------------------------------------------------- textfield_saisie

namespace {

// Runs the context-menu choice recognised by its caption on either kind of field; `efface` is
// how the field deletes its selection.
template <class Champ, class Efface>
void execute_action_menu(Champ& champ, const QString& libelle, Efface efface) {
  // An empty caption, from a menu closed without a choice, matches no branch. "&Copier" keeps its
  // ampersand, as QAction::text returns it.
  if (libelle == QStringLiteral("Couper")) {
    champ.couper();
  } else if (libelle == QStringLiteral("&Copier")) {
    champ.copier();
  } else if (libelle == QStringLiteral("Coller")) {
    champ.coller();
  } else if (libelle == QStringLiteral("Effacer")) {
    efface();
  } else if (libelle == QStringLiteral("Tout sélectionner")) {
    champ.selectAll();
  }
}

}  // namespace

textfield_saisie::textfield_saisie(QWidget* parent) : QLineEdit(parent) {
  setAcceptDrops(true);
  setDragEnabled(false);
  // textChanged also follows setText, so program changes reach TextChange as typed ones do.
  connect(this, &QLineEdit::textChanged, this, &textfield_saisie::TextChange);
}

int textfield_saisie::debut_selection() const {
  // selectionStart gives -1 when nothing is selected, so the cursor stands for an empty selection.
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int textfield_saisie::longueur_selection() const {
  return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
}

void textfield_saisie::definit_selection(int debut, int longueur) {
  if (longueur > 0) {
    setSelection(debut, longueur);
  } else {
    setCursorPosition(debut);
  }
}

void textfield_saisie::inserer_sans_eol(const QString& ajout) {
  const resultat_insertion r =
      insere(text(), debut_selection(), longueur_selection(), sans_fins_de_ligne(ajout));
  setText(r.texte);
  // setText leaves the cursor at the end of the field.
  setCursorPosition(r.curseur);
}

void textfield_saisie::coller() { inserer_sans_eol(texte_presse_papiers()); }

void textfield_saisie::copier() { met_au_presse_papiers(selectedText()); }

void textfield_saisie::couper() {
  // Copied first, while the selection still exists; setText drops it, which is also why its start
  // is kept in s.
  copier();
  const int s = debut_selection();
  const resultat_insertion r = insere(text(), s, longueur_selection(), QString());
  setText(r.texte);
  setCursorPosition(s);
}

void textfield_saisie::action_menu(const QString& libelle) {
  // Inserting an empty text over the selection deletes it.
  execute_action_menu(*this, libelle, [this] { inserer_sans_eol(QString()); });
  // Cleared after every menu, so that one opened later from the keyboard does not bring back an
  // old selection.
  memo_selstart = 0;
  memo_sellength = 0;
}

void textfield_saisie::mousePressEvent(QMouseEvent* event) {
  emit MouseDown();
  if (event->button() == Qt::RightButton) {
    // Read before the base class handles the press, which may move the cursor or drop the
    // selection.
    memo_selstart = debut_selection();
    memo_sellength = longueur_selection();
  }
  QLineEdit::mousePressEvent(event);
}

void textfield_saisie::contextMenuEvent(QContextMenuEvent* event) {
  // The menu acts on the selection the user had before the press.
  if (memo_selstart > 0 || memo_sellength > 0) {
    definit_selection(static_cast<int>(memo_selstart), static_cast<int>(memo_sellength));
  }
  QMenu menu(this);
  ajoute_lignes_menu(menu, longueur_selection(), static_cast<int>(text().size()));
  QAction* choix = menu.exec(event->globalPos());
  // exec returns null when the menu is closed without a choice; action_menu is still called, to
  // clear the remembered selection.
  action_menu(choix ? choix->text() : QString());
  event->accept();
}

void textfield_saisie::keyPressEvent(QKeyEvent* event) {
  // The keyboard's paste goes through the insertion routine too, so it loses its line ends.
  if (event->matches(QKeySequence::Paste)) {
    coller();
    event->accept();
    // The base class must not see the key too, or the text would go in twice.
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void textfield_saisie::dragEnterEvent(QDragEnterEvent* event) {
  if (depot_acceptable(*event->mimeData())) {
    accepte_en_copie(*event);
  } else {
    event->ignore();
  }
}

void textfield_saisie::dragMoveEvent(QDragMoveEvent* event) {
  if (depot_acceptable(*event->mimeData())) {
    accepte_en_copie(*event);
  } else {
    event->ignore();
  }
}

void textfield_saisie::dropEvent(QDropEvent* event) {
  accepte_en_copie(*event);
  if (event->isAccepted()) depose(*event->mimeData());
}

void textfield_saisie::depose(const QMimeData& donnees) {
  if (const std::optional<QString> texte = texte_depose(donnees)) {
    // Dropped content goes in at the start of the selection, pushing the selection behind it.
    setCursorPosition(debut_selection());
    inserer_sans_eol(*texte);
  }
}

// ----------------------------------------------------------------------------- textarea_saisie

textarea_saisie::textarea_saisie(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setAcceptDrops(true);
  setTabChangesFocus(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  // One TextChange per real change of the text: format-only changes raise none. The area is
  // never rewritten here, so undo and the scroll position survive typing.
  connect(this, &QTextEdit::textChanged, this, &textarea_saisie::signale_si_change);
}

void textarea_saisie::signale_si_change() {
  QString t = texte();
  if (t == dernier_texte_) return;
  dernier_texte_ = std::move(t);
  emit TextChange();
}

// toPlainText gives a line end for every block boundary, which would lose the typed U+2029, so the
// text is rebuilt block by block. Blocks "a", "b" marked and "c" unmarked give "a", U+2029, "b",
// line end, "c". One character per boundary keeps offsets in this text equal to cursor positions,
// which copier relies on.
QString textarea_saisie::texte() const {
  QString t;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (b != document()->begin()) {
      t += b.blockFormat().boolProperty(propriete_separateur_paragraphe) ? separateur_paragraphe
                                                                         : QChar(u'\n');
    }
    t += b.text();
  }
  return t;
}

// Replaces the selection by the text, opening a block at each line end or U+2029. Callers convert
// CR beforehand, since the loop does not look for it.
void textarea_saisie::insere_brut(const QString& ajout) {
  QTextCursor c = textCursor();
  // One edit block makes the removal and all the insertions a single undo step.
  c.beginEditBlock();
  c.removeSelectedText();
  QString morceau;
  const auto nouveau_paragraphe = [&](bool marque) {
    // The text gathered so far belongs to the paragraph being closed, so it goes in before the new
    // block.
    c.insertText(morceau);
    morceau.clear();
    QTextBlockFormat format = c.blockFormat();
    // The format is copied from the current block, whose own mark would otherwise pass to the new
    // one.
    format.clearProperty(propriete_separateur_paragraphe);
    if (marque) format.setProperty(propriete_separateur_paragraphe, true);
    c.insertBlock(format);
  };
  for (QChar ch : ajout) {
    if (ch == u'\n') {
      nouveau_paragraphe(false);
    } else if (ch == separateur_paragraphe) {
      nouveau_paragraphe(true);
    } else {
      morceau += ch;
    }
  }
  c.insertText(morceau);
  c.endEditBlock();
  setTextCursor(c);
}

void textarea_saisie::definit_texte(const QString& texte) {
  {
    // Clearing and refilling would signal texts that are not the final one. The inner braces end
    // the blocking before signale_si_change, which then raises at most one TextChange, and none
    // when the text is unchanged.
    const QSignalBlocker bloque(this);
    clear();
    insere_brut(fins_de_ligne_systeme(texte));
    // Undo cannot go back to the text held before.
    document()->clearUndoRedoStacks();
    // As a text set by the program, it shows from its start.
    QTextCursor debut(document());
    setTextCursor(debut);
  }
  signale_si_change();
}

int textarea_saisie::debut_selection() const { return textCursor().selectionStart(); }

int textarea_saisie::longueur_selection() const {
  const QTextCursor c = textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void textarea_saisie::definit_selection(int debut, int longueur) {
  QTextCursor c = textCursor();
  c.setPosition(debut);
  if (longueur > 0) c.setPosition(debut + longueur, QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void textarea_saisie::inserer_avec_eol(const QString& ajout) {
  // With multiligne, "1", CR LF, "2" goes in as two paragraphs; without it, as "12".
  insere_brut(multiligne ? fins_de_ligne_systeme(ajout) : sans_fins_de_ligne(ajout));
}

void textarea_saisie::coller() { inserer_avec_eol(texte_presse_papiers()); }

void textarea_saisie::copier() {
  const int s = debut_selection();
  met_au_presse_papiers(texte().mid(s, longueur_selection()));
}

void textarea_saisie::couper() {
  copier();
  QTextCursor c = textCursor();
  c.removeSelectedText();
  setTextCursor(c);
}

void textarea_saisie::action_menu(const QString& libelle) {
  execute_action_menu(*this, libelle, [this] { inserer_avec_eol(QString()); });
}

void textarea_saisie::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  ajoute_lignes_menu(menu, longueur_selection(), static_cast<int>(texte().size()));
  QAction* choix = menu.exec(event->globalPos());
  action_menu(choix ? choix->text() : QString());
  event->accept();
}

void textarea_saisie::keyPressEvent(QKeyEvent* event) {
  // An area whose Tab moves the focus types no tab either with Ctrl or Alt held, as the
  // one-line fields type none.
  if (tabChangesFocus() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
    event->ignore();
    return;
  }
  if (!isReadOnly()) {
    // A typed line end opens a plain paragraph; a typed U+2029 keeps its own mark.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      // Outside multi-line mode no paragraph opens; the empty insertion only removes the
      // selection.
      insere_brut(multiligne ? QStringLiteral("\n") : QString());
      event->accept();
      return;
    }
    if (event->text() == QString(separateur_paragraphe)) {
      insere_brut(event->text());
      event->accept();
      return;
    }
  }
  QTextEdit::keyPressEvent(event);
}

bool textarea_saisie::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText();
}

void textarea_saisie::insertFromMimeData(const QMimeData* source) {
  // The keyboard's paste takes the same road as the menu's: only plain text, line ends converted.
  if (source->hasText()) inserer_avec_eol(source->text());
}

void textarea_saisie::dragEnterEvent(QDragEnterEvent* event) {
  // A read-only area takes no drop; the same test is made again on every move.
  if (!isReadOnly() && depot_acceptable(*event->mimeData())) {
    accepte_en_copie(*event);
  } else {
    event->ignore();
  }
}

void textarea_saisie::dragMoveEvent(QDragMoveEvent* event) {
  if (!isReadOnly() && depot_acceptable(*event->mimeData())) {
    accepte_en_copie(*event);
  } else {
    event->ignore();
  }
}

void textarea_saisie::dropEvent(QDropEvent* event) {
  accepte_en_copie(*event);
  if (event->isAccepted()) depose(*event->mimeData());
}

void textarea_saisie::depose(const QMimeData& donnees) {
  if (const std::optional<QString> texte = texte_depose(donnees)) {
    // Collapsing the selection to its start keeps the selected text, which ends up after the
    // dropped content.
    definit_selection(debut_selection(), 0);
    inserer_avec_eol(*texte);
  }
}

}  // namespace ui
