// The picture of a job's progress gauge: the percentage as a figure, a "%" sign and a bar. The
// widget owns its gauge (datafiles/jauge_thread.h: the job runner and its question protocol) and
// follows it: the figure and the bar, and the visibility, change when the gauge says so.
#pragma once

#include <QWidget>
#include <memory>

#include "datafiles/jauge_thread.h"

class QLabel;
class QProgressBar;
class QResizeEvent;

namespace ui {

class jauge_thread_widget : public QWidget {
  Q_OBJECT

 public:
  // `jauge`: the gauge to show (a page may pass its own subclass); a plain one when empty.
  explicit jauge_thread_widget(QWidget* parent = nullptr,
                               std::unique_ptr<datafiles::jauge_thread> jauge = nullptr);
  ~jauge_thread_widget() override;

  datafiles::jauge_thread& jauge() const { return *jauge_; }

  bool jauge_visible() const { return !isHidden(); }
  void set_jauge_visible(bool visible) { jauge_->set_jauge_visible(visible); }

  QLabel* label_jauge() const { return label_jauge_; }
  QLabel* label_pourcent() const { return label_pourcent_; }
  QProgressBar* pb_jauge() const { return pb_jauge_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void suit_le_pourcentage();
  void suit_la_visibilite();

  // Destroyed before the child widgets, so that its worker is joined while they still exist.
  std::unique_ptr<datafiles::jauge_thread> jauge_;
  QLabel* label_jauge_ = nullptr;
  QLabel* label_pourcent_ = nullptr;
  QProgressBar* pb_jauge_ = nullptr;
};

}  // namespace ui
