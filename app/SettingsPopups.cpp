// app/SettingsPopups.cpp - the controls of the three settings pop-ups
// (program, astrology, drawing) and the wiring of every settings handler.
//
// Check boxes and combos are bound to their change signals, so that loading
// them from the settings runs their handlers as a user change does; the
// radio group and the check groups are bound to user clicks only.
#include "app/MainWindow.h"

#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "platform/ui/CheckGroup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Makes a pop-up's heading: a label with the given object name, owned by the parent until a layout
// moves it. Only the weight changes, so family and size stay those the label already had.
QLabel* title(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), name);
    QFont bold = l->font();
    bold.setBold(true);
    // font() hands out a copy, so the bold setting reaches the label only through this call.
    l->setFont(bold);
    return l;
}

// The pop-up's content above its close button (the pop-up's own layout
// holds a stretch and the close button).
QGridLayout* content(QWidget* panel)
{
    // Controls are created with the panel as parent, but adding them to this grid makes them
    // children of body, so they move and hide together with it.
    auto* body = new QWidget(panel);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);
    // The cast isn't checked: the panel must already have a QVBoxLayout when this runs. Index 0
    // puts the body above the stretch and the close button; appending it would place it below
    // them.
    static_cast<QVBoxLayout*>(panel->layout())->insertWidget(0, body);
    return grid;
}

// A box that depends on the one above it, set in under it.
QHBoxLayout* indented(QWidget* box)
{
    // The row has no parent yet. The caller must hand it to addLayout, which takes ownership and
    // gives the box its proper parent widget.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(18, 0, 0, 0);
    row->addWidget(box);
    return row;
}

}  // namespace

// Builds the controls first and binds the change signals last. Filling a combo or setting a range
// already changes values, and with the signals bound earlier the handlers would run in the middle
// of building. The three panels, the opener buttons, the JPG boxes and the two check groups must
// exist beforehand. A second call would create every control again and bind the older buttons
// twice.
void TForm1::buildSettingsPopups()
{
    // Program settings.
    QGridLayout* program = content(PanelProgram);
    Label15 = title(PanelProgram, "Label15");
    Label2 = named(new QLabel(PanelProgram), "Label2");
    ComboStat = named(new QComboBox(PanelProgram), "ComboStat");
    // Each language by its own name, so that everyone finds theirs.
    ComboStat->addItems({QStringLiteral("Čeština"), QStringLiteral("Slovenčina"), QStringLiteral("English")});
    ComboVzhled = named(new QComboBox(PanelProgram), "ComboVzhled");
    // Text and index agree here: item 3 reads "3". Adding the first item moves the current index
    // from -1 to 0.
    for (int i = 0; i <= 4; ++i) ComboVzhled->addItem(QString::number(i));
    CheckBackDay = named(new QCheckBox(PanelProgram), "CheckBackDay");
    ButtVerze3 = named(new QPushButton(PanelProgram), "ButtVerze3");
    MarkBuilt(ButtVerze3);
    connect(ButtVerze3, &QPushButton::clicked, this, Guarded([this] { ButtVerze3Click(); }));
    int row = 0;
    // The casts give the list a single element type, without which the loop would not compile. The
    // controls go one to a row, from row 0 to row 5.
    for (QWidget* w : {static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label2), static_cast<QWidget*>(ComboStat),
                       static_cast<QWidget*>(ComboVzhled), static_cast<QWidget*>(CheckBackDay),
                       static_cast<QWidget*>(ButtVerze3)})
        program->addWidget(w, row++, 0);

    // Astrology settings: formatting and the parts on the left, house
    // systems and sign rulers in the middle, orientation and the sidereal
    // zodiac on the right.
    QGridLayout* astro = content(PanelAstrologie);
    Label16 = title(PanelAstrologie, "Label16");
    CheckBox1 = named(new QCheckBox(PanelAstrologie), "CheckBox1");
    CheckBox2 = named(new QCheckBox(PanelAstrologie), "CheckBox2");
    CheckDenNoc = named(new QCheckBox(PanelAstrologie), "CheckDenNoc");
    Label17 = named(new QLabel(PanelAstrologie), "Label17");
    ComboNastavDomy = named(new QComboBox(PanelAstrologie), "ComboNastavDomy");
    Label18 = named(new QLabel(PanelAstrologie), "Label18");
    ComboNastavDomyKruh = named(new QComboBox(PanelAstrologie), "ComboNastavDomyKruh");
    Label19 = named(new QLabel(PanelAstrologie), "Label19");
    Label20 = named(new QLabel(PanelAstrologie), "Label20");
    Label21 = named(new QLabel(PanelAstrologie), "Label21");
    ComboZnameniVladce = named(new QComboBox(PanelAstrologie), "ComboZnameniVladce");
    ComboVladce = named(new QComboBox(PanelAstrologie), "ComboVladce");
    RadioOrientace1 = named(new QGroupBox(PanelAstrologie), "RadioOrientace1");
    auto* radios = new QVBoxLayout(RadioOrientace1);
    RadioOrientace1Items = named(new QButtonGroup(RadioOrientace1), "RadioOrientace1Items");
    auto* ascDsc = named(new QRadioButton(QStringLiteral("ASC – DSC"), RadioOrientace1), "RadioOrientace1Item0");
    auto* aries = named(new QRadioButton(RadioOrientace1), "RadioOrientace1Item1");
    // The ids are set by hand because they reach the handler as its item number, 0 or 1;
    // QButtonGroup would otherwise give out negative ones.
    RadioOrientace1Items->addButton(ascDsc, 0);
    RadioOrientace1Items->addButton(aries, 1);
    radios->addWidget(ascDsc);
    radios->addWidget(aries);
    CheckSider = named(new QCheckBox(PanelAstrologie), "CheckSider");
    Label11 = named(new QLabel(PanelAstrologie), "Label11");
    SpinBoxJaro = named(new QSpinBox(PanelAstrologie), "SpinBoxJaro");
    // The default range ends at 99, so a stored 250 would be cut to 99 without this. It also lifts
    // the starting value from 0 to 1.
    SpinBoxJaro->setRange(1, 1000);
    astro->addWidget(Label16, 0, 0, 1, 3);
    astro->addWidget(CheckBox1, 1, 0);
    astro->addWidget(CheckBox2, 2, 0);
    astro->addWidget(CheckDenNoc, 3, 0);
    astro->addWidget(Label17, 1, 1);
    astro->addWidget(ComboNastavDomy, 2, 1);
    astro->addWidget(Label18, 3, 1);
    astro->addWidget(ComboNastavDomyKruh, 4, 1);
    astro->addWidget(Label19, 5, 1);
    // A grid of its own sets the two ruler labels and combos side by side while taking only one
    // cell of the middle column.
    auto* rulers = new QGridLayout;
    rulers->addWidget(Label20, 0, 0);
    rulers->addWidget(Label21, 0, 1);
    rulers->addWidget(ComboZnameniVladce, 1, 0);
    rulers->addWidget(ComboVladce, 1, 1);
    astro->addLayout(rulers, 6, 1);
    // Spans rows 1 to 3, which is why CheckSider below starts at row 4.
    astro->addWidget(RadioOrientace1, 1, 2, 3, 1);
    astro->addWidget(CheckSider, 4, 2);
    astro->addWidget(Label11, 5, 2);
    // Row 6 is as tall as the two-line rulers grid; without the top alignment the spin box would
    // float in its middle, away from Label11.
    astro->addWidget(SpinBoxJaro, 6, 2, Qt::AlignTop);
    // The empty row 7 takes all spare height and keeps the rows above packed together.
    astro->setRowStretch(7, 1);

    // Chart drawing: aspect lines and hover on the left, picture parts in
    // the middle, glyph size and colours on the right.
    QGridLayout* drawing = content(PanelKresli);
    Label22 = title(PanelKresli, "Label22");
    CheckBox4 = named(new QCheckBox(PanelKresli), "CheckBox4");
    CheckBox5 = named(new QCheckBox(PanelKresli), "CheckBox5");
    CheckBox6 = named(new QCheckBox(PanelKresli), "CheckBox6");
    CheckAspektSymbol = named(new QCheckBox(PanelKresli), "CheckAspektSymbol");
    CheckAspektSymbolMys = named(new QCheckBox(PanelKresli), "CheckAspektSymbolMys");
    CheckBox7 = named(new QCheckBox(PanelKresli), "CheckBox7");
    CheckBox8 = named(new QCheckBox(PanelKresli), "CheckBox8");
    CheckDekany = named(new QCheckBox(PanelKresli), "CheckDekany");
    Label24 = named(new QLabel(PanelKresli), "Label24");
    TrackBar1 = named(new QSlider(Qt::Horizontal, PanelKresli), "TrackBar1");
    TrackBar1->setRange(5, 15);
    // The default page step of 10 equals the whole span from 5 to 15, so one page move would jump
    // from end to end.
    TrackBar1->setPageStep(1);
    ButtColor = named(new QPushButton(PanelKresli), "ButtColor");
    connect(ButtColor, &QPushButton::clicked, this, Guarded([this] { ButtColorClick(); }));
    drawing->addWidget(Label22, 0, 0, 1, 3);
    drawing->addWidget(CheckBox4, 1, 0);
    // CheckBox6 depends on CheckBox4 and so stands before CheckBox5, although it is created after
    // it.
    drawing->addLayout(indented(CheckBox6), 2, 0);
    drawing->addWidget(CheckBox5, 3, 0);
    drawing->addWidget(CheckAspektSymbol, 4, 0);
    drawing->addLayout(indented(CheckAspektSymbolMys), 5, 0);
    drawing->addWidget(CheckBox7, 1, 1);
    drawing->addWidget(CheckBox8, 2, 1);
    drawing->addWidget(CheckDekany, 3, 1);
    drawing->addWidget(Label24, 1, 2);
    drawing->addWidget(TrackBar1, 2, 2);
    drawing->addWidget(ButtColor, 4, 2);

    // The openers in the settings section.
    const struct {
        const char* button;
        void (TForm1::*open)();
    } openers[] = {{"CornerButton1", &TForm1::CornerButton1Click},
                   {"CornerButton20", &TForm1::CornerButton20Click},
                   {"CornerButton22", &TForm1::CornerButton22Click}};
    for (const auto& o : openers) {
        // These buttons are looked up by name and cast unchecked, so each name in the table must
        // belong to an existing QPushButton.
        auto* b = static_cast<QPushButton*>(control(QString::fromLatin1(o.button)));
        MarkBuilt(b);
        // The member pointer is copied into the closure, since the table is gone by the time a
        // click arrives.
        connect(b, &QPushButton::clicked, this, Guarded([this, open = o.open] { (this->*open)(); }));
    }
    connect(ButtonZavriNastaveni, &QPushButton::clicked, this, Guarded([this] { ButtonZavriNastaveniClick(); }));

    // Check boxes: every change of state, from code too.
    const struct {
        // The pointers are read as the table is filled, so a box must be created before this
        // point.
        QCheckBox* box;
        void (TForm1::*change)();
    } checks[] = {
        {CheckBackDay, &TForm1::CheckBackDayChange},
        {CheckBox1, &TForm1::CheckBox1Change},
        {CheckBox2, &TForm1::CheckBox2Change},
        {CheckDenNoc, &TForm1::CheckDenNocChange},
        {CheckSider, &TForm1::CheckSiderChange},
        {CheckBox4, &TForm1::CheckBox4Change},
        {CheckBox5, &TForm1::CheckBox5Change},
        {CheckBox6, &TForm1::CheckBox6Change},
        {CheckBox7, &TForm1::CheckBox7Change},
        {CheckBox8, &TForm1::CheckBox8Change},
        {CheckDekany, &TForm1::CheckDekanyChange},
        {CheckAspektSymbol, &TForm1::CheckAspektSymbolChange},
        {CheckAspektSymbolMys, &TForm1::CheckAspektSymbolMysChange},
        {CheckJPGBW, &TForm1::CheckJPGBWChange},
        {CheckJPGOpen, &TForm1::CheckJPGOpenChange},
    };
    // toggled fires only on a real change: loading "off" into a box that is already off runs no
    // handler.
    for (const auto& c : checks)
        connect(c.box, &QCheckBox::toggled, this, Guarded([this, change = c.change] { (this->*change)(); }));
    for (QCheckBox* jpg : {CheckJPGBW, CheckJPGOpen}) MarkBuilt(jpg);

    // Combos: every change of the chosen item, from code too.
    const struct {
        QComboBox* combo;
        void (TForm1::*change)();
    } combos[] = {
        {ComboStat, &TForm1::ComboStatChange},
        {ComboVzhled, &TForm1::ComboVzhledChange},
        {ComboNastavDomy, &TForm1::ComboNastavDomyChange},
        {ComboNastavDomyKruh, &TForm1::ComboNastavDomyKruhChange},
        {ComboZnameniVladce, &TForm1::ComboZnameniVladceChange},
        {ComboVladce, &TForm1::ComboVladceChange},
    };
    // Setting the index a combo already has runs nothing: ComboVzhled stands at 0 here, so loading
    // 0 is silent and loading 3 is not. The combos still empty at this point will run their
    // handler when their first item is added.
    for (const auto& c : combos)
        connect(c.combo, &QComboBox::currentIndexChanged, this, Guarded([this, change = c.change] { (this->*change)(); }));

    // Shares the handler of CheckSider. With the spin box's default keyboard tracking, typing 250
    // runs it for 2, 25 and 250.
    connect(SpinBoxJaro, &QSpinBox::valueChanged, this, Guarded([this] { CheckSiderChange(); }));
    // Sliders track by default, so this runs at each step while the handle is dragged, not just on
    // release.
    connect(TrackBar1, &QSlider::valueChanged, this, Guarded([this] { TrackBar1Change(); }));
    // idClicked also comes when the button already chosen is clicked again, so the handler must
    // bear being run without a change.
    connect(RadioOrientace1Items, &QButtonGroup::idClicked, this,
            [this](int item) { RunHandler([this, item] { RadioOrientace1RadioButtonChange(item); }); });
    // The new state is dropped and only the item number passed on, so the handler has to read the
    // state from the group itself.
    connect(CheckAspekty, &ui::CheckGroup::itemToggled, this,
            [this](int item, bool) { RunHandler([this, item] { CheckAspektyCheckBoxChange(item); }); });
    connect(CheckObjekty, &ui::CheckGroup::itemToggled, this,
            [this](int item, bool) { RunHandler([this, item] { CheckObjektyCheckBoxChange(item); }); });
}

}  // namespace caelivo
