#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// Keeps windows and their texts inside the screen they are on: the smallest screen the program
// meets is 1366 x 768.
namespace ScreenFit {

// Room a window may take on its screen: the screen's available geometry less its frame.
QSize room(const QWidget* window);

// `text` cut at the end to at most `width` pixels of `label`'s font; the label shows it with the
// whole text as tooltip when it was cut, and no tooltip otherwise.
void setElidedText(QLabel* label, const QString& text, int width);

// The longest a name in a dialog may be, in pixels; wider ones are elided.
constexpr int nameWidth = 320;

} // namespace ScreenFit
