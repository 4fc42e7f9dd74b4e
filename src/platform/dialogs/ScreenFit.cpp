#include "ScreenFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {
// Title bar and borders a window manager adds around a dialog.
constexpr int frameWidth = 16;
constexpr int frameHeight = 48;
} // namespace

QSize ScreenFit::room(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(1366, 768);
    const QSize available = screen->availableGeometry().size();
    const bool framed =
        window && window->isWindow() && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    return framed ? available - QSize(frameWidth, frameHeight) : available;
}

void ScreenFit::setElidedText(QLabel* label, const QString& text, int width)
{
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, width);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}
