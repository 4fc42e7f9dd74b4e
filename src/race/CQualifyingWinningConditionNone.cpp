#include "race/CQualifyingWinningConditionNone.h"

#include <QCoreApplication>

CQualifyingWinningConditionNone::CQualifyingWinningConditionNone(QObject* parent)
    : CWinningCondition(parent)
{}

QString CQualifyingWinningConditionNone::getResultText() const
{
    return tr("Qualifying beendet");
}

QString CQualifyingWinningConditionNone::getDescription() const
{
    return QCoreApplication::translate("CWinningCondition", "Keine Siegbedingung");
}
