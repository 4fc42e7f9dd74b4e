#pragma once

#include <QDialog>
#include <QVector>

#include <memory>

class CCarList;
class CDatabase;
class CDriverList;
class CFastestLapList;
class CLapTimeDelegate;
class CQrCodeReaderDialog;
class CQrReaderButton;
class CRacewayList;
class CSettingsData;
class CSortedRowsProxyModel;
class QAction;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QTreeView;
class QVBoxLayout;

// The stored fastest laps, filtered by raceway, lane, driver and car, sortable by any column;
// one entry can be deleted and the shown list exported.
class CKovexRaceAnalyzer : public QDialog
{
    Q_OBJECT

public:
    explicit CKovexRaceAnalyzer(QWidget* parent = nullptr);
    ~CKovexRaceAnalyzer() override;

    // Neither pointer is owned; both may be null (no QR button action, the default time format).
    int execDialog(CSettingsData* settings, CQrCodeReaderDialog* qrDialog);

    // Fills the choices and the list from the database, as execDialog does before it runs.
    void refill();

    // As wide as the list with every name whole.
    QSize sizeHint() const override;

    QTreeView* view() const { return m_view; }
    QComboBox* racewayBox() const { return m_racewayBox; }
    QComboBox* trackBox() const { return m_trackBox; }
    QComboBox* driverBox() const { return m_driverBox; }
    QComboBox* carBox() const { return m_carBox; }
    CQrReaderButton* qrButton() const { return m_qrButton; }
    QAction* deleteAction() const { return m_deleteAction; }
    QPushButton* exportButton() const { return m_exportButton; }
    // The entry ids of the shown rows, in their shown order.
    QList<int> shownIds() const;

public slots:
    void racewayChanged(int index);
    void trackChanged(int index);
    void driverChanged(int index);
    void carChanged(int index);
    void vExportFastestLapList();
    void showQrCodeDetectorDialog();
    void deleteClickedSlot();

protected:
    // Fits the columns to each new width of the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateRacewayComboBox();
    void updateTrackComboBox();
    void updateDriverComboBox();
    void updateCarComboBox();
    void updateFastestLapView();
    void fitColumns();

    // Columns of the list; column 0, the entry's id, is hidden.
    static constexpr int driverColumn = 1;
    static constexpr int carColumn = 2;
    static constexpr int laneColumn = 3;
    static constexpr int timeColumn = 4;
    int currentRacewayId() const;
    static int currentFilter(const QComboBox* box);

    QTreeView* m_view;
    int m_racewayId = -1;
    int m_trackId = -1;
    int m_driverId = -1;
    int m_carId = -1;
    QComboBox* m_racewayBox;
    QComboBox* m_trackBox;
    QComboBox* m_driverBox;
    QComboBox* m_carBox;
    CQrReaderButton* m_qrButton;
    QPushButton* m_closeButton;
    QPushButton* m_exportButton;
    QVBoxLayout* m_layout;
    QGridLayout* m_filterLayout;
    QHBoxLayout* m_buttonLayout;
    CDatabase* m_database;
    CFastestLapList* m_fastestLaps;
    CRacewayList* m_raceways;
    CDriverList* m_drivers;
    CCarList* m_cars;
    CSettingsData* m_settings = nullptr;
    std::unique_ptr<CSortedRowsProxyModel> m_proxy;
    CQrCodeReaderDialog* m_qrDialog = nullptr;
    CLapTimeDelegate* m_timeDelegate;
    QMenu* m_menu;
    QAction* m_deleteAction;
    // While the choices are rebuilt, their change signals must not refresh the list each time.
    bool m_filling = false;
    // Width of each of the list's columns with every entry whole.
    QVector<int> m_contentWidths;
};
