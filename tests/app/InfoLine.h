#pragma once

// What of the main window a person sees: a widget wholly inside another, and a text in the
// information frame.

#include "app/CInfoFrame.h"
#include "app/CKovexMainDialog.h"

#include <QLabel>
#include <QWidget>

// Whether all of `widget` lies inside `frame`, a widget that it is drawn in.
inline bool wholeIn(const QWidget* widget, const QWidget* frame)
{
    return frame->rect().contains(QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size()));
}

// A shown label of the window's information frame that holds `text` without cutting it.
inline bool infoLineShows(CKovexMainDialog& window, const QString& text)
{
    for (QLabel* label : window.infoFrame()->findChildren<QLabel*>()) {
        const bool uncut =
            !label->wordWrap() || label->height() >= label->heightForWidth(label->width());
        if (label->isVisible() && label->text().contains(text) && uncut && wholeIn(label, &window))
            return true;
    }
    return false;
}
