/*
 * Runs the tab strip: its list of tabs, their layout, painting and mouse handling, and the stack
 * of pages that may go with it. Two lists hold the same tabs: tabs_ in strip order, where the
 * position is the index, and drawOrder_ from back to front, whose last tab is the selected one.
 * Changes lay the tabs out again and then ask for a repaint. Before each paint placeForPaint
 * decides which tabs are visible and may move the selected one into view for a time; layout and
 * slides put it back first. Qt's mouse events reach the tabs through the Event_ methods, whose
 * release selects or removes a tab.
 */
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "settings/debug.h"
#include "ui/presentation.h"
#include "ui/tabbar/onglets_logique.h"
#include "ui/tabbar/images_onglets.h"

namespace ui::onglets {

namespace {

using entier = CustomTabPanelTabs::entier;

const QColor gris_lignes(0xAA, 0xAA, 0xAA);

// Runs an event handler of the strip; a failure in it (or in an owner's handler of the event it
// raises) is reported and ends that handler only, leaving the strip usable.
template <class F>
void au_bord(const char* lieu, F&& f) {
  // Qt does not support exceptions that leave an event handler, so both kinds stop here; only a
  // std::exception has a text to add to the report.
  try {
    f();
  } catch (const std::exception& e) {
    bibliotheque::debug(QString("Exception dans CustomTabPanelTabs.%1 : %2").arg(lieu, e.what()));
  } catch (...) {
    bibliotheque::debug(QString("Exception dans CustomTabPanelTabs.%1").arg(lieu));
  }
}

// The overlap of two neighbouring tabs.
entier recouvrement() { return onglets::rightTabOutline()->width(); }

}  // namespace

CustomTabPanelTabs::CustomTabPanelTabs(QWidget* parent) : QWidget(parent) {
  // The more-tabs button exists from construction, so that an owner that appends tabs before the
  // strip is first shown still gets a complete layout.
  scrollRightIcn_ = std::make_unique<LittleMiscButton>(
      onglets::moreTabsData(), onglets::moreTabsMask(), onglets::moreTabsMaskOver(),
      onglets::moreTabsMaskClicked());
  // Without tracking, Qt sends move events only while a button is held, and the hover looks would
  // not follow the pointer.
  setMouseTracking(true);
  // The buffered paint covers the whole strip, so Qt has no need to erase it beforehand, which
  // would flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CustomTabPanelTabs::~CustomTabPanelTabs() = default;

// ----- Opening ------------------------------------------------------------------------------

void CustomTabPanelTabs::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!ouvert_) au_bord("Event_Open", [this] { opening(); });
}

void CustomTabPanelTabs::opening() {
  // Set before anything else, so that a failure further on, or in a handler of Open, does not make
  // the next show open the strip again.
  ouvert_ = true;
  mDoubleBuffer_ = true;
  fitSize();
  lastWidth_ = width();
  lastHeight_ = height();
  emit Open();
}

// Fixes the thickness for the facing and leaves the length to the surrounding layout. An unknown
// facing changes nothing.
void CustomTabPanelTabs::fitSize() {
  const entier epaisseur = onglets::epaisseur_bande(onglets::tabBackground()->height(),
                                                    onglets::tabSeparator()->height());
  if (onglets::horizontal(tabFacing_)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(width(), static_cast<int>(epaisseur));
  } else if (tabFacing_ == 2 || tabFacing_ == 3) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    resize(static_cast<int>(epaisseur), height());
  } else {
    return;
  }
  updateGeometry();
}

QSize CustomTabPanelTabs::sizeHint() const {
  const int epaisseur = static_cast<int>(onglets::epaisseur_bande(
      onglets::tabBackground()->height(), onglets::tabSeparator()->height()));
  if (tabFacing_ == 2 || tabFacing_ == 3) return {epaisseur, std::max(height(), 100)};
  return {std::max(width(), 100), epaisseur};
}

// ----- Model ----------------------------------------------------------------------------------

CustomTab* CustomTabPanelTabs::tabAt(entier index) const {
  // Any index outside the list gives nullptr, which is why the accessors by index ignore a bad
  // index or answer with a default value. The pointer is borrowed: the strip's lists keep the tab
  // alive.
  if (index < 0 || index >= tabCount()) return nullptr;
  return tabs_[static_cast<std::size_t>(index)].get();
}

entier CustomTabPanelTabs::tabCount() const { return static_cast<entier>(tabs_.size()); }

void CustomTabPanelTabs::appendTab(const QString& caption, image_onglets icon, bool closeBox) {
  appendTab(std::make_shared<CustomTab>(caption, std::move(icon), closeBox, tabFacing_));
}

void CustomTabPanelTabs::appendTab(const QString& caption) { appendTab(caption, nullptr, false); }

void CustomTabPanelTabs::appendTab(const QString& caption, image_onglets icon) {
  appendTab(caption, std::move(icon), false);
}

void CustomTabPanelTabs::appendTab(const QString& caption, bool closeBox) {
  appendTab(caption, nullptr, closeBox);
}

// Adds the tab at the end of both lists, which also makes it the selected one, so value() below is
// its index. The tab must not be null.
void CustomTabPanelTabs::appendTab(std::shared_ptr<CustomTab> tab) {
  const auto place =
      onglets::place_nouvel_onglet(tabFacing_, nextLoc_, onglets::tabSeparatorS()->height(),
                                   onglets::tabSeparatorE()->width(), {tab->x(), tab->y()});
  tab->x(place.x);
  tab->y(place.y);
  tabs_.push_back(tab);
  drawOrder_.push_back(tab);
  // value() reads the index from the tab itself, so it has to be set before the page and the
  // change are announced.
  tab->index(tabCount() - 1);
  sizeChanged();
  Repaint();
  if (panel_) {
    // The stack takes ownership of the new page. Pages are matched to tabs by position, and the
    // owner can fill this one on PanelPageAdded, before it is made current.
    panel_->addWidget(new QWidget);
    emit PanelPageAdded(panel_, value());
  }
  doTabChange(value());
}

void CustomTabPanelTabs::removeTab(entier index) {
  if (CancelRemoveTab && CancelRemoveTab(index)) return;
  if (index < 0 || index >= tabCount()) return;
  tabs_.erase(tabs_.begin() + index);
  // The removed tab is still in drawOrder_ under its old index, and the others have not been
  // renumbered yet, so the search has to come before the new layout.
  drawOrder_.erase(drawOrder_.begin() + drawIndex(index));
  // Where the tab that followed the removed one should end up: 0 when the first tab goes,
  // otherwise worked out from the start and length of the tab before it and the overlap.
  entier target = 0;
  if (index > 0) {
    const CustomTab& p = *tabs_[static_cast<std::size_t>(index - 1)];
    const bool le_long_de_x = onglets::horizontal(tabFacing_);
    target = onglets::cible_retrait(index, le_long_de_x ? p.x() : p.y(),
                                    le_long_de_x ? p.width() : p.height(), recouvrement());
  }
  if (onglets::horizontal(tabFacing_)) {
    animateTabsLeft(index, target);
  } else {
    animateTabsUp(index, target);
  }
  doTabRemove(index);
}

void CustomTabPanelTabs::doTabRemove(entier index) {
  if (panel_ && index >= 0 && index < panel_->count()) {
    QWidget* page = panel_->widget(static_cast<int>(index));
    // removeWidget takes the page out of the stack without deleting it. The deletion waits for the
    // event loop, since the removal may have been asked for by code running in that page.
    panel_->removeWidget(page);
    page->deleteLater();
  }
  sizeChanged();
  // The slide's last frame showed the tabs before their final layout: draw them again once the
  // owner has been told.
  update();
  // Read only after sizeChanged has renumbered the tabs. With tabs 0, 1, 2 and the last one
  // selected, removing 1 makes the selected index 1, which is also where its page has moved in the
  // stack.
  const entier v = value();
  if (panel_ && v >= 0 && v < panel_->count()) panel_->setCurrentIndex(static_cast<int>(v));
  // The index sent is the one the tab had before the removal; it may now belong to its neighbour.
  emit TabRemoved(index);
}

void CustomTabPanelTabs::doTabChange(entier index) {
  if (panel_ && index >= 0 && index < panel_->count())
    panel_->setCurrentIndex(static_cast<int>(index));
  emit TabChanged(index);
}

void CustomTabPanelTabs::clear() {
  tabs_.clear();
  drawOrder_.clear();
  broughtTab_.reset();
  Repaint();
}

QString CustomTabPanelTabs::caption(entier index) const {
  const CustomTab* t = tabAt(index);
  return t ? t->caption() : QString();
}

void CustomTabPanelTabs::caption(entier index, const QString& texte) {
  CustomTab* t = tabAt(index);
  if (!t) return;
  t->caption(texte);
  // A new caption can change the tab's length, so the tabs after it have to be placed again before
  // the repaint.
  sizeChanged();
  Repaint();
}

bool CustomTabPanelTabs::closeBox(entier index) const {
  const CustomTab* t = tabAt(index);
  return t && t->closeBox();
}

void CustomTabPanelTabs::closeBox(entier index, bool valeur) {
  CustomTab* t = tabAt(index);
  if (!t) return;
  t->closeBox(valeur);
  sizeChanged();
  Repaint();
}

image_onglets CustomTabPanelTabs::icon(entier index) const {
  const CustomTab* t = tabAt(index);
  return t ? t->icon() : nullptr;
}

void CustomTabPanelTabs::icon(entier index, image_onglets image) {
  CustomTab* t = tabAt(index);
  if (!t) return;
  t->icon(std::move(image));
  sizeChanged();
  Repaint();
}

bool CustomTabPanelTabs::enabled(entier index) const {
  const CustomTab* t = tabAt(index);
  return t && t->enabled;
}

void CustomTabPanelTabs::enabled(entier index, bool valeur) {
  CustomTab* t = tabAt(index);
  if (!t) return;
  t->enabled = valeur;
  // The length does not depend on this state, so a repaint is enough and no layout is needed.
  Repaint();
}

// The selection is not stored apart: it is the index of the last tab drawn, or -1 for an empty
// strip.
entier CustomTabPanelTabs::value() const {
  if (tabs_.empty()) return -1;
  return drawOrder_.back()->index();
}

void CustomTabPanelTabs::value(entier v) {
  const auto cible = onglets::cible_valeur(v, value(), tabCount());
  if (!cible) return;
  // A disabled tab is not selected. For the others the drawing order changes first, so that
  // handlers of TabChanged already read the new value().
  if (enabled(*cible)) {
    moveTabToFront(*cible);
    doTabChange(*cible);
  }
  Repaint();
}

// Set the facing before appending: a tab takes it when it is constructed and has no way to change
// it later.
void CustomTabPanelTabs::Facing(entier f) {
  if (f == tabFacing_) return;
  tabFacing_ = f;
  fitSize();
}

void CustomTabPanelTabs::attachPanel(QStackedWidget* p) {
  // A null panel is ignored and keeps the present one; detachPanel is the way to let it go.
  if (p) panel_ = p;
}

void CustomTabPanelTabs::detachPanel() { panel_ = nullptr; }

// The index must name a tab of the strip, which value(v) makes sure of through enabled(). The tab
// survives the erase because tabs_ holds it too.
void CustomTabPanelTabs::moveTabToFront(entier index) {
  if (tabs_.empty()) return;
  drawOrder_.erase(drawOrder_.begin() + drawIndex(index));
  drawOrder_.push_back(tabs_[static_cast<std::size_t>(index)]);
}

// Position in drawOrder_ of the tab that carries this index, which is where removeTab and
// moveTabToFront erase.
entier CustomTabPanelTabs::drawIndex(entier index) const {
  std::vector<entier> indices;
  indices.reserve(drawOrder_.size());
  for (const auto& t : drawOrder_) indices.push_back(t->index());
  return onglets::draw_index(indices, index);
}

void CustomTabPanelTabs::doCustomTabQuorvine() {
  const QPoint ecran = mapToGlobal(QPoint(width(), static_cast<int>(scrollRightIcn_->y)));
  emit MenuCustomTabQuorvine(ecran.x(), ecran.y());
}

// ----- Layout -------------------------------------------------------------------------------

void CustomTabPanelTabs::fixLocations() {
  // The moved tab goes back first; a later restore would otherwise overwrite the place given here
  // with the old one.
  restoreBroughtTab();
  const bool le_long_de_x = onglets::horizontal(tabFacing_);
  std::vector<entier> longueurs;
  longueurs.reserve(tabs_.size());
  for (const auto& t : tabs_) longueurs.push_back(le_long_de_x ? t->width() : t->height());
  const auto p = onglets::fix_locations(longueurs, recouvrement());
  // Unknown facings place nothing; the tabs are numbered all the same, so that the strip's lists
  // never disagree with the tabs' indices.
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    tabs_[i]->index(static_cast<entier>(i));
    if (le_long_de_x) {
      tabs_[i]->x(p.debuts[i]);
    } else if (tabFacing_ == 2 || tabFacing_ == 3) {
      tabs_[i]->y(p.debuts[i]);
    }
  }
  // The place from which appendTab starts the next tab.
  nextLoc_ = onglets::facing_connu(tabFacing_) ? p.suivant : 0;
}

bool CustomTabPanelTabs::tabFits(const CustomTab& tab) const {
  return onglets::tab_fits(tabFacing_, tab.x(), tab.y(), tab.width(), tab.height(), width(),
                           height());
}

// Shares the free space, or the lack of it, among the tabs up to the last one to adjust, then
// places them all. Changing a tab's length makes it build its pictures again.
void CustomTabPanelTabs::sizeChanged() {
  restoreBroughtTab();
  const entier k = onglets::dernier_ajuste(hiddenIndex_, scrollRightIcn_->visible, tabCount());
  if (k < 0) {
    fixLocations();
    return;
  }
  const CustomTab& tk = *tabs_[static_cast<std::size_t>(k)];
  const bool le_long_de_x = onglets::horizontal(tabFacing_);
  // What remains beyond tab k: in a strip 500 wide, with k at 300, 100 wide and an overlap of 20,
  // it is 500 - 420 = 80. It is negative when the tabs run past the end, and they are then asked
  // to shrink.
  const entier reste = le_long_de_x ? width() - (tk.x() + tk.width() + recouvrement())
                                    : height() - (tk.y() + tk.height() + recouvrement());
  const entier e = onglets::part_par_onglet(reste, tabCount());
  if (e != 0) {
    for (entier j = 0; j <= k; ++j) {
      CustomTab& t = *tabs_[static_cast<std::size_t>(j)];
      if (le_long_de_x) {
        t.width(t.width() + e);
      } else {
        t.height(t.height() + e);
      }
    }
  }
  fixLocations();
}

void CustomTabPanelTabs::animateTabsLeft(entier start, entier target) {
  animateTabs(start, target, true);
}

void CustomTabPanelTabs::animateTabsUp(entier start, entier target) {
  animateTabs(start, target, false);
}

void CustomTabPanelTabs::animateTabs(entier start, entier target, bool alongX) {
  restoreBroughtTab();
  // Once the last tab has been removed, start equals the count: no tab follows and there is
  // nothing to slide.
  if (start < 0 || start > tabCount() - 1) {
    Repaint();
    return;
  }
  // Raises sliding_ for the length of the slide and lowers it on every way out, an exception
  // included. A flag left raised would keep every later Repaint() immediate and stop the selected
  // tab from being brought into view.
  struct glissement {
    bool& drapeau;
    explicit glissement(bool& d) : drapeau(d) { drapeau = true; }
    ~glissement() { drapeau = false; }
  } pendant(sliding_);
  const CustomTab& premier = *tabs_[static_cast<std::size_t>(start)];
  const entier d = onglets::pas_glissement(alongX ? premier.x() : premier.y(), target);
  // The presentation's tick counter and wait pace the slide (tests step it without waiting).
  ui::presentation& horloge = ui::port_presentation().get();
  entier tick = 0;
  for (int image = 1; image <= onglets::images_glissement; ++image) {
    for (entier j = start; j < tabCount(); ++j) {
      CustomTab& t = *tabs_[static_cast<std::size_t>(j)];
      if (alongX) {
        t.x(t.x() - d);
      } else {
        t.y(t.y() - d);
      }
    }
    // Each frame waits for the tick after the previous frame's: one drawn at tick 900 holds the
    // next until 901. A slow paint that has already passed it adds no wait.
    if (horloge.ticks() < tick + 1) horloge.attend_tick(tick + 1);
    tick = horloge.ticks();
    Repaint();
  }
}

// Moves the selected tab, and no other, to where it can be seen when its own place does not fit.
// Slides are excluded because they shift the tabs' positions step by step.
void CustomTabPanelTabs::bringFrontIntoView() {
  if (sliding_ || tabs_.empty() || !onglets::facing_connu(tabFacing_)) return;
  const auto& front = drawOrder_.back();
  if (tabFits(*front)) return;
  const bool le_long_de_x = onglets::horizontal(tabFacing_);
  // Length kept free at the end of the strip: a fixed 18 when it lies, the button's height plus 3
  // when it stands, so 19 for a button 16 high.
  const entier reserve = le_long_de_x ? 18 : scrollRightIcn_->height() + 3;
  const entier debut = le_long_de_x ? onglets::debut_mis_en_vue(width(), front->width(), reserve)
                                    : onglets::debut_mis_en_vue(height(), front->height(), reserve);
  // The place the layout gave is kept with its axis, so that restoreBroughtTab undoes the move on
  // the coordinate it changed, even if the facing has changed since.
  broughtTab_ = front;
  broughtAlongX_ = le_long_de_x;
  broughtFrom_ = le_long_de_x ? front->x() : front->y();
  if (le_long_de_x) {
    front->x(debut);
  } else {
    front->y(debut);
  }
}

void CustomTabPanelTabs::restoreBroughtTab() {
  // Only a weak reference is kept, so a tab destroyed in the meantime is simply skipped. Calling
  // this with nothing to restore does no harm.
  if (const auto t = broughtTab_.lock()) {
    if (broughtAlongX_) {
      t->x(broughtFrom_);
    } else {
      t->y(broughtFrom_);
    }
  }
  broughtTab_.reset();
}

// ----- Painting -------------------------------------------------------------------------------

void CustomTabPanelTabs::Repaint() {
  // A slide waits between its frames without going back to the event loop: each frame is drawn
  // at once.
  if (sliding_) {
    repaint();
    return;
  }
  // Anything else is drawn by the window's next paint, together with what else changed by then
  // (the page a click selects), so that a click draws the window once. What a paint decides (the
  // tabs' visibility, hiddenIndex, the more-tabs button's place) is decided now, as a paint at
  // once would: the operations that follow read it.
  if (peintPossible()) {
    // Same order as in a real paint: a new size first lays the tabs out again, and visibility is
    // then judged from those positions.
    CheckBackBuffer();
    placeForPaint();
  }
  update();
}

bool CustomTabPanelTabs::peintPossible() const {
  // When a paint at once would paint: a shown, non-empty strip of a window that has been
  // exposed since it was last shown.
  return isVisible() && updatesEnabled() && width() > 0 && height() > 0 &&
         window()->testAttribute(Qt::WA_Mapped);
}

void CustomTabPanelTabs::CheckBackBuffer() {
  const entier W = width();
  const entier H = height();
  if (mDoubleBuffer_) {
    // A change of size is noticed here, at the next paint or Repaint(), and brings a new layout
    // with it. The first call also comes this way, as there is no buffer yet.
    if (!mBackBuffer_ || mBackBuffer_->width() != W || mBackBuffer_->height() != H) {
      mBackBuffer_ =
          std::make_unique<QImage>(static_cast<int>(W), static_cast<int>(H), QImage::Format_RGB32);
      sizeChanged();
    }
  } else if (W != lastWidth_ || H != lastHeight_) {
    lastWidth_ = W;
    lastHeight_ = H;
    sizeChanged();
  }
}

void CustomTabPanelTabs::paintEvent(QPaintEvent*) {
  // An image without width or height is null and cannot be painted on, so nothing is attempted.
  if (width() <= 0 || height() <= 0) return;
  au_bord("Event_Paint", [this] { paintStrip(); });
}

void CustomTabPanelTabs::paintStrip() {
  CheckBackBuffer();
  if (mDoubleBuffer_) {
    {
      // The inner block ends this painter before the finished buffer is copied to the widget.
      QPainter b(mBackBuffer_.get());
      b.fillRect(mBackBuffer_->rect(), palette().color(QPalette::Window));
      b.setPen(Qt::black);
      Repaint(b);
    }
    QPainter p(this);
    p.drawImage(QRect(0, 0, width(), height()), *mBackBuffer_);
  } else {
    QPainter p(this);
    Repaint(p);
  }
}

void CustomTabPanelTabs::placeForPaint() {
  // Starts from the layout's own positions, so that repeated calls give the same result and do not
  // build on an earlier move.
  restoreBroughtTab();
  if (tabs_.empty()) return;
  bringFrontIntoView();
  // Starts at the last index and falls to the lowest hidden one: with five tabs, 3 and 4 hidden,
  // it goes from 4 to 3. When all of them fit it stays at 4.
  hiddenIndex_ = static_cast<entier>(drawOrder_.size()) - 1;
  for (const auto& t : drawOrder_) {
    t->visible = tabFits(*t);
    if (!t->visible && t->index() < hiddenIndex_) hiddenIndex_ = t->index();
  }
  const auto place =
      onglets::position_bouton(tabFacing_, width(), height(), scrollRightIcn_->height(),
                               onglets::tabSeparatorW()->width(), scrollRightIcn_->y);
  scrollRightIcn_->x = place.x;
  scrollRightIcn_->y = place.y;
  // sizeChanged reads this flag, with hiddenIndex_, to choose the last tab it adjusts.
  scrollRightIcn_->visible = true;
}

void CustomTabPanelTabs::Repaint(QPainter& g) {
  // Needed here as well, since Qt can ask for a paint that no call to Repaint() came before, as
  // when the window is uncovered.
  placeForPaint();
  const entier W = width();
  const entier H = height();
  g.setPen(gris_lignes);
  image_onglets separateur;
  switch (tabFacing_) {
    case 0: separateur = onglets::tabSeparator(); break;
    case 1: separateur = onglets::tabSeparatorS(); break;
    case 2: separateur = onglets::tabSeparatorE(); break;
    case 3: separateur = onglets::tabSeparatorW(); break;
    default: break;
  }
  if (separateur) {
    const auto trace =
        onglets::separateur(tabFacing_, W, H, separateur->width(), separateur->height());
    const auto& r = trace->destination;
    separateur->dessine(g, QRectF(r.x, r.y, r.largeur, r.hauteur),
                        QRectF(0, 0, separateur->width(), separateur->height()));
    for (const auto& l : {trace->premiere, trace->seconde}) {
      g.drawLine(QPoint(static_cast<int>(l.x1), static_cast<int>(l.y1)),
                 QPoint(static_cast<int>(l.x2), static_cast<int>(l.y2)));
    }
  }
  if (tabs_.empty()) return;
  // Neighbours overlap, so the order shows: the last tab covers the others, and it alone is
  // painted as the front one.
  for (std::size_t i = 0; i < drawOrder_.size(); ++i) {
    drawOrder_[i]->paint(g, i + 1 == drawOrder_.size());
  }
  scrollRightIcn_->paint(g, 0, 0);
  // The veil comes last, over the tabs and the button, when the window is inactive or the strip
  // disabled.
  if (!isActiveWindow() || !isEnabled()) {
    image_masquee voile(static_cast<int>(W), static_cast<int>(H));
    voile.remplit_masque(QColor(0x88, 0x88, 0x88));
    voile.couleur = Qt::white;
    voile.remplit();
    voile.dessine(g, QPointF(0, 0));
  }
}

void CustomTabPanelTabs::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange) {
    update();
  }
}

bool CustomTabPanelTabs::event(QEvent* event) {
  // The window's activation reaches the widgets inside it as these two events (the activation
  // change itself goes to the window alone): the veil comes and goes with them.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
    update();
  }
  return QWidget::event(event);
}

// ----- Mouse --------------------------------------------------------------------------------

bool CustomTabPanelTabs::Event_MouseDown(entier x, entier y) {
  if (!isEnabled()) return false;
  // Forgets the tab of the previous press. If the button takes this one, the tab stays null and
  // the release goes to the button.
  currentActionTab_.reset();
  if (scrollRightIcn_->mouseDown(x, y)) {
    Repaint();
    doCustomTabQuorvine();
    return true;
  }
  // From front to back, so that where two tabs overlap the one seen on top takes the press.
  for (auto i = drawOrder_.size(); i-- > 0;) {
    if (drawOrder_[i]->mouseDown(x, y)) {
      currentActionTab_ = drawOrder_[i];
      break;
    }
  }
  Repaint();
  return currentActionTab_ != nullptr;
}

void CustomTabPanelTabs::Event_MouseDrag(entier x, entier y) {
  if (currentActionTab_ && currentActionTab_->mouseDrag(x, y)) Repaint();
}

void CustomTabPanelTabs::Event_MouseUp(entier x, entier y) {
  if (!currentActionTab_) {
    scrollRightIcn_->mouseUp(x, y);
  } else {
    // A copy of its own keeps the tab alive while removeTab takes it out of both lists and the
    // owner's handlers run.
    const auto tab = currentActionTab_;
    const bool closing = tab->isClosing();
    const bool up = tab->mouseUp(x, y);
    // A tab removed while the button was held (by the owner, or a clear) keeps its last index,
    // which may now be another tab's: its release selects and closes nothing.
    const bool present = std::find(tabs_.begin(), tabs_.end(), tab) != tabs_.end();
    if (!present) {
    } else if (closing && up) {
      removeTab(tab->index());
    } else if (up) {
      value(tab->index());
    }
  }
  Repaint();
}

void CustomTabPanelTabs::Event_MouseMove(entier x, entier y) {
  bool changed = false;
  // mouseMove stands before the ||, so every tab is told even after one has changed: the tab the
  // pointer leaves must drop its hover look as another takes it.
  for (const auto& t : tabs_) changed = t->mouseMove(x, y) || changed;
  if (!changed) changed = scrollRightIcn_->mouseMove(x, y);
  if (changed) Repaint();
}

void CustomTabPanelTabs::Event_MouseExit() {
  if (scrollRightIcn_->mouseMove(-1, -1)) Repaint();
}

void CustomTabPanelTabs::mousePressEvent(QMouseEvent* event) {
  // The left button presses; the other buttons are passed on.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint p = event->position().toPoint();
  // Cleared first, so that a handler that fails leaves the press untaken. A press that no tab or
  // button takes is left unaccepted and goes on to the parent widget.
  pressTaken_ = false;
  au_bord("Event_MouseDown", [&] { pressTaken_ = Event_MouseDown(p.x(), p.y()); });
  event->setAccepted(pressTaken_);
}

void CustomTabPanelTabs::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    // With the left button held, a press the strip did not take gives neither drag nor hover until
    // the button is released.
    if (pressTaken_) au_bord("Event_MouseDrag", [&] { Event_MouseDrag(p.x(), p.y()); });
  } else {
    au_bord("Event_MouseMove", [&] { Event_MouseMove(p.x(), p.y()); });
  }
}

void CustomTabPanelTabs::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressTaken_) {
    event->ignore();
    return;
  }
  // Lowered before the handler runs, so that neither a failure nor an owner's handler that
  // processes events finds the press still pending.
  pressTaken_ = false;
  const QPoint p = event->position().toPoint();
  au_bord("Event_MouseUp", [&] { Event_MouseUp(p.x(), p.y()); });
}

void CustomTabPanelTabs::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  au_bord("Event_MouseExit", [this] { Event_MouseExit(); });
}

// The strip makes no use of the wheel and lets the parent widget have it.
void CustomTabPanelTabs::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace ui::onglets
