// The drawn tab strip: a widget that holds tabs (CustomTab), knows the selected one, lays them out
// overlapping along one side of a page panel, greys the tabs behind the selected one, shows a
// more-tabs button, veils itself while its window is inactive or it is disabled, and can be bound
// to a page panel (QStackedWidget) whose pages it keeps in step with its tabs.
//
// It tells its owner what happens through signals raised synchronously, inside the operation:
// TabChanged once per append and per selection (never for a removal), TabRemoved after a removal
// (the selection and the tabs' numbers are then already new), PanelPageAdded when an append added
// a page to the bound panel, MenuCustomTabQuorvine with the screen point under which the owner's
// menu of pages goes when the more-tabs button is pressed, and Open once the strip is first shown.
// Before removing a tab it asks the owner through CancelRemoveTab (True keeps the tab; no answer
// counts as False). A handler may call the strip again.
//
// Operations that take a tab index accept any value: outside the tabs a getter gives the empty
// value of its type and a setter does nothing. Setters take the getter's name with one argument
// more (caption(i) reads, caption(i, text) writes).
#pragma once

#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/tabbar/CustomTab.h"
#include "ui/tabbar/LittleMiscButton.h"
#include "ui/tabbar/image_masquee.h"

namespace ui::onglets {

class CustomTabPanelTabs : public QWidget {
  Q_OBJECT

 public:
  using entier = std::int64_t;

  explicit CustomTabPanelTabs(QWidget* parent = nullptr);
  ~CustomTabPanelTabs() override;

  // Removes every tab; no event; a bound panel keeps its pages.
  void clear();
  // Asks CancelRemoveTab, then removes the tab (and its page), slides the next tabs into place
  // and raises TabRemoved.
  void removeTab(entier index);
  QString caption(entier index) const;
  void caption(entier index, const QString& texte);
  bool closeBox(entier index) const;
  void closeBox(entier index, bool valeur);
  image_onglets icon(entier index) const;
  void icon(entier index, image_onglets image);
  entier tabCount() const;
  // Has the strip redrawn: in the window's next paint, or at once during a slide. The state the
  // painting sets is set at once all the same.
  virtual void Repaint();
  // A new tab, which becomes the selected one (TabChanged with its index).
  void appendTab(const QString& caption, image_onglets icon, bool closeBox);
  void appendTab(const QString& caption);
  void appendTab(const QString& caption, image_onglets icon);
  void appendTab(const QString& caption, bool closeBox);
  void attachPanel(QStackedWidget* panel);
  void detachPanel();
  bool enabled(entier index) const;
  void enabled(entier index, bool valeur);

  // Index of the selected tab, −1 without tabs.
  entier value() const;
  // Selects a tab: a value past the last tab selects the first, a negative one the last; the
  // selected index itself does nothing; a disabled tab is not selected.
  void value(entier v);
  entier Facing() const { return tabFacing_; }
  void Facing(entier f);

  // The owner's answer before a removal: True keeps the tab.
  std::function<bool(entier)> CancelRemoveTab;

  // Inspection (tests, screenshots): the tabs in strip order and in drawing order.
  const std::vector<std::shared_ptr<CustomTab>>& tabs() const { return tabs_; }
  const std::vector<std::shared_ptr<CustomTab>>& drawOrder() const { return drawOrder_; }
  const LittleMiscButton* scrollRightIcn() const { return scrollRightIcn_.get(); }
  entier hiddenIndex() const { return hiddenIndex_; }
  entier nextLoc() const { return nextLoc_; }
  QStackedWidget* panel() const { return panel_; }
  bool isOpen() const { return ouvert_; }

  QSize sizeHint() const override;

 signals:
  void Open();
  void TabChanged(qint64 index);
  void TabRemoved(qint64 index);
  void PanelPageAdded(QStackedWidget* panel, qint64 index);
  void MenuCustomTabQuorvine(qint64 x, qint64 y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void opening();
  void appendTab(std::shared_ptr<CustomTab> tab);
  void fixLocations();
  void moveTabToFront(entier index);
  entier drawIndex(entier index) const;
  void animateTabsLeft(entier start, entier target);
  void animateTabsUp(entier start, entier target);
  void animateTabs(entier start, entier target, bool alongX);
  void CheckBackBuffer();
  void paintStrip();
  void Repaint(QPainter& g);
  // The part of a paint that sets state: the selected tab brought into view, each tab's
  // visibility, hiddenIndex and the more-tabs button's place.
  void placeForPaint();
  bool peintPossible() const;
  void doTabChange(entier index);
  void doTabRemove(entier index);
  void sizeChanged();
  bool tabFits(const CustomTab& tab) const;
  void fitSize();
  void doCustomTabQuorvine();
  bool Event_MouseDown(entier x, entier y);
  void Event_MouseDrag(entier x, entier y);
  void Event_MouseUp(entier x, entier y);
  void Event_MouseMove(entier x, entier y);
  void Event_MouseExit();
  // A selected tab that does not fit is shown at the end of the strip, before the more-tabs
  // button, until the next layout or paint; these put it back where the layout placed it.
  void bringFrontIntoView();
  void restoreBroughtTab();
  CustomTab* tabAt(entier index) const;

  std::vector<std::shared_ptr<CustomTab>> tabs_;
  entier nextLoc_ = 0;
  std::shared_ptr<CustomTab> currentActionTab_;
  std::vector<std::shared_ptr<CustomTab>> drawOrder_;
  std::unique_ptr<QImage> mBackBuffer_;
  bool mDoubleBuffer_ = false;
  QPointer<QStackedWidget> panel_;
  std::unique_ptr<LittleMiscButton> scrollRightIcn_;
  entier hiddenIndex_ = 0;
  entier lastWidth_ = 0;
  entier lastHeight_ = 0;
  entier tabFacing_ = 0;

  bool ouvert_ = false;
  bool pressTaken_ = false;
  bool sliding_ = false;
  std::weak_ptr<CustomTab> broughtTab_;
  entier broughtFrom_ = 0;
  bool broughtAlongX_ = true;
};

}  // namespace ui::onglets
