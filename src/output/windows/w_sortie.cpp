/*
 * Shows the current single result in a small output window, as bars or as text, with its size in
 * millimetres, and lets it be copied, dragged or given an installed font. Two twin windows, a
 * local one and a floating one, share the state returned by etat(); the visible one copies its
 * geometry to the other, and sortie_flottante says which is in use. A refresh goes through
 * maj_affichage_w_sortie(), which picks the display state, measures the result and stores the
 * sizes that the canvas then paints and tests clicks against. The page behind the result is
 * reached through port_page_resultat(), and a font change comes back through
 * w_sortie_maj_depuis(), which also enables the controls again.
 */
#include "output/windows/w_sortie.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <cmath>

#include "dimensioning/services_polices.h"
#include "output/sortie_fonctions.h"
#include "output/windows/w_polices_application.h"
#include "settings/bibliotheque.h"
#include "settings/controles.h"
#include "settings/debug.h"
#include "settings/ie_parametres.h"
#include "settings/parametres.h"
#include "ui/controls/champs_saisie.h"
#include "ui/controls/polices.h"
#include "ui/main/classe_page.h"
#include "ui/main/formation_logique.h"
#include "ui/main/w_main.h"
#include "ui/windows/etat_application.h"
#include "ui/windows/geometrie_fenetres.h"
#include "ui/windows/menu_copier_windows.h"
#include "ui/windows/w_alerte.h"

namespace sortie {
namespace {

// Background of the windows and of the canvas, and also the text colour of a selected result,
// which is drawn light on the highlight colour.
const QColor fond{0xF1, 0xF1, 0xF1};
// The width field and its "mm" where the container places them.
constexpr QRect place_tf_largeur{208, 4, 44, 22};
// The design gap between field and "mm" is 254 - (208 + 44) = 2 pixels; ajuste_tf_largeur() keeps
// that gap when the field grows.
constexpr QRect place_label_mm_l{254, 4, 25, 20};

platform::port<page_resultat> page_enregistree;
// Counts the "police" updates received. clic_sur_cb_police() compares it before and after an
// install to learn whether the update came.
std::int64_t compteur_police = 0;

// The click handlers ask this first and swallow the press while the alert is up.
bool alerte_visible() { return ui::acces::w_alerte().isVisible(); }

// Line ends are reduced to "\n" before the split, so no line keeps a "\r" that would be measured
// and drawn. An empty text gives one empty line, and "A\r\n" gives two, the last one empty.
QStringList lignes_resultat(const QString& texte) {
  QString t = texte;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t.split(u'\n');
}

QLabel* etiquette(QWidget* parent, const QString& texte, QRect r, bool gras = true) {
  auto* l = new QLabel(texte, parent);
  l->setFont(ui::police_standard(gras));
  l->setGeometry(r);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

// The field starts disabled and is never typed into; maj_affichage_w_sortie() fills and enables it
// only when the result is shown in state 1.
QLineEdit* champ_mm(QWidget* parent, QRect r) {
  auto* t = new QLineEdit(parent);
  t->setReadOnly(true);
  t->setFont(ui::police_standard());
  t->setGeometry(r);
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setStyleSheet(QStringLiteral("QLineEdit { background: #E5E5E5; color: black; }"));
  t->setEnabled(false);
  return t;
}

// Only the WindowText role changes. maj_label_police_w_sortie() reads the same role back to tell
// which look the label has.
void couleur_label(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// The settings adapter of a check box.
class case_qt : public parametres::case_a_cocher {
 public:
  // Holds a reference, so the check box must outlive the adapter; it is used as a local variable
  // around one settings exchange.
  explicit case_qt(QCheckBox& cb) : cb_(cb) {}
  QString nom() const override { return QStringLiteral("cb_police_cb"); }
  bool valeur() const override { return cb_.isChecked(); }
  void definit_valeur(bool coche) override { cb_.setChecked(coche); }

 private:
  QCheckBox& cb_;
};

// The width of a line in the barcode font `police`, exactly.
double largeur_exacte_ligne(const QFont& police, const QString& ligne) {
  QRawFont brute = QRawFont::fromFont(police);
  // Without a usable raw font the ordinary text measure serves instead, which may be less exact on
  // long lines.
  if (!brute.isValid()) return QFontMetricsF(police).horizontalAdvance(ligne);
  const double taille = brute.pixelSize();
  const double unites = brute.unitsPerEm();
  if (unites <= 0) return QFontMetricsF(police).horizontalAdvance(ligne);
  // At one pixel per font unit the advances are the font's own whole numbers: their sum is
  // exact, and so is its scaling to the body size.
  brute.setPixelSize(unites);
  const QList<quint32> glyphes = brute.glyphIndexesForString(ligne);
  const QList<QPointF> avances = brute.advancesForGlyphIndexes(glyphes, QRawFont::UseDesignMetrics);
  double somme = 0;
  for (const QPointF& a : avances) somme += a.x();
  // For example, three glyphs of 1024 units in a font of 2048 units per em, at 24 pixels, give
  // 3072 * 24 / 2048 = 36 pixels, with no rounding per glyph.
  return somme * taille / unites;
}

// The room a line edit gives its text: its contents, less its text margins and its own margin
// of two pixels on either side, as it lays the text out.
int largeur_utile_champ(const QLineEdit& champ) {
  // QLineEdit keeps its own initStyleOption() protected, so the option is filled here by hand. It
  // has to describe the same frame and state, or the style would return another contents
  // rectangle.
  QStyleOptionFrame o;
  o.initFrom(&champ);
  o.rect = champ.contentsRect();
  o.lineWidth =
      champ.hasFrame() ? champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &champ) : 0;
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  if (champ.isReadOnly()) o.state |= QStyle::State_ReadOnly;
  o.features = QStyleOptionFrame::None;
  const QRect r = champ.style()
                      ->subElementRect(QStyle::SE_LineEditContents, &o, &champ)
                      .marginsRemoved(champ.textMargins());
  return r.width() - 4;
}

// The pixels the whole text needs there (a line edit scrolls a text that takes more).
int largeur_requise_champ(const QLineEdit& champ) {
  // An empty field needs nothing, so a cleared field goes back to its design width.
  if (champ.text().isEmpty()) return 0;
  // The advance is rounded, then one pixel is added, as the line edit itself counts its text: 39.6
  // pixels of advance need 41.
  return static_cast<int>(
             std::lround(QFontMetricsF(champ.font()).horizontalAdvance(champ.text()))) +
         1;
}

}  // namespace

// ---- the page ----

void page_resultat::alimente_clipboard_w_sortie() {
  QString texte = etat().chaine_resultat_unitaire;
  // Reducing "\r\n" to "\n" first matters: otherwise the next step would turn an existing "\r\n"
  // into "\r\r\n". The clipboard thus gets "\r\n" whichever line ends the result had.
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texte.replace(u'\n', QStringLiteral("\r\n"));
  QGuiApplication::clipboard()->setText(texte);
}

// The comment passed in is ignored here: the dragged text is the result string as it stands,
// without the line end conversion that the clipboard copy makes.
QString page_resultat::texte_drag(const QString&) const { return etat().chaine_resultat_unitaire; }

QWidget* page_resultat::w_main() const { return ui::acces::w_main_existante(); }
// Without a main window the single barcode page counts as the current one, so callers need no null
// test.
ui::numero_page page_resultat::contenu_courant() const {
  const ui::w_main* w = ui::acces::w_main_existante();
  return w ? w->contenu_courant() : ui::numero_page::creer_un;
}
void page_resultat::montrer(ui::numero_page p) {
  if (ui::w_main* w = ui::acces::w_main_existante()) w->montrer(p, 1);
}

// Takes the same path as a real font update: the counter goes up, the controls are enabled again
// and the display is refreshed.
void page_resultat::maj_depuis_police() { w_sortie_maj_depuis(parametres::motif_maj::police); }

platform::port<page_resultat>& port_page_resultat() { return page_enregistree; }

namespace {

// The last result as the kit's text fields see it, when they take a drop.
class lien_resultat_unitaire : public ui::resultat_unitaire {
 public:
  QString& chaine() override { return etat().chaine_resultat_unitaire; }
};

}  // namespace

// The one state shared by both windows and the page. Its first call also registers the link
// through which the kit's text fields reach the result string; a link registered earlier is kept.
etat_sortie& etat() {
  static etat_sortie e;
  // A static initialised by a lambda, so the registration runs once, however often etat() is
  // called.
  static const bool lie = [] {
    static lien_resultat_unitaire lien;
    if (!ui::port_resultat_unitaire().enregistre()) ui::port_resultat_unitaire().definit(&lien);
    return true;
  }();
  (void)lie;
  return e;
}

std::int64_t nb_maj_police() { return compteur_police; }

// ---- the wheel ----

roue_attente::roue_attente(QWidget* parent) : QWidget(parent) {
  // Twelve steps of 30 degrees at 80 ms each make one turn in about a second (960 ms).
  minuterie_.setInterval(80);
  connect(&minuterie_, &QTimer::timeout, this, [this] {
    angle_ = (angle_ + 30) % 360;
    update();
  });
}

void roue_attente::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  g.translate(width() / 2.0, height() / 2.0);
  g.rotate(angle_);
  // Twelve spokes, 30 degrees apart, grow from faint to strong: the opacity goes from 40 to 40 +
  // 11 * 18 = 238, which makes the direction of the turn visible.
  for (int i = 0; i < 12; ++i) {
    g.setPen(QPen(QColor(80, 80, 80, 40 + i * 18), 1.6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(0, -3.5), QPointF(0, -7));
    g.rotate(30);
  }
}
// The timer runs only while the wheel is shown, so a hidden wheel causes no repaints.
void roue_attente::showEvent(QShowEvent*) { minuterie_.start(); }
void roue_attente::hideEvent(QHideEvent*) { minuterie_.stop(); }

// ---- fonts and measures ----

QFont police_graphique(int mode) {
  // Mode 1 is the barcode font and mode 3 is Arial, both at the real body size; other modes give
  // Arial at 13 pixels. Measuring and drawing both take their font here, so the measured size fits
  // what is painted.
  if (mode == 1 || mode == 3) {
    // The body is rounded to whole pixels, and raised to 1 below, since Qt refuses a pixel size of
    // zero or less.
    const int taille = static_cast<int>(std::lround(port_page_resultat().get().corps_reel()));
    if (mode == 1) {
      QFont f(famille_police_application(port_page_resultat().get().tf_police()));
      f.setPixelSize(std::max(1, taille));
      // The bars keep their exact widths: no snapping of the outlines to the pixel grid.
      f.setHintingPreference(QFont::PreferNoHinting);
      // Kerning would move glyphs closer than their advances, and the drawn line would no longer
      // match the sum made by largeur_exacte_ligne().
      f.setKerning(false);
      return f;
    }
    return ui::police(QStringLiteral("Arial"), std::max(1, taille));
  }
  return ui::police(QStringLiteral("Arial"), 13);
}

// Returns the size in whole pixels for the canvas and, if asked, the unrounded width for the
// millimetre figures. It also stores the line count in etat(), which maj_affichage_w_sortie()
// reads right after the call.
void mesure_resultat(int mode, int& hauteur, int& largeur, double* largeur_exacte) {
  const QFont police = police_graphique(mode);
  const QFontMetricsF m(police);
  const QStringList lignes = lignes_resultat(etat().chaine_resultat_unitaire);
  largeur = 0;
  double exacte = 0;
  for (const QString& l : lignes) {
    // The barcode fonts are drawn glyph after glyph, without kerning or substitution: a line is
    // the sum of its glyphs' advances. The text measure of a whole line goes wrong on the long
    // lines of a long value.
    const double w = mode == 1 ? largeur_exacte_ligne(police, l) : m.horizontalAdvance(l);
    exacte = std::max(exacte, w);
    // The widest line wins. A line of 120.9 pixels counts as 120 here, while `exacte` keeps 120.9.
    largeur = std::max(largeur, static_cast<int>(std::trunc(w)));
  }
  if (largeur_exacte) *largeur_exacte = exacte;
  etat().nb_lignes_resultat = int(lignes.size());
  // The height is cut once, after the multiplication: three lines of 18.4 pixels give 55, not 3 *
  // 18 = 54.
  hauteur = static_cast<int>(std::trunc(m.height() * lignes.size()));
}

static void dessine_texte(QPainter& g, const QFont& f, const QString& texte) {
  g.setFont(f);
  const QFontMetricsF m(f);
  // drawText() places the baseline, so the first line starts one ascent down. The step between
  // lines is the same m.height() that mesure_resultat() multiplies.
  qreal y = m.ascent();
  for (const QString& l : lignes_resultat(texte)) {
    g.drawText(QPointF(0, y), l);
    y += m.height();
  }
}

QPixmap cree_image_resultat(int mode) {
  int w = 0, h = 0;
  mesure_resultat(mode, h, w);
  // At least one pixel each way: a painter cannot open on a null pixmap, which a width or height
  // of zero would give.
  QPixmap image(std::max(1, w), std::max(1, h));
  image.fill(QApplication::palette().color(QPalette::Highlight));
  QPainter g(&image);
  g.setPen(fond);
  dessine_texte(g, police_graphique(mode), etat().chaine_resultat_unitaire);
  return image;
}

// Prepares the drag in advance, so that a press finds the comment and picture ready. Mode 2 gives
// Arial at 13 pixels: the picture shows the text even when the canvas shows bars.
void maj_images_resultat() {
  etat().comment_drag_resultat = port_page_resultat().get().alimente_comment();
  etat().image_drag_resultat = cree_image_resultat(2);
}

// ---- canvas ----

canvas_sortie::canvas_sortie(cl_w_sortie* fenetre) : QWidget(fenetre), fenetre_(fenetre) {
  setObjectName(QStringLiteral("canvas_cb"));
  setFocusPolicy(Qt::StrongFocus);
  // Disabled until maj_affichage_w_sortie() finds something to show.
  setEnabled(false);
}

// Nothing is measured here: the highlight uses the sizes last stored by mesure_resultat(), so they
// must be refreshed whenever the string, font or display state changes.
void canvas_sortie::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), fond);
  const bool active = w_sortie_est_active();
  if (active)
    g.fillRect(0, 0, etat().largeur_resultat, etat().hauteur_resultat,
               palette().color(QPalette::Active, QPalette::Highlight));
  g.setPen(active ? fond : QColor(Qt::black));
  dessine_texte(g, police_graphique(etat().etat_affichage_sortie), etat().chaine_resultat_unitaire);
}

// A press that presse() turns down goes to QWidget, which ignores it; the event then climbs to the
// window, whose own handler brings back the single barcode page.
void canvas_sortie::mousePressEvent(QMouseEvent* event) {
  if (!presse(int(event->position().x()), int(event->position().y()),
              event->button() == Qt::RightButton))
    QWidget::mousePressEvent(event);
}

// Handles a press on the result: a menu for the right button, a drag otherwise. Returns true when
// the press is dealt with, false when the caller should pass it on.
bool canvas_sortie::presse(int x, int y, bool contextuel) {
  try {
    if (alerte_visible()) return true;
    etat_sortie& e = etat();
    // Only the measured rectangle reacts; the rest of the canvas behaves as bare window.
    if (x > e.largeur_resultat || y > e.hauteur_resultat) return false;
    if (!e.resultat_selectionne) w_sortie_selectionne_resultat();
    page_resultat& p = port_page_resultat().get();
    if (contextuel) {
      QMenu menu;
      QAction* copier = menu.addAction(QStringLiteral("&Copier"));
      copier->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
      QAction* choisie = menu.exec(mapToGlobal(QPoint(x, y)));
      if (choisie == copier) fenetre_->copier();
    } else {
      // The multi-line input can itself receive the drop. Its text is kept so that such a drop can
      // be undone afterwards.
      const QString avant = p.saisie_multiligne() ? p.tf_entree_text() : QString();
      const QPixmap& image = e.image_drag_resultat;
      const QPoint d = decalage_image_drag(x, y, e.largeur_resultat, e.hauteur_resultat,
                                           image.width(), image.height(), e.etat_affichage_sortie);
      // Qt deletes the drag object when it is over, and the drag owns its data, so neither is
      // deleted here.
      auto* drag = new QDrag(this);
      auto* donnees = new QMimeData;
      donnees->setText(p.texte_drag(e.comment_drag_resultat));
      drag->setMimeData(donnees);
      drag->setPixmap(image);
      // The hot spot is the pointer's place inside the picture: a press at x = 50 with the picture
      // offset to 30 gives 20, so the picture's left edge lies at 30 on the canvas.
      drag->setHotSpot(QPoint(x - d.x(), y - d.y()));
      // Blocks until the drop or its cancellation, which is why the input can be compared just
      // below.
      drag->exec(Qt::CopyAction);
      // A changed input means that the result landed in the field it came from. The old text is
      // put back and transcribed again.
      if (p.saisie_multiligne() && p.tf_entree_text() != avant) {
        // The caret is read before the text is replaced, because replacing it may move the caret.
        const int position = p.tf_entree_selstart();
        p.definit_tf_entree_text(avant);
        p.transcrire(false);
        p.definit_tf_entree_selstart(position);
        p.focus_saisie();
      }
    }
    fenetre_->show();
    fenetre_->raise();
    return true;
  } catch (...) {
    bibliotheque::debug(QStringLiteral("Exception en canvas_sortie.mousedown"), false);
    return false;
  }
}

// Blinks the selection for 100 ms as the sign of a copy. It leaves the result selected, even if it
// was not before.
void canvas_sortie::flashe() {
  etat().resultat_selectionne = false;
  repaint();
  // A nested event loop keeps the window alive during the wait. User input stays out, so no second
  // copy or click can start inside it.
  QEventLoop boucle;
  QTimer::singleShot(100, &boucle, &QEventLoop::quit);
  boucle.exec(QEventLoop::ExcludeUserInputEvents);
  etat().resultat_selectionne = true;
  repaint();
}

// ---- container ----

cl_cc_sortie::cl_cc_sortie(cl_w_sortie* fenetre) : QWidget(fenetre), fenetre_(fenetre) {
  setObjectName(QStringLiteral("cc_sortie"));
  resize(360, 130);
  setAttribute(Qt::WA_TranslucentBackground);
  auto lien = [this](const QString& nom, const QString& texte, QRect r) {
    auto* l = new ui::label_lien(texte, this);
    l->setObjectName(nom);
    l->setGeometry(r);
    return l;
  };
  lien_polices_auto =
      lien(QStringLiteral("lien_polices_auto"),
           QStringLiteral("Gérer automatiquement la police de cette fenêtre"), {6, 101, 336, 20});
  label_change_w =
      etiquette(this, QStringLiteral("     fenêtre flottant au-dessus de tous les logiciels"),
                {6, 53, 343, 20});
  label_police = etiquette(this, legende_police_disponible, {6, 30, 245, 20});
  label_mm_l = etiquette(this, QStringLiteral("mm"), place_label_mm_l);
  tf_largeur = champ_mm(this, place_tf_largeur);
  label_largeur = etiquette(this, QStringLiteral("Largeur"), {146, 4, 59, 20});
  label_largeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label_mm_h = etiquette(this, QStringLiteral("mm"), {113, 4, 25, 20});
  tf_hauteur = champ_mm(this, {67, 4, 44, 22});
  label_hauteur_ch = etiquette(this, QStringLiteral("Hauteur"), {5, 4, 59, 20});
  label_hauteur_ch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cb_change_w = new QCheckBox(this);
  cb_change_w->setGeometry(5, 54, 18, 20);
  cb_police_cb = new QCheckBox(this);
  cb_police_cb->setObjectName(QStringLiteral("cb_police_cb"));
  cb_police_cb->setGeometry(5, 31, 18, 20);
  // The wheel takes the place of the box during an install. The box is 18 wide and the wheel 16,
  // so it ends at x = 5 + (18 - 16) / 2 = 6.
  pw_police_w_sortie = new roue_attente(this);
  pw_police_w_sortie->setGeometry(282, 33, 16, 16);
  pw_police_w_sortie->hide();
  // Centred on the box when it opens.
  pw_police_w_sortie->move(
      cb_police_cb->x() +
          static_cast<int>(std::trunc((cb_police_cb->width() - pw_police_w_sortie->width()) / 2.0)),
      33);
  lien_polices_manu = lien(QStringLiteral("lien_polices_manu"),
                           ui::texte_menu_page(ui::numero_page::polices_manu), {6, 76, 216, 20});
  lien_polices_manu->raise();
  // Set explicitly, since maj_label_police_w_sortie() compares this colour with black to decide
  // whether the label has to change.
  couleur_label(label_police, Qt::black);
  tf_largeur->setObjectName(QStringLiteral("tf_largeur"));
  tf_hauteur->setObjectName(QStringLiteral("tf_hauteur"));
  label_police->setObjectName(QStringLiteral("label_police"));
  label_change_w->setObjectName(QStringLiteral("label_change_w"));
  cb_change_w->setObjectName(QStringLiteral("cb_change_w"));

  // Clicks are caught before the controls see them, so that a label acts like its box and the
  // handlers alone decide about the tick.
  for (QWidget* w : {static_cast<QWidget*>(label_police), static_cast<QWidget*>(cb_police_cb),
                     static_cast<QWidget*>(label_change_w), static_cast<QWidget*>(cb_change_w),
                     static_cast<QWidget*>(tf_largeur), static_cast<QWidget*>(tf_hauteur)})
    w->installEventFilter(this);

  connect(lien_polices_auto, &ui::label_lien::Action, this, [] {
    port_page_resultat().get().montrer(ui::numero_page::polices_auto);
    if (etat().sortie_flottante) ui::reactive_toutes_fenetres();
  });
  connect(lien_polices_manu, &ui::label_lien::Action, this, [] {
    port_page_resultat().get().montre_police_courante_dans_gestion();
    if (etat().sortie_flottante) ui::reactive_toutes_fenetres();
  });
}

// Fits the width field to its text. It starts again from the design places and font each time, so
// growth or shrinking from an earlier figure does not add up.
void cl_cc_sortie::ajuste_tf_largeur() {
  const QRect champ = place_tf_largeur, mm = place_label_mm_l;
  QFont police = ui::police_standard();
  tf_largeur->setFont(police);
  tf_largeur->setGeometry(champ);
  label_mm_l->setGeometry(mm);
  const int manque = largeur_requise_champ(*tf_largeur) - largeur_utile_champ(*tf_largeur);
  if (manque <= 0) return;
  // A long figure: the field grows to the right, "mm" beside it, as far as the container goes;
  // beyond that its text gets smaller.
  const int ecart = mm.x() - (champ.x() + champ.width());
  // In a strip 360 wide the field may reach 360 - 208 - 2 - 25 = 125 pixels; in a narrower one it
  // never gets less than its design 44.
  const int maxi = std::max(champ.width(), width() - champ.x() - ecart - mm.width());
  // For example, a text that lacks 26 pixels gives a field of 70, and "mm" moves from 254 to 280.
  const int largeur = std::min(maxi, champ.width() + manque);
  tf_largeur->resize(largeur, champ.height());
  label_mm_l->move(mm.x() + largeur - champ.width(), mm.y());
  // Shrinks one pixel at a time and stops at 6; a text still too long after that scrolls in the
  // field.
  for (int taille = police.pixelSize() - 1;
       taille >= 6 && largeur_requise_champ(*tf_largeur) > largeur_utile_champ(*tf_largeur);
       --taille) {
    police.setPixelSize(taille);
    tf_largeur->setFont(police);
  }
}

bool cl_cc_sortie::eventFilter(QObject* objet, QEvent* event) {
  // Qt sends a double click in place of the second press, so both types count; otherwise the
  // second of two quick clicks would be lost.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    // The handlers return true, which consumes the press: the check box does not toggle itself on
    // top of the toggle made in inverse_cb_police().
    if (objet == label_police || objet == cb_police_cb) return clic_sur_cb_police();
    if (objet == label_change_w || objet == cb_change_w) return clic_sur_cb_change_w();
    // The measure fields keep their normal mouse behaviour, except while the alert is up.
    if (objet == tf_largeur || objet == tf_hauteur) return alerte_visible();
  }
  // Entering a measure field drops the selection of the result, so that Ctrl+C released there does
  // not copy the result through keyReleaseEvent().
  if (event->type() == QEvent::FocusIn && (objet == tf_largeur || objet == tf_hauteur))
    w_sortie_deselectionne_resultat();
  // Keyboard focus may reach a control that is scrolled out of view; the window scrolls to show
  // it.
  if (event->type() == QEvent::FocusIn && objet->isWidgetType())
    fenetre_->montre_controle(*static_cast<QWidget*>(objet));
  return QWidget::eventFilter(objet, event);
}

// Smallest width that shows the strip's texts whole, used by place_controles() to decide whether
// to scroll. Labels count by their text, as their boxes may be wider; other controls count by
// their box.
int cl_cc_sortie::largeur_lisible() const {
  // The width field and its "mm" at their places of design (a long figure makes the field grow
  // into whatever room the strip has).
  int droite = place_label_mm_l.x() + label_mm_l->sizeHint().width();
  for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // These two follow the strip's width, so counting them would let a long figure raise the
    // minimum width that it is fitted to.
    if (w == tf_largeur || w == label_mm_l) continue;
    const auto* l = qobject_cast<const QLabel*>(w);
    droite = std::max(droite, w->x() + (l != nullptr ? l->sizeHint().width() : w->width()));
  }
  return droite + 4;
}

// `attente` swaps the font box for the wheel. The box's enabled state is left alone meanwhile and
// set by the later call that ends the wait.
void cl_cc_sortie::interface_active(bool actif, bool attente) {
  if (attente) {
    cb_police_cb->hide();
    pw_police_w_sortie->show();
  } else {
    cb_police_cb->show();
    cb_police_cb->setEnabled(actif);
    pw_police_w_sortie->hide();
  }
  cb_change_w->setEnabled(actif);
  lien_polices_manu->setEnabled(actif);
  lien_polices_auto->setEnabled(actif);
  // Lets the new look be painted before the caller starts an install that may keep the thread
  // busy. User input is held back.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Toggles the box of the window in use and copies the result to its twin, so the two stay equal. A
// second call undoes the first.
void cl_cc_sortie::inverse_cb_police() {
  cl_w_sortie& premiere = etat().sortie_flottante ? w_sortie_globale() : w_sortie_locale();
  QCheckBox* a = premiere.cc_sortie->cb_police_cb;
  a->setChecked(!a->isChecked());
  premiere.jumelle().cc_sortie->cb_police_cb->setChecked(a->isChecked());
}

// The tick is switched first, then the code works out what it asks for: a plain refresh, an
// install, an uninstall, or taking the tick back. The press is consumed in each case.
bool cl_cc_sortie::clic_sur_cb_police() {
  if (alerte_visible()) return true;
  fenetre_->show();
  fenetre_->raise();
  inverse_cb_police();
  const bool cochee = w_sortie_globale().cc_sortie->cb_police_cb->isChecked();
  dimensionnement::services_polices& polices = dimensionnement::port_services_polices().get();
  page_resultat& p = port_page_resultat().get();
  const QString nom = p.tf_police();
  enum { rafraichir, retrait, installer, desinstaller } action = rafraichir;
  std::int64_t destination = 0;
  std::optional<ui::numero_page> page_retrait;
  // Unticking uninstalls only when the settings say so and the font is installed; otherwise the
  // display is merely refreshed. Ticking with the font already installed also ends as a refresh.
  if (!cochee) {
    if (polices.statut_fonctionnement_desinstaller() && p.police_courante_installee())
      action = desinstaller;
  } else if (!p.police_courante_installee()) {
    const std::int64_t d = polices.statut_fonctionnement_installer();
    // Any value but this one is the destination chosen in the settings, and no question is asked.
    if (d != dimensionnement::statut_ne_pas_installer) {
      action = installer;
      destination = d;
    } else {
      const std::int64_t mode = polices.mode_installation();
      const QString message = message_installation(nom, mode);
      // Goes round again after a refused choice or a reply that calls for the question once more;
      // every other reply leaves the loop with an action set.
      for (bool encore = true; encore;) {
        encore = false;
        const QString reponse = ui::acces::w_alerte().proposition_menu_bouton(
            message, bouton_installer, menu_installation(), bouton_annuler, clef_question_police);
        const suite_question s = lit_reponse(reponse, mode);
        switch (s.action) {
          case suite_question::rafraichir: action = rafraichir; break;
          case suite_question::installer:
            action = installer;
            destination = s.destination;
            break;
          case suite_question::refus:
            ui::acces::w_alerte().message(refus_installation(s.phrase), {}, 0);
            encore = true;
            break;
          case suite_question::retrait:
            action = retrait;
            page_retrait = s.page;
            break;
          case suite_question::enregistrer:
            // Saving the font to files installs nothing, so the tick is taken back afterwards.
            polices.enregistre_polices_en_fichiers({nom});
            action = retrait;
            break;
          case suite_question::redemander: encore = true; break;
        }
      }
    }
  }
  switch (action) {
    case rafraichir:
      maj_label_police_w_sortie();
      maj_affichage_w_sortie();
      break;
    case retrait:
      // The tick was already switched at the top; this second switch restores it in both windows.
      inverse_cb_police();
      maj_label_police_w_sortie();
      maj_affichage_w_sortie();
      if (page_retrait) p.montrer(*page_retrait);
      break;
    case installer:
    case desinstaller: {
      // Read before the install starts, because the update may arrive during the call itself.
      const std::int64_t avant = compteur_police;
      p.definit_interface_active(false);
      // Shows the wheel and disables the controls; they come back with the "police" update, in
      // w_sortie_maj_depuis().
      w_sortie_active_controles(false, true);
      if (action == installer)
        polices.installe_police(nom, destination, 4);
      else
        polices.desinstalle_police(nom, 5);
      // An install or uninstall that stopped early may end without the "police" update, which
      // would leave the page and these windows disabled: send it then.
      if (compteur_police == avant) p.maj_depuis_police();
      break;
    }
  }
  return true;
}

// Swaps the two windows without touching the box: the local one's stays unticked and the global
// one's ticked, so the window on screen shows the right state.
bool cl_cc_sortie::clic_sur_cb_change_w() {
  etat_sortie& e = etat();
  if (!e.sortie_flottante) {
    e.sortie_flottante = true;
    w_sortie_globale().show();
    w_sortie_locale().hide();
    // If the window just hidden held the framed control, the self-training windows are updated to
    // follow the switch.
    if (w_sortie_locale().controle_encadre) {
      ui::port_liaison_formation().get().maj_w_main(QStringLiteral("+"));
      ui::port_liaison_formation().get().maj_autres();
    }
    return true;
  }
  if (alerte_visible()) return true;
  e.sortie_flottante = false;
  w_sortie_locale().show();
  w_sortie_globale().hide();
  if (w_sortie_globale().controle_encadre) {
    ui::port_liaison_formation().get().maj_w_main(QStringLiteral("-"));
    ui::port_liaison_formation().get().maj_autres();
  }
  return true;
}

// ---- windows ----

cl_w_sortie::cl_w_sortie(bool globale) : globale_(globale) {
  setObjectName(globale ? QStringLiteral("w_sortie_globale") : QStringLiteral("w_sortie_locale"));
  barre = ui::barre_menu_copier(this);
  // Asks for a tool window with a title and no close button.
  Qt::WindowFlags drapeaux = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (globale) drapeaux |= Qt::WindowStaysOnTopHint;
  setWindowFlags(drapeaux);
  if (globale) setProperty("flottante_globale", true);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, fond);
  setPalette(p);
  setMinimumSize(64, 64);
  canvas_cb = new canvas_sortie(this);
  cc_sortie = new cl_cc_sortie(this);
  defilement = new QScrollBar(Qt::Horizontal, this);
  defilement->setObjectName(QStringLiteral("defilement"));
  defilement->setFocusPolicy(Qt::NoFocus);
  defilement->hide();
  // Scrolling is done by placing the strip and the canvas again, shifted by the bar's value.
  connect(defilement, &QScrollBar::valueChanged, this, [this] { place_controles(); });
  // The box shows which window this is; the tick is programmatic.
  if (globale) {
    ui::garde_maj_interface garde;
    cc_sortie->cb_change_w->setChecked(true);
  }
  ui::definit_copie_fenetre(this, [this] { copier(); });
  // The window takes the keyboard after each coding, so that Ctrl+C copies at once: the main
  // window's menus and shortcuts go on working from it.
  ui::prete_clavier_w_main(*this);
  ui::touche_vers_formation(*this);
  setWindowTitle(globale ? QStringLiteral("  Information à imprimer - Quorvine - flottant")
                         : QStringLiteral("  Information à imprimer - Quorvine"));
  resize(largeur_defaut, hauteur_mode_2 + barre->sizeHint().height());
  place_controles();
}

// Creates the other window if it does not exist yet, so it must not be called from the
// constructor.
cl_w_sortie& cl_w_sortie::jumelle() const {
  return globale_ ? w_sortie_locale() : w_sortie_globale();
}

// Heights kept in settings, exchanged between twins or changed by mode leave out the menu bar;
// only resize() takes the full height.
int cl_w_sortie::hauteur_client() const { return height() - barre->sizeHint().height(); }
void cl_w_sortie::definit_hauteur_client(int h) {
  resize(width(), h + barre->sizeHint().height());
  place_controles();
}
// Top of the strip, measured below the menu bar. A positive decalage_bas pushes the strip down, so
// that its lower part falls below the window's edge.
int cl_w_sortie::haut_conteneur() const {
  return hauteur_client() - hauteur_conteneur + decalage_bas;
}
QRect cl_w_sortie::geometrie() const { return {x(), y(), width(), hauteur_client()}; }
void cl_w_sortie::definit_geometrie(const QRect& r) {
  move(r.topLeft());
  resize(r.width(), r.height() + barre->sizeHint().height());
  place_controles();
}

// Lays out the whole window; call it after any change of size, scroll value or decalage_bas.
void cl_w_sortie::place_controles() {
  const int b = barre->sizeHint().height();
  barre->setGeometry(0, 0, width(), b);
  const int h = hauteur_client();
  // Narrower than the strip's texts, the content keeps the width that shows them whole and
  // scrolls sideways under a bar along the bottom, which the canvas and the strip rise above.
  const int lisible = cc_sortie->largeur_lisible();
  const bool defile = width() < lisible;
  const int bande = defile ? defilement->sizeHint().height() : 0;
  {
    // A smaller range can pull the bar's value back and emit valueChanged, which would enter this
    // method again in the middle of the layout. The value is read further down, once it fits the
    // range.
    const QSignalBlocker garde(defilement);
    defilement->setRange(0, defile ? lisible - width() : 0);
  }
  defilement->setPageStep(std::max(1, width()));
  defilement->setSingleStep(20);
  defilement->setGeometry(0, b + h - bande, width(), bande);
  defilement->setVisible(defile);
  defilement->raise();
  // For example, with 340 needed and a window of 300, the bar runs from 0 to 40, and the content
  // stays 340 wide, starting at 0 down to -40.
  const int largeur = std::max(width(), lisible);
  const int decalage = -defilement->value();
  // The container keeps its height and its distance to the bottom; the canvas fills the rest.
  cc_sortie->setGeometry(decalage, b + haut_conteneur() - bande, largeur, hauteur_conteneur);
  // Comes after the strip is placed, because the room for the field depends on the strip's new
  // width.
  cc_sortie->ajuste_tf_largeur();
  canvas_cb->setGeometry(4 + decalage, b + 4, std::max(0, largeur - 8),
                         std::max(0, h - 138 - bande));
}

// Scrolls just far enough to show a control of the strip. Its x and the bar's value use the same
// scale: a control at 280, 60 wide, in a window of 300 sets the bar to 280 + 60 - 300 = 40.
void cl_w_sortie::montre_controle(const QWidget& controle) {
  if (defilement->isHidden() || controle.parentWidget() != cc_sortie) return;
  int valeur = defilement->value();
  if (controle.x() < valeur) {
    valeur = controle.x();
  } else if (controle.x() + controle.width() > valeur + width()) {
    valeur = controle.x() + controle.width() - width();
  }
  defilement->setValue(valeur);
}

void cl_w_sortie::resizeEvent(QResizeEvent* event) {
  place_controles();
  copie_vers_jumelle();
  ui::w_secondaire::resizeEvent(event);
}

void cl_w_sortie::moveEvent(QMoveEvent* event) {
  // The correction stays pending from one move to the next until the frame is known.
  if (a_ramener_dans_ecran_) ramene_dans_ecran();
  copie_vers_jumelle();
  ui::w_secondaire::moveEvent(event);
}

void cl_w_sortie::ramene_dans_ecran() {
  const QRect cadre = ui::cadre_fenetre(*this);
  // Not framed yet (or no window manager, which frames nothing): nothing known to correct.
  if (!isVisible() || cadre == geometry()) return;
  // Cleared before move(), whose own move event would otherwise start the correction again.
  a_ramener_dans_ecran_ = false;
  const QScreen* ecran = screen();
  if (ecran == nullptr) return;
  const QPoint p = ui::garde_dans_zone(cadre.topLeft(), cadre.size(), ecran->availableGeometry());
  if (p != cadre.topLeft()) move(p);
}

void cl_w_sortie::copie_vers_jumelle() {
  // Only the window on screen leads. The hidden twin receives the geometry without sending it
  // back.
  if (isVisible()) copie_geometrie_fenetre(*this, jumelle());
}

void cl_w_sortie::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      // A global window never brings the others forward.
      ui::fenetre_activee(*this, !globale_);
      // w_sortie_est_active() reads this flag, so it must be set before the refresh that repaints
      // the canvas.
      activee = true;
      maj_affichage_w_sortie();
    } else {
      activee = false;
      // Losing activation changes only the highlight, so a repaint is enough.
      canvas_cb->update();
    }
  }
  ui::w_secondaire::changeEvent(event);
}

void cl_w_sortie::mousePressEvent(QMouseEvent*) {
  if (globale_ && !ui::delai_750ms_non_ecoule()) return;
  if (port_page_resultat().get().contenu_courant() != ui::numero_page::creer_un)
    port_page_resultat().get().montrer(ui::numero_page::creer_un);
  if (globale_) ui::reactive_toutes_fenetres();
  show();
  raise();
}

void cl_w_sortie::keyPressEvent(QKeyEvent* event) {
  // A press that reaches the window opens a new key stroke; copier() sets the flag if the shortcut
  // copies, and the release then does nothing.
  copie_pendant_touche_ = false;
  // Escape hands the keyboard back to the main window, on the single barcode page to its input
  // field, ready for the next value.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    page_resultat& p = port_page_resultat().get();
    if (QWidget* principale = p.w_main(); principale && principale->isVisible()) {
      principale->raise();
      principale->activateWindow();
      if (p.contenu_courant() == ui::numero_page::creer_un) p.focus_saisie();
    }
    // Escape stops here even without a main window to go to, and is not passed to the base class.
    return;
  }
  ui::w_secondaire::keyPressEvent(event);
}

// Ctrl+C is first the shortcut of the window's "Copier" item, which always copies. The release
// copies only when that shortcut did not (a press that reached the window itself), and only
// while the result is selected: one key stroke makes one copy.
void cl_w_sortie::keyReleaseEvent(QKeyEvent* event) {
  const QString t = event->text();
  // With Ctrl held the text is often a control character, so the key code is tested as well as the
  // letter.
  const bool c = event->key() == Qt::Key_C || (!t.isEmpty() && (t[0] == u'C' || t[0] == u'c'));
  if (c && (event->modifiers() & Qt::ControlModifier) && etat().resultat_selectionne &&
      !copie_pendant_touche_)
    copier();
  copie_pendant_touche_ = false;
  ui::w_secondaire::keyReleaseEvent(event);
}

// The flag is set before anything else, so that the release of the same key stroke finds it. The
// flash plays in the window in use, which need not be the one that was asked to copy.
void cl_w_sortie::copier() {
  copie_pendant_touche_ = true;
  port_page_resultat().get().alimente_clipboard_w_sortie();
  w_sortie_en_usage().canvas_cb->flashe();
}

namespace {

// An output window as the main window reaches it, to hide it with its minimisation and show it
// again with its restoration: the one that exists, if any.
class lien_w_sortie : public ui::lien_fenetre {
 public:
  // Refers to the QPointer itself rather than the window, so it follows the window's creation and
  // gives null once it is deleted.
  explicit lien_w_sortie(const QPointer<cl_w_sortie>& w) : w_(w) {}
  QWidget* fenetre() const override { return w_.data(); }

 private:
  const QPointer<cl_w_sortie>& w_;
};

// The window, made on first use, and its port registered while none is.
cl_w_sortie& w_sortie(bool globale, QPointer<cl_w_sortie>& w, lien_w_sortie& lien,
                      platform::port<ui::lien_fenetre>& port) {
  // The QPointer falls back to null if the window is deleted, and the next call then makes a new
  // one.
  if (!w) w = new cl_w_sortie(globale);
  if (!port.enregistre()) port.definit(&lien);
  return *w;
}

}  // namespace

cl_w_sortie& w_sortie_locale() {
  // Declared before the link, which keeps a reference to it for the rest of the program.
  static QPointer<cl_w_sortie> w;
  static lien_w_sortie lien(w);
  return w_sortie(false, w, lien, ui::port_w_sortie_locale());
}
cl_w_sortie& w_sortie_globale() {
  static QPointer<cl_w_sortie> w;
  static lien_w_sortie lien(w);
  return w_sortie(true, w, lien, ui::port_w_sortie_globale());
}
cl_w_sortie& w_sortie_en_usage() {
  return etat().sortie_flottante ? w_sortie_globale() : w_sortie_locale();
}

// ---- placement, size modes, settings ----

void copie_geometrie_fenetre(cl_w_sortie& source, cl_w_sortie& cible) {
  // The comparison stops the exchange: once both geometries agree, nothing moves and no further
  // event follows.
  if (cible.geometrie() != source.geometrie()) cible.definit_geometrie(source.geometrie());
}

// Switches both windows between modes 2 and 8. The height drops by decalage_mode while
// decalage_bas rises by as much, so the top of the strip and the canvas stay in place and only the
// bottom of the strip goes out of view.
static void change_mode(int mode) {
  etat_sortie& e = etat();
  // Read once before any change: resizing the visible window also resizes its twin, and a later
  // reading would apply the difference twice.
  const int h = w_sortie_en_usage().hauteur_client();
  cl_w_sortie& l = w_sortie_locale();
  cl_w_sortie& g = w_sortie_globale();
  if (e.mode_w_sortie == 2) {
    for (cl_w_sortie* w : {&l, &g}) w->decalage_bas = decalage_mode;
    for (cl_w_sortie* w : {&l, &g}) w->definit_hauteur_client(h - decalage_mode);
  } else if (e.mode_w_sortie == 8) {
    for (cl_w_sortie* w : {&l, &g}) w->definit_hauteur_client(h + decalage_mode);
    for (cl_w_sortie* w : {&l, &g}) w->decalage_bas = 0;
  }
  // Needed on the way back from mode 8, where decalage_bas is cleared after the last placement.
  for (cl_w_sortie* w : {&l, &g}) w->place_controles();
  e.mode_w_sortie = mode;
}

// Sets the mode, even for a window already on screen, then on the first showing finds a place
// beside the main window. Later showings keep the place the window has.
void montre_w_sortie(int mode) {
  etat_sortie& e = etat();
  cl_w_sortie& w = w_sortie_en_usage();
  // Zero means that no mode was set yet; the windows are built at the height of mode 2.
  if (e.mode_w_sortie == 0) e.mode_w_sortie = 2;
  if (mode != e.mode_w_sortie) change_mode(mode);
  if (e.w_sortie_montree) return;
  QWidget* principale = port_page_resultat().get().w_main();
  cl_w_sortie& locale = w_sortie_locale();
  if (!e.w_sortie_positionnee && principale) {
    QScreen* ecran = principale->screen() ? principale->screen() : QGuiApplication::primaryScreen();
    const QRect disponible = ecran ? ecran->availableGeometry() : QRect(0, 0, 1280, 1024);
    // The output window has not been shown yet: its frame is taken to be the main window's.
    const QRect cadre_principale = ui::cadre_fenetre(*principale);
    const QRect client = principale->geometry();
    const QMargins cadre(
        client.left() - cadre_principale.left(), client.top() - cadre_principale.top(),
        cadre_principale.right() - client.right(), cadre_principale.bottom() - client.bottom());
    // Placed with the other secondary windows around the main window (ui/windows/
    // placement_logique.h): never narrower than its strip's texts nor lower than that strip under
    // the lowest canvas, which still shows a result; the self-training window on screen is left
    // clear, made lower where the two fit one above the other that way, and moved off the
    // controls the user needs.
    const ui::liaison_formation& formation = ui::port_liaison_formation().get();
    const ui::principale_a_eviter zones = formation.principale().cadre.isEmpty()
                                              ? ui::principale_a_eviter{cadre_principale, {}, {}}
                                              : formation.principale();
    // Placement works on outer sizes, so the borders are added here and taken off again once a
    // place is found.
    const QSize bords(cadre.left() + cadre.right(), cadre.top() + cadre.bottom());
    const QSize pleine = locale.size() + bords;
    // What the canvas has now. Only its excess over hauteur_canevas_mini may be given up: a canvas
    // of 120 with a minimum of 40 would let the window lose 80.
    const int canevas = locale.hauteur_client() - hauteur_conteneur - 8;
    const ui::fenetre_a_placer f{
        pleine, pleine.height() - std::max(0, canevas - hauteur_canevas_mini),
        QPoint(cadre_principale.x() + cadre_principale.width() + 10, cadre_principale.y()),
        std::min(locale.width(), locale.cc_sortie->largeur_lisible()) + bords.width()};
    const QRect montree = formation.cadre();
    QRect place;
    if (montree.isEmpty()) {
      place = ui::place_fenetre(zones, disponible, f);
    } else {
      const ui::disposition d = ui::dispose_avec(
          zones, disponible, montree, formation.hauteur_pleine(), formation.hauteur_mini(), f);
      // The self-training window is moved only if the arrangement really changed its frame.
      if (d.montree != montree) ui::port_liaison_formation().get().definit_cadre(d.montree);
      place = d.nouvelle;
    }
    const QSize interieur = place.size() - bords;
    if (interieur.width() != locale.width()) locale.resize(interieur.width(), locale.height());
    // definit_hauteur_client() expects a height without the menu bar, so the bar, taken as the
    // difference of the two heights, is subtracted.
    if (interieur.height() != locale.height())
      locale.definit_hauteur_client(interieur.height() -
                                    (locale.height() - locale.hauteur_client()));
    locale.move(place.topLeft());
    // Copied by hand: copie_vers_jumelle() does nothing while the local window is not visible.
    copie_geometrie_fenetre(locale, w_sortie_globale());
    e.w_sortie_positionnee = true;
    // The frame was only estimated from the main window's; the position is checked again once the
    // real frame exists.
    w.ramene_dans_ecran_une_fois_encadree();
  }
  w.show();
  // Showing the window may take the keyboard; depending on how the two windows lie, it is given
  // back to the main window.
  if (principale && focus_rendu_a_la_principale(locale.geometrie(), principale->geometry()))
    principale->activateWindow();
  e.w_sortie_montree = true;
}

// Hides both windows, whichever is in use, and lets the next montre_w_sortie() show it again.
void cache_w_sortie() {
  etat_sortie& e = etat();
  if (!e.w_sortie_montree) return;
  w_sortie_globale().hide();
  w_sortie_locale().hide();
  e.w_sortie_montree = false;
}

void w_sortie_import_export_parametres(const QString& contexte, parametres::sens_echange sens) {
  if (contexte != QStringLiteral("init")) return;
  ui::garde_maj_interface garde;
  try {
    etat_sortie& e = etat();
    const QString section = QStringLiteral("w_sortie");
    parametres::ie_booleen(e.sortie_flottante, sens, section, QStringLiteral("f"), false);
    // Only the local window's box is exchanged with the settings; an import then copies it to the
    // global one.
    case_qt cb(*w_sortie_locale().cc_sortie->cb_police_cb);
    parametres::ie_case_a_cocher(cb, sens, section);
    if (sens == parametres::sens_echange::importe) {
      w_sortie_globale().cc_sortie->cb_police_cb->setChecked(
          w_sortie_locale().cc_sortie->cb_police_cb->isChecked());
      // Zero stands for "not stored". Sizes outside 1 to 31999 are ignored and the windows keep
      // the size they have.
      std::int64_t largeur = 0, hauteur = 0;
      parametres::ie_entier(largeur, sens, section, QStringLiteral("w"));
      parametres::ie_entier(hauteur, sens, section, QStringLiteral("h"));
      for (cl_w_sortie* w : {&w_sortie_locale(), &w_sortie_globale()}) {
        if (largeur > 0 && largeur < 32000) w->resize(int(largeur), w->height());
        if (hauteur > 0 && hauteur < 32000) w->definit_hauteur_client(int(hauteur));
      }
    } else {
      std::int64_t largeur = w_sortie_locale().width();
      // Mode 8 windows are lower by decalage_mode. Adding it back stores the height of mode 2, the
      // mode in which the windows start.
      std::int64_t hauteur =
          w_sortie_locale().hauteur_client() + (e.mode_w_sortie == 8 ? decalage_mode : 0);
      parametres::ie_entier(largeur, sens, section, QStringLiteral("w"));
      parametres::ie_entier(hauteur, sens, section, QStringLiteral("h"));
    }
  } catch (...) {
    // A failed exchange is logged and goes no further, so it does not stop the start-up or exit
    // that called it.
    bibliotheque::debug(QStringLiteral("Exception en w_sortie_import_export_parametres"), false);
  }
}

void w_sortie_geometrie_par_defaut() {
  QWidget* principale = port_page_resultat().get().w_main();
  if (!principale) return;
  cl_w_sortie& w = w_sortie_en_usage();
  w.definit_geometrie(
      geometrie_par_defaut(principale->geometry(), etat().mode_w_sortie, w.geometrie()));
}

void w_sortie_init_formation_controles(ui::classe_page& page, bool page_creer_un) {
  const QStringList textes = textes_formation();
  // The order must match textes_formation(), since text i goes to control i. The automatic font
  // link comes last because it is the one left out on other pages.
  auto controles = [](cl_w_sortie& w) -> std::array<QWidget*, 7> {
    cl_cc_sortie& cc = *w.cc_sortie;
    return {w.canvas_cb,       cc.tf_hauteur,        cc.tf_largeur,       cc.label_police,
            cc.label_change_w, cc.lien_polices_manu, cc.lien_polices_auto};
  };
  const auto locale = controles(w_sortie_locale()), globale = controles(w_sortie_globale());
  for (int i = 0; i < (page_creer_un ? 7 : 6); ++i) {
    page.ajout_controle_formation(locale[i], textes[i], {}, &w_sortie_locale());
    page.ajout_controle_formation(globale[i], textes[i], {}, &w_sortie_globale());
  }
}

// ---- display state and refresh ----

void maj_affichage_w_sortie() {
  // Central refresh: call it after a change of the result, of the font box or of the font's
  // installation.
  etat_sortie& e = etat();
  cl_w_sortie& l = w_sortie_locale();
  cl_w_sortie& g = w_sortie_globale();
  page_resultat& p = port_page_resultat().get();
  double largeur_exacte = 0;
  if (e.chaine_resultat_unitaire.isEmpty()) {
    e.hauteur_resultat = 0;
    e.largeur_resultat = 0;
    e.etat_affichage_sortie = 0;
  } else {
    // The local window's box speaks for both, as the two are kept equal.
    e.etat_affichage_sortie = etat_affichage(false, l.cc_sortie->cb_police_cb->isChecked(),
                                             p.police_courante_installee());
    mesure_resultat(e.etat_affichage_sortie, e.hauteur_resultat, e.largeur_resultat,
                    &largeur_exacte);
  }
  if (e.etat_affichage_sortie == 1) {
    donnees_mm d = p.donnees();
    // The page knows its own barcode settings; the line count and width come from the measure just
    // made, so this must follow mesure_resultat().
    d.nb_lignes = e.nb_lignes_resultat;
    // The unrounded width is used, so that the cut to whole pixels does not show in the
    // millimetres.
    d.largeur_resultat = largeur_exacte;
    l.cc_sortie->tf_hauteur->setText(
        bibliotheque::formate_nombre(hauteur_code_barres_mm(d), 1, QStringLiteral("=")));
    g.cc_sortie->tf_hauteur->setText(l.cc_sortie->tf_hauteur->text());
    l.cc_sortie->tf_largeur->setText(
        bibliotheque::formate_nombre(largeur_code_barres_mm(d), 1, QStringLiteral("=")));
    g.cc_sortie->tf_largeur->setText(l.cc_sortie->tf_largeur->text());
  } else {
    for (cl_w_sortie* w : {&l, &g}) {
      w->cc_sortie->tf_hauteur->clear();
      w->cc_sortie->tf_largeur->clear();
    }
  }
  // Follows the change of text, on which the fit depends, and also brings a cleared field back to
  // its design width.
  for (cl_w_sortie* w : {&l, &g}) w->cc_sortie->ajuste_tf_largeur();
  for (cl_w_sortie* w : {&l, &g}) {
    w->cc_sortie->tf_hauteur->setEnabled(e.etat_affichage_sortie == 1);
    w->cc_sortie->tf_largeur->setEnabled(e.etat_affichage_sortie == 1);
  }
  w_sortie_en_usage().canvas_cb->update();
  g.canvas_cb->setEnabled(e.etat_affichage_sortie != 0);
  l.canvas_cb->setEnabled(e.etat_affichage_sortie != 0);
  // The picture and comment for the drag are renewed with the display, so a drag does not carry
  // those of an earlier result.
  if (e.etat_affichage_sortie != 0) maj_images_resultat();
}

void maj_label_police_w_sortie() {
  cl_w_sortie& l = w_sortie_locale();
  const bool cochee = l.cc_sortie->cb_police_cb->isChecked();
  // The font service is asked only when the box is ticked; the && skips the call otherwise.
  const bool indisponible = look_indisponible(
      cochee, cochee && dimensionnement::port_services_polices().get().police_active(
                            port_page_resultat().get().tf_police()));
  const QColor voulue = indisponible ? QColor(QRgb(couleur_indisponible)) : QColor(Qt::black);
  // The label's colour tells which look is shown, and text and colour change together, so an equal
  // colour means there is nothing to do.
  if (l.cc_sortie->label_police->palette().color(QPalette::WindowText) == voulue) return;
  for (cl_w_sortie* w : {&l, &w_sortie_globale()})
    couleur_label(w->cc_sortie->label_police, voulue);
  for (cl_w_sortie* w : {&l, &w_sortie_globale()})
    w->cc_sortie->label_police->setText(indisponible ? legende_police_indisponible
                                                     : legende_police_disponible);
}

void w_sortie_maj_depuis(parametres::motif_maj origine) {
  if (origine != parametres::motif_maj::police) return;
  // Counted first, so that clic_sur_cb_police() sees that the update came and does not send
  // another.
  ++compteur_police;
  maj_label_police_w_sortie();
  // Must come before the refresh: this enables the canvas in any case, and
  // maj_affichage_w_sortie() disables it again when there is no result to show.
  w_sortie_active_controles(true, false);
  maj_affichage_w_sortie();
}

void w_sortie_active_controles(bool actif, bool attente) {
  cl_w_sortie& w = w_sortie_en_usage();
  w.cc_sortie->interface_active(actif, attente);
  w.canvas_cb->setEnabled(actif);
}

// Both are needed for the highlight: a selected result in a window without activation is drawn
// plain.
bool w_sortie_est_active() { return etat().resultat_selectionne && w_sortie_en_usage().activee; }

void w_sortie_selectionne_resultat() {
  etat().resultat_selectionne = true;
  // State 0 means that nothing was measured for display, so a full refresh is needed; otherwise a
  // repaint shows the selection.
  if (etat().etat_affichage_sortie == 0)
    maj_affichage_w_sortie();
  else
    w_sortie_en_usage().canvas_cb->update();
  // The result becomes the active control: its window is activated too, so that Ctrl+C and
  // the Copy items copy it at once, from the keyboard as well. A window not on screen (not
  // shown yet, or hidden while the main window is minimised) is left alone.
  cl_w_sortie& w = w_sortie_en_usage();
  // Given even to an inactive window: Qt remembers the focus widget, which receives the keyboard
  // once the window is activated.
  w.canvas_cb->setFocus();
  if (w.isVisible()) w.activateWindow();
}

void w_sortie_deselectionne_resultat() {
  if (!etat().resultat_selectionne) return;
  etat().resultat_selectionne = false;
  w_sortie_en_usage().canvas_cb->update();
}

// The result is no longer shown: the canvas of the window in use is drawn empty until the next
// refresh. The string stays: a later copy or drag of the page still finds it.
void w_sortie_efface_resultat() {
  etat_sortie& e = etat();
  if (e.etat_affichage_sortie == 0) return;
  e.etat_affichage_sortie = 0;
  // With both sizes at zero the highlight covers nothing, and presse() turns down presses right of
  // or below the top left pixel.
  e.largeur_resultat = 0;
  e.hauteur_resultat = 0;
  w_sortie_en_usage().canvas_cb->update();
}

}  // namespace sortie
