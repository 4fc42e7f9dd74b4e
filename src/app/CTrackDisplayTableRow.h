#pragma once

#include "CTrackDisplay.h"

class QFrame;

// The lane display of DisplayType 1: one row of a table per lane, or the table's header row.
class CTrackDisplayTableRow : public CTrackDisplay
{
    Q_OBJECT

public:
    // laneNumber: 1 to 8 for a lane, 0 for the header.
    CTrackDisplayTableRow(int mode, CSettingsData* settings, QWidget* parent = nullptr,
                          int size = 1, int sectors = 1, int laneNumber = 0);

protected:
    void createTrackWidgets() override;
    void createTitleWidgets() override;
    void createLayout() override;
    void applyTrackSizes() override;
    void applyTitleSizes() override;

private:
    QFrame* m_frame = nullptr;
};
