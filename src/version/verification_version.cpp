/*
 * Holds the state of the version check and moves it between unknown, skipped once and known.
 * acquiert_version_web calls the injected fetch and stores the answer, montrer decides whether
 * showing the tab needs a fetch, and affichage derives the page's texts from the stored numbers
 * without changing them. The number seen last travels through the preferences, so they must be
 * imported before the launch's check for its comparison to mean anything.
 */
#include "version/verification_version.h"

#include <utility>

#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "version/gardes.h"
#include "version/numero_version.h"

namespace version {

namespace {

constexpr std::int64_t delai_lancement = 2;
constexpr std::int64_t delai_onglet = 5;

}  // namespace

verification_version::verification_version(recuperateur recupere)
    : version_executee(string_to_num_betacompatible(texte_version_executee())),
      recupere_(std::move(recupere)) {}

void verification_version::acquiert_version_web(bibliotheque::stade_de_lancement stade_lancement,
                                                int ecran_initial, bool une_seule_fois) {
  // Nonzero includes -1, so only montrer can reopen the check after that mark. The en_cours_ test
  // matters because the fetch handles events while it waits, and the tab may be shown again
  // meanwhile.
  if (version_disponible_numerique != 0 || en_cours_ || !recupere_) return;
  garde_drapeau garde(en_cours_);
  const QString adresse = adresse_service_version();
  // Every stage other than the full interface counts as launch, and so gets the silent, shorter
  // fetch.
  const bool lancement = stade_lancement != bibliotheque::stade_de_lancement::interface_complete;
  QByteArray corps;
  if (lancement) {
    corps = recupere_(adresse, false, delai_lancement);
    if (corps.isEmpty() && ecran_initial == page_version) version_disponible_numerique = -1;
  } else {
    corps = recupere_(adresse, true, delai_onglet);
  }
  // An empty body leaves the version seen last untouched, so a launch without a connection does
  // not forget it.
  if (corps.isEmpty()) return;
  const reponse_version reponse = lit_reponse_version(corps);
  version_disponible_numerique = reponse.reconnue ? reponse.numero : 0;
  if (version_disponible_numerique > 0) {
    version_disponible_affichee = reponse.affichee;
    // This comparison must come before the last line replaces the number seen last. With 6.1 seen
    // and 6.2 published, 6.2 > 6.1 warns; after the replacement, 6.2 > 6.2 would be false and a
    // user who asked to be told once would hear nothing.
    if (lancement && prevenir_au_lancement(version_disponible_numerique, version_executee,
                                           derniere_version_disponible_observee, une_seule_fois)) {
      prevenir_version_web = true;
    }
  }
  derniere_version_disponible_observee = version_disponible_numerique;
}

bool verification_version::montrer(bibliotheque::stade_de_lancement stade_lancement,
                                   bool une_seule_fois) {
  if (stade_lancement != bibliotheque::stade_de_lancement::interface_complete) return false;
  // Resetting to 0 uses up the skip: the page shows the same message now, and the next showing
  // fetches.
  if (version_disponible_numerique == -1) {
    version_disponible_numerique = 0;
  } else if (version_disponible_numerique == 0) {
    acquiert_version_web(stade_lancement, 0, une_seule_fois);
  }
  return true;
}

affichage_version verification_version::affichage() const {
  affichage_version a;
  // Both 0 and -1 lie below the running number, so an unknown version gets the neutral title.
  a.titre = version_disponible_numerique > version_executee
                ? QStringLiteral("Nouvelle version disponible\u00A0!")
                : QStringLiteral("Versions du logiciel");
  a.version_disponible = version_disponible_affichee;
  if (version_disponible_numerique == -1 || version_disponible_numerique == 0) {
    a.message = QStringLiteral(
        "L'acquisition de cette information\nnécessite une connexion "
        "Internet\u00A0!");
    a.lien_telecharger = true;
  } else if (version_executee >= version_disponible_numerique) {
    a.message = QStringLiteral("La version en exécution est\nla version la plus récente\u00A0!");
  } else {
    a.message = QStringLiteral(
        "La mise à jour vers cette nouvelle version est gratuite et recommandée. Elle est "
        "réalisable par un téléchargement du logiciel exécutable n'importe où sur votre "
        "disque.\nElle ne modifie ni vos préférences, ni le travail réalisé auparavant, ni les "
        "versions installées précédemment.");
    a.lien_telecharger = true;
    a.lien_les_avantages = true;
  }
  return a;
}

void verification_version::import_export_parametres(const QString& contexte,
                                                    parametres::sens_echange sens,
                                                    parametres::case_a_cocher& prevenir_une_fois) {
  if (contexte != QStringLiteral("init")) return;
  // A failure in the exchange is reported and stops here, so the caller can go on with other
  // settings.
  try {
    const QString section = QStringLiteral("version");
    parametres::ie_case_a_cocher(prevenir_une_fois, sens, section);
    parametres::ie_reel(derniere_version_disponible_observee, sens, section,
                        QStringLiteral("derniere_version_disponible_observee"));
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception en csp_version.import_export_parametres"));
  }
}

QString texte_avertissement_version() {
  return QStringLiteral(
      "Attention, ce logiciel n'est pas exécuté dans sa version la plus récente\u00A0!\n\n"
      "Pour plus d'information, dirigez-vous vers l'onglet «\u00A0Version\u00A0»\u00A0!");
}

}  // namespace version
