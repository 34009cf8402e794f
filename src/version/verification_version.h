// The version check as the version page runs it, without widgets: the published version, the
// one seen at the previous check, the flag that tells the launch to warn the user, the page's
// texts computed from them, and their exchange with the preferences.
//
// The check runs once during the launch (silent, 2-second time-out) and then each time the
// version tab is shown while the published version is still unknown (with the wait window,
// 5-second time-out). Once an answer has been recognised, nothing more is fetched until the
// program quits.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

#include "settings/controles.h"
#include "settings/declaration_pages.h"
#include "settings/sens_echange.h"
#include "settings/stade_lancement.h"

namespace version {

// The numbers of the main window's pages that the check knows.
inline constexpr int page_version = int(ui::numero_de(ui::numero_page::version));
inline constexpr int page_accueil = int(ui::numero_de(ui::numero_page::accueil));

// What the version page shows.
struct affichage_version {
  QString titre;
  QString version_disponible;
  QString message;
  bool lien_telecharger = false;
  bool lien_les_avantages = false;
};

class verification_version {
 public:
  // The fetch: (address, wait window allowed, time-out in seconds) → the answer's body, empty
  // when nothing came.
  using recuperateur =
      std::function<QByteArray(const QString& url, bool montrer, std::int64_t delai)>;

  explicit verification_version(recuperateur recupere);

  // Asks the service when the published version is unknown. `stade_lancement` chooses the form
  // (a silent 2-second fetch while the launch runs, the wait window and 5 seconds once the full
  // interface has started); `ecran_initial` is the page the launch ends on; `une_seule_fois` is the
  // user's choice to be told only once about each new version. Does nothing while a check runs.
  void acquiert_version_web(bibliotheque::stade_de_lancement stade_lancement, int ecran_initial,
                            bool une_seule_fois);

  // The showing of the version tab: nothing before the launch has ended (false); otherwise it
  // fetches when the published version is unknown (after a launch that found no answer and ends
  // on this tab, it fetches nothing this once) and returns true: the page then shows affichage().
  bool montrer(bibliotheque::stade_de_lancement stade_lancement, bool une_seule_fois);

  affichage_version affichage() const;

  // Keeps the "tell once" box and the version seen last in the preferences ("init"); a state
  // file ("etat") carries neither.
  void import_export_parametres(const QString& contexte, parametres::sens_echange sens,
                                parametres::case_a_cocher& prevenir_une_fois);

  // The running version's number.
  double version_executee;
  // The published version: 0 unknown, -1 no answer during a launch that ends on the version tab,
  // otherwise the number of a recognised answer.
  double version_disponible_numerique = 0;
  QString version_disponible_affichee = QStringLiteral("?");
  // The number of the last answer (0 when it was not recognised); kept in the preferences.
  double derniere_version_disponible_observee = 0;
  // Set by the check during the launch when the user is to be told of a newer version.
  bool prevenir_version_web = false;

 private:
  recuperateur recupere_;
  bool en_cours_ = false;
};

// The message that the launch shows when a newer version is published and the launch ends on
// the welcome page (interface::demarrage, which then makes the version tab the last tab page; a
// launch that ends on another page ends on the version tab instead).
QString texte_avertissement_version();

}  // namespace version
