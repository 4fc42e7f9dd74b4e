#pragma once

#include <QString>
#include <QTime>
#include <QWidget>

#include <memory>

class CCar;
class CDriver;
class CQrReaderButton;
class CRichComboBox;
class CRichLabel;
class CRichProgressBar;
class CSettingsData;
class CSoundOutput;
class QAbstractItemModel;
class QComboBox;
class QHBoxLayout;
class QLayout;

// One lane of the race display (lane mode) or the captions that explain the lanes' values
// (caption mode). The base holds the values, their texts, the visibility that follows the
// settings, the driver and car choice with their QR buttons and, for a lane, its own voice; the
// subclasses decide which widgets sit where and how large they are.
class CTrackDisplay : public QWidget
{
    Q_OBJECT

public:
    enum Mode
    {
        LaneMode = 1,
        CaptionMode = 2
    };

    CTrackDisplay(int mode, CSettingsData* settings, QWidget* parent, int size, int sectors);
    ~CTrackDisplay() override;

    int displayMode() const { return m_displayMode; }

    // Values of a race event.
    void setLaps(int laps);
    void setLapTime(const QTime& time);
    void setBestLapTime(const QTime& time);
    void setAverageLapTime(const QTime& time);
    void setSector1Time(const QTime& time);
    void setSector2Time(const QTime& time);
    void setSector3Time(const QTime& time);
    void setStatus(int status);
    void setPosition(int position);
    void setSpeed(double metresPerSecond);
    void setScale(int scale);
    void setFuelLevelPercent(int percent);
    // Locks the driver and car choice and the QR buttons while a race runs.
    void setRaceActive(bool active);

    void setSettings(CSettingsData* settings);
    void applySettings();
    // The largest DisplaySize the screen has room for (1 is the largest); a larger chosen size
    // is shown at this one. Applies the sizes again.
    void setLargestSize(int size);
    // The DisplaySize shown: the chosen one, or the largest that fits.
    int displaySize() const;
    void updateTimeCaptions();
    void setTrackColor(const QString& colorName);
    void resetDisplay();
    void hideAllElements();
    void setClientMode(bool on);

    // Driver and car choice. Item 0 is the default record (id 0); item i is row i - 1 of the
    // model, carrying the id that the model holds under Qt::UserRole.
    void fillDriverComboBox(QAbstractItemModel* model);
    void fillCarComboBox(QAbstractItemModel* model);
    void setDriverIndex(int row);
    void setCarIndex(int row);
    int driverIndex() const;
    int carIndex() const;
    // By database id; an id not in the list selects the default entry.
    void setDriverId(int id);
    void setCarId(int id);
    // 0 for the default entry or an empty choice.
    int driverId() const;
    int carId() const;
    void setDriver(const CDriver& driver);
    void setCar(const CCar& car);
    void setDriverText(const QString& text);
    void setCarText(const QString& text);
    QString driverText() const;
    QString carText() const;
    // A read QR code: "<drv>" or "<car>" followed by a name selects the first entry of that
    // name; false when the code names neither or the name is not in the choice.
    bool selectFromQrCode(const QString& code);

    // Plays or speaks what the lane's update of that kind calls for.
    void announce(int kind);

    void setNumber(int number);
    void setStatusText(const QString& text);
    double speedKmh(double metresPerSecond) const;
    double speedMph(double metresPerSecond) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Texts of the values, as the labels show them.
    static QString lapsText(int laps);
    // Font size of the laps label in percent of its normal size for that text.
    static int lapsFontPercent(const QString& text);
    static QString timeText(const QTime& time);
    static QString statusText(int status);
    static QString speedText(double metresPerSecond, int speedDisplayType, int scale);

    // For tests and the main window's layout.
    CRichLabel* numberLabel() const { return m_numberLabel; }
    CRichLabel* positionLabel() const { return m_positionLabel; }
    CRichLabel* lapsLabel() const { return m_lapsLabel; }
    CRichLabel* lastLapLabel() const { return m_lastLapLabel; }
    CRichLabel* bestLapLabel() const { return m_bestLapLabel; }
    CRichLabel* statusLabel() const { return m_statusLabel; }
    CRichLabel* averageLabel() const { return m_averageLabel; }
    CRichLabel* sectorLabel(int sector) const;
    CRichLabel* speedLabel() const { return m_speedLabel; }
    CRichLabel* driverCaption() const { return m_driverCaption; }
    CRichLabel* carCaption() const { return m_carCaption; }
    CRichLabel* fuelCaption() const { return m_fuelCaption; }
    CRichComboBox* driverCombo() const { return m_driverCombo; }
    CRichComboBox* carCombo() const { return m_carCombo; }
    CQrReaderButton* driverQrButton() const { return m_driverQrButton; }
    CQrReaderButton* carQrButton() const { return m_carQrButton; }
    CRichProgressBar* fuelBar() const { return m_fuelBar; }
    CSoundOutput* soundOutput() const { return m_soundOutput.get(); }

signals:
    void triggerQrReader(CTrackDisplay* display);

public slots:
    void qrReaderButtonPressed();
    void adjustComboBoxPopupWidth(QComboBox* comboBox);

protected:
    virtual void createTrackWidgets() = 0;
    virtual void createTitleWidgets() = 0;
    virtual void createLayout() = 0;
    virtual void applyTrackSizes() = 0;
    virtual void applyTitleSizes() = 0;

    CRichLabel* makeLabel(const QString& colorName, const QString& text);
    // The widgets both layouts create, in their order, with the given colours.
    void createWidgets(const QString& valueColor, const QString& bestColor,
                       const QString& captionColor);
    void connectQrButtons();
    void fillComboBox(QComboBox* combo, const QString& defaultName, QAbstractItemModel* model);
    void updateQrButtonsEnabled();

    int m_displayMode;
    int m_size;
    int m_numberOfSectors;
    int m_number = 0;
    int m_position = 0;
    int m_scale = 0;
    QLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_driverRowLayout = nullptr;
    QHBoxLayout* m_carRowLayout = nullptr;
    CRichLabel* m_numberLabel = nullptr;
    CRichLabel* m_positionLabel = nullptr;
    CRichLabel* m_lapsLabel = nullptr;
    CRichLabel* m_lastLapLabel = nullptr;
    CRichLabel* m_bestLapLabel = nullptr;
    CRichLabel* m_statusLabel = nullptr;
    CRichLabel* m_averageLabel = nullptr;
    CRichLabel* m_sector1Label = nullptr;
    CRichLabel* m_sector2Label = nullptr;
    CRichLabel* m_sector3Label = nullptr;
    CRichLabel* m_speedLabel = nullptr;
    CRichLabel* m_driverCaption = nullptr;
    CRichLabel* m_carCaption = nullptr;
    CRichLabel* m_fuelCaption = nullptr;
    CRichComboBox* m_driverCombo = nullptr;
    CRichComboBox* m_carCombo = nullptr;
    CQrReaderButton* m_driverQrButton = nullptr;
    CQrReaderButton* m_carQrButton = nullptr;
    CRichProgressBar* m_fuelBar = nullptr;
    // Only a lane speaks: captions have none.
    std::unique_ptr<CSoundOutput> m_soundOutput;
    bool m_clientMode = false;
    bool m_raceActive = false;
    CSettingsData* m_settings;
    int m_largestSize = 1;
};
