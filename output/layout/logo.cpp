#include "output/layout/pageparts.h"

#include "core/data/version.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace printlayout {

namespace {

// The program's emblem: a winding slalom line through three pylons beside
// the product name, drawn once at a size that prints sharp at 12 percent
// of a page.
QImage drawLogo() {
    QImage logo(1200, 400, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 70, 140), 18));
    painter.drawRoundedRect(QRectF(10, 10, 1180, 380), 40, 40);
    QPainterPath track(QPointF(60, 300));
    track.cubicTo(140, 60, 220, 60, 260, 200);
    track.cubicTo(300, 340, 380, 340, 420, 100);
    painter.setPen(QPen(QColor(200, 30, 30), 28, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(track);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 140, 0));
    for (const QPointF tip : {QPointF(120, 250), QPointF(260, 120), QPointF(380, 250)})
        painter.drawPolygon(QPolygonF({tip, tip + QPointF(-25, 70), tip + QPointF(25, 70)}));
    QFont font("arial");
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 70, 140));
    painter.drawText(QRectF(470, 40, 700, 320), Qt::AlignVCenter | Qt::AlignLeft, "Quirlbahn");
    return logo;
}

}  // namespace

const QImage& headerLogo() {
    static const QImage logo = drawLogo();
    return logo;
}

QString bannerLine() {
    // The maker's contact items are those of the product's imprint.
    return QString(
               "   Quirlbahn7 --- %1 --- Tel. +49 000 0000000 --- "
               "info@quirlbahn.example --- www.quirlbahn.example")
        .arg(version::product);
}

}  // namespace printlayout
