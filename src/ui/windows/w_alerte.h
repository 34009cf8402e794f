// The program's one message and question window. Every part of the program that tells the user
// something, asks a choice among buttons or menu rows, or asks for a text, calls one of its dialog
// operations on the single instance (acces::w_alerte()). Each dialog resets the window, lays its
// choices out from right to left along the bottom edge, sizes the window to that row, shows it
// modally and ends at a choice or a key (Escape, Return or Enter: no choice, wherever the focus
// stands; no button is marked as the default one).
//
// "ne plus afficher (sauf mode autoformation)": a dialog given a non-empty key offers this box;
// a ticked key silences that dialog for the rest of the run, except while the self-training
// window is visible. A silenced question gives back the answer that the user gave when ticking it
// (the caller's default for a question that was never answered). The list lives in memory only.
//
// One dialog at a time: a dialog asked for while another is shown (from a timer, say) waits
// until the first has ended, and each caller reads its own dialog's answer. `affichee` counts the
// dialog operations in progress and comes back down on every path, failures included.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVariant>
#include <atomic>
#include <functional>
#include <vector>

#include "settings/alerte.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/label_centre.h"
#include "ui/controls/label_lien.h"
#include "ui/windows/w_secondaire.h"

class QCheckBox;
class QMenu;

namespace ui {

// The width of a push or bevel button `hauteur` high whose caption is `largeur_texte` wide:
// trunc(hauteur × 3 / 2 + largeur_texte), at least 80.
int largeur_bouton(int hauteur, int largeur_texte);

// The row of a dialog, sized and placed: each control's width and whether it is the check box
// (which keeps its own left).
struct controle_rangee {
  int largeur = 0;
  bool case_a_cocher = false;
};
struct disposition_rangee {
  int largeur_fenetre = 0;
  int hauteur_fenetre = 0;
  int hauteur_label = 0;
  std::vector<int> gauches;  // -1 for the check box: it keeps its left
};
disposition_rangee dispose_rangee(const std::vector<controle_rangee>& rangee, int largeur_initiale,
                                  int hauteur_initiale, int hauteur_label_initiale, double facteur);

// Top and height of the title of a titled dialog, against a logo at `haut_logo` of
// `hauteur_logo`, for a title font of `taille` pixels: two lines when the title holds a line end.
struct place_titre {
  int haut = 0;
  int hauteur = 0;
};
place_titre place_label_titre(const QString& titre, int haut_logo, int hauteur_logo, double taille);

// The program's 64 × 64 icon (ui/windows/icone_programme.h), drawn once.
const QPixmap& icone_64();

class w_alerte : public w_secondaire, public bibliotheque::alerte {
  Q_OBJECT
 public:
  w_alerte();

  // Choice dialogs.
  QString proposition_bouton_lien(const QString& message, const QString& bouton1,
                                  const QString& bouton2, const QString& clef) override;
  bool proposition_ok_annuler(const QString& message, bool defaut, const QString& clef,
                              int nb_bips) override;
  QString proposition_multi_boutons(const QString& message, const QString& bouton1,
                                    const QString& bouton2, const QString& bouton3,
                                    const QString& clef) override;
  QString proposition_2boutons_lien(const QString& message, const QString& bouton1,
                                    const QString& bouton2, const QString& bouton3,
                                    const QString& clef);
  QString proposition_bouton_2liens(const QString& message, const QString& bouton1,
                                    const QString& bouton2, const QString& bouton3,
                                    const QString& clef);
  bool proposition_oui_non(const QString& message, bool defaut, const QString& clef, int nb_bips);
  QString proposition_multi_boutons_long(const QString& message, const QString& bouton1,
                                         const QString& bouton2, const QString& bouton3,
                                         const QString& clef) override;
  QString proposition_long_bouton_lien(const QString& message, const QString& bouton1,
                                       const QString& bouton2, const QString& clef, int nb_bips);
  QString proposition_multi_boutons_titre(const QString& titre, const QString& message,
                                          const QString& bouton1, const QString& bouton2,
                                          const QString& bouton3, const QString& clef) override;

  // Messages, text input and menu choices.
  void message(const QString& message, const QString& clef, int nb_bips) override;
  void message_long(const QString& message, const QString& clef, int nb_bips);
  void montre_texte(const QString& legende, const QString& texte);
  bool saisie_texte_multilignes(const QString& invite, QString& texte);
  bool saisie_texte_monoligne(const QString& invite, QString& texte);
  // Declared with no behaviour: shows nothing, changes nothing, returns false.
  bool saisie_nombre(const QString& invite, double& nombre, QString& texte);
  QString proposition_menu_lien(const QString& message, const QString& legende_menu,
                                const QStringList& entrees, const QString& legende_bouton,
                                const QString& clef);
  QString proposition_menu_bouton(const QString& message, const QString& legende_menu,
                                  const QStringList& entrees, const QString& legende_bouton,
                                  const QString& clef);
  QString proposition_menu(const QString& message, const QString& legende_menu,
                           const QStringList& entrees, const QString& clef);

  // True while a dialog operation is in progress. Any thread.
  bool occupee() const override { return affichee.load() > 0; }

  // The mechanism the operations share.
  void initialise();
  void ajoute_controle(QWidget* controle, const QString& texte);
  void dimensionne_positionne();
  void validation(QWidget* controle);

  QStringList clefs_consigne;
  QString clef_consigne_courante;
  int largeur_initiale_fenetre = 480;
  QList<QWidget*> controles;
  int retour_operateur = 0;
  int hauteur_initiale_fenetre = 282;
  double facteur_taille_fenetre = 1.0;
  int hauteur_initiale_label_centre = 232;
  std::atomic<int> affichee{0};

  QPushButton* bt_un = nullptr;
  QPushButton* bt_deux = nullptr;
  QPushButton* bt_trois = nullptr;
  QCheckBox* cb_ne_plus = nullptr;
  label_lien* lien_un = nullptr;
  label_lien* lien_deux = nullptr;
  QLabel* canvas_logo = nullptr;
  label_bas* label_message_justifie_bas = nullptr;
  label_centre* label_message_justifie_centre = nullptr;
  textarea_saisie* ta_texte = nullptr;
  QToolButton* bt_menu = nullptr;
  QMenu* menu_bt_menu = nullptr;
  // The picked row of bt_menu's menu, from 0; -1 for none.
  int ligne_choisie_menu = -1;
  textfield_saisie* tf_texte = nullptr;
  QLabel* label_titre = nullptr;

 signals:
  void tour_libre();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void montree_modale() override;

 private:
  // What ended a dialog, taken when it ended, so that a dialog that ran meanwhile cannot change
  // it.
  struct issue {
    int retour = 0;
    QString texte_zone;
    QString texte_champ;
    int ligne_menu = -1;
  };
  // The silence test: false when the dialog is not shown; otherwise `avec_case` and `cochee` say
  // whether the box is offered and how it starts.
  bool a_montrer(const QString& clef, bool& avec_case, bool& cochee) const;
  struct deroulement {
    QList<QPair<QWidget*, QString>> choix;
    QString clef;  // empty: no box
    bool avec_case = false;
    bool cochee = false;
    std::function<void()> avant_dimension;
    std::function<void()> textes;
    std::function<void()> apres;
  };
  issue deroule(const deroulement& d);
  QString choix_boutons(const QString& message, const QStringList& legendes, bool omettre_vides,
                        const QString& clef, int mode_texte, const QString& titre);
  QString choix_menu(const QString& message, const QString& legende_menu,
                     const QStringList& entrees, const QString& legende_bouton, const QString& clef,
                     int forme);
  bool question_booleenne(const QString& message, const QString& oui, const QString& non,
                          bool defaut, const QString& clef, int nb_bips);
  void message_commun(const QString& message, const QString& clef, int nb_bips, bool long_);
  bool saisie_texte(const QString& invite, QString& texte, bool multiligne);
  // The answer given when a question is silenced, remembered with its key.
  QVariant reponse_consignee(const QString& clef) const;
  void consigne_reponse(const QString& clef, const QVariant& reponse);

  QHash<QString, QVariant> reponses_consignees_;
  issue* issue_courante_ = nullptr;
  bool dialogue_en_cours_ = false;
};

namespace acces {
// The single message window, created hidden on first use.
ui::w_alerte& w_alerte();
}  // namespace acces

}  // namespace ui
