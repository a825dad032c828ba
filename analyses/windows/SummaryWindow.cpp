// analyses/windows/SummaryWindow.cpp - the chart summary window.
#include "analyses/windows/SummaryWindow.h"

#include "analyses/Summary.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/ChartTitle.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Shows a chart's distribution of signs, houses and related sums as a form of numbered labels. The
// constructor creates the labels, arranges them by number and fixes the window's size through
// FormCreate. On showing, FormShow writes the captions and then the values, joining two sets of
// values when two charts are compared. Captions and values share one label numbering, so the
// layout, the caption table and the value writes have to agree. A language change rewrites the
// words and leaves the values alone.
constexpr int kWidth = 520;
constexpr int kHeight = 640;
// Two charts: only the similarity heading of the last block stays.
constexpr int kCompactHeight = 470;
constexpr int kCompactPanelHeight = 30;

// Caption cells of the grids: label number and phrase.
struct Caption {
    int label;
    int phrase;
};
// The numbers left out here belong to values, headings and empty corner cells. A caption given a
// value's number would be overwritten in FormShow.
constexpr Caption kFixedCaptions[] = {
    {2, 132},  {3, 133},  {4, 134},  {5, 135},  {10, 161}, {11, 136}, {12, 137}, {13, 138}, {18, 139},
    {24, 144}, {25, 145}, {26, 146}, {27, 147}, {28, 132}, {33, 161}, {38, 139},
    {45, 140}, {46, 141}, {49, 142}, {50, 143}, {53, 1392}, {54, 1393},
};

QString heading(int phrase)
{
    return PhraseText(phrase) + QLatin1Char(':');
}

}  // namespace

TFrmSumar::TFrmSumar(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmSumar"));
    // Numbered from 1. All of them must exist before the layout starts, because the blocks below
    // pick them by number.
    for (int i = 1; i <= 57; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label[i]->setTextFormat(Qt::PlainText);
    }
    auto* column = new QVBoxLayout(this);
    LabelJmeno = named(new QLabel(this), "LabelJmeno");
    // The title carries names as the user typed them.
    LabelJmeno->setTextFormat(Qt::PlainText);
    QFont bold = LabelJmeno->font();
    bold.setBold(true);
    LabelJmeno->setFont(bold);
    column->addWidget(LabelJmeno);

    // A heading over a grid of labels, `first` the number of the top left
    // label, filled row by row.
    const auto block = [&](int headingLabel, int first, int rows, int columns) {
        auto* box = new QVBoxLayout;
        Label[headingLabel]->setFont(bold);
        box->addWidget(Label[headingLabel]);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(2);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // For the first block, with first = 2 and 4 columns, row 1 and column 1 give 2 + 4
                // + 1 = 7, which is where FormShow starts writing signModes. The block takes
                // labels 2 to 21, the next one 23 to 42.
                QLabel* l = Label[first + r * columns + c];
                if (c > 0) l->setAlignment(Qt::AlignCenter);
                grid->addWidget(l, r, c);
            }
        box->addLayout(grid);
        return box;
    };
    column->addLayout(block(1, 2, 5, 4));
    column->addLayout(block(22, 23, 4, 5));

    auto* halves = new QHBoxLayout;
    // Label47 and 48 under 45 and 46, all four values and captions centred.
    halves->addLayout(block(43, 45, 2, 2));
    // The block helper centres only the columns after the first, so label 45 and label 47 need
    // this.
    for (int i = 45; i <= 48; ++i) Label[i]->setAlignment(Qt::AlignCenter);
    auto* houses = new QVBoxLayout;
    Label[44]->setFont(bold);
    houses->addWidget(Label[44]);
    auto* houseGrid = new QGridLayout;
    houseGrid->setHorizontalSpacing(12);
    houseGrid->setVerticalSpacing(2);
    // These numbers do not run on row by row, so the block helper cannot place them. Values 51 and
    // 52 stand under captions 49 and 50, values 55 and 56 under 53 and 54.
    const int houseLabels[2][4] = {{49, 50, 53, 54}, {51, 52, 55, 56}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            Label[houseLabels[r][c]]->setAlignment(Qt::AlignCenter);
            houseGrid->addWidget(Label[houseLabels[r][c]], r, c);
        }
    houses->addLayout(houseGrid);
    halves->addLayout(houses);
    column->addLayout(halves);

    Panel6 = named(new QFrame(this), "Panel6");
    auto* panel = new QVBoxLayout(Panel6);
    panel->setContentsMargins(0, 0, 0, 0);
    Label[57]->setFont(bold);
    panel->addWidget(Label[57]);
    Memo1 = named(new QPlainTextEdit(Panel6), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel->addWidget(Memo1, 1);
    column->addWidget(Panel6, 1);

    Button1 = named(new QPushButton(this), "Button1");
    column->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            Guarded([this] { Button1Click(); }));
    // Runs last, as it changes Memo1 and Panel6, which must exist by then.
    RunHandler([this] { FormCreate(); });
}

void TFrmSumar::FormCreate()
{
    if (ChartMode == 3 || ChartMode == 4) {
        // With two charts the text box goes and the panel shrinks to its heading, which carries
        // the similarity.
        Memo1->setFixedHeight(0);
        Memo1->hide();
        Panel6->setFixedHeight(kCompactPanelHeight);
        setFixedSize(kWidth, kCompactHeight);
    } else {
        setFixedSize(kWidth, kHeight);
    }
}

void TFrmSumar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunHandler([this] { FormShow(); });
}

void TFrmSumar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The values stay those of the opening; only the words change.
    LocaliseSummaryForm();
    writeFixedCaptions();
    // Has to follow LocaliseSummaryForm, which sets label 57 to its one-chart heading; with two
    // charts this puts the percentage back.
    writeSimilarity();
}

void TFrmSumar::LocaliseSummaryForm()
{
    setWindowTitle(PhraseText(655));
    Label[1]->setText(heading(128));
    Label[22]->setText(heading(131));
    Label[43]->setText(heading(132));
    Label[44]->setText(heading(161));
    Label[57]->setText(heading(165));
    Button1->setText(PhraseText(1029));
}

void TFrmSumar::writeFixedCaptions()
{
    for (const Caption& c : kFixedCaptions) Label[c.label]->setText(PhraseText(c.phrase));
    // The corner cells of the grids and the cell that starts the row of house values carry no
    // words.
    for (int empty : {6, 14, 23}) Label[empty]->clear();
}

void TFrmSumar::writeSimilarity()
{
    // A negative value means that no similarity was worked out, so the plain heading stays. Zero
    // is a real result and is shown as 0 %.
    if (similarityPercent_ < 0) return;
    Label[57]->setText(PhraseText(505) + QStringLiteral(": ") + QString::number(similarityPercent_) + QStringLiteral(" %"));
}

void TFrmSumar::FormShow()
{
    if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    LocaliseSummaryForm();
    const int mode = ChartMode;
    const bool twoCharts = mode == 3 || mode == 4;
    // A comparison pairs slot 2 with the slot of the mode; a single chart is read from its own
    // slot.
    const int natal = twoCharts ? 2 : mode;
    LabelJmeno->setText(ChartTitle());
    writeFixedCaptions();

    // Reset first, so a percentage from an earlier showing cannot reappear at the next language
    // change.
    similarityPercent_ = -1;
    SummaryValues v = SummaryValuesOf(natal);
    Memo1->clear();
    if (twoCharts) {
        similarityPercent_ = ChartSimilarity(mode).percent();
        writeSimilarity();
        // The values of slot 2 go in first and those of the compared chart second, so each label
        // can serve both charts.
        v = JoinSummaryValues(v, SummaryValuesOf(mode));
    } else {
        Memo1->setPlainText(BalanceText[mode]);
    }

    // Writes one label per value, in rising order. The sizes must fit the gaps between captions:
    // signModes from 7 may reach 9 at most, as 10 is a caption, and signElements from 29 may reach
    // 32.
    const auto write = [this](int first, const auto& values) {
        for (std::size_t i = 0; i < values.size(); ++i) Label[first + int(i)]->setText(values[i]);
    };
    write(7, v.signModes);
    write(15, v.houseModes);
    write(19, v.modeSums);
    write(29, v.signElements);
    write(34, v.houseElements);
    write(39, v.elementSums);
    write(47, v.polarity);
    write(51, v.eastWest);
    write(55, v.northSouth);
}

void TFrmSumar::Button1Click()
{
    close();
}

}  // namespace caelivo
