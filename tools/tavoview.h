/*
 * Repaints the whole window from the steps handed over at construction, which stay unchanged
 * afterwards. Each paint works out the time range and the scales again from the current window
 * size, so a resize needs no state of its own.
 */
#pragma once
// The diagram viewer's window: the three curves of a data file over time, each scaled
// to its own largest magnitude. Esc and Q close it, as the close box does.
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tavodata.h"

namespace tavo {

class Vista : public QWidget {
 public:
  Vista(std::vector<Riga> r, QString titolo) : righe_(std::move(r)) {
    setWindowTitle(titolo);
    setFocusPolicy(Qt::StrongFocus);
    resize(800, 500);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Q) {
      close();
      return;
    }
    QWidget::keyPressEvent(e);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The margins leave room for the legend above the box, at y 20, and for the "t" below it.
    const QRectF box = QRectF(rect()).adjusted(50, 30, -20, -40);
    p.setPen(Qt::black);
    p.drawRect(box);
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    p.drawText(QPointF(box.left(), box.bottom() + 20), "t");
    if (righe_.empty()) {
      p.drawText(box, Qt::AlignCenter, "nessun dato");
      return;
    }
    // The range comes from the first and last steps, so the steps are expected in time order. A
    // single step at 2 gives the range 2 to 3, which keeps the division below from being by zero.
    double t0 = righe_.front()[0], t1 = righe_.back()[0];
    if (t1 <= t0) t1 = t0 + 1;
    const QColor colori[3] = {Qt::red, Qt::darkGreen, Qt::blue};
    const char* nomi[3] = {"s", "v", "a"};
    for (int c = 1; c <= 3; ++c) {
      double m = 0;
      for (const Riga& r : righe_) m = std::max(m, std::fabs(r[c]));
      // An all-zero curve would divide by zero; with 1 it lies on the centre line.
      if (m == 0) m = 1;
      QPainterPath path;
      for (std::size_t k = 0; k < righe_.size(); ++k) {
        // A value of +m lands on the top edge of the box, -m on the bottom edge and 0 on the
        // centre line.
        const QPointF q(box.left() + (righe_[k][0] - t0) / (t1 - t0) * box.width(),
                        box.center().y() - righe_[k][c] / m * box.height() / 2);
        if (k == 0)
          path.moveTo(q);
        else
          path.lineTo(q);
      }
      p.setPen(QPen(colori[c - 1], 1.5));
      p.drawPath(path);
      p.drawText(QPointF(box.left() + 160.0 * (c - 1), 20), QString("%1 (max %2)").arg(nomi[c - 1]).arg(m, 0, 'g', 4));
    }
  }

 private:
  std::vector<Riga> righe_;
};

}  // namespace tavo
