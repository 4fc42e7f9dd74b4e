#include "app/CTrackSummary.h"

#include "app/CTrackSummaryModel.h"
#include "model/CRaceMember.h"
#include "model/TimeText.h"
#include "platform/dialogs/ScreenFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTime>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int maxTableWidth = 400;
constexpr int minTableHeight = 260;
constexpr int measuredRows = 50;
constexpr int cellPadding = 6;
} // namespace

CTrackSummary::CTrackSummary(QWidget* parent) : QWidget(parent)
{
    m_outerLayout = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(tr(" Spur "), this);
    m_groupBox->setAlignment(Qt::AlignHCenter);
    m_groupBox->setMinimumWidth(240);
    m_outerLayout->addWidget(m_groupBox);

    m_innerLayout = new QVBoxLayout(m_groupBox);
    m_innerLayout->setContentsMargins(5, 5, 5, 5);
    m_innerLayout->setSpacing(0);
    const auto makeLabel = [this](const QString& text) {
        auto* label = new QLabel(text, m_groupBox);
        label->setTextFormat(Qt::RichText);
        label->setMargin(5);
        m_innerLayout->addWidget(label);
        return label;
    };
    m_driverLabel = makeLabel(tr("Fahrer: "));
    m_carLabel = makeLabel(tr("Fahrzeug: "));
    // A name asks for its whole width, takes what its panel has, and is cut to it.
    for (QLabel* name : {m_driverLabel, m_carLabel}) {
        name->setMinimumWidth(1);
        name->installEventFilter(this);
    }
    m_averageLabel = makeLabel(tr("Durchschnittszeit: "));

    m_lapTable = new QTreeView(m_groupBox);
    m_lapTable->setRootIsDecorated(false);
    m_lapTable->setUniformRowHeights(true);
    m_lapTable->setItemsExpandable(false);
    m_lapTable->setAllColumnsShowFocus(true);
    m_lapTable->setMinimumHeight(minTableHeight);
    m_innerLayout->addWidget(m_lapTable);
    m_lapModel = new CTrackSummaryModel(this);
}

void CTrackSummary::setTrackNumber(int number)
{
    m_groupBox->setTitle(tr("Spur ") + QString::number(number));
}

void CTrackSummary::setNumberOfSectors(int sectors)
{
    m_sectors = sectors;
}

QString CTrackSummary::highlighted(const QString& prefix, const QString& text)
{
    // Names are the operator's own texts, never markup.
    return prefix.toHtmlEscaped() + QStringLiteral("<b><font color=\"#FF9933\">") +
           text.toHtmlEscaped() + QStringLiteral("</font></b>");
}

void CTrackSummary::showName(QLabel* label, const QString& prefix, const QString& name)
{
    QFont bold = label->font();
    bold.setBold(true);
    // Before the label is laid out, a name is cut where a dialog cuts names.
    const int room = label->testAttribute(Qt::WA_Resized)
                         ? label->contentsRect().width() - 2 * label->margin() -
                               label->fontMetrics().horizontalAdvance(prefix)
                         : ScreenFit::nameWidth;
    const QString shown = QFontMetrics(bold).elidedText(
        name, Qt::ElideRight, std::max(0, std::min(room, ScreenFit::nameWidth)));
    label->setText(highlighted(prefix, shown));
    label->setToolTip(shown == name ? QString() : name);
}

bool CTrackSummary::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_driverLabel)
            showName(m_driverLabel, tr("Fahrer: "), m_driverName);
        else if (watched == m_carLabel)
            showName(m_carLabel, tr("Fahrzeug: "), m_carName);
    }
    return QWidget::eventFilter(watched, event);
}

void CTrackSummary::setDriverName(const QString& text)
{
    m_driverName = text;
    showName(m_driverLabel, tr("Fahrer: "), text);
}

void CTrackSummary::setCarName(const QString& text)
{
    m_carName = text;
    showName(m_carLabel, tr("Fahrzeug: "), text);
}

void CTrackSummary::setAverageLapTime(const QString& text)
{
    m_averageLabel->setText(highlighted(tr("Durchschnittszeit: "), text));
}

void CTrackSummary::setRaceMember(const CRaceMember& member)
{
    setDriverName(member.driver().name());
    setCarName(member.car().name());
    setAverageLapTime(lapTimeText(member.averageLapTime()));
    fillLapTable(member);
    setLapTableHeader();
}

void CTrackSummary::fillLapTable(const CRaceMember& member)
{
    m_lapModel->setMember(member, m_sectors);
}

void CTrackSummary::setLapTableHeader()
{
    if (m_lapTable->model() != m_lapModel)
        m_lapTable->setModel(m_lapModel);
    QHeaderView* header = m_lapTable->header();
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    m_lapTable->setSortingEnabled(true);
    // A refilled model starts in lap order, whatever the header showed before.
    m_lapModel->sort(0, Qt::AscendingOrder);
    // Measuring a few rows is enough for times of one form. The best lap, in bold, and a time of
    // an hour or more, which shows its hours, may lie beyond them: the time columns get room for
    // the longest time in bold as well.
    header->setResizeContentsPrecision(measuredRows);
    QFont bold = m_lapTable->font();
    bold.setBold(true);
    QString widest = lapTimeText(m_lapModel->longestTime());
    for (QChar& c : widest)
        if (c.isDigit())
            c = QLatin1Char('0');
    const int boldTime = QFontMetrics(bold).horizontalAdvance(widest) + 2 * cellPadding;
    for (int column = 0; column < m_lapModel->columnCount(); ++column) {
        m_lapTable->resizeColumnToContents(column);
        if (column != CTrackSummaryModel::LapColumn && header->sectionSize(column) < boldTime)
            header->resizeSection(column, boldTime);
    }
    // Every column in view where it fits; four panels side by side must still fit a screen.
    const int wanted = header->length() + m_lapTable->verticalScrollBar()->sizeHint().width() +
                       2 * m_lapTable->frameWidth();
    m_lapTable->setMinimumWidth(std::min(wanted, maxTableWidth));
}

QString CTrackSummary::lapTimeText(int ms)
{
    return CTrackSummaryModel::timeText(ms);
}

QString CTrackSummary::lapTimeText(const QTime& time)
{
    return TimeText::fromTime(time);
}
