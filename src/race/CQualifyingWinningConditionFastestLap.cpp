/*
 * Gives the fastest-lap ranking of the base class the qualifying's own texts.
 */
#include "race/CQualifyingWinningConditionFastestLap.h"

CQualifyingWinningConditionFastestLap::CQualifyingWinningConditionFastestLap(QObject* parent)
    : CWinningConditionFastestLap(parent)
{}

QString CQualifyingWinningConditionFastestLap::getResultText() const
{
    const QString text =
        fillResultText(tr("Die schnellste Runde war die %1. Runde von %2 mit einer Zeit von %3."));
    // An empty text from fillResultText() is taken to mean that there is no winner.
    return text.isEmpty() ? tr("Kein Sieger") : text;
}

QString CQualifyingWinningConditionFastestLap::getDescription() const
{
    return tr("schnellste Runde");
}
