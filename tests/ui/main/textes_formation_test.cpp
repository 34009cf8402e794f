// The self-training and contextual-help texts of every page the program has, in the real main
// window: French typography (a no-break space before the double punctuation marks and inside the
// quotation marks, so that a mark never starts a line alone), and every step's text read whole
// in the self-training window.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "commun/fenetre_factice.h"
#include "pages/column/formation_colonne.h"
#include "ui/controls/label_centre.h"
#include "ui/main/classe_page.h"
#include "ui/main/formation_logique.h"
#include "ui/main/lancement.h"
#include "ui/main/pages_programme.h"
#include "ui/main/w_formation.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"

namespace textes_formation_test {

// One text of a page: where it comes from, and the text.
struct texte_page {
  std::string origine;
  QString texte;
};

class TextesFormation : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::formation::lie_formation();
    delete ui::acces::w_main_existante();
    main_ = &ui::acces::w_main();
    main_->maj_depuis(parametres::motif_maj::init);
  }
  void TearDown() override {
    ui::acces::w_formation().cacher();
    delete main_;
    ui::port_formation_pages().definit(nullptr);
    essais::retire_fenetres_secondaires();
    ui::port_liaison_formation().definit(nullptr);
    ui::acces::etat_application().fenetre_Win_active = nullptr;
    ui::acces::etat_application().w_affichee = nullptr;
  }

  // Every page's steps (their messages are the contextual help of their controls too), the
  // tooltips the pages' controls carry of their own, and the column page's protection note.
  std::vector<texte_page> textes() const {
    std::vector<texte_page> t;
    for (std::int64_t numero = 0; numero <= 15; ++numero) {
      const std::optional<ui::numero_page> de_numero = ui::page_du_numero(numero);
      if (!de_numero || !ui::page_existe(*de_numero)) continue;
      ui::classe_page* page = main_->page(*de_numero);
      if (!page) continue;
      const auto& m = page->messages_formation();
      for (std::size_t i = 0; i < m.size(); ++i) {
        t.push_back({"page " + std::to_string(numero) + " step " + std::to_string(i), m[i]});
      }
      for (const QWidget* c : page->findChildren<QWidget*>()) {
        if (!c->toolTip().isEmpty()) {
          t.push_back({"page " + std::to_string(numero) + " " + c->objectName().toStdString(),
                       c->toolTip()});
        }
      }
    }
    t.push_back({"column page protection note", pages::colonne::note_protection()});
    return t;
  }

  ui::w_main* main_ = nullptr;
};

TEST_F(TextesFormation, la_ponctuation_double_et_les_guillemets_tiennent_par_une_espace_insecable) {
  const std::vector<texte_page> t = textes();
  // Every page of the program is there: the pages' steps are many.
  ASSERT_GT(t.size(), 150u);
  const QRegularExpression espace_ordinaire(QStringLiteral("[ \\t]+[:;!?\u00BB]|\u00AB[ \\t]+"));
  for (const texte_page& p : t) {
    QRegularExpressionMatchIterator i = espace_ordinaire.globalMatch(p.texte);
    while (i.hasNext()) {
      const QRegularExpressionMatch m = i.next();
      ADD_FAILURE() << p.origine << ": \""
                    << p.texte.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 34).toStdString()
                    << "\"";
    }
  }
}

TEST_F(TextesFormation, le_texte_de_chaque_etape_se_lit_en_entier_dans_la_fenetre) {
  ui::formation::w_formation& f = ui::acces::w_formation();
  f.montrer();
  ui::label_centre* l = f.label_message();
  // What shows the text: the label alone, or a scrolling area that holds it.
  QScrollArea* zone = nullptr;
  for (QWidget* w = l->parentWidget(); w && w != &f; w = w->parentWidget()) {
    if (auto* z = qobject_cast<QScrollArea*>(w)) zone = z;
  }
  int etapes = 0;
  for (std::int64_t numero = 0; numero <= 15; ++numero) {
    const std::optional<ui::numero_page> de_numero = ui::page_du_numero(numero);
    if (!de_numero || !ui::page_existe(*de_numero)) continue;
    ui::classe_page* page = main_->page(*de_numero);
    if (!page) continue;
    const auto& m = page->messages_formation();
    const std::size_t n = m.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::string origine = "page " + std::to_string(numero) + " step " + std::to_string(i);
      f.message = m[i];
      f.url_savoir_plus = page->tableau_urls_savoir_plus()[i];
      f.fleches = n == 1       ? ui::fleches_aucune
                  : i == 0     ? ui::fleches_suivante
                  : i == n - 1 ? ui::fleches_precedente
                               : ui::fleches_deux;
      f.maj_autres();
      QCoreApplication::sendPostedEvents();
      ++etapes;
      // The text, wrapped as the label wraps it, lies within the label...
      const QFont p = l->police_courante();
      const int largeur = ui::largeur_habillage(l->width(), l->marge, l->FontName, l->Bold);
      EXPECT_LE(ui::hauteur_texte_habille(l->Text, p, largeur), l->height()) << origine;
      // ... and the whole label can be seen, scrolled if need be.
      if (zone) {
        EXPECT_LE(l->width(), zone->viewport()->width()) << origine;
        EXPECT_LE(l->height(), zone->viewport()->height() + zone->verticalScrollBar()->maximum())
            << origine;
      }
      // No line begins with a punctuation mark that belongs to the line before.
      for (const QString& ligne : ui::lignes_texte_habille(l->Text, p, largeur)) {
        const QString debut = ligne.trimmed();
        EXPECT_FALSE(!debut.isEmpty() && QStringLiteral(":;!?\u00BB").contains(debut[0]))
            << origine << ": \"" << ligne.toStdString() << "\"";
      }
    }
  }
  EXPECT_GT(etapes, 150);
}

}  // namespace textes_formation_test
