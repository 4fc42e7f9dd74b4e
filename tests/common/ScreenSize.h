#pragma once

// Gives the offscreen platform's one screen the size of a real one (it starts at 800 x 600), so
// windows bounded by QScreen::availableGeometry() meet the screens the program meets. The
// target needs Qt's private GUI headers (${Qt5Gui_PRIVATE_INCLUDE_DIRS}).

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <qpa/qwindowsysteminterface.h>

inline void setScreenSize(const QSize& size)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry(QPoint(0, 0), size);
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, geometry);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The two screens every window must fit: the smallest the program meets and a common one.
inline QList<QSize> screenSizes()
{
    return {QSize(1366, 768), QSize(1920, 1080)};
}

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QStringList>
#include <QWidget>

// What of a shown window does not fit its screen: the window itself, larger than the screen's
// available area (or unable to shrink to it), and visible buttons outside the window. A button in
// a scrolling area is reached by scrolling: the area must be inside the window.
inline QStringList partsOffScreen(QWidget* window)
{
    QStringList off;
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    const auto tooLarge = [&room](const QSize& size) {
        return size.width() > room.width() || size.height() > room.height();
    };
    const auto text = [](const QSize& size) {
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    };
    if (tooLarge(window->size()))
        off << QStringLiteral("window ") + text(window->size()) + " on " + text(room);
    if (tooLarge(window->minimumSize()))
        off << QStringLiteral("smallest window ") + text(window->minimumSize()) + " on " +
                   text(room);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->window() != window)
            continue;
        QWidget* reached = button;
        for (QWidget* up = button->parentWidget(); up && up != window; up = up->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
            if (area && area->viewport() == up)
                reached = area;
        }
        const QRect inWindow(reached->mapTo(window, QPoint(0, 0)), reached->size());
        if (!window->rect().contains(inWindow))
            off << QStringLiteral("button ") + button->text();
    }
    return off;
}
