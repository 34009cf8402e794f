/*
 * Exercises the self-training steps, contextual help, keyboard buttons and update counter of
 * classe_page through small subclasses. page_etapes declares its steps in the hooks that ouvre()
 * runs, and maj_formation() then moves between them. What the page reports goes through
 * port_formation_pages() to formation_notee, which keeps the last arrows, message and link for the
 * checks. That port and port_interface_programme() outlive a test, so an object installed there
 * must be taken out before it dies.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "settings/parametres.h"
#include "ui/main/classe_page.h"
#include "ui/windows/w_secondaire.h"

namespace {

using ui::classe_page;

// A page with four control steps on buttons, step 2 message-only when asked.
class page_etapes : public classe_page {
 public:
  // With avec_fenetre a fifth control step is declared on a button in a secondary window, so steps
  // run from 0 to 5 instead of 0 to 4.
  explicit page_etapes(bool avec_fenetre = false) {
    for (int i = 0; i < 4; ++i) {
      boutons[i] = new QPushButton(QString::number(i + 1), this);
      boutons[i]->setGeometry(10, 10 + 30 * i, 80, 22);
    }
    if (avec_fenetre) fenetre = std::make_unique<ui::w_secondaire>();
  }
  QPushButton* boutons[4];
  std::unique_ptr<ui::w_secondaire> fenetre;
  // Null until ouvre() declares the steps; then owned by `fenetre` as its Qt child.
  QPushButton* bouton_fenetre = nullptr;
  QStringList ordre;

 protected:
  void init_formation_page(QString& message, QString& url) override {
    // The incoming strings are logged before being overwritten, so the entry "page:" proves that
    // both arrived empty.
    ordre.append("page:" + message + url);
    message = "page";
    url = "utiliser.html";
  }
  void init_formation_controles() override {
    ordre.append("controles");
    for (int i = 0; i < 4; ++i) {
      ajout_controle_formation(boutons[i], "etape " + QString::number(i + 1), QString());
    }
    if (fenetre) {
      bouton_fenetre = new QPushButton(fenetre.get());
      ajout_controle_formation(bouton_fenetre, "dans la fenetre", "aide.html", fenetre.get());
    }
  }
  void ouverture() override {
    // The count is read at this very moment: 5 means that step 0 and the four buttons were already
    // declared when the page's own opening code ran.
    ordre.append("ouverture:" + QString::number(controles_formation().size()));
  }
};

// Records what the self-training window is told.
struct formation_notee {
  // Starts outside the 0 to 3 that the tests expect, so a page that reports nothing cannot pass by
  // luck.
  int fleches = -1;
  QString message;
  QString url;
  struct fenetre : ui::liaison_formation_pages {
    formation_notee& n;
    explicit fenetre(formation_notee& notee) : n(notee) {}
    void fleches(int f) override { n.fleches = f; }
    void message(const QString& m, const QString& u) override {
      n.message = m;
      n.url = u;
    }
  } fenetre_{*this};
  // The port holds a pointer into this object, hence the reset in the destructor. The tests
  // declare the recorder before the page, so the page is destroyed while the port still points to
  // a live object.
  formation_notee() { ui::port_formation_pages().definit(&fenetre_); }
  ~formation_notee() { ui::port_formation_pages().definit(nullptr); }
};

// Changing `active` notifies nobody: after opening, a test must call maj_aide_contextuelle() for
// the page to follow.
class aide_essai : public parametres::interface_programme {
 public:
  bool active = false;
  bool aide_contextuelle() const override { return active; }
};

TEST(classe_page, ouverture_declare_les_etapes_avant_le_code_propre_une_seule_fois) {
  page_etapes p;
  p.ouvre();
  // A second opening must run no hook again, or the steps would be declared twice.
  p.ouvre();
  EXPECT_EQ(p.ordre, QStringList({"page:", "controles", "ouverture:5"}));
  ASSERT_EQ(p.controles_formation().size(), 5u);
  // Step 0 stands for the page itself and so has no control, but it takes index 0 in each of these
  // parallel lists.
  EXPECT_EQ(p.controles_formation()[0], nullptr);
  EXPECT_EQ(p.messages_formation()[0], "page");
  EXPECT_EQ(p.tableau_urls_savoir_plus()[0], "utiliser.html");
  EXPECT_EQ(p.w_secondaire_formation().size(), 5u);
}

TEST(classe_page, les_pas_s_arretent_aux_bouts_et_sautent_les_controles_caches) {
  formation_notee f;
  page_etapes p;
  p.ouvre();
  // `caches`, `depart` and `attendu` are step numbers. `fleches` is 1 on the page, 3 on the last
  // step and 2 in between.
  struct cas {
    std::vector<int> caches;
    int depart;
    const char* sens;
    int attendu;
    int fleches;
  };
  const cas table[] = {
      {{}, 4, "+", 4, 3},     // the last step stays
      {{}, 0, "-", 0, 1},     // step 0 stays
      {{}, 2, "=", 2, 2},     // "=" keeps a usable step
      {{3}, 2, "+", 4, 3},    // step 3 hidden: passed over forwards
      {{3}, 4, "-", 2, 2},    // and backwards
      {{4}, 3, "+", 0, 1},    // the last step hidden: back to 0
      {{2}, 2, "=", 3, 2},    // "=" on a step hidden meanwhile moves on
      {{2, 3}, 3, "", 0, 1},  // "" goes to 0 without validation
  };
  for (const cas& c : table) {
    // The rows share one page, so what the previous row hid is shown again. The page itself is
    // never shown, which means a step counts as usable by its button's own hidden state, not by
    // being on screen.
    for (QPushButton* b : p.boutons) b->setVisible(true);
    // Walk to the starting step while everything is visible.
    p.maj_formation("");
    for (int i = 0; i < c.depart; ++i) p.maj_formation("+");
    // Step i sits on button i - 1. With {3}, 2, "+" the walk stops at step 2, boutons[2] is
    // hidden, and the move lands on step 4 with arrows 3 and the message "etape 4".
    for (int i : c.caches) p.boutons[i - 1]->setVisible(false);
    p.maj_formation(c.sens);
    EXPECT_EQ(p.stade_formation(), c.attendu) << c.sens << " from " << c.depart;
    EXPECT_EQ(f.fleches, c.fleches) << c.sens << " from " << c.depart;
    EXPECT_EQ(f.message, c.attendu == 0 ? "page" : "etape " + QString::number(c.attendu));
  }
}

TEST(classe_page, page_sans_etape_de_controle_et_page_non_ouverte) {
  formation_notee f;
  classe_page seule;
  seule.ouvre();
  // Step 0 is the only one here, so "+" has nowhere to go.
  seule.maj_formation("+");
  EXPECT_EQ(seule.stade_formation(), 0);
  EXPECT_EQ(f.fleches, 0);
  EXPECT_EQ(f.message, "");

  // Not opened: no step 0; the arrows go, the message stays as it was.
  f.message = "avant";
  classe_page fermee;
  fermee.maj_formation("=");
  EXPECT_EQ(f.fleches, 0);
  EXPECT_EQ(f.message, "avant");
}

TEST(classe_page, le_cadre_passe_de_la_fenetre_secondaire_a_la_page) {
  formation_notee f;
  page_etapes p(true);
  p.ouvre();
  // The window must be visible before the walk, or step 5 would be passed over and the fifth move
  // would not end there.
  p.fenetre->show();
  for (int i = 0; i < 5; ++i) p.maj_formation("+");
  ASSERT_EQ(p.stade_formation(), 5);
  EXPECT_EQ(p.fenetre->controle_encadre, p.bouton_fenetre);
  EXPECT_EQ(classe_page::w_secondaire_encadree(), p.fenetre.get());
  EXPECT_EQ(f.url, "aide.html");
  // Back on step 4 the frame is on the page, so both the window's own pointer and the one shared
  // by the class must be cleared.
  p.maj_formation("-");
  EXPECT_EQ(p.fenetre->controle_encadre, nullptr);
  EXPECT_EQ(classe_page::w_secondaire_encadree(), nullptr);
  // The window hidden: its step is passed over.
  p.fenetre->hide();
  // From step 4, with step 5 unusable, nothing is left ahead and the walk falls back to step 0.
  p.maj_formation("+");
  EXPECT_EQ(p.stade_formation(), 0);
}

TEST(classe_page, aide_contextuelle_pose_et_retire_les_bulles_des_etapes_seulement) {
  aide_essai aide;
  parametres::port_interface_programme().definit(&aide);
  page_etapes p;
  // A child that is no step: removing the help must not wipe a tooltip the help did not set.
  auto* hors_etape = new QLabel("x", &p);
  hors_etape->setToolTip("propre");
  aide.active = true;
  p.ouvre();  // opened while the help is on: tooltips at once
  EXPECT_EQ(p.toolTip(), "page");
  EXPECT_EQ(p.boutons[2]->toolTip(), "etape 3");
  aide.active = false;
  p.maj_aide_contextuelle();
  EXPECT_EQ(p.toolTip(), "");
  EXPECT_EQ(p.boutons[2]->toolTip(), "");
  EXPECT_EQ(hors_etape->toolTip(), "propre");
  // `aide` is a local object, so the port is emptied before it goes out of scope. An ASSERT above
  // would return early and skip this line, which is why the checks use EXPECT.
  parametres::port_interface_programme().definit(nullptr);
}

TEST(classe_page, le_compteur_de_mises_a_jour_redescend_sur_une_exception) {
  EXPECT_FALSE(ui::maj_interface_en_cours());
  try {
    // The throw unwinds through the guard, whose destructor must lower the counter; left raised,
    // it would report an update in progress for good.
    ui::garde_maj_interface g;
    EXPECT_TRUE(ui::maj_interface_en_cours());
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(ui::maj_interface_en_cours());
}

// A page whose default and cancel buttons count their clicks; a parent sees the keys the page
// lets go.
class page_clavier : public classe_page {
 public:
  explicit page_clavier(QWidget* parent) : classe_page(parent) {
    defaut = new QPushButton("OK", this);
    annulation = new QPushButton("Annuler", this);
    connect(defaut, &QPushButton::clicked, this, [this] { ++defauts; });
    connect(annulation, &QPushButton::clicked, this, [this] { ++annulations; });
    definit_boutons_clavier(defaut, annulation);
  }
  QPushButton* defaut;
  QPushButton* annulation;
  int defauts = 0;
  int annulations = 0;
};

// Qt passes an ignored key event on to the parent widget, so `touches` counts the keys the page
// did not use.
class hote_clavier : public QWidget {
 public:
  int touches = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++touches; }
};

TEST(classe_page, retour_et_echap_cliquent_les_boutons_de_la_page_s_ils_sont_utilisables) {
  hote_clavier hote;
  auto* page = new page_clavier(&hote);
  hote.show();
  QTest::keyClick(page, Qt::Key_Return);
  QTest::keyClick(page, Qt::Key_Enter);
  QTest::keyClick(page, Qt::Key_Escape);
  // Return and the keypad's Enter both go to the default button.
  EXPECT_EQ(page->defauts, 2);
  EXPECT_EQ(page->annulations, 1);
  EXPECT_EQ(hote.touches, 0);
  // A disabled or hidden button leaves the key to what holds the page; other keys go on too.
  page->defaut->setEnabled(false);
  page->annulation->hide();
  QTest::keyClick(page, Qt::Key_Return);
  QTest::keyClick(page, Qt::Key_Escape);
  QTest::keyClick(page, Qt::Key_A);
  EXPECT_EQ(page->defauts, 2);
  EXPECT_EQ(page->annulations, 1);
  // Return on the disabled button, Escape on the hidden one, and A, which the page has no use for.
  EXPECT_EQ(hote.touches, 3);
}

}  // namespace
