#pragma once

#include "race/CRaceStart.h"

// Flying start of the training: the start signal comes at once.
class CTrainingStartNoCondition : public CRaceStart
{
    Q_OBJECT

public:
    explicit CTrainingStartNoCondition(QObject* parent = nullptr);

    QString getDescription() const override;

public slots:
    void vStart() override;
    void vStop() override;
};
