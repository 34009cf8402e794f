/*
 * Tests the text entry controls: first the pure functions that splice text, convert line ends,
 * build the context menu and decode files, then the single-line field and the multi-line area.
 * Inserted text leaves the insertion point after it; the field drops line ends where the area
 * turns them into plain line feeds. The drop tests write real files in a temporary folder, and the
 * menu test works the popup from a timer. The clipboard is shared between tests, so those that
 * need it set it first.
 */
#include "ui/controls/champs_saisie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "ui/outils_ui.h"

namespace {

using essais::avec_alerte;

TEST(InsertionTexte, LesFinsDeLigneSelonLeControle) {
  EXPECT_EQ(ui::sans_fins_de_ligne("1\r\n2\n\t\u2028\u2029"), "12\t\u2028\u2029");
  EXPECT_EQ(ui::fins_de_ligne_systeme("1\r\n2\r3\n"), "1\n2\n3\n");
  // insere takes the start and the length of the range to replace, and the cursor ends after the
  // new text: 2 + 2 = 4. With an empty text it erases: bc goes and the cursor stays at 1.
  const ui::resultat_insertion r = ui::insere("abcd", 2, 0, "12");
  EXPECT_EQ(r.texte, "ab12cd");
  EXPECT_EQ(r.curseur, 4);
  const ui::resultat_insertion e = ui::insere("abcd", 1, 2, "");
  EXPECT_EQ(e.texte, "ad");
  EXPECT_EQ(e.curseur, 1);
}

// The six rows are there whatever the state; only their enabling changes. Cut, copy and erase
// follow the selection, paste follows the clipboard, and select all follows the length of the
// text.
TEST(InsertionTexte, LeMenuContextuelToujoursEntier) {
  struct cas {
    int selection;
    bool presse_papiers;
    int longueur;
    bool couper, coller, tout;
  } table[] = {{0, false, 0, false, false, false},
               {0, true, 4, false, true, true},
               {2, false, 4, true, false, true}};
  for (const cas& c : table) {
    const auto lignes = ui::menu_contextuel(c.selection, c.presse_papiers, c.longueur);
    ASSERT_EQ(lignes.size(), 6);
    QStringList libelles;
    for (const auto& l : lignes) libelles << l.libelle;
    EXPECT_EQ(libelles,
              (QStringList{"Couper", "&Copier", "Coller", "Effacer", "-", "Tout sélectionner"}));
    EXPECT_EQ(lignes[0].active, c.couper);
    EXPECT_EQ(lignes[1].active, c.couper);
    EXPECT_EQ(lignes[3].active, c.couper);
    EXPECT_EQ(lignes[2].active, c.coller);
    EXPECT_EQ(lignes[5].active, c.tout);
    EXPECT_EQ(lignes[0].touche, "X");
    EXPECT_EQ(lignes[5].touche, "A");
  }
}

TEST(FichierDepose, MarqueDOrdreEtUtf8) {
  EXPECT_EQ(ui::decode_fichier_depose("\xEF\xBB\xBF"
                                      "caf\xC3\xA9"),
            "café");
  EXPECT_EQ(ui::decode_fichier_depose("caf\xC3\xA9"), "café");
  // The length is given because the data holds zero bytes, at which a plain C string would end:
  // two bytes of order mark and two for each letter make 6.
  const QByteArray utf16le(
      "\xFF\xFE"
      "a\0b\0",
      6);
  EXPECT_EQ(ui::decode_fichier_depose(utf16le), "ab");
}

TEST(ChampSaisie, CollerRetireLesFinsDeLigne) {
  ui::textfield_saisie champ;
  champ.setText("abcd");
  champ.setCursorPosition(2);
  QApplication::clipboard()->setText("1\r\n2\n");
  champ.coller();
  EXPECT_EQ(champ.text(), "ab12cd");
  EXPECT_EQ(champ.cursorPosition(), 4);
  QApplication::clipboard()->setText("\t\u2028\u2029");
  champ.coller();
  EXPECT_EQ(champ.text(), "ab12\t\u2028\u2029cd");
}

TEST(ChampSaisie, EffacerCouperCopier) {
  ui::textfield_saisie champ;
  champ.setText("abcd");
  champ.setSelection(1, 2);
  // A known content, so that a copy that did nothing could not pass on what an earlier test left.
  QApplication::clipboard()->setText("rien");
  champ.copier();
  EXPECT_EQ(QApplication::clipboard()->text(), "bc");
  EXPECT_EQ(champ.text(), "abcd");
  EXPECT_EQ(champ.selectedText(), "bc");
  champ.couper();
  EXPECT_EQ(champ.text(), "ad");
  EXPECT_EQ(champ.cursorPosition(), 1);
  champ.setText("abcd");
  champ.setSelection(1, 2);
  champ.inserer_sans_eol("");
  EXPECT_EQ(champ.text(), "ad");
  EXPECT_EQ(champ.cursorPosition(), 1);
}

TEST(ChampSaisie, LeClavierColleParLaMemeRoute) {
  ui::textfield_saisie champ;
  champ.setText("ab");
  champ.setCursorPosition(1);
  QApplication::clipboard()->setText("x\ny");
  QTest::keyClick(&champ, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(champ.text(), "axyb");
}

TEST(ChampSaisie, UnDepotSeGlisseDevantLaSelection) {
  ui::textfield_saisie champ;
  champ.setText("abcd");
  champ.setSelection(1, 2);
  QMimeData donnees;
  donnees.setText("X");
  ASSERT_TRUE(ui::depot_acceptable(donnees));
  champ.depose(donnees);
  // The drop goes in at the start of the selection, 1, and pushes bc along instead of replacing
  // it; the cursor ends at 1 + 1 = 2.
  EXPECT_EQ(champ.text(), "aXbcd");
  EXPECT_EQ(champ.cursorPosition(), 2);
  EXPECT_FALSE(champ.hasSelectedText());
  // The page's own result, let fall on the field, changes nothing.
  ui::chaine_resultat_unitaire() = "!ABC$";
  donnees.setText("!ABC$");
  champ.depose(donnees);
  EXPECT_EQ(champ.text(), "aXbcd");
  // The string is handed out by reference and outlives the test: left set, it could make a later
  // drop of the same text do nothing.
  ui::chaine_resultat_unitaire().clear();
}

class depot_fichier : public avec_alerte {
 protected:
  // The file is not opened in text mode, so CR LF pairs reach the disk as given, and it is closed
  // when f goes out of scope. EXPECT is used because the fatal ASSERT macros need a function that
  // returns void.
  QString ecrit(const QString& nom, const QByteArray& contenu) {
    const QString chemin = dossier_.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    return chemin;
  }
  std::unique_ptr<QMimeData> fichiers(const QStringList& chemins) {
    QList<QUrl> urls;
    for (const QString& c : chemins) urls << QUrl::fromLocalFile(c);
    auto d = std::make_unique<QMimeData>();
    d->setUrls(urls);
    return d;
  }
  QTemporaryDir dossier_;
};

// Of the two files dropped only the first is read. Its byte order mark goes, C2 A0 becomes U+00A0
// and CR LF counts as one line end: the field joins the lines, the area keeps them.
TEST_F(depot_fichier, UnFichierTexteDeTroisLignes) {
  const QString trois = ecrit("trois.txt", "\xEF\xBB\xBFun\r\ndeux\nrien\xC2\xA0!");
  const QString autre = ecrit("autre.txt", "autre");
  QMimeData d;
  d.setUrls({QUrl::fromLocalFile(trois), QUrl::fromLocalFile(autre)});
  ui::textfield_saisie champ;
  champ.depose(d);
  EXPECT_EQ(champ.text(), "undeuxrien\u00A0!");
  ui::textarea_saisie zone;
  zone.depose(d);
  EXPECT_EQ(zone.texte(), "un\ndeux\nrien\u00A0!");
}

// The fields only read what is dropped: the answer is "copy" even when the source proposes a move
// (Shift held), so that the source never deletes the original.
TEST_F(depot_fichier, UnDepotAccepteRepondCopie) {
  const QString trois = ecrit("trois.txt", "un");
  ui::textfield_saisie champ;
  ui::textarea_saisie zone;
  // The area takes drops through its viewport, as every scroll area.
  for (QWidget* cible : {static_cast<QWidget*>(&champ), zone.viewport()}) {
    for (const QEvent::Type genre : {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}) {
      const std::unique_ptr<QMimeData> d = fichiers({trois});
      std::unique_ptr<QDropEvent> e;
      if (genre == QEvent::DragEnter) {
        e = std::make_unique<QDragEnterEvent>(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction,
                                              d.get(), Qt::LeftButton, Qt::ShiftModifier);
      } else if (genre == QEvent::DragMove) {
        e = std::make_unique<QDragMoveEvent>(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, d.get(),
                                             Qt::LeftButton, Qt::ShiftModifier);
      } else {
        e = std::make_unique<QDropEvent>(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, d.get(),
                                         Qt::LeftButton, Qt::ShiftModifier);
      }
      // The platform decides what Shift proposes. Without a proposed move there is nothing to turn
      // into a copy, and the skip leaves the whole test, text checks included.
      if (e->proposedAction() != Qt::MoveAction) GTEST_SKIP() << "no move proposed here";
      // Starts as refused, so an accepted event can only be the control's answer.
      e->ignore();
      QApplication::sendEvent(cible, e.get());
      EXPECT_TRUE(e->isAccepted()) << genre;
      EXPECT_EQ(e->dropAction(), Qt::CopyAction) << genre;
    }
  }
  EXPECT_EQ(champ.text(), "un");
  EXPECT_EQ(zone.texte(), "un");
}

TEST_F(depot_fichier, UnAutreTypeEstRefuseEtUnFichierTropGrosAussi) {
  const QString csv = ecrit("table.csv", "a;b");
  EXPECT_FALSE(ui::depot_acceptable(*fichiers({csv})));
  QMimeData distant;
  distant.setUrls({QUrl("https://exemple.org/a.txt")});
  EXPECT_FALSE(ui::depot_acceptable(distant));

  const QString gros = ecrit("gros.txt", QByteArray(ui::taille_maxi_fichier_depose + 1, 'a'));
  QString vu;
  repond([&](ui::w_alerte& w) {
    vu = w.label_message_justifie_centre->Text;
    w.bt_un->click();
  });
  EXPECT_FALSE(ui::texte_depose(*fichiers({gros})).has_value());
  EXPECT_EQ(dialogues_, 1);
  EXPECT_TRUE(vu.contains("volumineux")) << vu.toStdString();
  // The limit itself is allowed: this file is one byte shorter than the refused one and is read
  // whole.
  const QString juste = ecrit("juste.txt", QByteArray(ui::taille_maxi_fichier_depose, 'a'));
  EXPECT_EQ(ui::texte_depose(*fichiers({juste}))->size(), ui::taille_maxi_fichier_depose);
}

TEST(ZoneSaisie, CollerConvertitLesFinsDeLigne) {
  ui::textarea_saisie zone;
  zone.definit_texte("abcd");
  zone.definit_selection(2, 0);
  QApplication::clipboard()->setText("1\r\n2\n");
  zone.coller();
  // CR LF becomes one line feed, so four characters go in at 2 and the cursor ends at 6.
  EXPECT_EQ(zone.texte(), "ab1\n2\ncd");
  EXPECT_EQ(zone.debut_selection(), 6);
}

TEST(ZoneSaisie, GardeLesEspacesInsecablesEtLesSeparateurs) {
  ui::textarea_saisie zone;
  // Qt's toPlainText turns U+00A0 into a space and both separators into line feeds, so texte has
  // to get these characters back in another way.
  const QString texte = "a\u00A0b\u2028c\u2029d\ne";
  zone.definit_texte(texte);
  EXPECT_EQ(zone.texte(), texte);
  zone.definit_selection(static_cast<int>(zone.texte().size()), 0);
  QTest::keyClicks(&zone, "\u00A0f");
  EXPECT_EQ(zone.texte(), texte + "\u00A0f");
  // A line end typed inside a paragraph that a U+2029 opened opens a plain one.
  zone.definit_selection(6, 0);
  // Position 6 comes after a, U+00A0, b, U+2028, c and U+2029, so the key lands just before d, and
  // the separator in front of it must stay a U+2029.
  QTest::keyClick(&zone, Qt::Key_Return);
  EXPECT_EQ(zone.texte(), "a\u00A0b\u2028c\u2029\nd\ne\u00A0f");
}

TEST(ZoneSaisie, UneFrappeUnSeulChangementEtLAnnulationSurvit) {
  ui::textarea_saisie zone;
  zone.definit_texte("abc");
  zone.definit_selection(3, 0);
  int changements = 0;
  QObject::connect(&zone, &ui::textarea_saisie::TextChange, [&] { ++changements; });
  // Replacing the whole text with setPlainText would empty the undo history; a typed key has to
  // keep it, and to signal one change only.
  QTest::keyClick(&zone, Qt::Key_X);
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(zone.texte(), "abcx");
  EXPECT_EQ(zone.debut_selection(), 4);
  EXPECT_TRUE(zone.document()->isUndoAvailable());
  zone.undo();
  EXPECT_EQ(zone.texte(), "abc");
}

TEST(ZoneSaisie, EnUneLigneLesFinsDeLigneDisparaissent) {
  ui::textarea_saisie zone;
  zone.multiligne = false;
  zone.inserer_avec_eol("a\r\nb");
  EXPECT_EQ(zone.texte(), "ab");
}

}  // namespace

namespace {

// Picks the row `libelle` of the context menu once it is open, noting which rows are enabled.
void choisit_dans_le_menu(const QString& libelle, QStringList& actives) {
  // The timer must be set before the menu opens: it fires in the menu's own event loop, while the
  // code that opened it is still waiting. actives is held by reference, so the caller has to keep
  // it alive until then.
  QTimer::singleShot(0, [libelle, &actives] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* choix = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      if (a->isEnabled()) actives << a->text();
      if (a->text() == libelle) choix = a;
    }
    // Closing the menu ends its loop; otherwise the test would wait there for a choice that never
    // comes.
    if (!choix) {
      menu->close();
      return;
    }
    menu->setActiveAction(choix);
    QTest::keyClick(menu, Qt::Key_Return);
  });
}

TEST(ChampSaisie, LeMenuAgitSurLaSelectionDAvantLeClic) {
  ui::textfield_saisie champ;
  champ.setText("abcd");
  champ.show();
  champ.setSelection(1, 2);
  QTest::mousePress(&champ, Qt::RightButton, {}, QPoint(2, 5));
  EXPECT_EQ(champ.memo_selstart, 1);
  EXPECT_EQ(champ.memo_sellength, 2);
  champ.setCursorPosition(0);  // the press moved the insertion point
  QApplication::clipboard()->setText("presse-papiers");
  QStringList actives;
  choisit_dans_le_menu("Couper", actives);
  // The menu must act on the remembered selection, two characters from 1, not on the cursor now at
  // 0: cutting takes bc and leaves ad. The remembered values then go back to 0.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 5), champ.mapToGlobal(QPoint(2, 5)));
  QApplication::sendEvent(&champ, &menu);
  EXPECT_EQ(actives, (QStringList{"Couper", "&Copier", "Coller", "Effacer", "Tout sélectionner"}));
  EXPECT_EQ(champ.text(), "ad");
  EXPECT_EQ(QApplication::clipboard()->text(), "bc");
  EXPECT_EQ(champ.memo_selstart, 0);
  EXPECT_EQ(champ.memo_sellength, 0);
}

}  // namespace
