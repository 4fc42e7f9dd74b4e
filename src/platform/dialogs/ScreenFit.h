#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

// Keeps windows and their texts inside the screen they are on: the smallest screen the program
// meets is 1366 x 768.
namespace ScreenFit {

// Room a window may take on its screen: the screen's available geometry less its frame.
QSize room(const QWidget* window);

// `whole`, the size a window asks for with all its content, bounded by the room on its screen; a
// side that is cut gives the other room for the scroll bar across it.
QSize bounded(const QWidget* window, const QSize& whole);

// A frameless scroll area around `content` that asks for the whole content, so that it scrolls
// only where its window is bounded by the screen.
QScrollArea* scrollArea(QWidget* content, QWidget* parent = nullptr);

// `text` cut at the end to at most `width` pixels of `label`'s font; the label shows it with the
// whole text as tooltip when it was cut, and no tooltip otherwise.
void setElidedText(QLabel* label, const QString& text, int width);

// The longest a name in a dialog may be, in pixels; wider ones are elided.
constexpr int nameWidth = 320;

} // namespace ScreenFit
