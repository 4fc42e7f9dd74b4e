#include "ScreenFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

namespace {
// Title bar and borders a window manager adds around a dialog.
constexpr int frameWidth = 16;
constexpr int frameHeight = 48;

class CWholeContentScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // QScrollArea caps its hint at a few dozen lines, which would shrink windows that fit.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * QFrame::frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }

    // No taller than a small content: room for both scroll bars would stretch a one-line editor.
    QSize minimumSizeHint() const override
    {
        const QSize scrolling = QScrollArea::minimumSizeHint();
        return widget() ? widget()->minimumSizeHint().boundedTo(scrolling) : scrolling;
    }

protected:
    // Qt gives a window it shows at most two thirds of the screen, and then squeezes the content
    // to its smallest size: a window with a scrolling content takes what it asks for, as far as
    // the screen has room.
    void showEvent(QShowEvent* event) override
    {
        QScrollArea::showEvent(event);
        QWidget* shown = window();
        if (shown == this || shown->testAttribute(Qt::WA_Resized))
            return;
        shown->resize(ScreenFit::bounded(shown, shown->sizeHint()));
        shown->setAttribute(Qt::WA_Resized, false);
    }
};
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

QSize ScreenFit::bounded(const QWidget* window, const QSize& whole)
{
    const QSize available = room(window);
    const QStyle* style = window ? window->style() : QApplication::style();
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize size = whole;
    if (size.height() > available.height())
        size.rwidth() += bar;
    if (size.width() > available.width())
        size.rheight() += bar;
    return size.boundedTo(available);
}

QScrollArea* ScreenFit::scrollArea(QWidget* content, QWidget* parent)
{
    auto* area = new CWholeContentScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    // No tab stop of its own: Tab goes on through the fields, and the area scrolls to each.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    // The content grows with the area but never shrinks below its size hint: it scrolls instead
    // of squeezing its rows together.
    content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    area->setWidget(content);
    return area;
}

void ScreenFit::setElidedText(QLabel* label, const QString& text, int width)
{
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, width);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}
