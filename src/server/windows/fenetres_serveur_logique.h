// The logic of the server windows, without widgets: the rows of the error history and their
// numbering, the width of its column, its three layouts, the start-up countdowns, the launch
// choice, the texts and placement of the single-error window, the parameter-count text of the
// command-line window and the documentation topics. (Which window each launch form shows is the
// launch's dispatch, app/application.cpp.)
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "server/etat_serveur.h"

namespace serveur::fenetres {

// ---- Error history ----

// One row of the history list: a head line of the log (number > 0, shown bold and underlined,
// without its "@") or any other line (number 0, shown as it is).
struct ligne_historique {
  QString texte;
  int numero = 0;
};

class modele_historique {
 public:
  // Adds one line of the log; an entry's head line takes the next number.
  const ligne_historique& ajoute(const QString& ligne);
  // Empties the list; the next entry is numbered 1.
  void vide();
  int nb_erreurs() const { return nb_erreurs_; }
  const std::vector<ligne_historique>& lignes() const { return lignes_; }

 private:
  std::vector<ligne_historique> lignes_;
  int nb_erreurs_ = 0;
};

// The list's column width after a refresh whose widest measured line is `plus_large` pixels: it
// only ever grows, to the integer part of that width plus 20.
int largeur_colonne(int largeur_actuelle, double plus_large);

// The three layouts of the history window: the countdown (display mode 0), the plain one (any
// other mode) and the blocked one, which wins whenever the server is blocked.
enum class disposition_historique { minutee, simple, bloquee };
disposition_historique disposition_pour(bool serveur_bloque, std::int64_t mode);

struct controles_historique {
  bool label_bloque = false, bt_debloquer = false;
  bool pb_jauge = false, bt_arreter_tempo = false;
  bool rangee_actions = false;  // "Garder au plus", the field, its label, Afficher, Vider, Fermer
  bool remet_tempo = false;     // the countdown starts again from 0
  int bas_liste = 0;            // the list ends this many pixels from the window's top
};
// For the window's design heights: `haut_debloquer` (366) and `haut_rangee` (394).
controles_historique controles_pour(disposition_historique d, int haut_debloquer, int haut_rangee);

// ---- Countdowns ----

// A countdown of `duree_ms` counted by ticks of `periode_ms`: each tick adds the period; below
// the duration it gives the gauge value (0 to 100); the tick that reaches the duration ends it.
class compte_a_rebours {
 public:
  compte_a_rebours(int periode_ms, int duree_ms) : periode_(periode_ms), duree_(duree_ms) {}
  std::optional<double> tick();
  void remet_a_zero() { cumul_ = 0; }
  int cumul() const { return cumul_; }
  int periode() const { return periode_; }

 private:
  int periode_, duree_;
  int cumul_ = 0;
};
inline constexpr int duree_compte_a_rebours_ms = 8000;

// ---- Launch choice ----

struct choix_lancement {
  serveur::mode_lancement lancement_reel = serveur::mode_lancement::aucun;
  bool memorise = false;  // the launch mode 5 is stored for the next launches
};
// "lancer avec interface opérateur" and "mémoriser ce choix pour les futurs lancements".
choix_lancement traite_choix(bool avec_interface, bool memoriser);

// ---- Single-error window ----

struct titre_erreur {
  QString ligne1, ligne2;
};
// The title for the text's origin letter: "D", "L", anything else.
titre_erreur titre_erreur_simple(const QString& texte);
// Where a window `taille` goes: centred on the displayed window when there is one, else in the
// available area; halves in real numbers, truncated toward zero.
QPoint centre_sur(const std::optional<QRect>& affichee, const QRect& disponible, QSize taille);

// ---- Command-line window ----

// The text above the parameter list for `n` parameters.
QString texte_ligne_decomposee(qsizetype n);

// The words of the links that open the error history window.
inline const QString texte_lien_historique = QStringLiteral("Historique des erreurs");
// The button of the windows that count down before they close themselves, which stops the count.
inline const QString texte_arreter_temporisation = QStringLiteral("Arrêter la temporisation");

// ---- Documentation ----

// The titles of topics 1 to 3, which the server settings page's links say too, and the words of
// the link to the online documentation below a topic.
inline const QString sujet_a_quoi_ca_sert =
    QStringLiteral("Un serveur\u00A0? À quoi ça sert\u00A0?");
inline const QString sujet_fonctionnement =
    QStringLiteral("Comment ce serveur fonctionne-t-il\u00A0?");
inline const QString sujet_aller_plus_loin = QStringLiteral("Comment aller plus loin\u00A0?");
inline const QString texte_documentation_en_ligne = QStringLiteral("Documentation en ligne");

struct sujet_documentation {
  QString titre, texte;
};
// Topics 1 to 4; nothing for another number.
std::optional<sujet_documentation> sujet(std::int64_t numero);
// The sentence added to topic 3 when the self-training window opens with it.
extern const QString phrase_autoformation;
// The section of the online page for a topic; nothing for another number.
std::optional<QString> ancre_documentation(std::int64_t numero);

}  // namespace serveur::fenetres
