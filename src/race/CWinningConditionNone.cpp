#include "race/CWinningConditionNone.h"

#include <QCoreApplication>

CWinningConditionNone::CWinningConditionNone(QObject* parent) : CWinningCondition(parent) {}

QString CWinningConditionNone::getResultText() const
{
    return tr("Rennen beendet");
}

QString CWinningConditionNone::getDescription() const
{
    return QCoreApplication::translate("CWinningCondition", "Keine Siegbedingung");
}
