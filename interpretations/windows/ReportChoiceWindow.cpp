// interpretations/windows/ReportChoiceWindow.cpp - the report's sections (TFrmVyklady).
#include "interpretations/windows/ReportChoiceWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "interpretations/ReportValues.h"
#include "interpretations/windows/ReportWindow.h"
#include "platform/ui/CheckGroup.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {

namespace {

// Lets the user pick the sections of the interpretation report and keeps the choices as settings.
// A showing by the program rebuilds the check boxes from those settings and from ChartMode, a
// toggled box writes its setting at once, and OK stores items 1 to 9 again, sets ReportMode and
// shows the report window anew. The boxes, their phrases and their settings share one item index,
// so reordering one means reordering all three.
constexpr int kItems = 10;
constexpr int kSymbolism = 4;

// The phrase of each item; items 5 to 7 are the symbolism's systems.
constexpr int kItemPhrases[kItems] = {1432, 318, 165, 326, 558, 561, 562, 563, 1433, 1124};

QString settingOf(int item) { return QStringLiteral("Vyklad%1").arg(item); }

bool isSystem(int item) { return item >= 5 && item <= 7; }

}  // namespace

TFrmVyklady::TFrmVyklady(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmVyklady"));
    FrmVyklady = this;
    setModal(true);
    CheckVyber = named(new ui::CheckGroup(this), "CheckVyber");
    CheckVyber->setColumns(1);
    const auto button = [this](const char* name) {
        auto* b = named(new QPushButton(this), name);
        b->setAutoDefault(false);
        return b;
    };
    Button3 = button("Button3");
    Button2 = button("Button2");
    Button1 = button("Button1");
    Button1->setText(QStringLiteral("OK"));
    Button1->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(CheckVyber);
    column->addWidget(Button3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button2);
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    column->addLayout(bottom);

    connect(CheckVyber, &ui::CheckGroup::itemToggled, this,
            [this](int item, bool) { RunHandler([this, item] { CheckVyberCheckBoxChange(item); }); });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
}

TFrmVyklady::~TFrmVyklady()
{
    if (FrmVyklady == this) FrmVyklady = nullptr;
}

void LocaliseReportChoiceForm()
{
    TFrmVyklady* w = FrmVyklady;
    if (!w) return;
    w->setWindowTitle(PhraseText(326));
    w->CheckVyber->setTitle(PhraseText(508));
    // Works on the items present, so FormShow has to add them before calling this. Item 5, for
    // example, becomes " - " followed by phrase 561.
    for (int i = 0; i < w->CheckVyber->count() && i < kItems; ++i)
        w->CheckVyber->setItemText(i, (isSystem(i) ? QStringLiteral(" - ") : QString()) + PhraseText(kItemPhrases[i]));
    w->Button3->setText(PhraseText(1395));
    w->Button2->setText(PhraseText(1029));
}

void TFrmVyklady::FormShow()
{
    CheckVyber->clearItems();
    for (int i = 0; i < kItems; ++i) CheckVyber->addItem(QString());
    LocaliseReportChoiceForm();
    const bool oneChart = ChartMode == 0 || ChartMode == 2;
    for (int i = 0; i < kItems; ++i) {
        // ChartMode 1 disables items 2 and 9 but leaves 4 to 7 usable; ChartMode 3 disables all
        // six. A disabled box still shows its stored choice.
        if (i == 2 || i == 9) CheckVyber->setItemEnabled(i, oneChart);
        if (i >= 4 && i <= 7) CheckVyber->setItemEnabled(i, ChartMode <= 2);
        CheckVyber->setChecked(i, ReadSettingFlag(settingOf(i), true));
        // The systems stand indented under the symbolism.
        if (isSystem(i)) CheckVyber->item(i)->setStyleSheet(QStringLiteral("QCheckBox { margin-left: 25px; }"));
    }
    if (ShowSetChooser) MarkBuilt(Button3);
    else MarkUnbuilt(Button3);
}

void TFrmVyklady::CheckVyberCheckBoxChange(int item)
{
    WriteSettingFlag(settingOf(item), CheckVyber->isChecked(item));
    // The parent box is the OR of its three systems: with 5 and 7 off and 6 on it is checked, and
    // it clears once the last of them goes off. A click on the symbolism itself is overruled here
    // in the same way.
    CheckVyber->setChecked(kSymbolism, CheckVyber->isChecked(5) || CheckVyber->isChecked(6) || CheckVyber->isChecked(7));
}

void TFrmVyklady::Button1Click()
{
    for (int i = 1; i < kItems; ++i) WriteSettingFlag(settingOf(i), CheckVyber->isChecked(i));
    ReportMode = kAstrologicalReport;
    if (FrmTextyVykladu) {
        // A visible window gets no new show event from show(), so it is closed first; the showing
        // then runs its FormShow, which builds the report for the ReportMode set above.
        if (FrmTextyVykladu->isVisible()) FrmTextyVykladu->close();
        FrmTextyVykladu->show();
    }
    close();
}

void TFrmVyklady::Button2Click()
{
    close();
}

void TFrmVyklady::Button3Click()
{
    if (ShowSetChooser) ShowSetChooser();
}

void TFrmVyklady::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // must not reset the boxes.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmVyklady::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && FrmVyklady == this && isVisible()) LocaliseReportChoiceForm();
}

}  // namespace caelivo
