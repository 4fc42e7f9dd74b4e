/*
 * Turns presses on a grid of push buttons into CDriveThroughEvent objects posted to a receiver. A
 * static table gives each row its labels, object name and the function that maps a lane to an
 * input index; the constructor creates the buttons from it, wires them and lays them out.
 * adaptToRaceway later only shows or hides them to match a raceway. A press and a release both end
 * in post, which rebuilds m_inputs from scratch, so an event carries the inputs of one button or
 * none. Nothing is posted until setReceiver has named a target.
 */
#include "app/CKovexPortSimulator.h"

#include "io/CDriveThroughEvent.h"
#include "io/CRacewayIo.h"
#include "model/CStopWatch.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The bit that the chaos button sets in an event; it has to stay below CRacewayIo::inputCount, the
// size of m_inputs.
constexpr int chaosButtonInput = 9;

// The labels are only marked for translation in the table. They pass through tr() when the buttons
// are made, because static data is initialised before a translator can be installed.
struct RowText
{
    const char* lane; // followed directly by the lane number
    const char* all;
    // Takes the zero-based track: buildButtons passes 0 for the lane labelled 1.
    int (*input)(int track);
    const char* name; // object names: name + lane, name + "All"
};

// In the order of CKovexPortSimulator::Row.
const std::array<RowText, CKovexPortSimulator::RowCount> rowTexts = {{
    {QT_TRANSLATE_NOOP("CKovexPortSimulator", "Slot &"),
     QT_TRANSLATE_NOOP("CKovexPortSimulator", "Alle Slots"), &CRacewayIo::trackSensorIndex, "lap"},
    {QT_TRANSLATE_NOOP("CKovexPortSimulator", "Sektor2 Slot &"),
     QT_TRANSLATE_NOOP("CKovexPortSimulator", "Alle Sektor 2"), &CRacewayIo::sector2SensorIndex,
     "sector2"},
    {QT_TRANSLATE_NOOP("CKovexPortSimulator", "Sektor3 Slot &"),
     QT_TRANSLATE_NOOP("CKovexPortSimulator", "Alle Sektor 3"), &CRacewayIo::sector3SensorIndex,
     "sector3"},
    {QT_TRANSLATE_NOOP("CKovexPortSimulator", "Ende Slot &"),
     QT_TRANSLATE_NOOP("CKovexPortSimulator", "Alle Slots Ende"), &CRacewayIo::endSensorIndex,
     "end"},
    {QT_TRANSLATE_NOOP("CKovexPortSimulator", "Tanken &"),
     QT_TRANSLATE_NOOP("CKovexPortSimulator", "Alle auftanken"), &CRacewayIo::fuelSensorIndex,
     "refuel"},
    {QT_TRANSLATE_NOOP("CKovexPortSimulator", "Tanken Ende &"),
     QT_TRANSLATE_NOOP("CKovexPortSimulator", "Alle auftanken beenden"),
     &CRacewayIo::fuelFinishedSensorIndex, "refuelEnd"},
}};

} // namespace

CKovexPortSimulator::CKovexPortSimulator(QWidget* parent)
    : QDialog(parent), m_inputs(CRacewayIo::inputCount)
{
    buildButtons();
    // Has to follow buildButtons, which fills the button pointers placed here.
    buildLayout();
}

CKovexPortSimulator::~CKovexPortSimulator() = default;

void CKovexPortSimulator::buildButtons()
{
    // Creation order is the tab order: the single buttons, then lane by lane.
    const auto makeButton = [this](const QString& text, const QString& name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        // A click must not leave the keyboard on the button: Space or Return would press it
        // again and count laps. The main window takes the race keys pressed here.
        button->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a QDialog are auto-default, so Return could press one even when it has
        // no focus.
        button->setAutoDefault(false);
        // The "&" of a label only marks the lane: Alt+digit belongs to the main window's QR
        // reader, and no key may count a lap.
        button->setShortcut(QKeySequence());
        return button;
    };
    const auto makeAllButton = [this, makeButton](Row row) {
        m_allButtons[row] =
            makeButton(tr(rowTexts[row].all), QLatin1String(rowTexts[row].name) + "All");
    };
    makeAllButton(LapRow);
    m_chaosButton = makeButton(tr("Chaostaste"), "chaos");
    for (Row row : {RefuelRow, RefuelEndRow, Sector2Row, Sector3Row, EndSensorRow})
        makeAllButton(row);
    // For i = 0 the lap row gets the label "Slot &1" and the object name "lap1".
    for (int i = 0; i < laneCount; ++i) {
        const QString lane = QString::number(i + 1);
        for (Row row : {LapRow, RefuelRow, RefuelEndRow, Sector2Row, Sector3Row, EndSensorRow})
            m_laneButtons[row][i] =
                makeButton(tr(rowTexts[row].lane) + lane, QLatin1String(rowTexts[row].name) + lane);
    }

    // The wiring is fixed here for all eight lanes, before any raceway is known. An "all" button
    // therefore sets eight inputs, also when adaptToRaceway shows fewer lanes.
    for (int row = 0; row < RowCount; ++row) {
        QVector<int> rowInputs;
        for (int i = 0; i < laneCount; ++i) {
            const int input = rowTexts[row].input(i);
            connectButton(m_laneButtons[row][i], {input});
            rowInputs << input;
        }
        connectButton(m_allButtons[row], rowInputs);
    }
    connectButton(m_chaosButton, {chaosButtonInput});
}

// The rows stand in enum order here, which differs from the creation order in buildButtons.
void CKovexPortSimulator::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    const auto addRow = [this, layout](Row row) {
        auto* rowLayout = new QHBoxLayout;
        for (QPushButton* button : m_laneButtons[row])
            rowLayout->addWidget(button);
        layout->addLayout(rowLayout);
        layout->addWidget(m_allButtons[row]);
    };
    for (Row row : {LapRow, Sector2Row, Sector3Row, EndSensorRow, RefuelRow, RefuelEndRow})
        addRow(row);
    layout->addWidget(m_chaosButton);
}

// Uses pressed and released instead of clicked, so that holding a button gives two events, one at
// each end. The lambda copies the list because the parameter is gone by the time the button is
// pressed.
void CKovexPortSimulator::connectButton(QPushButton* button, QVector<int> inputs)
{
    connect(button, &QPushButton::pressed, this, [this, inputs] { post(inputs); });
    connect(button, &QPushButton::released, this, [this] { post({}); });
}

void CKovexPortSimulator::setReceiver(QObject* receiver)
{
    m_receiver = receiver;
}

// Hides everything first and then shows what the raceway has, so it can be called again with a
// smaller raceway.
void CKovexPortSimulator::adaptToRaceway(const CRaceway& raceway)
{
    m_raceway = raceway;
    for (auto& row : m_laneButtons)
        for (QPushButton* button : row)
            button->hide();
    for (QPushButton* button : m_allButtons)
        button->hide();
    m_chaosButton->hide();
    // The all-laps button is always there, also for a raceway without lanes.
    m_allButtons[LapRow]->show();

    // Only laneCount buttons exist per row, so a raceway with more tracks is cut to eight.
    const int lanes = std::min(raceway.numberOfTracks(), laneCount);
    const int fuel = raceway.fuelSensorSetup();
    const int sectors = raceway.numberOfSectors();
    std::array<bool, RowCount> shown{};
    shown[LapRow] = true;
    // Setup 1 or 3 shows the refuel row, 2 the refuel end row, 4 both, and any other value
    // neither.
    shown[RefuelRow] = fuel == 1 || fuel == 3 || fuel == 4;
    shown[RefuelEndRow] = fuel == 2 || fuel == 4;
    shown[Sector2Row] = sectors > 1;
    shown[Sector3Row] = sectors > 2;
    shown[EndSensorRow] = raceway.startAndEndSensorSeparate();

    for (int row = 0; row < RowCount; ++row) {
        if (!shown[row])
            continue;
        for (int i = 0; i < lanes; ++i)
            m_laneButtons[row][i]->show();
        // With fewer than two lanes, the lap row's "all" button shown above is the only one of its
        // kind, and the chaos button stays hidden too.
        if (lanes >= 2)
            m_allButtons[row]->show();
    }
    if (lanes >= 2)
        m_chaosButton->setVisible(raceway.chaosButtonAvailable());
    // Hidden buttons take no room in the layout, so the window is fitted to those left.
    adjustSize();
}

void CKovexPortSimulator::showAndStart()
{
    show();
}

bool CKovexPortSimulator::closeSimulator()
{
    return close();
}

// RowCount is a value of the enum as well, so it is rejected like other rows out of range.
QPushButton* CKovexPortSimulator::laneButton(Row row, int lane) const
{
    if (row < 0 || row >= RowCount || lane < 1 || lane > laneCount)
        return nullptr;
    return m_laneButtons[row][lane - 1];
}

QPushButton* CKovexPortSimulator::allButton(Row row) const
{
    if (row < 0 || row >= RowCount)
        return nullptr;
    return m_allButtons[row];
}

void CKovexPortSimulator::post(const QVector<int>& inputs)
{
    // A new array of the same size starts with all bits clear, which drops the inputs of the
    // previous event.
    m_inputs = QBitArray(m_inputs.size());
    for (int input : inputs)
        m_inputs.setBit(input);
    // The QPointer is null before setReceiver and again once the receiver has been destroyed.
    if (!m_receiver)
        return;
    auto* event = new CDriveThroughEvent;
    event->inputs = m_inputs;
    event->timeStamp = CStopWatch::sharedClockMs();
    event->source = CDriveThroughEvent::simulatorSource;
    // postEvent takes ownership of the event, which is why it is made on the heap and not deleted
    // here.
    QCoreApplication::postEvent(m_receiver, event);
}
