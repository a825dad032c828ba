// app/FramePravy.cpp - layout of the person frame and the person bar.
#include "app/FramePravy.h"

#include "core/ChartModel.h"
#include "forms/Commands.h"
#include "forms/FieldHints.h"
#include "forms/WidgetNames.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/NameCombo.h"
#include "platform/ui/TimeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Makes a named container with an empty, margin-free grid. The caller creates the controls with
// this container as their parent and places them through gridOf.
QWidget* group(QWidget* parent, const char* name)
{
    auto* g = named(new QWidget(parent), name);
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    return g;
}

// The cast is unchecked, so this accepts only widgets made by group, whose layout is known to be a
// QGridLayout.
QGridLayout* gridOf(QWidget* g)
{
    return static_cast<QGridLayout*>(g->layout());
}

}  // namespace

// The order of the calls on the column is the order of the rows on screen. The frame gets its own
// object name, but its controls carry the same names in every instance, so a search by name must
// start at the frame, as LocaliseMainForm does.
TFramePravy::TFramePravy(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(3);

    // A line edit rather than a label, so that an empty name can show the placeholder prompt
    // LocaliseMainForm sets.
    LabelJmenoNativita = named(new QLineEdit(this), "LabelJmenoNativita");
    LabelJmenoNativita->setReadOnly(true);
    // The font is copied, changed and set back, because a widget's own font cannot be edited in
    // place.
    QFont big = LabelJmenoNativita->font();
    big.setPixelSize(16);
    LabelJmenoNativita->setFont(big);
    column->addWidget(LabelJmenoNativita);
    // A name longer than the field is read whole in its tooltip.
    connect(LabelJmenoNativita, &QLineEdit::textChanged, LabelJmenoNativita, &QWidget::setToolTip);

    GridPanelLayout1 = group(this, "GridPanelLayout1");
    Label10 = named(new QLabel(GridPanelLayout1), "Label10");
    DateNativita = named(new ui::DateEdit(GridPanelLayout1), "DateNativita");
    TimeNativita = named(new ui::TimeEdit(GridPanelLayout1), "TimeNativita");
    DateNativita->setYearRange(MinYear, MaxYear);
    ExplainRefusals(DateNativita);
    ExplainRefusals(TimeNativita);
    LabelJDNativita = named(new QLabel(GridPanelLayout1), "LabelJDNativita");
    LabelZonaNativita = named(new QLabel(GridPanelLayout1), "LabelZonaNativita");
    // The grid has two columns: date and time share row 1, and the other rows span both.
    gridOf(GridPanelLayout1)->addWidget(Label10, 0, 0, 1, 2);
    gridOf(GridPanelLayout1)->addWidget(DateNativita, 1, 0);
    gridOf(GridPanelLayout1)->addWidget(TimeNativita, 1, 1);
    gridOf(GridPanelLayout1)->addWidget(LabelJDNativita, 2, 0, 1, 2);
    gridOf(GridPanelLayout1)->addWidget(LabelZonaNativita, 3, 0, 1, 2);
    column->addWidget(GridPanelLayout1);

    CheckCasNeznamyNativita = named(new QCheckBox(this), "CheckCasNeznamyNativita");
    column->addWidget(CheckCasNeznamyNativita);

    GridPanelLayout3 = group(this, "GridPanelLayout3");
    Label11 = named(new QLabel(GridPanelLayout3), "Label11");
    LabelMistoNativita = named(new QLabel(GridPanelLayout3), "LabelMistoNativita");
    // A long place name breaks into lines instead of widening the frame.
    LabelMistoNativita->setWordWrap(true);
    LabelSouradniceNativita = named(new QLabel(GridPanelLayout3), "LabelSouradniceNativita");
    CornerButton9 = named(new QPushButton(GridPanelLayout3), "CornerButton9");
    CornerButton10 = named(new QPushButton(GridPanelLayout3), "CornerButton10");
    MarkUnbuilt(CornerButton10);
    gridOf(GridPanelLayout3)->addWidget(Label11, 0, 0, 1, 2);
    gridOf(GridPanelLayout3)->addWidget(LabelMistoNativita, 1, 0, 1, 2);
    gridOf(GridPanelLayout3)->addWidget(LabelSouradniceNativita, 2, 0, 1, 2);
    gridOf(GridPanelLayout3)->addWidget(CornerButton9, 3, 0);
    gridOf(GridPanelLayout3)->addWidget(CornerButton10, 3, 1);
    column->addWidget(GridPanelLayout3);

    GridPanelLayout2 = group(this, "GridPanelLayout2");
    Label12 = named(new QLabel(GridPanelLayout2), "Label12");
    ComboSex = named(new QComboBox(GridPanelLayout2), "ComboSex");
    // The order is data: the index is the stored sex number, 0, 1 or 2, and LocaliseMainForm
    // selects by it. The three items must exist before captions are applied, since renaming an
    // item does not create it; the texts here last only until then.
    ComboSex->addItems({QStringLiteral("Žena"), QStringLiteral("Muž"), QStringLiteral("Neuvedeno")});
    gridOf(GridPanelLayout2)->addWidget(Label12, 0, 0);
    gridOf(GridPanelLayout2)->addWidget(ComboSex, 0, 1);
    column->addWidget(GridPanelLayout2);

    // The house system combo is created empty. ApplyLanguage fills it with the 16 system names on
    // its first run and renames them in place afterwards.
    GridPanelLayout4 = group(this, "GridPanelLayout4");
    Label13 = named(new QLabel(GridPanelLayout4), "Label13");
    // Some house system names are wider than the panel in each language.
    ComboDomyNativita = named(new ui::NameCombo(GridPanelLayout4), "ComboDomyNativita");
    gridOf(GridPanelLayout4)->addWidget(Label13, 0, 0);
    gridOf(GridPanelLayout4)->addWidget(ComboDomyNativita, 1, 0);
    column->addWidget(GridPanelLayout4);

    CheckDomyNativita = named(new QCheckBox(this), "CheckDomyNativita");
    CheckKresliAspekty = named(new QCheckBox(this), "CheckKresliAspekty");
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    column->addWidget(CheckDomyNativita);
    column->addWidget(CheckKresliAspekty);
    // The layout has no parent until addLayout hands it to the column. The left margin of 22
    // pixels sets CheckBox1 under CheckKresliAspekty as its sub-option.
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(22, 0, 0, 0);
    indented->addWidget(CheckBox1);
    column->addLayout(indented);

    CornerButton11 = named(new QPushButton(this), "CornerButton11");
    CornerButton12 = named(new QPushButton(this), "CornerButton12");
    column->addWidget(CornerButton11);
    column->addWidget(CornerButton12);
}

// Builds a caption above a grid of three rows by two columns. As in TFramePravy, the inner names
// repeat in each bar, so the bar itself is where a search by name has to start.
TFrameUlozOsoby::TFrameUlozOsoby(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    Label14 = named(new QLabel(this), "Label14");
    column->addWidget(Label14);
    GridPanelLayout5 = group(this, "GridPanelLayout5");
    column->addWidget(GridPanelLayout5);
    // Row and column count from 0. The button's parent and grid come from GridPanelLayout5, which
    // therefore has to exist before the first call. Passing false for built marks the button as
    // unbuilt; changing that flag does not connect a handler.
    const auto button = [this](const char* n, int row, int col, bool built) {
        auto* b = named(new QPushButton(GridPanelLayout5), n);
        if (!built) MarkUnbuilt(b);
        gridOf(GridPanelLayout5)->addWidget(b, row, col);
        return b;
    };
    // Detail, new person and note open the persons window, not built yet.
    CornerButton13 = button("CornerButton13", 0, 0, true);
    CornerButton14 = button("CornerButton14", 0, 1, true);
    CornerButton15 = button("CornerButton15", 1, 0, false);
    CornerButton16 = button("CornerButton16", 1, 1, false);
    CornerButton17 = button("CornerButton17", 2, 0, false);
    CornerButton18 = button("CornerButton18", 2, 1, true);
}

}  // namespace caelivo
