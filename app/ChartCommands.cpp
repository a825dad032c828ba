// app/ChartCommands.cpp - the chart commands of the main window: combined
// chart, composite chart, swap of natal and partner, the here-and-now
// switch, the animation, closing, and the name edit icon of the frames.
//
// The combined chart takes the natal slot. The natal person it replaced is
// remembered twice: by its Osoby ID (CombinedNatalId, reloaded from the
// table so that edits made meanwhile show) and as a copy of the whole slot
// (PreCombineNatal), which is what comes back when the natal chart was no
// stored person (a moment from a result table, an unsaved chart).
#include "app/AnimationWindow.h"
#include "drawing/ComputeDriver.h"
#include "app/FramePravy.h"
#include "app/MainWindow.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "interpretations/windows/ReportChoiceWindow.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace caelivo {
namespace {

// The five person commands that the here-and-now chart cannot use (save as
// stays: it stores the moment as a new person).
QList<QPushButton*> storedPersonButtons(TFrameUlozOsoby* bar)
{
    return {bar->CornerButton13, bar->CornerButton15, bar->CornerButton16, bar->CornerButton17, bar->CornerButton18};
}

// A pencil drawn with the glyph font, so no image file is needed.
QIcon pencilIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(80, 80, 80));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(0x270E)));
    return QIcon(pixmap);
}

}  // namespace

// ---- partner section ---------------------------------------------------------

void TForm1::CornerButton13Click()
{
    // A second combine starts again from the natal chart the first one
    // replaced, so the chart stays the midpoint of natal and partner and
    // the natal person stays known.
    if (Persons[2].ID == -2 && PreCombineNatal)
        Persons[2] = *PreCombineNatal;
    CombinedNatalId = Persons[2].ID;
    PreCombineNatal = Persons[2];

    const Clovek& natal = Persons[2];
    const Clovek& partner = Persons[3];
    const double m = (natal.JD + partner.JD) / 2;
    const double universal = JulianDayToDateTime(m);
    Clovek combined = natal;  // the house system stays
    combined.ID = -2;
    combined.Jmeno = PhraseText(95) + QStringLiteral(": ") + natal.Jmeno + QStringLiteral(" – ") + partner.Jmeno;
    combined.Sex = 2;
    combined.Datum = DatePart(universal);
    combined.CasNeznamy = 0;
    combined.Cas = TimePart(universal);
    combined.Zona = 0;
    combined.JD = m;
    combined.MistoID = -1;
    combined.MistoNazev.clear();
    // Plain means: places on both sides of 180 degrees are not special.
    combined.MistoSirka = (natal.MistoSirka + partner.MistoSirka) / 2;
    combined.MistoDelka = (natal.MistoDelka + partner.MistoDelka) / 2;
    combined.stat = -1;
    Persons[2] = combined;

    ChartMode = 2;
    SwitchAccordion(1);
    CheckTadyTed->setChecked(false);
    // Computes and draws slot 2 with its houses known.
    ShowChartInPanel();
}

void TForm1::CornerButton14Click()
{
    Clovek& slot = Persons[1];
    slot.ID = -1;
    slot.Jmeno = PhraseText(96) + QStringLiteral(": ") + Persons[2].Jmeno + QStringLiteral(" – ") + Persons[3].Jmeno;
    slot.Sex = 2;
    slot.Datum = 1.0;  // a placeholder: the composite chart has no moment
    slot.CasNeznamy = 1;
    slot.Cas = 0;
    slot.Zona = 0;
    slot.JD = 0;
    slot.MistoID = -1;
    slot.MistoNazev.clear();
    slot.MistoSirka = 0;
    slot.MistoDelka = 0;
    slot.stat = -1;

    ChartMode = 1;
    ComputeChart(1);
    SwitchAccordion(1);
    CheckTadyTed->setChecked(false);
    ShowChartInPanel();
}

void TForm1::CornerButton15Click()
{
    // Slot 1 is the spare: afterwards it holds the former partner.
    Persons[1] = Persons[3];
    Persons[3] = Persons[2];
    Persons[2] = Persons[1];
    // The new natal chart's houses and objects follow its own birth time.
    HousesKnown[2] = !Persons[2].CasNeznamy;
    FilterComputableObjects();
    ComputeChart(2);
    ShowChartInPanel();
}

void TForm1::ReopenCombinedNatal()
{
    db::Dataset& persons = tables_->TableOsoby();
    persons.setFiltered(false);
    if (CombinedNatalId > 0 && persons.locate(QStringLiteral("ID"), qint64(CombinedNatalId))) {
        ChartMode = 2;  // into the natal slot, whichever section is open
        Button1Click();
    } else if (CombinedNatalId <= 0 && PreCombineNatal) {
        Persons[2] = *PreCombineNatal;
    } else {
        // The natal person was deleted meanwhile: the user chooses one for
        // the natal slot.
        if (ChartMode > 2) showNatalSection();
        CornerButton8Click();
        return;
    }
    // A load stopped by an unreadable date keeps the combined chart.
    if (Persons[2].ID != -2) {
        CombinedNatalId = -1;
        PreCombineNatal.reset();
    }
    showNatalSection();
}

// ---- natal section -------------------------------------------------------------

void TForm1::CornerButton6Click()
{
    HideAllPopups();
    CheckTadyTed->setChecked(!CheckTadyTed->isChecked());
    if (CheckTadyTed->isChecked()) {
        PanelOsoby->hide();
        ChartMode = 0;
        TimerTadyTed->start();
        FramePravy1->CheckCasNeznamyNativita->setChecked(false);
        FramePravy1->CheckCasNeznamyNativita->setEnabled(false);
        FramePravy1->CheckDomyNativita->setEnabled(true);
        for (QPushButton* b : storedPersonButtons(FrameUlozOsoby1)) SetCommandEnabled(b, false);
        SetHereAndNow(true);
        return;
    }
    if (Persons[2].ID == -1) {
        // No natal chart to go back to: the switch stays on, a person is
        // chosen.
        CheckTadyTed->setChecked(true);
        CornerButton8Click();
        return;
    }
    ChartMode = 2;
    for (QWidget* w : {static_cast<QWidget*>(FramePravy1->CheckCasNeznamyNativita),
                       static_cast<QWidget*>(FramePravy1->ComboSex), static_cast<QWidget*>(FramePravy1->DateNativita),
                       static_cast<QWidget*>(FramePravy1->TimeNativita)})
        w->setEnabled(true);
    for (QPushButton* b : storedPersonButtons(FrameUlozOsoby1)) SetCommandEnabled(b, true);
    // The clock keeps running: it renews slot 0 in the background.
    ShowChartInPanel();
}

void TForm1::CornerButton24Click()
{
    HideAllPopups();
    if (!FrmAnimace) return;
    FrmAnimace->show();
    FrmAnimace->raise();
    FrmAnimace->activateWindow();
}

void TForm1::CornerButton31Click()
{
    HideAllPopups();
    closeAnimation();
    if (FrmVyklady) FrmVyklady->exec();
}

void TForm1::ButtCloseClick()
{
    close();
}

// ---- person frames ---------------------------------------------------------------

void TForm1::FramePravy1ImageControl1Click()
{
    // The current frame's name, whichever frame's icon was clicked.
    QLineEdit* name = currentFrame()->LabelJmenoNativita;
    name->setReadOnly(false);
    name->setFocus();
    name->selectAll();
}

void TForm1::connectCommands()
{
    const auto command = [this](QPushButton* button, void (TForm1::*handler)()) {
        MarkBuilt(button);
        connect(button, &QPushButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    const auto section = [this](const char* name) { return static_cast<QPushButton*>(control(QString::fromLatin1(name))); };
    command(section("CornerButton13"), &TForm1::CornerButton13Click);
    command(section("CornerButton14"), &TForm1::CornerButton14Click);
    command(section("CornerButton15"), &TForm1::CornerButton15Click);
    command(CornerButton6, &TForm1::CornerButton6Click);
    command(CornerButton24, &TForm1::CornerButton24Click);
    command(section("CornerButton26"), &TForm1::CornerButton26Click);
    command(section("CornerButton27"), &TForm1::CornerButton27Click);
    command(section("CornerButton28"), &TForm1::CornerButton28Click);
    command(ButtClose, &TForm1::ButtCloseClick);
    command(CornerButtonBio, &TForm1::CornerButtonBioClick);

    // The edit icon inside each frame's name field.
    const QIcon pencil = pencilIcon();
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3}) {
        QAction* icon = frame->LabelJmenoNativita->addAction(pencil, QLineEdit::TrailingPosition);
        icon->setObjectName(QStringLiteral("ImageControl1"));
        connect(icon, &QAction::triggered, this, Guarded([this] { FramePravy1ImageControl1Click(); }));
    }
    buildKeyboardMenu();
    buildExtraMenu();
    connectPersonsOpeners();
    connectAnalysesOpeners();
    connectTableCommands();
    connectOtherSystemsCommands();
    connectNumerologyCommands();
    connectCeltTreeCommand();
}

}  // namespace caelivo
