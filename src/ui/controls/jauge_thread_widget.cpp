/*
 * Lays a figure, a percent sign and a bar side by side and updates them on the gauge's signals.
 * The two slots take no value from those signals: they read the current percentage or visibility
 * back from the gauge, which stays the one holder of that state.
 */
#include "ui/controls/jauge_thread_widget.h"

#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <algorithm>

namespace ui {

namespace {
QFont police_jauge() { return QFont(QStringLiteral("Arial"), 13); }
}  // namespace

jauge_thread_widget::jauge_thread_widget(QWidget* parent,
                                         std::unique_ptr<datafiles::jauge_thread> jauge)
    : QWidget(parent),
      jauge_(jauge ? std::move(jauge) : std::make_unique<datafiles::jauge_thread>()) {
  resize(255, 20);

  label_jauge_ = new QLabel(QStringLiteral("100"), this);
  label_jauge_->setGeometry(0, 0, 30, 20);
  label_jauge_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label_jauge_->setFont(police_jauge());

  label_pourcent_ = new QLabel(QStringLiteral("%"), this);
  label_pourcent_->setGeometry(32, 0, 13, 20);
  label_pourcent_->setFont(police_jauge());

  pb_jauge_ = new QProgressBar(this);
  // The bar starts at 45, after the figure and the sign, and its 210 pixels fill the initial width
  // of 255; resizeEvent relies on the same 45.
  pb_jauge_->setGeometry(45, 0, 210, 20);
  pb_jauge_->setRange(0, 100);
  pb_jauge_->setValue(0);
  pb_jauge_->setTextVisible(false);

  connect(jauge_.get(), &datafiles::jauge_thread::pourcentage_change, this,
          &jauge_thread_widget::suit_le_pourcentage);
  connect(jauge_.get(), &datafiles::jauge_thread::visibilite_change, this,
          &jauge_thread_widget::suit_la_visibilite);
}

jauge_thread_widget::~jauge_thread_widget() = default;

void jauge_thread_widget::suit_le_pourcentage() {
  const std::int64_t p = jauge_->pourcentage_affiche();
  // Clamped while still 64-bit, because QProgressBar ignores a value outside its range. The figure
  // keeps the raw number: 130 shows a full bar beside "130".
  pb_jauge_->setValue(static_cast<int>(std::clamp<std::int64_t>(p, 0, 100)));
  label_jauge_->setText(QString::number(p));
}

void jauge_thread_widget::suit_la_visibilite() {
  const bool visible = jauge_->jauge_visible();
  label_jauge_->setVisible(visible);
  label_pourcent_->setVisible(visible);
  pb_jauge_->setVisible(visible);
  setVisible(visible);
}

void jauge_thread_widget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  pb_jauge_->setGeometry(45, 0, std::max(0, width() - 45), height());
}

}  // namespace ui
