#pragma once

#include "race/CRaceStart.h"

// Flying start of the qualifying: the start signal comes at once.
class CQualifyingStartNoCondition : public CRaceStart
{
    Q_OBJECT

public:
    explicit CQualifyingStartNoCondition(QObject* parent = nullptr);

    QString getDescription() const override;

public slots:
    void vStart() override;
    void vStop() override;
};
