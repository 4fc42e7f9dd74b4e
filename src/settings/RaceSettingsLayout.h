#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QTime>
#include <QTimeEdit>
#include <QWidget>

#include <initializer_list>

// Small helpers shared by the tabs of the race settings dialog.
namespace RaceSettingsLayout {

// Every group of the dialog lays its rows out in the same grid.
inline QGridLayout* groupGrid(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(2);
    return grid;
}

// A choice of the group, named after the group and its id (for tests and style sheets).
inline QRadioButton* addChoice(QButtonGroup* group, const QString& text, int id, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(group->objectName() + QString::number(id));
    group->addButton(button, id);
    return button;
}

inline QTimeEdit* timeEdit(const QString& name, const QString& format, const QTime& min,
                           const QTime& max, QWidget* parent)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(format);
    edit->setTimeRange(min, max);
    return edit;
}

inline void setEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

// Checks the choice with that id; an id that no choice has (a file or an old store can hold
// any number) checks choice 0, so that what is shown is also what is written back.
inline void checkChoice(QButtonGroup* group, int id)
{
    QAbstractButton* button = group->button(id);
    if (!button)
        button = group->button(0);
    if (button)
        button->setChecked(true);
}

} // namespace RaceSettingsLayout
