#include "race/CTrainingWinningConditionNone.h"

#include <QCoreApplication>

CTrainingWinningConditionNone::CTrainingWinningConditionNone(QObject* parent)
    : CWinningCondition(parent)
{}

QString CTrainingWinningConditionNone::getResultText() const
{
    return tr("Training beendet");
}

QString CTrainingWinningConditionNone::getDescription() const
{
    return QCoreApplication::translate("CWinningCondition", "Keine Siegbedingung");
}
