#pragma once

#include <QLineEdit>
#include <QString>

#include <algorithm>

// Shows a stored text in a field whose limit is what the operator may type: a longer text (an
// import, an older store) is shown whole, so that OK never shortens a value nobody touched.
inline void showWholeText(QLineEdit* edit, const QString& text, int maxLength)
{
    edit->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    edit->setText(text);
}
