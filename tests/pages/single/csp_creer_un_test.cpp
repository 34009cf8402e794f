// The single barcode page in the real main window, with the real transcriber and options page.
#include "commun/demarrage_factice.h"
#include "pages/single/csp_creer_un.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

#include <memory>

#include "commun/alerte_factice.h"
#include "commun/police_catalogue.h"
#include "dimensioning/services_polices.h"
#include "fonts/catalogue_polices.h"
#include "fonts/configuration_polices.h"
#include "fonts/pages/csp_polices_auto.h"
#include "fonts/polices_fonctions.h"
#include "fonts/windows/polices_interface.h"
#include "output/sortie_fonctions.h"
#include "output/windows/w_details.h"
#include "output/windows/w_sortie.h"
#include "pages/symbology/csp_objectif_codage.h"
#include "pages/symbology/csp_objectif_options_1D.h"
#include "settings/codage_courant.h"
#include "settings/parametres.h"
#include "transcription/classe_objet_transcripteur.h"
#include "ui/main/lancement.h"
#include "ui/main/menu_w_main.h"
#include "ui/main/w_main.h"
#include "ui/tabbar/outils_onglets.h"

namespace {

using pages::creer_un::csp_creer_un;

class PageCreerUn : public ::testing::Test {
 protected:
  void SetUp() override {
    parametres::numero_codage = transcription::symbologie::ean_13;
    parametres::dictionnaire_parametres() = {};
    parametres::detruit_preferences();
    sortie::etat().sortie_flottante = false;
    // An earlier test may have left the details window shown; the notices depend on it.
    if (sortie::cl_w_details* d = sortie::acces::w_details_existante()) d->hide();
    w_ = std::make_unique<ui::w_main>();
    w_->maj_depuis(parametres::motif_maj::init);
    debut_journal_ = journal().size();
  }
  void TearDown() override {
    w_.reset();
    parametres::detruit_preferences();
    parametres::numero_codage = transcription::symbologie::ean_13;
    parametres::dictionnaire_parametres() = {};
  }
  csp_creer_un* p() { return dynamic_cast<csp_creer_un*>(w_->page(ui::numero_page::creer_un)); }
  pages::objectif::csp_objectif_options_1D* options() {
    return dynamic_cast<pages::objectif::csp_objectif_options_1D*>(
        w_->page(ui::numero_page::objectif_options));
  }
  void codage(std::int64_t c) {
    parametres::numero_codage = transcription::symbologie_depuis_numero(c).value();
    w_->maj_depuis(parametres::motif_maj::codage);
  }
  // The result of the transcriber alone, for comparison.
  QString transcrit(const QString& valeur) {
    transcription::classe_objet_transcripteur t;
    parametres::initie_selon_saisies_operateur(t);
    t.transcrit(valeur.toStdU32String());
    return QString::fromStdU32String(t.retour_chaine_resultat);
  }
  // What the page asked of the message window since the start.
  QStringList journal() const { return alerte_.journal().mid(debut_journal_); }
  QStringList messages() const {
    QStringList m;
    for (const QString& e : journal())
      if (e.startsWith("ok|")) m << e.mid(3);
    return m;
  }
  QString resultat() const { return sortie::etat().chaine_resultat_unitaire; }

  essais::onglets::horloge_factice horloge_;
  essais::alerte_factice alerte_;
  std::unique_ptr<ui::w_main> w_;
  qsizetype debut_journal_ = 0;
};

TEST_F(PageCreerUn, EstLaPageDeuxAvecSesQuaranteTroisEtapes) {
  ASSERT_NE(p(), nullptr);
  EXPECT_EQ(pages::creer_un::page_creer_un(), p());
  EXPECT_EQ(p()->size(), QSize(640, 400));
  // Step 0, 26 steps of the page and the details, 14 of the output windows, 2 buttons.
  ASSERT_EQ(p()->controles_formation().size(), 43u);
  EXPECT_EQ(p()->controles_formation()[5], p()->tf_entree_mono);
  EXPECT_EQ(p()->messages_formation()[5], p()->messages_formation()[6]);
  EXPECT_EQ(p()->w_secondaire_formation()[13], &sortie::acces::w_details());
  EXPECT_EQ(p()->controles_formation()[42], p()->bt_aide);
  // After "init": the single-line field, the profile of Ean 13, the font composed.
  EXPECT_EQ(p()->tf_entree, p()->tf_entree_mono);
  EXPECT_FALSE(p()->tf_entree_mono->isHidden());
  EXPECT_TRUE(p()->ta_entree_multi->isHidden());
  EXPECT_EQ(p()->dim.entete_nom_polices, "Ean");
  EXPECT_EQ(p()->tf_police->text(), "EanT36L");
  EXPECT_EQ(p()->popup_legende->count(), 4);
  EXPECT_EQ(p()->lien_apropos_police->text(), QStringLiteral("\u00A0?\u00A0"));
  // The opening adjustments.
  EXPECT_EQ(p()->label_ean128->x(), -1);
  EXPECT_EQ(p()->popup_ean128->pos(), QPoint(220, 164));
  EXPECT_EQ(p()->label_largeur_x_hors_standard->y(), 295);
  EXPECT_EQ(p()->cb_details->geometry(), QRect(550, 253, 71, 22));
  EXPECT_EQ(p()->ta_entree_multi->x(), 12);
  EXPECT_EQ(p()->popup_resolution->count(), 15);
  EXPECT_EQ(p()->popup_resolution->currentText(), "300");
}

TEST_F(PageCreerUn, CoderPublieLeResultatEtLesDetails) {
  QTest::keyClicks(p()->tf_entree_mono, "40063813339");
  EXPECT_FALSE(p()->bt_coder->isEnabled());
  QTest::keyClicks(p()->tf_entree_mono, "3");
  ASSERT_TRUE(p()->bt_coder->isEnabled());
  p()->bt_coder->click();
  EXPECT_TRUE(journal().isEmpty()) << journal().join("#").toStdString();
  EXPECT_EQ(resultat(), transcrit("400638133393"));
  EXPECT_FALSE(resultat().isEmpty());
  const sortie::cl_w_details& d = sortie::acces::w_details();
  EXPECT_EQ(d.tf_reel->text(), "4006381333931");
  EXPECT_EQ(d.tf_checksum->text(), "1");
  EXPECT_TRUE(d.tf_reel->isEnabled());
  EXPECT_TRUE(sortie::w_sortie_locale().isVisible());
  // One character more withdraws the result everywhere.
  QTest::keyClicks(p()->tf_entree_mono, "4");
  EXPECT_TRUE(resultat().isEmpty());
  EXPECT_TRUE(d.tf_reel->text().isEmpty());
  EXPECT_FALSE(d.tf_reel->isEnabled());
}

TEST_F(PageCreerUn, LErreurSelectionneLeCaractereFautif) {
  p()->tf_entree_mono->setText("40063813A393");
  p()->transcrire(false);  // the error is shown without the user's request too
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Un caractère de l'information à coder"))
      << messages()[0].toStdString();
  EXPECT_TRUE(resultat().isEmpty());
  EXPECT_EQ(p()->tf_entree_selstart(), 8);
  EXPECT_EQ(p()->tf_entree_sellength(), 1);
  EXPECT_TRUE(sortie::acces::w_details().tf_reel->text().isEmpty());
}

TEST_F(PageCreerUn, ValeurViergeDemandeeOuRefusee) {
  codage(3);
  alerte_.reponses_ok_annuler = {false};
  p()->transcrire(true);
  EXPECT_EQ(journal().size(), 1);
  EXPECT_TRUE(journal()[0].startsWith("ok_annuler[cb_vierge]|"));
  p()->tf_entree_mono->setText("AB");
  p()->transcrire(true);
  const QString avant = resultat();
  EXPECT_FALSE(avant.isEmpty());
  p()->tf_entree_mono->clear();
  sortie::etat().chaine_resultat_unitaire = avant;
  alerte_.reponses_ok_annuler = {false};
  p()->transcrire(true);  // declined: the published result stays
  EXPECT_EQ(resultat(), avant);
}

TEST_F(PageCreerUn, Itf14TranscritLaValeurSansBlancs) {
  codage(13);
  p()->tf_entree_mono->setText("1 234567 890123");
  ASSERT_TRUE(p()->bt_coder->isEnabled());
  p()->transcrire(true);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("#").toStdString();
  EXPECT_EQ(resultat(), transcrit("1234567890123"));
  // A refused digit is selected in the field as typed, blanks included.
  p()->tf_entree_mono->setText("1 23456A 890123");
  p()->transcrire(false);
  EXPECT_EQ(p()->tf_entree_selstart(), 7);
}

TEST_F(PageCreerUn, FinsDeLigneDeLaZoneMultiligne) {
  options()->popup_fins_ligne()->setCurrentIndex(1);  // "à supprimer"
  codage(9);
  ASSERT_EQ(p()->tf_entree, p()->ta_entree_multi);
  EXPECT_FALSE(p()->ta_entree_multi->isHidden());
  EXPECT_EQ(p()->label_entree->y(), 110);
  p()->ta_entree_multi->definit_texte("AB\nCD");
  p()->transcrire(true);
  EXPECT_EQ(p()->ta_entree_multi->texte(), "ABCD");
  ASSERT_FALSE(journal().isEmpty());
  EXPECT_EQ(journal()[0],
            "ok[suppression_eol]|Une ou plusieurs fins de ligne ont été supprimées\u00A0!");
  EXPECT_EQ(resultat(), transcrit("ABCD"));

  // CR LF kept: a refused character after a line end is selected where the area has it.
  options()->popup_fins_ligne()->setCurrentIndex(2);
  codage(8);
  p()->ta_entree_multi->definit_texte(QStringLiteral("A\n\u4E00"));
  p()->transcrire(false);
  EXPECT_TRUE(resultat().isEmpty());
  EXPECT_EQ(p()->tf_entree_selstart(), 2);
  EXPECT_EQ(p()->tf_entree_sellength(), 1);
  // A valid value with its line ends becomes the CR LF result.
  p()->ta_entree_multi->definit_texte("AB\nCD");
  p()->transcrire(false);
  EXPECT_EQ(resultat(), transcrit("AB\r\nCD"));

  // Back to a one-line symbology: the lines are joined.
  codage(3);
  EXPECT_EQ(p()->tf_entree, p()->tf_entree_mono);
  EXPECT_EQ(p()->tf_entree_mono->text(), "ABCD");
  EXPECT_EQ(p()->label_entree->y(), 117);
}

TEST_F(PageCreerUn, PressePapiersSelonLeLogiciel) {
  QClipboard* c = QGuiApplication::clipboard();
  c->setText("garde");
  p()->alimente_clipboard_w_sortie();  // nothing transcribed: the clipboard is kept
  EXPECT_EQ(c->text(), "garde");
  EXPECT_EQ(journal().size(), 1);
  EXPECT_TRUE(journal()[0].startsWith("ok[copie_vide]|"));

  codage(13);
  p()->tf_entree_mono->setText("1234567890123");
  p()->transcrire(false);
  ASSERT_FALSE(resultat().isEmpty());
  {
    // As a settings import selects it: the menu is hidden for ITF 14.
    ui::garde_maj_interface garde;
    p()->popup_logiciel->setCurrentIndex(1);  // "tableur"
  }
  EXPECT_EQ(p()->alimente_comment(), "tableur");
  p()->alimente_clipboard_w_sortie();
  const QMimeData* m = c->mimeData();
  ASSERT_NE(m, nullptr);
  const auto formats = pages::creer_un::formats_presse_papiers(
      "tableur", resultat(), p()->tf_police->text(), p()->dim.corps_affiche(),
      sortie::etat().etat_affichage_sortie);
  for (const pages::creer_un::format_presse_papiers& f : formats)
    EXPECT_EQ(m->data(f.mime), f.donnees) << f.mime.toStdString();
  EXPECT_EQ(m->text(), resultat());  // an ITF 14 result holds no CSV delimiter
  // A drag carries the plain text, never the CSV form.
  EXPECT_EQ(p()->texte_drag("tableur"), resultat());
  EXPECT_TRUE(p()->texte_drag("autre").isEmpty());
}

TEST_F(PageCreerUn, ParametresAllerRetourSansLUniteDansUnEtat) {
  p()->tf_entree_mono->setText("123");
  p()->popup_unite_largeur_x->setCurrentIndex(1);
  auto& d = parametres::dictionnaire_parametres();
  p()->import_export_parametres("etat", parametres::sens_echange::exporte);
  QStringList cles;
  for (const auto& [k, v] : d.entrees())
    if (k.startsWith("unique_")) cles << k.mid(7);
  cles.sort();
  // The X-dimension unit goes only with the preferences, never with a state file.
  QStringList attendues = {
      "tf_entree_mono",   "ta_entree_multi",  "popup_ean128",          "legende",
      "popup_logiciel",   "popup_resolution", "corps_nominal_ean_upc", "corps_reel_ean_upc",
      "corps_nominal_1D", "corps_reel_1D",    "corps_nominal_GS1_128", "corps_reel_GS1_128",
      "corps_nominal_ITF"};
  attendues.sort();
  EXPECT_EQ(cles, attendues);

  d = {};
  p()->import_export_parametres("init", parametres::sens_echange::exporte);
  cles.clear();
  for (const auto& [k, v] : d.entrees())
    if (k.startsWith("unique_")) cles << k.mid(7);
  cles.sort();
  attendues << "popup_unite_largeur_x";
  attendues.sort();
  EXPECT_EQ(cles, attendues);
  // Edited values come back repaired.
  d.definit("unique_legende", "9");
  d.definit("unique_corps_nominal_ean_upc", "18");
  d.definit("unique_corps_reel_ean_upc", "0");
  d.definit("unique_corps_nominal_1D", "0");
  d.definit("unique_tf_entree_mono", "456");
  p()->import_export_parametres("init", parametres::sens_echange::importe);
  EXPECT_EQ(p()->dim.indice_legende, 1);
  EXPECT_EQ(p()->dim.corps_nominal_ean_upc, 30);
  EXPECT_EQ(p()->dim.corps_reel_ean_upc, 30.0);
  EXPECT_EQ(p()->dim.corps_nominal_1D, 36);
  EXPECT_EQ(p()->tf_entree_mono->text(), "456");
  EXPECT_EQ(p()->popup_unite_largeur_x->currentIndex(), 1);
}

TEST_F(PageCreerUn, PoliceIgnoreePendantUneInstallation) {
  sortie::port_page_resultat().get().definit_interface_active(
      false);  // the output window installs the font
  EXPECT_FALSE(p()->interface_active());
  EXPECT_FALSE(p()->bt_coder->isEnabled());
  w_->maj_depuis(parametres::motif_maj::police);  // an activation of the application meanwhile
  EXPECT_FALSE(p()->interface_active());
  sortie::port_page_resultat().get().maj_depuis_police();  // the install's own end
  EXPECT_TRUE(p()->interface_active());
  EXPECT_TRUE(p()->bt_coder->isEnabled());
  w_->maj_depuis(parametres::motif_maj::police);
  EXPECT_TRUE(p()->interface_active());
}

TEST_F(PageCreerUn, LaCaseDetailsEtLaFenetre) {
  sortie::cl_w_details& d = sortie::acces::w_details();
  p()->cb_details->setChecked(true);
  EXPECT_TRUE(d.isVisible());
  d.move(d.pos() + QPoint(15, 7));
  const QPoint place = d.pos();
  d.close();  // the close box unticks the page's box
  EXPECT_FALSE(d.isVisible());
  EXPECT_FALSE(p()->cb_details->isChecked());
  p()->cb_details->setChecked(true);
  EXPECT_EQ(d.pos(), place);
  p()->cacher("w_detail");
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(p()->cb_details->isChecked());
}

TEST_F(PageCreerUn, LegendeEtUsageGs1ComposentLaPolice) {
  p()->popup_legende->setCurrentIndex(3);  // "automatique, renforcée"
  EXPECT_EQ(p()->tf_police->text(), "EanT36G");
  EXPECT_EQ(p()->dim.indice_legende, 3);
  p()->popup_legende->setCurrentIndex(0);  // no legend: the size list without legend
  EXPECT_TRUE(p()->tf_police->text().startsWith("EanT"));
  EXPECT_TRUE(p()->tf_police->text().endsWith("N"));
  EXPECT_EQ(p()->dim.indice_legende, 0);
  // The automatic font page shows the same name.
  auto* auto_page = fonts::pages::page_polices_auto();
  ASSERT_NE(auto_page, nullptr);
  EXPECT_EQ(auto_page->tf_police_courante->text(), p()->tf_police->text());

  codage(12);
  EXPECT_FALSE(p()->popup_ean128->isHidden());
  EXPECT_EQ(p()->dim.entete_nom_polices, "Ean128");
  EXPECT_TRUE(p()->popup_resolution->isHidden());
  EXPECT_FALSE(p()->tf_facteur->isHidden());
  EXPECT_EQ(p()->dim.indice_legende, 0);
  p()->popup_ean128->setCurrentIndex(1);  // "quelconque (dont documents papier)"
  EXPECT_EQ(p()->dim.entete_nom_polices, "C128");
  EXPECT_TRUE(p()->tf_police->text().startsWith("C128T"));
  EXPECT_FALSE(p()->popup_resolution->isHidden());
  EXPECT_TRUE(p()->tf_facteur->isHidden());
}

TEST_F(PageCreerUn, Code25EntrelaceSignaleLeZeroAjoute) {
  codage(7);
  p()->tf_entree_mono->setText("1234567");
  alerte_.reponses_multi = {"Voir détails"};
  p()->transcrire(true);
  ASSERT_EQ(journal().size(), 1);
  EXPECT_TRUE(journal()[0].startsWith("multi(OK,Voir détails,)[0E25]|Le codage 2/5 entrelacé sans"))
      << journal()[0].toStdString();
  EXPECT_TRUE(sortie::acces::w_details().isVisible());
  EXPECT_TRUE(p()->cb_details->isChecked());
  // Details shown: a plain message; an even count without check character: no notice.
  p()->tf_entree_mono->setText("7654321");
  p()->transcrire(true);
  EXPECT_TRUE(journal().last().startsWith("ok[0E25]|")) << journal().last().toStdString();
  p()->tf_entree_mono->setText("123456");
  p()->transcrire(true);
  EXPECT_EQ(journal().size(), 2);
  p()->transcrire(false);
  EXPECT_EQ(journal().size(), 2);
}

TEST_F(PageCreerUn, MontrerEtCacher) {
  sortie::cache_w_sortie();  // shown by an earlier test
  ASSERT_FALSE(sortie::w_sortie_locale().isVisible());
  essais::stade_factice stade(bibliotheque::stade_de_lancement::tempo_apropos);
  p()->montrer();  // behind the splash: nothing is shown
  EXPECT_FALSE(sortie::w_sortie_locale().isVisible());
  stade.definit_stade_lancement(bibliotheque::stade_de_lancement::interface_complete);
  p()->montrer();
  EXPECT_TRUE(sortie::w_sortie_locale().isVisible());
  p()->cacher("w_detail");
  EXPECT_TRUE(sortie::w_sortie_locale().isVisible());
  p()->cacher("tout");
  EXPECT_FALSE(sortie::w_sortie_locale().isVisible());
}

// The page with the program's font management on a private font world, for a user who comes
// back with the barcode display ticked and the current font EanT36L in the user's folder.
class PolicesCreerUn : public PageCreerUn {
 protected:
  void SetUp() override {
    ASSERT_TRUE(monde_.place("EanT36L", monde_.dossier_utilisateur()));
    fonts::polices_fonctions& m = fonts::acces::polices_fonctions();
    avait_environnement_ = m.environnement() != nullptr;
    mode_avant_ = m.mode_installation;
    m.definit_environnement(monde_.environnement);
    m.mode_installation = 0;  // found again for this font world
    dimensionnement::port_services_polices().definit(&fonts::pages::services_polices_programme());
    fonts::port_liaisons_polices().definit(&fonts::fenetres::liaisons_polices_fenetres());
    for (sortie::cl_w_sortie* w : {&sortie::w_sortie_locale(), &sortie::w_sortie_globale()})
      w->cc_sortie->cb_police_cb->setChecked(true);
    PageCreerUn::SetUp();
  }
  void TearDown() override {
    PageCreerUn::TearDown();
    // The fonts installed here leave Qt's font database with their files.
    QStringList fichiers;
    const QDir dossier(monde_.dossier_utilisateur());
    for (const QString& f : dossier.entryList({"*.ttf"}, QDir::Files))
      fichiers << dossier.filePath(f);
    fonts::fenetres::maj_base_polices_qt({}, fichiers);
    fonts::port_liaisons_polices().definit(nullptr);
    dimensionnement::port_services_polices().definit(nullptr);
    fonts::polices_fonctions& m = fonts::acces::polices_fonctions();
    m.definit_environnement(nullptr);
    m.maj_t_polices_actives();  // emptied
    if (avait_environnement_) fonts::fenetres::prepare_polices_interface(m);
    m.mode_installation = mode_avant_;
    for (sortie::cl_w_sortie* w : {&sortie::w_sortie_locale(), &sortie::w_sortie_globale()})
      w->cc_sortie->cb_police_cb->setChecked(false);
    sortie::maj_label_police_w_sortie();
  }
  // The automatic font page's work-time choices: install in the user's folder, uninstall the
  // font replaced.
  void installe_et_desinstalle() {
    auto* page = fonts::pages::page_polices_auto();
    ASSERT_NE(page, nullptr);
    page->statut_fonctionnement_installer = fonts::repertoire_utilisateur;
    page->statut_fonctionnement_desinstaller = true;
  }
  bool installee(const QString& nom) const {
    return QFileInfo::exists(monde_.dossier_utilisateur() + '/' + nom + ".ttf");
  }
  // The font label of both windows says whether the current font is active.
  void label_suit_la_police(bool active, const std::string& etape) {
    SCOPED_TRACE(etape);
    EXPECT_EQ(p()->police_courante_installee(), active);
    for (sortie::cl_w_sortie* w : {&sortie::w_sortie_locale(), &sortie::w_sortie_globale()}) {
      const QLabel* l = w->cc_sortie->label_police;
      EXPECT_EQ(l->text(),
                active ? sortie::legende_police_disponible : sortie::legende_police_indisponible);
      EXPECT_EQ(l->palette().color(QPalette::WindowText),
                active ? QColor(Qt::black) : QColor(QRgb(sortie::couleur_indisponible)));
    }
  }
  essais::monde_polices monde_;
  bool avait_environnement_ = false;
  std::int64_t mode_avant_ = 0;
};

TEST_F(PolicesCreerUn, LeLabelSuitLaPoliceAuDemarrageEtALaHauteur) {
  ASSERT_EQ(p()->tf_police->text(), "EanT36L");
  label_suit_la_police(true, "start");
  p()->tf_entree_mono->setText("400638133393");
  p()->transcrire(false);
  EXPECT_EQ(sortie::etat().etat_affichage_sortie, 1);

  installe_et_desinstalle();
  p()->bt_hauteur->Up();
  ASSERT_EQ(p()->tf_police->text(), "EanT48L");
  EXPECT_TRUE(installee("EanT48L"));
  EXPECT_FALSE(installee("EanT36L")) << "the font replaced is uninstalled";
  label_suit_la_police(true, "height");
  EXPECT_EQ(sortie::etat().etat_affichage_sortie, 1);
  EXPECT_TRUE(p()->interface_active());
  EXPECT_TRUE(messages().isEmpty()) << messages().join("#").toStdString();
}

// The automatic font page's launch choice, kept in the preferences: the next launch's first
// composition installs the current font in the folder it names, the font not being active.
TEST_F(PolicesCreerUn, LeChoixDuLancementInstalleLaPremierePoliceComposee) {
  auto* polices_auto = fonts::pages::page_polices_auto();
  ASSERT_NE(polices_auto, nullptr);
  polices_auto->popup_lancement->setCurrentIndex(2);
  ASSERT_EQ(polices_auto->statut_lancement, fonts::repertoire_utilisateur);
  polices_auto->popup_fonctionnement_installer->setCurrentIndex(0);
  ASSERT_EQ(polices_auto->statut_fonctionnement_installer, fonts::aucune_installation);
  codage(3);
  const QString nom = p()->tf_police->text();
  ASSERT_TRUE(essais::police_par_nom(nom.toStdString()).has_value()) << nom.toStdString();
  ASSERT_FALSE(installee(nom)) << "the work-time choice installs nothing";
  ASSERT_TRUE(parametres::enregistre_preferences());

  w_.reset();
  w_ = std::make_unique<ui::w_main>();
  ASSERT_TRUE(parametres::charge_preferences());
  w_->maj_depuis(parametres::motif_maj::pref);
  ASSERT_EQ(p()->tf_police->text(), nom);
  EXPECT_TRUE(installee(nom));
  label_suit_la_police(true, "launch");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("#").toStdString();
}

TEST_F(PolicesCreerUn, LeLabelEtLInstallationSuiventLeCodage) {
  installe_et_desinstalle();
  for (const std::int64_t c : {13, 1, 3, 10, 1}) {
    codage(c);
    const QString nom = p()->tf_police->text();
    const bool au_catalogue = essais::police_par_nom(nom.toStdString()).has_value();
    if (au_catalogue) {
      EXPECT_TRUE(installee(nom)) << nom.toStdString();
    }
    label_suit_la_police(au_catalogue, "symbology " + std::to_string(c) + " " + nom.toStdString());
  }
}

// The Edit items of the main window on this page, with the window shown and active.
class EditionCreerUn : public PageCreerUn {
 protected:
  void SetUp() override {
    PageCreerUn::SetUp();
    w_->montrer(ui::numero_page::creer_un, 1);
    w_->show();
    active(w_.get());
  }
  void TearDown() override {
    sortie::cache_w_sortie();
    PageCreerUn::TearDown();
  }
  static void active(QWidget* fenetre) {
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  }
  bool actif(const char* nom) {
    w_->maj_menus();
    return w_->article(nom)->isEnabled();
  }
  // Ean 13 transcribed and its result selected in the output window.
  void resultat_selectionne() {
    p()->tf_entree_mono->setText("400638133393");
    p()->transcrire(false);
    ASSERT_FALSE(resultat().isEmpty());
    ASSERT_TRUE(sortie::w_sortie_locale().isVisible());
    sortie::w_sortie_selectionne_resultat();
  }
};

TEST_F(EditionCreerUn, CollerDansLeChampRetireLesFinsDeLigne) {
  p()->tf_entree_mono->setText("1XY9");
  p()->tf_entree_mono->setFocus();
  p()->tf_entree_mono->definit_selection(1, 2);
  QApplication::clipboard()->setText("23\r\n45\n6\r78");
  ASSERT_TRUE(actif("EditPaste"));
  ASSERT_TRUE(w_->commande("EditPaste"));
  EXPECT_EQ(p()->tf_entree_mono->text(), "123456789");
  EXPECT_EQ(p()->tf_entree_mono->cursorPosition(), 8);
  // The button follows the pasted value as it follows typing.
  EXPECT_FALSE(p()->bt_coder->isEnabled());

  // The multi-line area keeps the plain paste of its own, line ends included.
  options()->popup_fins_ligne()->setCurrentIndex(2);  // line ends kept
  codage(9);
  ASSERT_EQ(p()->tf_entree, p()->ta_entree_multi);
  p()->ta_entree_multi->definit_texte("");
  p()->ta_entree_multi->setFocus();
  QApplication::clipboard()->setText("AB\nCD");
  EXPECT_FALSE(p()->commande_edition("EditPaste"));
  ASSERT_TRUE(w_->commande("EditPaste"));
  EXPECT_EQ(p()->ta_entree_multi->texte(), "AB\nCD");
}

// A successful "Coder", from the keyboard alone (Return in the field), makes the result the
// active control: Ctrl+C and Édition > Copier (of either window) copy it at once, without a
// click on the output window.
TEST_F(EditionCreerUn, CoderRendLeResultatActifEtCopiableAussitot) {
  {
    const essais::stade_factice stade(bibliotheque::stade_de_lancement::interface_complete);
    p()->montrer();
  }
  sortie::cl_w_sortie& sortie = sortie::w_sortie_locale();
  ASSERT_TRUE(sortie.isVisible());
  active(w_.get());
  p()->tf_entree_mono->setFocus();
  QTest::keyClicks(p()->tf_entree_mono, "400638133393");
  QTest::keyClick(p()->tf_entree_mono, Qt::Key_Return);
  ASSERT_FALSE(resultat().isEmpty());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&sortie)) << "the output window is not activated";
  EXPECT_EQ(QApplication::focusWidget(), sortie.canvas_cb);
  EXPECT_TRUE(sortie::w_sortie_est_active());

  QClipboard* c = QGuiApplication::clipboard();
  c->setText("garde");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(c->text(), resultat()) << "Ctrl+C";
  c->setText("garde");
  ASSERT_TRUE(actif("EditCopy"));
  ASSERT_TRUE(w_->commande("EditCopy"));
  EXPECT_EQ(c->text(), resultat()) << "Édition > Copier";

  // A click on the main window's menu bar that activates it focuses none of its controls: its
  // Édition > Copier still copies the result.
  active(w_.get());
  const QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(focus == nullptr || focus == w_.get()) << focus->objectName().toStdString();
  c->setText("garde");
  ASSERT_TRUE(actif("EditCopy"));
  ASSERT_TRUE(w_->commande("EditCopy"));
  EXPECT_EQ(c->text(), resultat()) << "Édition > Copier, main window active";

  // Édition > Copier chosen with the mouse in the main window's own bar while the output window
  // stays the active one (a click on a bar need not activate its window).
  active(&sortie);
  c->setText("garde");
  QMenu* edition = ui::menu_w_main::instance().menus()[1];
  w_->menuBar()->setActiveAction(edition->menuAction());
  ASSERT_TRUE(edition->isVisible());
  QAction* copier = w_->article("EditCopy");
  ASSERT_TRUE(copier->isEnabled());
  QTest::mouseClick(edition, Qt::LeftButton, {}, edition->actionGeometry(copier).center());
  EXPECT_EQ(c->text(), resultat()) << "Édition > Copier in the main window's bar";
  EXPECT_TRUE(journal().isEmpty()) << journal().join("#").toStdString();
}

TEST_F(EditionCreerUn, CopierSuitLaFenetreDeSortieActive) {
  resultat_selectionne();
  QClipboard* c = QGuiApplication::clipboard();

  // The main window active again (the selection activated the output window): the field's
  // selection decides, and Copy copies the selection.
  active(w_.get());
  p()->tf_entree_mono->setFocus();
  p()->tf_entree_mono->definit_selection(0, 0);
  EXPECT_FALSE(sortie::w_sortie_est_active());
  EXPECT_FALSE(actif("EditCopy"));
  p()->tf_entree_mono->definit_selection(0, 4);
  ASSERT_TRUE(actif("EditCopy"));
  c->setText("garde");
  ASSERT_TRUE(w_->commande("EditCopy"));
  EXPECT_EQ(c->text(), "4006");

  // The output window active with its result selected: Copy exports the result, with no field
  // selection needed, and leaves the result selected after its blink.
  p()->tf_entree_mono->definit_selection(0, 0);
  active(&sortie::w_sortie_locale());
  ASSERT_TRUE(sortie::w_sortie_est_active());
  EXPECT_TRUE(actif("EditCopy"));
  c->setText("garde");
  ASSERT_TRUE(w_->commande("EditCopy"));
  EXPECT_EQ(c->text(), resultat());
  EXPECT_TRUE(sortie::etat().resultat_selectionne);
  EXPECT_TRUE(journal().isEmpty()) << journal().join("#").toStdString();

  // The result no longer selected: back to the focused control, here with nothing to copy.
  sortie::w_sortie_deselectionne_resultat();
  EXPECT_FALSE(p()->commande_edition("EditCopy"));
  bool etat = false;
  EXPECT_FALSE(p()->etat_edition("EditCopy", etat));
  EXPECT_FALSE(etat);
}

}  // namespace
