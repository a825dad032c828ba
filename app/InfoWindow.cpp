// app/InfoWindow.cpp - the detail window of a chart item (bare: its title).
#include "app/InfoWindow.h"

#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "drawing/DrawingState.h"
#include "forms/HandlerGuard.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace caelivo {

QString DetailTitle(int code)
{
    // Folds the outer chart's codes onto the inner ones: 131 becomes 31 and so house 1, 105
    // becomes list entry 5. Whatever falls outside both ranges, such as 43, gets an empty title.
    const int item = code > 100 ? code - 100 : code;
    if (item >= 31 && item <= 42) return HouseCaption(item - 30);
    if (item >= 1 && item <= 30) return ObjectList[item].Nazev;
    return {};
}

// FormShow calls this at each showing, so a language switched while the window was hidden is
// picked up then.
void LocaliseDetailForm()
{
    if (!FrmInfo) return;
    FrmInfo->setWindowTitle(PhraseText(462));
    FrmInfo->Button2->setText(PhraseText(1029));
}

TFrmInfo::TFrmInfo(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmInfo"));
    resize(640, 552);
    auto* column = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont big = Label1->font();
    big.setPointSize(18);
    Label1->setFont(big);
    column->addWidget(Label1);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    // Set last, because LocaliseDetailForm reaches Button2 through this pointer.
    FrmInfo = this;
}

TFrmInfo::~TFrmInfo()
{
    // Another instance may have taken over the pointer; only the one it names clears it.
    if (FrmInfo == this) FrmInfo = nullptr;
}

void TFrmInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunHandler([this] { FormShow(); });
}

void TFrmInfo::FormShow()
{
    LocaliseDetailForm();
    // A copy, since HoveredObject moves on with the mouse while the window stays open.
    ShownCode = HoveredObject;
    Label1->setText(DetailTitle(ShownCode));
}

void TFrmInfo::Button2Click()
{
    close();
}

}  // namespace caelivo
