#pragma once

#include "race/CRaceStart.h"

// Flying start of the race: the start signal comes at once.
class CRaceStartNoCondition : public CRaceStart
{
    Q_OBJECT

public:
    explicit CRaceStartNoCondition(QObject* parent = nullptr);

    QString getDescription() const override;

public slots:
    void vStart() override;
    void vStop() override;
};
