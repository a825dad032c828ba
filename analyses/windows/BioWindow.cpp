// analyses/windows/BioWindow.cpp - the biorhythm window (TFrmBio).
#include "analyses/windows/BioWindow.h"

#include "analyses/windows/BioChart.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartJpg.h"
#include "forms/Clock.h"
#include "forms/FrameTabUloz.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/SaveTogether.h"
#include "forms/WindowGeometry.h"
#include "forms/WidgetNames.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace caelivo {
namespace {

// The cycles' names, their header abbreviations and legend texts.
constexpr int kCyclePhrases[kBioCycles] = {2272, 2273, 2274};

// Falls back to the default both when the setting is absent and when its text is not a whole
// number. The value is not checked against a range.
int settingInt(const char* key, int defaultValue)
{
    bool ok = false;
    const int n = ReadSetting(QString::fromLatin1(key), QString::number(defaultValue)).trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

QString cycleKey(int index)
{
    // Cycle indices 0 to 2 become TypCyklu1 to TypCyklu3; FormShow reads and the check box handler
    // writes through this same key.
    return QStringLiteral("TypCyklu") + QString::number(index + 1);
}

}  // namespace

// ---- the picture widget -------------------------------------------------------

BioImage::BioImage(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(50, 50);
}

void BioImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The bitmap may be missing or smaller than the widget for a moment, so the ground is painted
    // first.
    painter.fillRect(rect(), Qt::white);
    if (!bitmap.isNull()) painter.drawImage(QPoint(0, 0), bitmap);
}

void BioImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The widget does not draw the curves itself; the window answers this signal by rendering a
    // bitmap of the new size.
    emit resized();
}

void BioImage::mousePressEvent(QMouseEvent* event)
{
    // Passes x in the widget's logical pixels, the same unit as the step per day, so that a drag
    // can be divided by it.
    if (event->button() == Qt::LeftButton) emit pressed(qRound(event->position().x()));
}

void BioImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit released(qRound(event->position().x()));
}

// ---- the window ---------------------------------------------------------------

TFrmBio::TFrmBio(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmBio"));
    FrmBio = this;
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);

    Splitter1 = named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    PanelLeft = named(new QWidget(Splitter1), "PanelLeft");
    FrameTabUloz1 = new TFrameTabUloz(PanelLeft);
    TabBio = named(new ui::Grid(PanelLeft), "TabBio");
    TabBio->setColumnCount(6);
    TabBio->setRowCount(1);
    TabBio->setFixedRows(1);
    TabBio->setReadOnly(true);
    TabBio->setDefaultColumnWidth(40);
    TabBio->setColumnWidth(0, 80);
    TabBio->setColumnWidth(1, 60);
    TabBio->setColumnWidth(5, 80);
    // The colours are derived from the cell text whenever a cell is laid out, so refilling the
    // grid needs no separate colouring. Row 0 returns early and keeps the header's look.
    TabBio->setCellLayoutHook([this](int column, int row, ui::CellLayout& layout) {
        layout.alignment = (column == 0 && row > 0 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
        if (row == 0) return;
        if (column >= 2 && column <= 4) layout.fontColor = Qt::black;
        const QColor fill = BioMarkFill(TabBio->cell(column, row));
        if (fill.isValid()) layout.fill = fill;
    });
    FrameTabUloz1->BindGrid(TabBio);
    auto* left = new QVBoxLayout(PanelLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(FrameTabUloz1);
    left->addWidget(TabBio, 1);

    Splitter2 = named(new QSplitter(Qt::Vertical, Splitter1), "Splitter2");
    PanelRight = named(new QWidget(Splitter2), "PanelRight");
    ImgBio = named(new BioImage(PanelRight), "ImgBio");
    auto* chart = new QVBoxLayout(PanelRight);
    chart->setContentsMargins(0, 0, 0, 0);
    chart->addWidget(ImgBio);

    auto* controls = new QWidget(Splitter2);
    Label1 = named(new QLabel(controls), "Label1");
    DateEdit1 = named(new ui::DateEdit(controls), "DateEdit1");
    // setStartDate reads these limits back from the field, so moves by button or drag keep to the
    // same years.
    DateEdit1->setYearRange(MinYear, MaxYear);
    DateEdit1->setMinimumWidth(110);
    ButtPred = named(new QPushButton(controls), "ButtPred");
    ButtNext = named(new QPushButton(controls), "ButtNext");
    Label2 = named(new QLabel(controls), "Label2");
    SpinBox1 = named(new QSpinBox(controls), "SpinBox1");
    SpinBox1->setRange(kBioMinDays, kBioMaxDays);
    CheckCyklus = named(new QGroupBox(controls), "CheckCyklus");
    auto* cycles = new QHBoxLayout(CheckCyklus);
    for (int i = 0; i < kBioCycles; ++i) {
        static const char* const names[kBioCycles] = {"CheckCyklus1", "CheckCyklus2", "CheckCyklus3"};
        CyklusItems[std::size_t(i)] = named(new QCheckBox(CheckCyklus), names[i]);
        cycles->addWidget(CyklusItems[std::size_t(i)]);
    }
    ButtJPG = named(new QPushButton(controls), "ButtJPG");
    Button2 = named(new QPushButton(controls), "Button2");

    auto* row1 = new QHBoxLayout;
    row1->addWidget(Label1);
    row1->addWidget(DateEdit1);
    row1->addWidget(ButtPred);
    row1->addWidget(ButtNext);
    row1->addSpacing(16);
    row1->addWidget(Label2);
    row1->addWidget(SpinBox1);
    row1->addStretch(1);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(CheckCyklus);
    row2->addStretch(1);
    row2->addWidget(ButtJPG);
    row2->addWidget(Button2);
    auto* below = new QVBoxLayout(controls);
    below->addLayout(row1);
    below->addLayout(row2);
    below->addStretch(1);

    // Adding the panels in turn fixes their order: index 0 is the table and index 1 the right
    // side. The stretch factors, placeWindow and FormClose all go by these indices.
    Splitter1->addWidget(PanelLeft);
    Splitter1->addWidget(Splitter2);
    // Extra width goes to the picture side; below, Splitter2 likewise gives extra height to the
    // picture.
    Splitter1->setStretchFactor(1, 1);
    Splitter2->addWidget(PanelRight);
    Splitter2->addWidget(controls);
    Splitter2->setStretchFactor(0, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(Splitter1);

    connect(DateEdit1, &ui::DateEdit::dateChanged, this, Guarded([this] { DateEdit1Change(); }));
    connect(ButtPred, &QPushButton::clicked, this, Guarded([this] { ButtPredClick(); }));
    connect(ButtNext, &QPushButton::clicked, this, Guarded([this] { ButtNextClick(); }));
    connect(SpinBox1, &QSpinBox::valueChanged, this, Guarded([this] { SpinBox1Change(); }));
    for (int i = 0; i < kBioCycles; ++i)
        connect(CyklusItems[std::size_t(i)], &QCheckBox::toggled, this, Guarded([this, i] { CheckCyklusCheckBoxChange(i); }));
    connect(ImgBio, &BioImage::pressed, this, [this](int x) { RunHandler([=, this] { ImgBioMouseDown(x); }); });
    connect(ImgBio, &BioImage::released, this, [this](int x) { RunHandler([=, this] { ImgBioMouseUp(x); }); });
    // A new size changes the step per day, so the whole picture is drawn again rather than scaled.
    connect(ImgBio, &BioImage::resized, this, Guarded([this] { DrawBioChart(); }));
    connect(TabBio, &ui::Grid::currentCellChanged, this,
            [this](int, int row) { RunHandler([=, this] { TabBioSelectCell(row); }); });
    TabBio->installEventFilter(this);
    connect(ButtJPG, &QPushButton::clicked, this, Guarded([this] { ButtJPGClick(); }));
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    resize(913, 574);
}

TFrmBio::~TFrmBio()
{
    if (FrmBio == this) FrmBio = nullptr;
}

void TFrmBio::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show from the program runs FormShow. A restore of a minimised window would otherwise
    // set the date back to today.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmBio::closeEvent(QCloseEvent* event)
{
    // Saved before the base class handles the event, while the window and its splitters still have
    // their sizes on screen.
    RunHandler([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TFrmBio::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) {
        LocaliseBioForm(this);
        // Headings and legend texts are copied into the grid and the bitmap, so both have to be
        // rebuilt after the captions change.
        FillBioGrid();
        DrawBioChart();
    }
}

bool TFrmBio::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the table takes the day's mark off the picture.
    if (watched == TabBio && event->type() == QEvent::FocusOut) RunHandler([this] { HighlightBioDay(0); });
    // The filter just observes; passing the base result on lets the grid handle the loss of focus
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void LocaliseBioForm(TFrmBio* w)
{
    w->setWindowTitle(PhraseText(1456));
    w->FrameTabUloz1->Localise();
    w->ButtJPG->setText(PhraseText(1074));
    w->Label1->setText(PhraseText(2270) + u':');
    w->Label2->setText(PhraseText(2271) + u':');
    w->ButtPred->setText(PhraseText(599));
    w->ButtNext->setText(PhraseText(598));
    w->Button2->setText(PhraseText(1029));
    for (int i = 0; i < kBioCycles; ++i) w->CyklusItems[std::size_t(i)]->setText(PhraseText(kCyclePhrases[i]));
    w->CheckCyklus->setTitle(PhraseText(2275) + u':');
    w->DateEdit1->setDateFormat(FormatLocale(), ShortDateFormat());
}

const WindowGeometryKeys& BioGeometryKeys()
{
    // One set of keys for reading in placeWindow and writing in FormClose, so that the two cannot
    // drift apart.
    static const WindowGeometryKeys keys{QStringLiteral("BioTop"), QStringLiteral("BioLeft"),
                                         QStringLiteral("BioWidth"), QStringLiteral("BioHeight"), 1, 1, 913, 574};
    return keys;
}

void TFrmBio::placeWindow()
{
    // The geometry has to come first, because the splitter shares below are computed from the
    // resulting width and height.
    ApplyWindowGeometry(this, BioGeometryKeys());
    const int left = settingInt("PanelLeft", 300);
    const int chart = settingInt("PanelRight", 370);
    // The second pane gets the rest, but at least 100: a width of 913 with 300 for the table
    // leaves 613, while a width of 350 would leave 50 and asks for 100. QSplitter then fits the
    // sizes to the space there is.
    Splitter1->setSizes({left, std::max(width() - left, 100)});
    Splitter2->setSizes({chart, std::max(height() - chart, 60)});
}

void TFrmBio::FormShow()
{
    LocaliseBioForm(this);
    placeWindow();
    // Modes 0 to 5 use the slot of the same number; a higher mode takes the person of slot 2.
    const int slot = ChartMode <= 5 ? ChartMode : 2;
    // A copy, so the window keeps showing this person when the chart in the main window changes,
    // until it is shown again.
    person_ = Persons[slot];
    birth_ = DateOfDateTime(person_.Datum);
    for (int i = 0; i < kBioCycles; ++i) {
        // Unblocked, setChecked would run the toggle handler, which writes the setting back and
        // draws before this person's run has been computed.
        const QSignalBlocker quiet(CyklusItems[std::size_t(i)]);
        CyklusItems[std::size_t(i)]->setChecked(ReadSettingFlag(cycleKey(i), true));
    }
    // Needed before the computation below: DrawBioChart takes the subtitle of the picture from
    // this label.
    FrameTabUloz1->LabelJmeno->setText(person_.Jmeno + QStringLiteral(", ") + PhraseText(253) + QStringLiteral(": ") +
                                       FormatShortDate(birth_));
    FrameTabUloz1->LoadOptions();
    {
        // With both fields silent, setting them triggers no computation of its own. The single
        // explicit call after the block does the work once, even if neither value has changed.
        const QSignalBlocker quietSpin(SpinBox1);
        const QSignalBlocker quietDate(DateEdit1);
        SpinBox1->setValue(BioDayCountOf(ReadSetting(QStringLiteral("BioPocetDnu"), QString::number(kBioDefaultDays))));
        DateEdit1->setDate(ClockNow().toLocalTime().date());
    }
    DateEdit1Change();
}

// Common path of the buttons and the drag. A refused date leaves the field and the computed run as
// they were.
void TFrmBio::setStartDate(const QDate& date)
{
    // The field keeps to the years the program accepts.
    if (!date.isValid() || date.year() < DateEdit1->firstYear() || date.year() > DateEdit1->lastYear()) return;
    DateEdit1->setDate(date);  // recomputes through DateEdit1Change
}

void TFrmBio::DateEdit1Change()
{
    ComputeBiorhythms();
}

void TFrmBio::ButtPredClick()
{
    setStartDate(DateEdit1->date().addDays(-1));
    // If the date was refused, nothing has been recomputed; this call still redraws the picture,
    // which also drops a day's mark.
    DrawBioChart();
}

void TFrmBio::ButtNextClick()
{
    setStartDate(DateEdit1->date().addDays(1));
    DrawBioChart();
}

void TFrmBio::SpinBox1Change()
{
    // Saved at each change rather than on closing, like the state of the cycle boxes.
    WriteSetting(QStringLiteral("BioPocetDnu"), QString::number(SpinBox1->value()));
    ComputeBiorhythms();
}

void TFrmBio::CheckCyklusCheckBoxChange(int index)
{
    WriteSettingFlag(cycleKey(index), CyklusItems[std::size_t(index)]->isChecked());
    // Drawing is enough: run_ holds all the cycles whatever is checked, and the table shows them
    // all.
    DrawBioChart();
}

void TFrmBio::ImgBioMouseDown(int x)
{
    // Remembers where the drag began; -1 means that no drag is under way.
    dragX_ = x;
    ImgBio->setCursor(Qt::PointingHandCursor);
}

void TFrmBio::ImgBioMouseUp(int x)
{
    // Nothing drawn, nothing to drag.
    if (dragX_ != -1 && step_ > 0) {
        // Dragging right moves to later dates. With a step of 20, 45 pixels give 2.25 and so 2
        // days, 30 give 1.5 and also 2, and 10 give 0.5, which rounds to 0 and changes nothing.
        const int days = int(std::nearbyint((x - dragX_) / step_));
        if (days != 0) {
            setStartDate(DateEdit1->date().addDays(days));
            DrawBioChart();
        }
    }
    // Reset whether or not the date moved, so that a later release without a press is ignored.
    dragX_ = -1;
    ImgBio->unsetCursor();
}

void TFrmBio::TabBioSelectCell(int row)
{
    // Grid rows and shown days share their numbering: row 1 is the first day, and the header row 0
    // clears the mark.
    HighlightBioDay(row);
}

// Recomputes from the fields as they stand now. The order matters: the date is corrected first,
// then run_ is replaced, and the table and the picture read both afterwards.
void TFrmBio::ComputeBiorhythms()
{
    // Every computation starts at the birth date at the earliest.
    if (birth_.isValid() && DateEdit1->date().isValid() && DateEdit1->date() < birth_) {
        // Without the blocker the corrected date would emit dateChanged and start this method
        // again from within.
        const QSignalBlocker quiet(DateEdit1);
        DateEdit1->setDate(birth_);
    }
    const QDate start = DateEdit1->date();
    // Starting on the birth date gives 0 days lived, and so does a date that is not valid.
    const long lived = birth_.isValid() && start.isValid() ? BioDaysLived(birth_, start) : 0;
    // The qualification is needed because the method of the same name hides the free function.
    run_ = caelivo::ComputeBiorhythms(std::max(lived, 0L), SpinBox1->value());
    FillBioGrid();
    DrawBioChart();
}

void TFrmBio::FillBioGrid()
{
    const QDate start = DateEdit1->date();
    TabBio->beginUpdate();
    TabBio->clearCells();
    TabBio->setRowCount(run_.dayCount + 1);
    TabBio->setCell(0, 0, PhraseText(177));
    TabBio->setCell(1, 0, PhraseText(186));
    // The heading is the first two letters of the cycle's name and a full stop.
    for (int c = 0; c < kBioCycles; ++c) TabBio->setCell(2 + c, 0, PhraseText(kCyclePhrases[c]).left(2) + u'.');
    TabBio->setCell(5, 0, PhraseText(254));
    const bool woman = person_.Sex == 0;
    for (int r = 1; r <= run_.dayCount; ++r) {
        // Row 1 is the start date itself. With 10000 days lived at the start, row 3 shows 10002.
        const long lived = run_.daysLived + r - 1;
        TabBio->setCell(0, r, FormatShortDate(start.addDays(r - 1)));
        TabBio->setCell(1, r, QString::number(lived));
        for (int c = 0; c < kBioCycles; ++c)
            TabBio->setCell(2 + c, r, BioMarkText(run_.states[std::size_t(c)][std::size_t(r)]));
        // The sixth column is worked out only when Sex is 0. Otherwise, or when no phrase applies
        // to the day, the cell gets a question mark.
        const int sixth = woman ? BioSixthColumnPhrase(lived) : 0;
        TabBio->setCell(5, r, sixth ? PhraseText(sixth) : QStringLiteral("?"));
    }
    TabBio->endUpdate();
}

void TFrmBio::DrawBioChart()
{
    // The bitmap is sized in device pixels and drawn in logical ones: a widget of 600 by 400 at
    // scale 1.5 gets 900 by 600 pixels, which keeps the lines sharp.
    const qreal scale = ImgBio->devicePixelRatioF();
    const QSize size(int(std::nearbyint(ImgBio->width() * scale)), int(std::nearbyint(ImgBio->height() * scale)));
    // The image is allocated anew only when its size differs; otherwise it is reused, since the
    // drawing starts by clearing it to white.
    if (ImgBio->bitmap.size() != size) {
        ImgBio->bitmap = QImage(size, QImage::Format_ARGB32_Premultiplied);
        ImgBio->bitmap.setDevicePixelRatio(scale);
    }
    BioPicture picture;
    // Borrowed for the duration of the call below; run_ outlives the local picture.
    picture.run = &run_;
    picture.start = DateEdit1->date();
    for (int c = 0; c < kBioCycles; ++c) {
        picture.shown[std::size_t(c)] = CyklusItems[std::size_t(c)]->isChecked();
        picture.names[std::size_t(c)] = PhraseText(kCyclePhrases[c]);
    }
    // The start day counts as the first, so 30 days from 1 June end on 30 June.
    const QDate last = picture.start.addDays(run_.dayCount - 1);
    picture.title = PhraseText(1456) + QStringLiteral(" (") + PhraseText(283) + QStringLiteral(": ") +
                    FormatShortDate(picture.start) + QStringLiteral(" - ") + FormatShortDate(last) + u')';
    picture.subtitle = FrameTabUloz1->LabelJmeno->text();
    canvas::QtCanvas cv(&ImgBio->bitmap);
    // The step is kept for the drag and the highlight. When the picture is too small it is 0,
    // which switches both off.
    step_ = caelivo::DrawBioChart(cv, ImgBio->width(), ImgBio->height(), picture);
    ImgBio->update();
}

void TFrmBio::HighlightBioDay(int row)
{
    // Nothing has been drawn yet, for example when focus leaves the table before the first
    // picture.
    if (ImgBio->bitmap.isNull()) return;
    canvas::QtCanvas cv(&ImgBio->bitmap);
    // Paints into the existing bitmap with the size and step of the last drawing, so moving
    // through the table does not redraw the curves.
    caelivo::HighlightBioDay(cv, ImgBio->width(), ImgBio->height(), step_, row);
    ImgBio->update();
}

void TFrmBio::ButtJPGClick()
{
    const QString file = shell::AskSaveFileName(this, QString(), QStringLiteral("jpg"), QStringLiteral("JPG"));
    // An empty name means that the dialog was cancelled.
    if (file.isEmpty()) return;
    // Saves the bitmap on display, in its device pixels. The returned text is empty on success and
    // otherwise goes into the message.
    const QString failure = WriteJpgFile(ImgBio->bitmap, file);
    if (!failure.isEmpty()) {
        ShowInformation(PhraseText(1600) + u' ' + file + QStringLiteral("\n") + failure);
        return;
    }
    if (ReadSettingFlag(QStringLiteral("OpenAfterSave"), true)) shell::OpenFile(file);
}

void TFrmBio::FormClose()
{
    // The geometry and both panel sizes in one save.
    const WindowGeometryKeys& keys = BioGeometryKeys();
    const QList<int> across = Splitter1->sizes();
    const QList<int> down = Splitter2->sizes();
    SaveTogether([&] {
        WriteSetting(keys.width, QString::number(width()));
        WriteSetting(keys.height, QString::number(height()));
        WriteSetting(keys.top, QString::number(y()));
        WriteSetting(keys.left, QString::number(x()));
        // The first pane of each splitter is enough, because placeWindow works out the second from
        // the window's size. For Splitter2 this is the height of the picture panel.
        if (!across.isEmpty()) WriteSetting(QStringLiteral("PanelLeft"), QString::number(across.front()));
        if (!down.isEmpty()) WriteSetting(QStringLiteral("PanelRight"), QString::number(down.front()));
    });
}

}  // namespace caelivo
