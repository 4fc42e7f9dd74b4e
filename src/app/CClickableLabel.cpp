/*
 * Turns every mouse release into clicked(); the event is not passed on to QLabel's own handler.
 */
#include "CClickableLabel.h"

CClickableLabel::CClickableLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent)
{
    setWindowFlags(flags);
}

CClickableLabel::CClickableLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent)
{
    setText(text);
    setWindowFlags(flags);
}

void CClickableLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}
