// The output windows: the attached window (in front of the program's windows) and the floating
// one (in front of every program), twins that show the single barcode page's last result in its
// barcode font, with its printed height and width in millimetres, and let the user copy or drag
// it, switch between the two windows, reach the font pages and install a missing font.
//
// The barcode fonts are the program's own, loaded from the font library into the process as
// application fonts (polices_application.h): the windows draw them whether or not they are
// installed for other programs.
//
// The windows reach the single barcode page through `page_resultat`, which the page registers;
// the default stands for a page with no result source (plain text copies, no page switching).
// They reach the font management through dimensionnement::port_services_polices().get().
//
// Main thread only.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "output/dimensions_mm.h"
#include "platform/port.h"
#include "settings/declaration_pages.h"
#include "settings/motif_maj.h"
#include "settings/sens_echange.h"
#include "ui/controls/label_lien.h"
#include "ui/windows/w_secondaire.h"

class QMenuBar;
class QScrollBar;
namespace ui {
class classe_page;
}

namespace sortie {

class cl_w_sortie;

// What the output windows ask of the single barcode page.
class page_resultat {
 public:
  virtual ~page_resultat() = default;
  // The current font name (tf_police), body size, and the data of the sizes in millimetres.
  virtual QString tf_police() const { return {}; }
  virtual double corps_reel() const { return 0; }
  virtual donnees_mm donnees() const { return {}; }
  virtual bool police_courante_installee() const { return false; }
  virtual void definit_interface_active(bool) {}
  // "traitement de texte", "tableur" or "graphique ou PAO".
  virtual QString alimente_comment() const { return QStringLiteral("traitement de texte"); }
  // Fills the clipboard with the result in the chosen forms; the default puts the plain text.
  // Every copy ends with the window in use's canvas blinking (done by the caller).
  virtual void alimente_clipboard_w_sortie();
  // The text a drag carries, for a target-software type.
  virtual QString texte_drag(const QString& type) const;
  // The main window (when it exists): its page, its geometry, switching its page with stage 1.
  virtual QWidget* w_main() const;
  virtual ui::numero_page contenu_courant() const;
  virtual void montrer(ui::numero_page page);
  virtual void montre_police_courante_dans_gestion() {}
  // The multi-line input area, which a drop of the result may change.
  virtual bool saisie_multiligne() const { return false; }
  virtual QString tf_entree_text() const { return {}; }
  virtual void definit_tf_entree_text(const QString&) {}
  virtual int tf_entree_selstart() const { return 0; }
  virtual void definit_tf_entree_selstart(int) {}
  virtual void transcrire(bool) {}
  virtual void focus_saisie() {}
  // The page's handling of the "police" update; the default tells the output windows only.
  virtual void maj_depuis_police();
};
// The page registered, or the default (platform/port.h).
platform::port<page_resultat>& port_page_resultat();

// The program-wide state of the output windows.
struct etat_sortie {
  // The font string of the last transcription, which the kit's text fields reach through
  // ui::port_resultat_unitaire() (ui/controls/champs_saisie.h).
  QString chaine_resultat_unitaire;
  bool sortie_flottante = false;     // the floating window is in use
  bool w_sortie_montree = false;
  int mode_w_sortie = 0;  // 0 until the first display, then 2 or 8
  bool w_sortie_positionnee = false;
  int etat_affichage_sortie = 0;
  bool resultat_selectionne = false;
  int largeur_resultat = 0, hauteur_resultat = 0, nb_lignes_resultat = 0;
  QPixmap image_drag_resultat;
  QString comment_drag_resultat;
};
etat_sortie& etat();

// The busy wheel that takes the place of the barcode-font box during an install.
class roue_attente : public QWidget {
  Q_OBJECT
 public:
  explicit roue_attente(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  QTimer minuterie_;
  int angle_ = 0;
};

// The drawn result. Its refreshes are drawn by its window's next paint, so that a transcription's
// refresh and the selection that follows it make one picture; only the flash, which waits between
// its two pictures, draws at once.
class canvas_sortie : public QWidget {
  Q_OBJECT
 public:
  explicit canvas_sortie(cl_w_sortie* fenetre);
  // Clears the selection, repaints, lets 100 ms of events run, selects again and repaints.
  void flashe();
  // The press handling; true when the press was taken.
  bool presse(int x, int y, bool contextuel);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  cl_w_sortie* fenetre_;
};

// The strip of controls under the result.
class cl_cc_sortie : public QWidget {
  Q_OBJECT
 public:
  explicit cl_cc_sortie(cl_w_sortie* fenetre);

  ui::label_lien* lien_polices_auto;
  QLabel* label_change_w;
  QLabel* label_police;
  QLabel* label_mm_l;
  QLineEdit* tf_largeur;
  QLabel* label_largeur;
  QLabel* label_mm_h;
  QLineEdit* tf_hauteur;
  QLabel* label_hauteur_ch;
  QCheckBox* cb_change_w;
  QCheckBox* cb_police_cb;
  roue_attente* pw_police_w_sortie;
  ui::label_lien* lien_polices_manu;

  void interface_active(bool actif, bool attente);
  // The narrowest width at which every text and field of the strip shows whole.
  int largeur_lisible() const;
  // The width field at its place, or, when its figure does not fit there, wide enough (and then
  // in a smaller text) to show it whole.
  void ajuste_tf_largeur();
  bool clic_sur_cb_police();
  void inverse_cb_police();
  bool clic_sur_cb_change_w();

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  cl_w_sortie* fenetre_;
};

class cl_w_sortie : public ui::w_secondaire {
  Q_OBJECT
 public:
  explicit cl_w_sortie(bool globale);

  bool globale() const { return globale_; }
  cl_w_sortie& jumelle() const;
  bool minimisee = false;
  bool activee = false;

  canvas_sortie* canvas_cb;
  cl_cc_sortie* cc_sortie;
  QMenuBar* barre;
  // Shown when the window is narrower than its strip's texts (a narrow strip beside the main
  // window on a scaled screen): the canvas and the strip keep the width that shows every text
  // whole and move sideways under it.
  QScrollBar* defilement;

  // Geometry in the units of the output windows: the client area below the menu bar.
  QRect geometrie() const;
  void definit_geometrie(const QRect& r);
  int hauteur_client() const;
  void definit_hauteur_client(int h);
  // How far the container's bottom lies below the client area's bottom: 0 in size mode 2, 25 in
  // mode 8, where the last row is cut off. The container keeps its height of 130.
  int decalage_bas = 0;
  int haut_conteneur() const;
  void place_controles();
  // Scrolls the content so that the strip's control `controle` lies within the window.
  void montre_controle(const QWidget& controle);
  void copier();
  // The first place is computed with the main window's frame for this window's, which the
  // window manager gives it only once it has framed it: once framed, the window is brought back
  // wholly on the screen if that frame made it stick out.
  void ramene_dans_ecran_une_fois_encadree() { a_ramener_dans_ecran_ = true; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void copie_vers_jumelle();
  void ramene_dans_ecran();
  bool globale_;
  bool a_ramener_dans_ecran_ = false;
  bool copie_pendant_touche_ = false;
};

cl_w_sortie& w_sortie_locale();
cl_w_sortie& w_sortie_globale();
// The window in use.
cl_w_sortie& w_sortie_en_usage();

// Placement, size modes, settings.
void copie_geometrie_fenetre(cl_w_sortie& source, cl_w_sortie& cible);
void montre_w_sortie(int mode);
void cache_w_sortie();
void w_sortie_import_export_parametres(const QString& contexte, parametres::sens_echange sens);
void w_sortie_geometrie_par_defaut();

// Adds the self-training steps of both windows' controls to `page`, attached window first for
// each control; the link to the automatic font page only for the single barcode page.
void w_sortie_init_formation_controles(ui::classe_page& page, bool page_creer_un);

// Display state and refresh.
void maj_affichage_w_sortie();
void maj_label_police_w_sortie();
void w_sortie_maj_depuis(parametres::motif_maj origine);
void w_sortie_active_controles(bool actif, bool attente);
bool w_sortie_est_active();
// Selects the result and makes it the active control: the canvas of the window in use takes the
// focus and that window, when on screen, becomes the active window.
void w_sortie_selectionne_resultat();
void w_sortie_deselectionne_resultat();
void w_sortie_efface_resultat();

// Fonts and measures of the display modes.
QFont police_graphique(int mode);
// The width is that of the widest line in whole points; `largeur_exacte`, when given, receives
// it unrounded (in the barcode font: the sum of the glyph advances).
void mesure_resultat(int mode, int& hauteur, int& largeur, double* largeur_exacte = nullptr);
QPixmap cree_image_resultat(int mode);
void maj_images_resultat();

// The number of "police" updates the windows received (an install that ended without one is
// completed by the caller).
std::int64_t nb_maj_police();

}  // namespace sortie
