// people/windows/NewStateWindow.cpp - the state window (TFrmNewStat).
#include "people/windows/NewStateWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "people/PeopleTables.h"
#include "people/TimeChanges.h"
#include "people/windows/ZoneSpins.h"
#include "platform/db/DbError.h"
#include "platform/ui/Shadow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Gives the open state table or throws DbError. FormShow asks for it only when editing, so the
// window for a new state opens without the table and the check comes with the save.
db::Dataset& statesToChange()
{
    db::Dataset* t = PeopleTables.TableStat;
    if (!t || !t->isOpen()) throw DbError(QStringLiteral("The states cannot be changed: table Stat of personal.dbm is not open."));
    return *t;
}

}  // namespace

TFrmNewStat::TFrmNewStat(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmNewStat"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto label = [this](const char* name) { return named(new QLabel(this), name); };
    Label1 = label("Label1");
    LabelEdit1 = named(new QLineEdit(this), "LabelEdit1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    SpinBox1 = named(new ZoneHourSpin(this), "SpinBox1");
    Label4 = label("Label4");
    SpinBox2 = named(new QSpinBox(this), "SpinBox2");
    SpinBox2->setRange(0, 45);
    // The arrows step through 0, 15, 30 and 45 minutes.
    SpinBox2->setSingleStep(15);
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    Label5 = label("Label5");
    EditKod = named(new QLineEdit(this), "EditKod");
    // A country code: two letters, upper case.
    EditKod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), EditKod));
    EditKod->setMaxLength(2);
    // textEdited comes from the user's typing and not from setText, so the correction does not
    // call itself. Because setText moves the cursor to the end, its position is put back: a "c"
    // typed before "Z" gives "CZ" with the cursor still after the "C".
    connect(EditKod, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int at = EditKod->cursorPosition();
            EditKod->setText(t.toUpper());
            EditKod->setCursorPosition(at);
        }
    });
    Button1 = named(new QPushButton(this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    Button1->setDefault(true);
    Button2->setAutoDefault(false);
    // Joins the two spin boxes into one zone value, which FormShow fills with showStored and
    // Button1Click reads with value. The window is its parent and deletes it.
    Zone = new ZoneSpinPair(SpinBox1, SpinBox2, this);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(LabelEdit1, 0, 1, 1, 4);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(SpinBox1, 1, 1);
    grid->addWidget(Label3, 1, 2);
    grid->addWidget(SpinBox2, 1, 3);
    grid->addWidget(Label4, 1, 4);
    grid->addWidget(CheckBox1, 2, 0, 1, 5);
    grid->addWidget(Label5, 3, 0);
    grid->addWidget(EditKod, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addStretch(1);
    column->addLayout(buttons);
    resize(362, 227);

    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(LabelEdit1, &QLineEdit::editingFinished, this, [this] { ui::ShadowOff(LabelEdit1); });
    // toggled is also sent when code changes the box, so a red mark has to be set after such a
    // change, not before it.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { ui::ShadowOff(CheckBox1); });
    FrmNewStat = this;
}

TFrmNewStat::~TFrmNewStat()
{
    if (FrmNewStat == this) FrmNewStat = nullptr;
}

void LocaliseStateForm()
{
    TFrmNewStat* w = FrmNewStat;
    // The texts are set through the global instance; without a window there is nothing to do.
    if (!w) return;
    w->setWindowTitle(PhraseText(111));
    w->Label1->setText(PhraseText(111) + u':');
    w->Label2->setText(PhraseText(287) + u':');
    w->Label3->setText(PhraseText(84));
    w->Label4->setText(PhraseText(103));
    w->Label5->setText(PhraseText(1350) + u':');
    w->CheckBox1->setText(PhraseText(1351));
    w->Button2->setText(PhraseText(1029));
    w->Button1->setText(PhraseText(299));
}

void TFrmNewStat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmNewStat::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden window is skipped, as FormShow sets the texts again whenever it opens.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseStateForm();
}

void TFrmNewStat::FormShow()
{
    LocaliseStateForm();
    ui::ShadowOff(LabelEdit1);
    ui::ShadowOff(CheckBox1);
    // NewStateMode has to be set before the window is shown: non-zero starts with empty fields and
    // zone 0, zero loads the current row of the state table.
    if (NewStateMode) {
        LabelEdit1->clear();
        Zone->showStored(0);
        EditKod->clear();
        CheckBox1->setChecked(false);
    } else {
        db::Dataset& stat = statesToChange();
        LabelEdit1->setText(stat.text(StatColumn));
        Zone->showStored(stat.value(QStringLiteral("Zona")).toDouble());
        CheckBox1->setChecked(stat.value(QStringLiteral("Skupina")).toInt() == 1);
        // Filling by code bypasses the upper-case handler, so the stored code is cut and converted
        // here: "cze" is shown as "CZ".
        EditKod->setText(stat.text(QStringLiteral("Kod")).left(2).toUpper());
    }
    ui::ShadowOff(CheckBox1);
    LabelEdit1->setFocus();
}

void TFrmNewStat::Button1Click()
{
    // A name made of blanks counts as empty and is refused before the table is touched.
    const QString name = LabelEdit1->text().trimmed();
    if (name.isEmpty()) {
        ShowInformation(PhraseText(1352));
        LabelEdit1->setFocus();
        ui::LightShadow(LabelEdit1, ui::kShadowRed);
        return;
    }
    const double zone = Zone->value();
    // The save stops when the European rule is ticked for a zone that does not allow it, or when
    // the zone itself is out of range. Nothing has been written at this point and the window stays
    // open.
    if ((CheckBox1->isChecked() && !EuropeanRuleAllowed(zone)) || !ZoneInRange(zone)) {
        ShowInformation(PhraseText(1353));
        CheckBox1->setFocus();
        // Unticking a ticked box sends toggled, which removes its shadow, so the red one is lit
        // afterwards.
        CheckBox1->setChecked(false);
        ui::LightShadow(CheckBox1, ui::kShadowRed);
        return;
    }
    db::Dataset& stat = statesToChange();
    stat.setFiltered(false);
    if (NewStateMode) {
        stat.insert();
        // A new state gets the same name in the three language columns, so it has a name whichever
        // language is chosen. A later edit writes only the column that StatColumn names, and the
        // other names stay.
        for (const char* column : {"StatCZ", "StatSK", "StatEN"}) stat.setValue(QLatin1String(column), name);
        stat.setValue(QStringLiteral("Lock"), 0);
    } else {
        stat.edit();
        stat.setValue(StatColumn, name);
    }
    stat.setValue(QStringLiteral("Zona"), zone);
    stat.setValue(QStringLiteral("Skupina"), CheckBox1->isChecked() ? 1 : 0);
    stat.setValue(QStringLiteral("Kod"), EditKod->text().toUpper());
    try {
        stat.post();
    } catch (...) {
        // A refused post leaves nothing half-made in the table.
        if (stat.state() != db::DatasetState::Browse) stat.cancel();
        // The error goes on to the guard around the handler. NewStateMode is not reset on this
        // path, so the window stays open in the same mode and the user can correct the entry and
        // save again.
        throw;
    }
    // Back to editing mode before the window closes, so that a finished creation does not carry
    // over to the next opening.
    NewStateMode = 0;
    accept();
}

void TFrmNewStat::Button2Click()
{
    // Leaves the table alone: until the save nothing typed here has reached it.
    NewStateMode = 0;
    reject();
}

}  // namespace caelivo
