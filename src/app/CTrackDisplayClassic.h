#pragma once

#include "CTrackDisplay.h"

// The lane display of DisplayType 0: a column of large values, or a column of grey captions
// between the lane columns.
class CTrackDisplayClassic : public CTrackDisplay
{
    Q_OBJECT

public:
    CTrackDisplayClassic(int mode, CSettingsData* settings, QWidget* parent = nullptr, int size = 1,
                         int sectors = 1);

protected:
    void createTrackWidgets() override;
    void createTitleWidgets() override;
    void createLayout() override;
    void applyTrackSizes() override;
    void applyTitleSizes() override;
};
