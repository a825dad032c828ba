// app/MainWindowLayout.cpp - the main window's layout, its pop-ups and their
// placement, the side panels and the accordion.
#include "app/MainWindow.h"

#include "app/ChartImage.h"
#include "app/FramePravy.h"
#include "core/Settings.h"
#include "drawing/RedrawChart.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DatasetModel.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace caelivo {
namespace {

constexpr int kTopBarHeight = 36;
constexpr int kStatusHeight = 30;
// This is both the width of the three picker pop-ups and the width togglePanel falls back to when
// no panel width is stored.
constexpr int kSideWidth = 220;
constexpr int kCollapsed = 40;
// The header label gets this fixed height, 40 - 4 = 36, so it fits inside a collapsed section.
// heightFor adds the content below the same value, so the two constants have to change together.
constexpr int kHeaderRow = kCollapsed - 4;
const QColor kOpenCircle(255, 255, 0);
const QColor kClosedCircle(135, 206, 235);

// Constructing the layout with w installs it on w, and a widget can have just one layout. Call
// this once per widget. section() leaves its content panel without a layout so that the builder of
// that panel can choose its own margins.
QVBoxLayout* columnLayout(QWidget* w, int margin = 0, int spacing = 1)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(spacing);
    return l;
}

QFrame* circle(QWidget* parent, const char* name)
{
    auto* c = named(new QFrame(parent), name);
    c->setFixedSize(12, 12);
    return c;
}

// The radius of 6 is half the side of the 12 by 12 frame that circle() makes, which turns the
// square into a disc. A different size there needs a different radius here.
void paintCircle(QFrame* c, const QColor& color)
{
    c->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 6px; }").arg(color.name()));
}

// A section of an accordion: a header row (caption and marker) and the
// content panel below it; its height is animated by SwitchAccordion.
QWidget* section(QWidget* parent, const char* name, QLabel*& header, const char* headerName, QFrame*& marker,
                 const char* markerName, QWidget*& content, const char* contentName)
{
    // The header, marker and content pointers are references to the caller's members and are
    // filled in here. The section leaves this function closed: 40 high, content hidden, blue
    // marker. SwitchAccordion later changes all three together, so the state set here has to match
    // what it does for a section that isn't chosen.
    auto* s = named(new QWidget(parent), name);
    auto* l = columnLayout(s);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 0, 6, 0);
    header = named(new QLabel(s), headerName);
    header->setFixedHeight(kHeaderRow);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    marker = circle(s, markerName);
    row->addWidget(marker);
    row->addWidget(header, 1);
    l->addLayout(row);
    content = named(new QWidget(s), contentName);
    l->addWidget(content, 1);
    s->setFixedHeight(kCollapsed);
    content->hide();
    paintCircle(marker, kClosedCircle);
    return s;
}

QVariantAnimation* heightAnimation(QWidget* target, const char* name)
{
    // The fixed height isn't a Qt property, so a plain value animation is used and each step calls
    // setFixedHeight. The target is the parent of the animation and also the context of the
    // connection, so neither outlives the section.
    auto* a = named(new QVariantAnimation(target), name);
    a->setDuration(400);
    QObject::connect(a, &QVariantAnimation::valueChanged, target,
                     [target](const QVariant& v) { target->setFixedHeight(v.toInt()); });
    return a;
}

void animateTo(QVariantAnimation* a, QWidget* target, int height)
{
    // Starting from the present height lets a switch made in mid-movement turn round without a
    // jump. A section on its way from 40 to 320 that is sent back at 200 runs from 200 to 40.
    a->stop();
    a->setStartValue(target->height());
    a->setEndValue(height);
    a->start();
}

// Keeps an open person section as high as its content needs when that
// changes after it opened (fonts and style sheets applied later, a
// language switch): a section fixed at an older, smaller height would
// squeeze its fields.
constexpr char kSectionFitted[] = "caelivoSectionFitted";

// Watches one right-hand section. The filter sees layout requests of the content, and fit() then
// sets the section's height directly, without animation. The object is a child of the content and
// so goes with it; the section and the animation are borrowed pointers, which must live as long.
class OpenSectionFit : public QObject {
public:
    OpenSectionFit(QWidget* section, QWidget* content, QVariantAnimation* animation, int most)
        : QObject(content), section_(section), content_(content), animation_(animation), most_(most)
    {
        content->installEventFilter(this);
        // A change while the section was opening is taken in at its end.
        QObject::connect(animation, &QAbstractAnimation::finished, this, [this] { fit(); });
    }
    // The 1 is the spacing columnLayout puts between the header row and the content. With a limit
    // of 640, content that asks for 300 gives 36 + 1 + 300 = 337, while content that asks for 700
    // would give 737 and is held at 640. SwitchAccordion uses the same formula for its end height,
    // so the animation and fit() agree.
    static int heightFor(QWidget* content, int most) { return std::min(most, kHeaderRow + 1 + content->sizeHint().height()); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false passes the event on, so the content still gets its own layout request.
        if (event->type() == QEvent::LayoutRequest) fit();
        return false;
    }

private:
    void fit()
    {
        // Closed sections are left alone, and so is one still moving: a height set during the
        // animation would be overwritten by its next step. The finished connection calls fit()
        // again once the movement is over.
        if (!content_->isVisible() || section_->height() <= kCollapsed || animation_->state() == QAbstractAnimation::Running)
            return;
        const int h = heightFor(content_, most_);
        // Setting a height can itself cause another layout request, so the comparison ends the
        // round as soon as the height is right.
        if (section_->height() != h) section_->setFixedHeight(h);
    }

    QWidget* section_;
    QWidget* content_;
    QVariantAnimation* animation_;
    int most_;
};

QTableView* pickerGrid(QWidget* parent, const char* name, ui::DatasetModel* model)
{
    auto* grid = named(new QTableView(parent), name);
    grid->setModel(model);
    grid->horizontalHeader()->hide();
    // The models shown here have a single field, so stretching the last column makes that field
    // fill the whole width of the grid, even though its header is hidden.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(false);
    return grid;
}

// The person sections' column: scrolls when the window is too short for
// the open section, and asks for the width its content needs beside the
// scroll bar, so nothing is cut at the right edge.
class SideScroll : public QScrollArea {
public:
    explicit SideScroll(QWidget* parent) : QScrollArea(parent)
    {
        // With the horizontal bar switched off, content wider than the view could not be reached.
        // The size hints below therefore have to ask for enough width.
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QSize minimumSizeHint() const override { return withBar(widget() ? widget()->minimumSizeHint() : QSize()); }
    QSize sizeHint() const override { return withBar(widget() ? widget()->sizeHint() : QSize()); }

private:
    QSize withBar(QSize content) const
    {
        // Room for the vertical bar is counted even while it isn't shown, so the content keeps its
        // width when the bar appears. The height is the scroll area's own small minimum and not
        // the content's, which is what allows a short window to scroll instead of being forced
        // taller.
        return QSize(content.width() + verticalScrollBar()->sizeHint().width(), QScrollArea::minimumSizeHint().height());
    }
};

QWidget* popup(QWidget* parent, const char* name, int width, int height)
{
    // A pop-up is an ordinary child of its parent, not a window of its own, so it is clipped to
    // the parent and has to be raised above its siblings when shown. A widget holds one graphics
    // effect at a time: giving a pop-up another one would delete this shadow.
    auto* p = named(new QFrame(parent), name);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    p->resize(width, height);
    auto* shadow = new QGraphicsDropShadowEffect(p);
    shadow->setBlurRadius(12);
    shadow->setOffset(3, 3);
    p->setGraphicsEffect(shadow);
    p->hide();
    return p;
}

}  // namespace

QWidget* TForm1::control(const QString& name) const
{
    // An unknown name gives nullptr. The callers in this file use the result without a test, so
    // the names they pass have to be registered in controls_ first.
    return controls_.value(name, nullptr);
}

void TForm1::buildLayout()
{
    // The order matters. buildPopups puts its panels into Panel1, which buildChartArea makes, and
    // takes its datasets from tables_, which must be set by then. The name pass comes after all of
    // these so that it finds their controls, and SwitchAccordion comes last because it uses the
    // sections, circles, animations and pop-ups.
    setObjectName(QStringLiteral("Form1"));
    auto* main = columnLayout(this, 0, 0);
    main->addWidget(buildTopBar());

    Splitter3 = named(new QSplitter(Qt::Horizontal, this), "Splitter3");
    Splitter2 = named(new QSplitter(Qt::Horizontal, Splitter3), "Splitter2");
    for (QSplitter* s : {Splitter3, Splitter2}) {
        s->setHandleWidth(8);
        // Being collapsible lets a side panel shrink to width 0, which is the state togglePanel
        // reads as closed.
        s->setChildrenCollapsible(true);
    }
    // The outer splitter holds the left panel and the inner splitter; the inner one holds the
    // chart and the right panel. togglePanel relies on these positions: index 0 of Splitter3 for
    // the left panel, index 1 of Splitter2 for the right one.
    Splitter3->addWidget(buildLeftPanel());
    Splitter3->addWidget(Splitter2);
    Splitter2->addWidget(buildChartArea());
    Splitter2->addWidget(buildRightPanel());
    // Extra width goes to the inner splitter and, within it, to the chart, so the side panels keep
    // their width when the window grows.
    Splitter3->setStretchFactor(1, 1);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    main->addWidget(Splitter3, 1);
    main->addWidget(buildStatusBar());
    buildPopups();

    TimerTadyTed = named(new QTimer(this), "TimerTadyTed");
    TimerTadyTed->setInterval(1000);

    // The window's own controls by name; those of the frames and bars have
    // names of their own (CornerButton9 is a window button and a frame button).
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || controls_.contains(w->objectName())) continue;
        bool inFrame = false;
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            inFrame = inFrame || qobject_cast<TFramePravy*>(p) || qobject_cast<TFrameUlozOsoby*>(p);
        if (!inFrame && !qobject_cast<TFramePravy*>(w) && !qobject_cast<TFrameUlozOsoby*>(w))
            controls_.insert(w->objectName(), w);
    }
    SwitchAccordion(1);
}

QWidget* TForm1::buildTopBar()
{
    Panel2 = named(new QWidget(this), "Panel2");
    Panel2->setFixedHeight(kTopBarHeight);
    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(0);
    Panel9 = named(new QWidget(Panel2), "Panel9");
    Panel9->setFixedWidth(40);
    ButtLevy = named(new QPushButton(QStringLiteral("«"), Panel9), "ButtLevy");
    // Panel9 has no layout, so the button is placed by hand. It is centred: 4 + 32 + 4 fills the
    // width of 40, and 2 + 28 + 2 fills the 32 that the bar's height of 36 leaves after the row's
    // margins of 2.
    ButtLevy->setGeometry(4, 2, 32, 28);
    Panel12 = named(new QWidget(Panel2), "Panel12");
    auto* bar = new QHBoxLayout(Panel12);
    bar->setContentsMargins(4, 0, 4, 0);
    ButtJPG = named(new QPushButton(Panel12), "ButtJPG");
    CheckJPGBW = named(new QCheckBox(Panel12), "CheckJPGBW");
    CheckJPGOpen = named(new QCheckBox(Panel12), "CheckJPGOpen");
    Button7 = named(new QPushButton(Panel12), "Button7");
    ButtManual = named(new QPushButton(Panel12), "ButtManual");
    ButtRady = named(new QPushButton(Panel12), "ButtRady");
    ButtNovinky = named(new QPushButton(Panel12), "ButtNovinky");
    ButtInfoText = named(new QPushButton(Panel12), "ButtInfoText");
    ButtClose = named(new QPushButton(Panel12), "ButtClose");
    // The casts give the list a single element type; pointers to push buttons and check boxes
    // mixed together would not compile here.
    for (QWidget* w : {static_cast<QWidget*>(ButtJPG), static_cast<QWidget*>(CheckJPGBW),
                       static_cast<QWidget*>(CheckJPGOpen), static_cast<QWidget*>(Button7)})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QWidget* w : {ButtManual, ButtRady, ButtNovinky, ButtInfoText, ButtClose}) bar->addWidget(w);
    for (QWidget* w : {static_cast<QWidget*>(CheckJPGBW),
                       static_cast<QWidget*>(CheckJPGOpen), static_cast<QWidget*>(Button7),
                       static_cast<QWidget*>(ButtRady), static_cast<QWidget*>(ButtInfoText),
                       static_cast<QWidget*>(ButtClose)})
        MarkUnbuilt(w);
    Panel11 = named(new QWidget(Panel2), "Panel11");
    Panel11->setFixedWidth(40);
    ButtPravy = named(new QPushButton(QStringLiteral("»"), Panel11), "ButtPravy");
    ButtPravy->setGeometry(4, 2, 32, 28);
    row->addWidget(Panel9);
    row->addWidget(Panel12, 1);
    row->addWidget(Panel11);
    return Panel2;
}

QWidget* TForm1::buildLeftPanel()
{
    PanelLevy = named(new QWidget(this), "PanelLevy");
    auto* l = columnLayout(PanelLevy);
    PanelLevyNativita = section(PanelLevy, "PanelLevyNativita", Label3, "Label3", Circle1, "Circle1", Panel6, "Panel6");
    PanelLevyPartner = section(PanelLevy, "PanelLevyPartner", Label4, "Label4", Circle2, "Circle2", Panel7, "Panel7");
    PanelLevyTranzit = section(PanelLevy, "PanelLevyTranzit", Label5, "Label5", Circle3, "Circle3", Panel8, "Panel8");
    PanelLevyNastav = section(PanelLevy, "PanelLevyNastav", Label6, "Label6", Circle7, "Circle7", Panel5, "Panel5");
    for (QWidget* s : {PanelLevyNativita, PanelLevyPartner, PanelLevyTranzit, PanelLevyNastav}) l->addWidget(s);
    l->addStretch(1);

    // The command buttons of each section, one under the other. None of
    // their commands is built here.
    const struct {
        QWidget* panel;
        std::initializer_list<const char*> buttons;
    } sections[] = {
        {Panel6, {"CornerButton21", "CornerButton19", "CornerButton23", "CornerButton27", "CornerButton28",
                  "CornerButton31", "CornerButton30", "CornerButton35", "CornerButton38", "CornerButtonBio",
                  "CornerButton36", "CornerButton24"}},
        {Panel7, {"CornerButton12", "CornerButton11", "CornerButton10", "CornerButton13", "CornerButton14",
                  "CornerButton15", "CornerButton32"}},
        {Panel8, {"CornerButton16", "CornerButton17", "CornerButton18", "CornerButton25", "CornerButton26",
                  "CornerButton37", "CornerButton33"}},
        {Panel5, {"CornerButton1", "CornerButton20", "CornerButton22", "CornerButton7", "CornerButton5",
                  "CornerButton2", "CornerButton3", "CornerButton4", "CornerButton29", "CornerButton34",
                  "CornerSymbol"}},
    };
    // Every button starts out marked unbuilt. Those that get a click handler further down are then
    // marked built, so wiring another command takes both a MarkBuilt and a connect.
    for (const auto& s : sections) {
        auto* buttons = columnLayout(s.panel, 4, 1);
        for (const char* name : s.buttons) {
            auto* b = named(new QPushButton(s.panel), name);
            b->setFixedHeight(22);
            b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;"));
            MarkUnbuilt(b);
            buttons->addWidget(b);
            // The buttons are registered at once because the lookups below need them before
            // buildLayout makes its general pass over the names.
            controls_.insert(b->objectName(), b);
        }
        buttons->addStretch(1);
    }
    // The cast isn't checked. It holds because the names asked for below all come from the table
    // above, whose entries are made as push buttons.
    const auto button = [this](const char* name) { return static_cast<QPushButton*>(control(QString::fromLatin1(name))); };
    CornerButton24 = button("CornerButton24");
    CornerButton30 = button("CornerButton30");
    CornerButton38 = button("CornerButton38");
    CornerButtonBio = button("CornerButtonBio");
    CornerButton35 = button("CornerButton35");
    CornerButton36 = button("CornerButton36");
    // Object choice and orb settings, each a modal window.
    MarkBuilt(button("CornerButton7"));
    MarkBuilt(button("CornerButton5"));
    connect(button("CornerButton7"), &QPushButton::clicked, this, Guarded([this] { CornerButton7Click(); }));
    connect(button("CornerButton5"), &QPushButton::clicked, this, Guarded([this] { CornerButton5Click(); }));
    // The places window.
    MarkBuilt(button("CornerButton3"));
    connect(button("CornerButton3"), &QPushButton::clicked, this, Guarded([this] { CornerButton3Click(); }));
    // The interpretation report, from the natal, partner and transit sections.
    for (const char* name : {"CornerButton31", "CornerButton32", "CornerButton33"}) {
        MarkBuilt(button(name));
        connect(button(name), &QPushButton::clicked, this, Guarded([this] { CornerButton31Click(); }));
    }
    // The rule-text and degree-symbolism editors.
    MarkBuilt(button("CornerButton29"));
    MarkBuilt(button("CornerSymbol"));
    connect(button("CornerButton29"), &QPushButton::clicked, this, Guarded([this] { CornerButton29Click(); }));
    connect(button("CornerSymbol"), &QPushButton::clicked, this, Guarded([this] { CornerSymbolClick(); }));

    // Animations 1 to 4 belong to the left sections and 5 to 7 to the right ones. SwitchAccordion
    // pairs 1 with 5, 2 with 6 and 3 with 7; the settings section has no partner on the right.
    FloatAnimation1 = heightAnimation(PanelLevyNativita, "FloatAnimation1");
    FloatAnimation2 = heightAnimation(PanelLevyPartner, "FloatAnimation2");
    FloatAnimation3 = heightAnimation(PanelLevyTranzit, "FloatAnimation3");
    FloatAnimation4 = heightAnimation(PanelLevyNastav, "FloatAnimation4");
    PanelLevy->setMinimumWidth(0);
    return PanelLevy;
}

QWidget* TForm1::buildRightPanel()
{
    PanelPravy = named(new QWidget(this), "PanelPravy");
    // The sections sit in an inner widget inside the scroll area, not directly in PanelPravy.
    // Positions taken from their controls with mapTo therefore change as the column is scrolled.
    auto* scroll = new SideScroll(PanelPravy);
    columnLayout(PanelPravy)->addWidget(scroll);
    auto* sections = new QWidget(scroll);
    scroll->setWidget(sections);
    auto* l = columnLayout(sections);
    PanelPravyNativita = section(sections, "PanelPravyNativita", Label7, "Label7", Circle4, "Circle4", PanelPravyNat, "PanelPravyNat");
    PanelPravyPartner = section(sections, "PanelPravyPartner", Label8, "Label8", Circle5, "Circle5", PanelPravyPar, "PanelPravyPar");
    PanelPravyTranzit = section(sections, "PanelPravyTranzit", Label9, "Label9", Circle6, "Circle6", PanelPravyTran, "PanelPravyTran");
    for (QWidget* s : {PanelPravyNativita, PanelPravyPartner, PanelPravyTranzit}) l->addWidget(s);
    // The stretch takes up the height the sections don't use and so keeps them together at the
    // top.
    l->addStretch(1);

    auto* nat = columnLayout(PanelPravyNat, 2, 2);
    auto* nowRow = new QHBoxLayout;
    CornerButton6 = named(new QPushButton(PanelPravyNat), "CornerButton6");
    MarkUnbuilt(CornerButton6);
    CheckTadyTed = named(new QCheckBox(PanelPravyNat), "CheckTadyTed");
    CheckTadyTed->setChecked(true);
    MakeDisplayOnly(CheckTadyTed);
    nowRow->addWidget(CornerButton6, 1);
    nowRow->addWidget(CheckTadyTed);
    nat->addLayout(nowRow);
    CornerButton8 = named(new QPushButton(PanelPravyNat), "CornerButton8");
    nat->addWidget(CornerButton8);
    // The three frames are of one class and repeat the names of their inner controls, so each is
    // given a name of its own.
    FramePravy1 = new TFramePravy(QStringLiteral("FramePravy1"), PanelPravyNat);
    nat->addWidget(FramePravy1);
    FrameUlozOsoby1 = new TFrameUlozOsoby(QStringLiteral("FrameUlozOsoby1"), PanelPravyNat);
    nat->addWidget(FrameUlozOsoby1);
    nat->addStretch(1);

    auto* par = columnLayout(PanelPravyPar, 2, 2);
    CornerButton9 = named(new QPushButton(PanelPravyPar), "CornerButton9");
    par->addWidget(CornerButton9);
    FramePravy2 = new TFramePravy(QStringLiteral("FramePravy2"), PanelPravyPar);
    par->addWidget(FramePravy2);
    FrameUlozOsoby2 = new TFrameUlozOsoby(QStringLiteral("FrameUlozOsoby2"), PanelPravyPar);
    par->addWidget(FrameUlozOsoby2);
    par->addStretch(1);

    auto* tran = columnLayout(PanelPravyTran, 2, 2);
    FramePravy3 = new TFramePravy(QStringLiteral("FramePravy3"), PanelPravyTran);
    tran->addWidget(FramePravy3);
    Label10 = named(new QLabel(PanelPravyTran), "Label10");
    tran->addWidget(Label10);
    ButtEventOpen = named(new QPushButton(PanelPravyTran), "ButtEventOpen");
    ButtEventSave = named(new QPushButton(PanelPravyTran), "ButtEventSave");
    ButtEventSaveAs = named(new QPushButton(PanelPravyTran), "ButtEventSaveAs");
    ButtEventDelete = named(new QPushButton(PanelPravyTran), "ButtEventDelete");
    ButtEventDetail = named(new QPushButton(PanelPravyTran), "ButtEventDetail");
    for (QPushButton* b : {ButtEventOpen, ButtEventSave, ButtEventSaveAs, ButtEventDelete, ButtEventDetail})
        tran->addWidget(b);
    tran->addStretch(1);

    // Registering these here fixes which widget a name stands for. CornerButton9 has to mean the
    // button of the partner section and not the one inside a frame.
    for (QWidget* w : {static_cast<QWidget*>(CornerButton6), static_cast<QWidget*>(CheckTadyTed),
                       static_cast<QWidget*>(CornerButton8), static_cast<QWidget*>(CornerButton9),
                       static_cast<QWidget*>(Label10), static_cast<QWidget*>(ButtEventOpen),
                       static_cast<QWidget*>(ButtEventSave), static_cast<QWidget*>(ButtEventSaveAs),
                       static_cast<QWidget*>(ButtEventDelete), static_cast<QWidget*>(ButtEventDetail)})
        controls_.insert(w->objectName(), w);

    FloatAnimation5 = heightAnimation(PanelPravyNativita, "FloatAnimation5");
    FloatAnimation6 = heightAnimation(PanelPravyPartner, "FloatAnimation6");
    FloatAnimation7 = heightAnimation(PanelPravyTranzit, "FloatAnimation7");
    return PanelPravy;
}

QWidget* TForm1::buildChartArea()
{
    Panel1 = named(new QWidget(this), "Panel1");
    Panel1->setMinimumWidth(300);
    // The window itself is the event filter of the chart area, so it sees the events of Panel1
    // before the panel does.
    Panel1->installEventFilter(this);
    Image1 = new ChartImage(Panel1);
    // The image reports through callbacks instead of signals. They hold a plain pointer to the
    // window, which is fine as long as the image stays its descendant, and the position and button
    // are copied into the inner handlers.
    Image1->onResize = [this] { RunHandler([this] { Image1Resize(); }); };
    Image1->onMouseMove = [this](QPointF p) { RunHandler([this, p] { Image1MouseMove(p); }); };
    Image1->onMouseUp = [this](Qt::MouseButton b) { RunHandler([this, b] { Image1MouseUp(b); }); };
    return Panel1;
}

QWidget* TForm1::buildStatusBar()
{
    PanelStatus = named(new QWidget(this), "PanelStatus");
    PanelStatus->setFixedHeight(kStatusHeight);
    auto* row = new QHBoxLayout(PanelStatus);
    row->setContentsMargins(6, 0, 6, 0);
    StatusObjekt1 = named(new QLabel(PanelStatus), "StatusObjekt1");
    StatusDelka = named(new QLabel(PanelStatus), "StatusDelka");
    StatusDeklinace = named(new QLabel(PanelStatus), "StatusDeklinace");
    StatusSirka = named(new QLabel(PanelStatus), "StatusSirka");
    StatusSmer = named(new QLabel(PanelStatus), "StatusSmer");
    StatusRychlost = named(new QLabel(PanelStatus), "StatusRychlost");
    StatusSila = named(new QLabel(PanelStatus), "StatusSila");
    for (QLabel* l : {StatusObjekt1, StatusDelka, StatusDeklinace, StatusSirka, StatusSmer, StatusRychlost, StatusSila})
        row->addWidget(l, 1);
    return PanelStatus;
}

void TForm1::buildPopups()
{
    // The models keep the datasets of the shared tables as their source and are owned by the
    // window. Each shows one field, the name to pick by.
    personsModel = new ui::DatasetModel(tables_->TableOsoby(), this);
    personsModel->setFields({QStringLiteral("Jmeno")});
    placesModel = new ui::DatasetModel(tables_->TableMista(), this);
    placesModel->setFields({QStringLiteral("NazevCZ")});
    eventsModel = new ui::DatasetModel(tables_->TableEvent(), this);
    eventsModel->setFields({QStringLiteral("Nazev")});

    // All the pointer parameters are references to members, which this builds and fills in.
    // Calling it twice with the same members would leave the first pop-up behind as a hidden child
    // of Panel1.
    const auto picker = [this](QWidget*& panel, const char* panelName, QLineEdit*& search, const char* searchName,
                               QTableView*& grid, const char* gridName, ui::DatasetModel* model, QPushButton*& ok,
                               const char* okName, QPushButton*& close, const char* closeName) {
        panel = popup(Panel1, panelName, kSideWidth, 300);
        auto* l = columnLayout(panel, 4, 3);
        search = named(new QLineEdit(panel), searchName);
        search->setClearButtonEnabled(true);
        grid = pickerGrid(panel, gridName, model);
        ok = named(new QPushButton(panel), okName);
        // This button is created and named but stays hidden and is not added to the layout, so it
        // takes no room in the pop-up.
        ok->hide();
        close = named(new QPushButton(panel), closeName);
        l->addWidget(search);
        l->addWidget(grid, 1);
        l->addWidget(close);
        // The window filters the events of the search box and the grid, so it can act on them
        // before these controls do.
        search->installEventFilter(this);
        grid->installEventFilter(this);
    };
    picker(PanelOsoby, "PanelOsoby", SearchOsoba, "SearchOsoba", GridOsobyPopup, "GridOsobyPopup", personsModel,
           Button1, "Button1", ButtonOsobyClose, "ButtonOsobyClose");
    picker(PanelMista, "PanelMista", SearchMistaPopup, "SearchMistaPopup", GridMistaPopup, "GridMistaPopup", placesModel,
           ButtonOKMisto, "ButtonOKMisto", ButtonMistaClose, "ButtonMistaClose");
    picker(PanelEvent, "PanelEvent", SearchEvent, "SearchEvent", GridEvent, "GridEvent", eventsModel, ButtOKEvent,
           "ButtOKEvent", Button6, "Button6");

    const auto checks = [this](QWidget*& panel, const char* panelName, int width, ui::CheckGroup*& group,
                               const char* groupName, QPushButton*& close, const char* closeName) {
        panel = popup(Panel1, panelName, width, 300);
        auto* l = columnLayout(panel, 4, 3);
        group = named(new ui::CheckGroup(panel), groupName);
        close = named(new QPushButton(panel), closeName);
        l->addWidget(group, 1);
        l->addWidget(close);
    };
    checks(PanelAspekty, "PanelAspekty", 300, CheckAspekty, "CheckAspekty", Button2, "Button2");
    checks(PanelObjekty, "PanelObjekty", 251, CheckObjekty, "CheckObjekty", ButtonObjekty, "ButtonObjekty");
    CheckAspekty->setColumns(2);

    // The settings pop-ups; what they hold is the settings code's.
    const auto settings = [this](QWidget*& panel, const char* panelName, int w, int h, QPushButton*& close,
                                 const char* closeName) {
        panel = popup(Panel1, panelName, w, h);
        auto* l = columnLayout(panel, 4, 3);
        // The stretch pushes the close button to the bottom edge and leaves the space above it
        // free.
        l->addStretch(1);
        close = named(new QPushButton(panel), closeName);
        l->addWidget(close, 0, Qt::AlignRight);
    };
    settings(PanelProgram, "PanelProgram", 209, 225, ButtonZavriNastaveni, "ButtonZavriNastaveni");
    settings(PanelAstrologie, "PanelAstrologie", 569, 278, Button3, "Button3");
    settings(PanelKresli, "PanelKresli", 529, 169, Button5, "Button5");

    PanelUlozeno = named(new QFrame(Panel1), "PanelUlozeno");
    PanelUlozeno->setFrameShape(QFrame::StyledPanel);
    PanelUlozeno->setAutoFillBackground(true);
    PanelUlozeno->resize(220, 90);
    MemoUlozeno = named(new QTextEdit(PanelUlozeno), "MemoUlozeno");
    MemoUlozeno->setReadOnly(true);
    MemoUlozeno->setFrameShape(QFrame::NoFrame);
    QFont toast = MemoUlozeno->font();
    toast.setPixelSize(20);
    MemoUlozeno->setFont(toast);
    // The text leaves a border of 4 all round within the 220 by 90 notice: 4 + 212 + 4 across and
    // 4 + 82 + 4 down. The notice has no layout, so both sizes have to be changed together.
    MemoUlozeno->setGeometry(4, 4, 212, 82);
    // The opacity effect takes the place a shadow would have, as a widget can carry one effect, so
    // this panel is built by hand instead of with popup().
    auto* fade = new QGraphicsOpacityEffect(PanelUlozeno);
    PanelUlozeno->setGraphicsEffect(fade);
    FloatAnimation9 = named(new QPropertyAnimation(fade, "opacity", PanelUlozeno), "FloatAnimation9");
    FloatAnimation9->setDuration(2000);
    FloatAnimation9->setKeyValueAt(0, 1.0);
    FloatAnimation9->setKeyValueAt(0.5, 1.0);  // a second at full strength, then a second of fading
    FloatAnimation9->setKeyValueAt(1, 0.0);
    // At the end of the fade the notice is fully transparent but would still lie over the chart
    // and catch the mouse, so it is hidden as well.
    connect(FloatAnimation9, &QPropertyAnimation::finished, PanelUlozeno, &QWidget::hide);
    PanelUlozeno->hide();

    // These four pop-ups have nothing to reset and are simply hidden. The pickers have close
    // methods of their own, which also clear the search text.
    connect(Button2, &QPushButton::clicked, PanelAspekty, &QWidget::hide);
    connect(Button3, &QPushButton::clicked, PanelAstrologie, &QWidget::hide);
    connect(Button5, &QPushButton::clicked, PanelKresli, &QWidget::hide);
    connect(ButtonObjekty, &QPushButton::clicked, PanelObjekty, &QWidget::hide);
    buildSettingsPopups();
}

// ---- placement -------------------------------------------------------------

int TForm1::popupX(QWidget* panel) const
{
    // Puts the pop-up against the right edge of the chart area: 800 wide with a pop-up of 220
    // gives 580.
    return Panel1->width() - panel->width();
}

void TForm1::placePopup(QWidget* panel, int x, int y)
{
    // A pop-up that would reach below the chart area stands the status bar's
    // height above its bottom.
    if (y + panel->height() > Panel1->height()) y = Panel1->height() - panel->height() - PanelStatus->height();
    panel->move(x, y);
    panel->raise();
}

namespace {

// The top of a control in the main window, which is where the formulas put
// a pop-up: its top within its section plus the bars and sections above it.
int topInWindow(const QWidget* control, const QWidget* window)
{
    // mapTo needs the window to be an ancestor of the control. The result follows the present
    // layout, including how far the right column is scrolled, so it has to be worked out afresh
    // for each placement.
    return control->mapTo(window, QPoint(0, 0)).y();
}

}  // namespace

void TForm1::PositionPersonPicker()
{
    // Modes up to 2 use the button in the natal section, higher ones the button in the partner
    // section. This CornerButton9 is the window's own; PositionPlacePicker uses the control of the
    // same name inside the current frame.
    QWidget* opener = ChartMode <= 2 ? static_cast<QWidget*>(CornerButton8) : CornerButton9;
    placePopup(PanelOsoby, popupX(PanelOsoby), topInWindow(opener, this));
}

void TForm1::PositionPlacePicker()
{
    placePopup(PanelMista, popupX(PanelMista), topInWindow(currentFrame()->CornerButton9, this));
}

void TForm1::PositionAspectPanel()
{
    placePopup(PanelAspekty, popupX(PanelAspekty), topInWindow(currentFrame()->CornerButton12, this));
}

void TForm1::PositionObjectPanel()
{
    placePopup(PanelObjekty, popupX(PanelObjekty), topInWindow(currentFrame()->CornerButton11, this));
}

void TForm1::PositionEventPicker()
{
    placePopup(PanelEvent, popupX(PanelEvent), topInWindow(ButtEventOpen, this));
}

void TForm1::PositionProgramPanel()
{
    // The settings pop-ups stand at the left edge of the chart, beside the left panel that holds
    // their buttons. These buttons have no members of their own here and are looked up by name.
    placePopup(PanelProgram, 0, topInWindow(control(QStringLiteral("CornerButton1")), this));
}

void TForm1::PositionAstrologyPanel()
{
    placePopup(PanelAstrologie, 0, topInWindow(control(QStringLiteral("CornerButton20")), this));
}

void TForm1::PositionDrawingPanel()
{
    placePopup(PanelKresli, 0, topInWindow(control(QStringLiteral("CornerButton22")), this));
}

void TForm1::Panel1Resize()
{
    const struct {
        QWidget* panel;
        void (TForm1::*place)();
    } order[] = {
        {PanelOsoby, &TForm1::PositionPersonPicker},   {PanelMista, &TForm1::PositionPlacePicker},
        {PanelAspekty, &TForm1::PositionAspectPanel},  {PanelObjekty, &TForm1::PositionObjectPanel},
        {PanelProgram, &TForm1::PositionProgramPanel}, {PanelAstrologie, &TForm1::PositionAstrologyPanel},
        {PanelKresli, &TForm1::PositionDrawingPanel},  {PanelEvent, &TForm1::PositionEventPicker},
    };
    // Hidden pop-ups are skipped. Placing one also raises it, so where several are visible the
    // later entries of the table end up on top. The saved notice isn't in the table and keeps its
    // position until it is shown again.
    for (const auto& p : order)
        if (p.panel->isVisible()) (this->*p.place)();
}

void TForm1::Image1Resize()
{
    // The picture is redrawn for the new size first; update() then schedules the paint that shows
    // it.
    RedrawChart();
    Image1->update();
}

// ---- side panels -----------------------------------------------------------

void TForm1::limitSidePanels()
{
    // A side panel is never wider than a third of the window.
    const int third = width() / 3;
    PanelLevy->setMaximumWidth(third);
    PanelPravy->setMaximumWidth(third);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // The limits are fixed pixel values, so they have to be worked out again each time the window
    // changes size. A window 900 wide allows 300 for each side panel.
    QWidget::resizeEvent(event);
    limitSidePanels();
}

namespace {

void setPanelWidth(QSplitter* splitter, int index, int width)
{
    // Expects a splitter with exactly two parts; the other part receives what is left. Sizes of
    // 220 and 980 with index 0 and width 0 become 0 and 1200. A width beyond the total leaves the
    // other part 0 instead of a negative size.
    QList<int> sizes = splitter->sizes();
    const int total = sizes[0] + sizes[1];
    sizes[index] = width;
    sizes[1 - index] = std::max(0, total - width);
    splitter->setSizes(sizes);
}

}  // namespace

void TForm1::togglePanel(QWidget* panel, const QString& key)
{
    QSplitter* splitter = panel == PanelLevy ? Splitter3 : Splitter2;
    const int index = panel == PanelLevy ? 0 : 1;
    // Width 0 means closed. The width is stored before the panel collapses, as it can't be read
    // afterwards, and if the write throws, the panel stays open. The keys are the ones FormClose
    // writes, so both share one stored width.
    if (panel->width() != 0) {
        WriteSetting(key, QString::number(std::nearbyint(panel->width())));
        setPanelWidth(splitter, index, 0);
    } else {
        const int stored = ReadSettingInt(key, kSideWidth);
        // A stored width of 10 or less would open a panel too narrow to use, so it is replaced by
        // 230. With nothing stored the default of 220 applies. The maximum set by limitSidePanels
        // still holds.
        setPanelWidth(splitter, index, stored > 10 ? stored : 230);
    }
}

void TForm1::ButtPravyClick()
{
    togglePanel(PanelPravy, QStringLiteral("PanelPravy"));
}

void TForm1::ButtLevyClick()
{
    togglePanel(PanelLevy, QStringLiteral("PanelLevy"));
}

// ---- closing pop-ups ----------------------------------------------------

void TForm1::ButtonOsobyCloseClick()
{
    // The search text is cleared so that the picker doesn't open next time with the old search in
    // its box.
    SearchOsoba->clear();
    PanelOsoby->hide();
}

void TForm1::ButtonMistaCloseClick()
{
    SearchMistaPopup->clear();
    PanelMista->hide();
}

void TForm1::Button6Click()
{
    db::Dataset& events = tables_->TableEvent();
    events.setFiltered(false);
    // The ID is copied into the filter, so a later change of Persons[2] has no effect on it until
    // the filter is set again. With ID 7, the records whose Osoba is 7 remain. The model is
    // reloaded after the filter is switched on so that the grid shows the new selection.
    const std::int64_t natal = Persons[2].ID;
    events.setFilter([natal](const db::Record& r) { return r.value(QStringLiteral("Osoba")).toLongLong() == natal; });
    events.setFiltered(true);
    reloadModel(eventsModel, GridEvent);
    SearchEvent->clear();
    PanelEvent->hide();
}

// ---- accordion and notice -----------------------------------------------

void TForm1::SwitchAccordion(int section)
{
    // Sections 1 to 3 each pair a left section with a right one; 4 is the settings section, which
    // exists on the left alone. The left sections open to the fixed heights in the table, while
    // the right-hand numbers are upper limits passed to heightFor.
    OpenAccordionSection = section;
    HideAllPopups();
    const struct {
        QVariantAnimation* header;
        QWidget* headerSection;
        int open;
        QWidget* content;
        QVariantAnimation* side;
        QWidget* sideSection;
        int sideOpen;
        QWidget* sidePanel;
        QFrame* circles[2];
    } sections[] = {
        {FloatAnimation1, PanelLevyNativita, 320, Panel6, FloatAnimation5, PanelPravyNativita, 640, PanelPravyNat, {Circle1, Circle4}},
        {FloatAnimation2, PanelLevyPartner, 205, Panel7, FloatAnimation6, PanelPravyPartner, 600, PanelPravyPar, {Circle2, Circle5}},
        {FloatAnimation3, PanelLevyTranzit, 205, Panel8, FloatAnimation7, PanelPravyTranzit, 520, PanelPravyTran, {Circle3, Circle6}},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& s = sections[i];
        const bool chosen = section == i + 1;
        animateTo(s.header, s.headerSection, chosen ? s.open : kCollapsed);
        s.content->setVisible(chosen);
        if (chosen) {
            s.sidePanel->show();
            for (QFrame* c : s.circles) paintCircle(c, kOpenCircle);
        } else if (section != 4) {
            s.sidePanel->hide();
            for (QFrame* c : s.circles) paintCircle(c, kClosedCircle);
        }
        // The settings section opens over the person sections without
        // closing them. A person section opens as high as its content
        // needs under its header row, no higher.
        if (!s.sidePanel->property(kSectionFitted).toBool()) {
            new OpenSectionFit(s.sideSection, s.sidePanel, s.side, s.sideOpen);
            s.sidePanel->setProperty(kSectionFitted, true);
        }
        const int sideOpen = OpenSectionFit::heightFor(s.sidePanel, s.sideOpen);
        if (section != 4) animateTo(s.side, s.sideSection, chosen ? sideOpen : kCollapsed);
    }
    animateTo(FloatAnimation4, PanelLevyNastav, section == 4 ? 310 : kCollapsed);
    Panel5->setVisible(section == 4);
    paintCircle(Circle7, section == 4 ? kOpenCircle : kClosedCircle);
}

void TForm1::ShowSavedToast(QWidget* button, const QString& text)
{
    MemoUlozeno->clear();
    MemoUlozeno->setPlainText(text);
    // Alignment applies to the selected paragraphs, so all the text is selected first. Moving the
    // cursor to the start then drops the selection and shows the beginning of the text.
    MemoUlozeno->selectAll();
    MemoUlozeno->setAlignment(Qt::AlignHCenter);
    MemoUlozeno->moveCursor(QTextCursor::Start);
    // The button must lie inside PanelPravy for mapTo to work. The notice is level with it unless
    // it would pass the lower edge: in a chart area 500 high it goes no lower than 500 - 90 = 410.
    const int top = Panel2->height() + button->mapTo(PanelPravy, QPoint(0, 0)).y();
    PanelUlozeno->move(Panel1->width() - PanelUlozeno->width(), std::min(top, Panel1->height() - PanelUlozeno->height()));
    PanelUlozeno->show();
    PanelUlozeno->raise();
    // A second notice during the fade starts again at full strength. Stopping an animation early
    // doesn't emit finished, so the panel just shown isn't hidden by it.
    FloatAnimation9->stop();
    FloatAnimation9->start();
}

}  // namespace caelivo
