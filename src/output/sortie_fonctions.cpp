/*
 * Holds the decisions and texts of the barcode output, computed from their arguments alone: what
 * to display, where the window goes, how a dragged image is offset, and how the font installation
 * question is worded and answered. For that question, menu_installation gives the choices,
 * lit_reponse matches the reply against the same strings, and a refusal carries the phrase number
 * that refus_installation turns into text.
 */
#include "output/sortie_fonctions.h"

#include <cmath>

#include "settings/bibliotheque.h"

namespace sortie {
namespace {

// French puts a space inside « » and before ":" or "!"; this one keeps the sign on the same line
// as its word.
const QString nbsp = QStringLiteral("\u00A0");

std::int64_t aire_commune(const QRect& a, const QRect& b) {
  const QRect c = a.intersected(b);
  // Widened before the multiplication, so that the product is not computed in int.
  return c.isEmpty() ? 0 : std::int64_t(c.width()) * c.height();
}

}  // namespace

// The order of the tests sets the priority: an empty result gives 0 whatever the rest, and an
// unticked box gives 2 whether or not the font is installed.
int etat_affichage(bool resultat_vide, bool cochee, bool installee) {
  if (resultat_vide) return 0;
  if (!cochee) return 2;
  return installee ? 1 : 3;
}

QRect geometrie_par_defaut(const QRect& principale, int mode, const QRect& actuelle) {
  const int hauteur = mode == 2 ? hauteur_mode_2 : mode == 8 ? hauteur_mode_8 : actuelle.height();
  const int gauche =
      principale.x() + static_cast<int>(std::trunc((principale.width() - largeur_defaut) / 2.0));
  // Centred with the height of mode 2 in every mode, so that a change of mode moves the bottom
  // edge and leaves the top in place. The offset is negative when the main window is the smaller
  // one, and truncates toward zero: 5 pixels less gives -2.
  const int haut =
      principale.y() + static_cast<int>(std::trunc((principale.height() - hauteur_mode_2) / 2.0));
  return {gauche, haut, largeur_defaut, hauteur};
}

bool focus_rendu_a_la_principale(const QRect& sortie, const QRect& principale) {
  // Both rectangles grow upward only: y drops by as much as the height gains, so the bottom edges
  // stay put. The area computed below must use the same 22 as here.
  const QRect s(sortie.x(), sortie.y() - 22, sortie.width(), sortie.height() + 22);
  const QRect p(principale.x(), principale.y() - 42, principale.width(), principale.height() + 42);
  const std::int64_t visible =
      std::int64_t(sortie.height() + 22) * sortie.width() - aire_commune(s, p);
  // True when more than 10000 square pixels of the output window lie outside the main one. A 300 x
  // 178 window counts as 300 x 200 = 60000; with 50000 of it shared, exactly 10000 remain and the
  // answer is false.
  return visible > 10000;
}

QPoint decalage_image_drag(int x, int y, int largeur, int hauteur, int w, int h, int etat) {
  if (etat == 2) return {0, 0};
  // Keeps the pointer at the same proportion of the image as of the source area: grabbed at 50 in
  // a width of 200, a 100 wide image is offset by 50 - 0.25 * 100 = 25, which leaves the pointer a
  // quarter of the way in. A zero measure would divide by zero, hence the early return.
  auto axe = [](int p, int mesure, int image) {
    if (mesure <= 0) return 0;
    return static_cast<int>(std::trunc(p - (static_cast<double>(p) / mesure) * image));
  };
  return {axe(x, largeur, w), axe(y, hauteur, h)};
}

bool look_indisponible(bool cochee, bool active) { return cochee && !active; }

QString message_installation(const QString& nom, std::int64_t mode) {
  const QString deux = bibliotheque::fins_de_ligne(2);
  QString m = QStringLiteral(
                  "Pour afficher un code-barres, vous devez d'abord installer la "
                  "police") +
              nbsp + u':' + deux + QStringLiteral("    ") + nom + deux +
              QStringLiteral("sur cet ordinateur") + nbsp + u'!';
  // Modes 1 to 3 are also the phrase numbers. Only the part before the first double line end is
  // kept, which drops the closing invitation to choose again, as no choice has been made yet; a
  // phrase holding such a break itself would be cut short.
  if (mode >= 1 && mode <= 3) m += deux + refus_installation(int(mode)).section(deux, 0, 0);
  return m;
}

// lit_reponse tells the entries apart by their index here, so reordering them means changing its
// tests too.
QStringList menu_installation() {
  return {QStringLiteral("Installer la police en répertoire ordinateur"),
          QStringLiteral("Installer la police en répertoire utilisateur"),
          QStringLiteral("Installer automatiquement les polices de la fenêtre «") + nbsp +
              QStringLiteral("Information à imprimer") + nbsp + u'»',
          QStringLiteral("Installer la police «") + nbsp + QStringLiteral("manuellement") + nbsp +
              QStringLiteral("» par Quorvine"),
          QStringLiteral("Enregistrer la police en tant que fichier")};
}

QString refus_installation(int phrase) {
  QString s;
  // Phrase 1 says neither folder is possible, 2 only the user's, and any other value only the
  // computer's.
  if (phrase == 1)
    s = QStringLiteral(
            "Quorvine est incapable de réaliser cette installation par lui-même car "
            "vous ne disposez pas du droit d'administration, mais vous pourrez choisir "
            "«") +
        nbsp + QStringLiteral("Installer\u00A0: Enregistrer la police sur disque") + nbsp +
        QStringLiteral("» pour réaliser cette installation en double-cliquant son fichier.");
  else if (phrase == 2)
    s = QStringLiteral("Quorvine ne peut réaliser cette installation que dans le répertoire «") +
        nbsp + QStringLiteral("utilisateur") + nbsp +
        QStringLiteral("» car vous ne disposez pas du droit d'administration du répertoire «") +
        nbsp + QStringLiteral("ordinateur") + nbsp + QStringLiteral("».");
  else
    s = QStringLiteral("Quorvine ne peut réaliser cette installation que dans le répertoire «") +
        nbsp + QStringLiteral("ordinateur") + nbsp +
        QStringLiteral("» car l'installation en répertoire «\u00A0utilisateur") + nbsp +
        QStringLiteral("» nécessite au minimum Windows 10.");
  return s + bibliotheque::fins_de_ligne(2) + QStringLiteral("Renouvellez votre choix") + nbsp +
         u'!';
}

// The mode tells which folders can be installed to: 2 the user's, 3 the computer's, 4 both, any
// other neither. An allowed choice returns installer with 3 for the computer or 4 for the user; a
// refused one returns the phrase number instead. In mode 2, asking for the computer folder gives
// refusal 2, and asking for the user folder installs with 4.
suite_question lit_reponse(const QString& reponse, std::int64_t mode) {
  const QStringList menu = menu_installation();
  auto est = [&](int i) { return reponse.compare(menu[i], Qt::CaseInsensitive) == 0; };
  // No reply at all counts as a cancel.
  if (reponse.isEmpty() || reponse.compare(bouton_annuler, Qt::CaseInsensitive) == 0)
    return {suite_question::rafraichir};
  if (est(0)) {
    if (mode == 3 || mode == 4) return {suite_question::installer, 3};
    return {suite_question::refus, 0, mode == 2 ? 2 : 1};
  }
  if (est(1)) {
    if (mode == 2 || mode == 4) return {suite_question::installer, 4};
    return {suite_question::refus, 0, mode == 3 ? 3 : 1};
  }
  if (est(2)) return {suite_question::retrait, 0, 0, ui::numero_page::polices_auto};
  if (est(3)) return {suite_question::retrait, 0, 0, ui::numero_page::polices_manu};
  if (est(4)) return {suite_question::enregistrer};
  // A text that matches no entry asks the question again instead of falling back on a choice.
  return {suite_question::redemander};
}

QStringList textes_formation() {
  const QString cr2 = QStringLiteral("\r\r");
  const QString pao = QStringLiteral(
      "Pour dimensionner un bloc texte correspondant dans un "
      "logiciel de PAO, prévoyez d'augmenter un peu cette valeur "
      "pour tenir compte de la marge d'habillage.");
  // Position alone identifies these texts: result, height, width, barcode display box, floating
  // window box, link to the fonts tab, link to the automatic installation tab.
  return {
      QStringLiteral("Après transcription, cette zone affichera le résultat obtenu, c'est à dire "
                     "le texte qui devra être imprimé par la police code-barres pour obtenir le "
                     "code-barres.") +
          cr2 +
          QStringLiteral("Si cette police est installée sur le poste, il sera possible de "
                         "visualiser un code-barres dimensionné, sinon le résultat ne sera "
                         "visualisable que sous forme d'un texte traditionnel.") +
          cr2 +
          QStringLiteral("Ce résultat devra être transféré par copier-coller ou glisser-déposer "
                         "dans le logiciel qui réalisera l'impression\u00A0: traitement de texte, "
                         "logiciel de dessin, tableur, base de données, etc\u2026"),
      QStringLiteral("Une fois un code-barres affiché, ce champ fournit, en millimètres, la "
                     "hauteur de ce code-barres.") +
          cr2 + pao,
      QStringLiteral("Une fois un code-barres affiché, ce champ fournit, en millimètres, la "
                     "largeur de ce code-barres.") +
          cr2 + pao,
      QStringLiteral("Pour autant que la police code-barres nécessaire soit installée sur "
                     "l'ordinateur, activer cette case à cocher visualisera le résultat sous forme "
                     "de code-barres dimensionné plutôt que sous forme de texte."),
      QStringLiteral("Cette case à cocher permet de faire flotter cette fenêtre au dessus de tous "
                     "les logiciels pour faciliter le glisser-déposer du résultat."),
      QStringLiteral("Ce lien amène à un onglet qui permet d'installer une ou plusieurs polices "
                     "code-barres, de les désinstaller, de les exporter en fichier ou d'ouvrir le "
                     "dossier des polices de l'ordinateur."),
      QStringLiteral("Ce lien amène à un onglet qui permet de paramétrer l'installation et la "
                     "désisntallation automatique des polices code-barres utilisées par cette "
                     "fenêtre") +
          nbsp + u':' + u'\n' + QStringLiteral("- au lancement de Quorvine") + nbsp + u';' + u'\n' +
          QStringLiteral("- pendant la création d'un code-barres") + nbsp + u';' + u'\n' +
          QStringLiteral("- à la fermeture de Quorvine."),
  };
}

}  // namespace sortie
