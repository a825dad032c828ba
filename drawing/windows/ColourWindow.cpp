// drawing/windows/ColourWindow.cpp - colour entries, their keys and the scheme file.
#include "drawing/windows/ColourWindow.h"

#include "core/ChartModel.h"
#include "core/CoreTables.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/DrawingSettings.h"
#include "drawing/RedrawChart.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/OnDemandWindow.h"
#include "forms/WidgetNames.h"
#include "platform/canvas/Colors.h"
#include "platform/db/DbError.h"
#include "platform/ui/ColorCombo.h"
#include "platform/ui/DatasetModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdint>
#include <initializer_list>

namespace caelivo {
namespace {

// Lets the user pick the line and fill colours of chart entries and keep sets of them as named
// schemes. The chosen radio button and list row give a group and an entry, from which the setting
// keys are built; showing an entry reads those keys, and a choice writes one and redraws. Schemes
// live in a second database with its own connection: saving copies settings into it, applying
// copies them back. The free functions at the end reach the window through FrmColor, so that
// pointer has to be set before the first fill or caption call.
constexpr int kWindowWidth = 388;
constexpr int kWindowHeight = 408;
constexpr int kListPadding = 8;

const QString kColourFile = QStringLiteral("color.dbm");

constexpr int kChartPhrase = 2176;      // the chart as a whole (group 0, entry 0)
constexpr int kUnusableFilePhrase = 2139;
constexpr int kSkippedPhrase = 2175;
constexpr int kDeleteQuestionPhrase = 2177;
constexpr int kDeletePhrase = 2178;

// The text of a list entry: up to two phrases joined by " – ", up to two
// more each after a blank, then a literal suffix; 0 marks an unused place.
struct EntryText {
    int dashed[2];
    int spaced[2];
    const char* suffix;
};
// The position in this table is the entry number used in the setting keys, so the order must not
// change: row 7 is the caption of ColorC0_7. Its eleven rows match kColourEntryCount[0].
const EntryText kElementTexts[11] = {
    {{kChartPhrase, 0}, {0, 0}, ""},
    {{132, 1442}, {0, 0}, ""},
    {{132, 1443}, {0, 0}, ""},
    {{132, 1444}, {0, 0}, ""},
    {{132, 147}, {0, 0}, ""},
    {{161, 0}, {0, 0}, ""},
    {{1445, 0}, {0, 0}, ""},
    {{161, 1446}, {2296, 0}, ""},
    {{1448, 0}, {0, 0}, ""},
    {{316, 0}, {0, 0}, " (R)"},
    {{1453, 0}, {0, 0}, ""},
};

// Group 2 after the twenty objects: the five asteroids with glyphs of their
// own by name, then phrase texts.
const char* const kAsteroidNames[5] = {"Ceres", "Pallas", "Juno", "Vesta", "Chiron"};
// These become entries 25 to 29 of group 2, behind twenty objects (0 to 19) and five names (20 to
// 24), which together make the 30 of kColourEntryCount.
const EntryText kGlyphTexts[5] = {
    {{409, 157}, {0, 0}, ""}, {{857, 0}, {0, 0}, ""}, {{1447, 0}, {0, 0}, ""}, {{415, 157}, {0, 0}, ""}, {{416, 0}, {0, 0}, ""},
};

// Entry 7 of kElementTexts, for example, gives phrase 161, a dash, phrase 1446, a blank and phrase
// 2296. The first phrase is looked up without a test for 0, so each entry needs one.
QString textOf(const EntryText& t)
{
    QString s = PhraseText(t.dashed[0]);
    if (t.dashed[1]) s += QStringLiteral(" – ") + PhraseText(t.dashed[1]);
    for (int p : t.spaced)
        if (p) s += u' ' + PhraseText(p);
    return s + QLatin1String(t.suffix);
}

// Entries of group 0 and group 2 that fill something, as bit sets.
constexpr std::uint32_t bits(std::initializer_list<int> entries)
{
    std::uint32_t b = 0;
    // Entry numbers must stay below 32, the width of the set. For kElementFills the result is
    // 1+2+4+8+16+64+128 = 223, with bit 5 clear.
    for (int e : entries) b |= 1u << e;
    return b;
}
constexpr std::uint32_t kElementFills = bits({0, 1, 2, 3, 4, 6, 7});
constexpr std::uint32_t kGlyphFills = bits({0, 1, 2, 3, 4, 7, 9, 10, 11, 16, 17, 25, 26, 28, 29});

const DrawingKey kLineKeys[kColourGroupCount] = {DrawingKey::ColorC0_, DrawingKey::ColorC1_, DrawingKey::ColorC2_};
// Group 1 has no fill; its element only keeps the array indexable by group, because ListBox1Change
// returns before using it.
const DrawingKey kFillKeys[kColourGroupCount] = {DrawingKey::ColorP0_, DrawingKey::ColorP0_, DrawingKey::ColorP2_};

// All three key families get their spelling here; family "ColorP" with group 0 and entry 3 gives
// "ColorP0_3". IsSchemeColourSetting has to accept the same spelling.
QString keyOf(const char* family, int group, int entry)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(family)).arg(group).arg(entry);
}

// The stored colour text of a key, or the drawing's default when the key is
// missing, empty or unreadable: what the drawing shows for it.
QString shownColourText(const QString& key, const char* defaultText)
{
    const QString stored = ReadSetting(key, QString());
    return canvas::ParseColor(stored) ? stored : QLatin1String(defaultText);
}

// A whole number 0..count-1 written without leading zeros, or -1.
int indexOf(QStringView digits, int count)
{
    // Two digits are enough for the largest group, and the limit also keeps n at 99 or less, so
    // the sum cannot overflow.
    if (digits.isEmpty() || digits.size() > 2) return -1;
    // Refusing "07" leaves one spelling per entry, so two different keys cannot stand for the same
    // number.
    if (digits.size() > 1 && digits[0] == u'0') return -1;
    int n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    // With a count of 11, "10" gives 10 and "11" gives -1.
    return n < count ? n : -1;
}

// Runs `work` in one transaction of `c`; a failure rolls it back, calls
// `afterRollback` and passes the error on.
template <class Work, class Undo>
void inTransaction(db::Connection& c, Work work, Undo afterRollback)
{
    // begin() stands outside the try block: if it fails there is no transaction to roll back, and
    // the error goes straight to the caller.
    c.begin();
    try {
        work();
        // The commit is inside the try block, so a commit that fails is rolled back like a failure
        // in the work itself.
        c.commit();
    } catch (...) {
        c.rollback();
        // Runs after the rollback, so a dataset refreshed here reads the restored rows and not
        // those of the abandoned transaction.
        afterRollback();
        throw;
    }
}

}  // namespace

// The scheme names of Seznam in the interface language, renamed in place.
class SchemeListModel : public ui::DatasetModel {
public:
    SchemeListModel(TFrmColor& window, db::Dataset& dataset) : ui::DatasetModel(dataset, &window), window_(window) {}

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return ui::DatasetModel::flags(index) | Qt::ItemIsEditable;
    }
    // Hands an edited cell to the window instead of writing it to the dataset here.
    // Grid1EditingDone trims and checks the name, posts it and reloads the rows, so a refused name
    // simply leaves the old one on display.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid()) return false;
        const int row = index.row();
        const QString name = value.toString();
        RunHandler([this, row, name] { window_.Grid1EditingDone(row, name); });
        return true;
    }

private:
    TFrmColor& window_;
};

FillControls FillControlsOf(int group, int entry)
{
    if (group == 0) {
        // Entry 0 is settled before the bit set is consulted: it has a fill colour but no box,
        // since the background cannot be left unfilled.
        if (entry == 0) return FillControls::FillOnly;
        // The range test comes first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined. For entry 6, 223 >> 6 is 3, whose lowest bit is set; for entry 5
        // it is 6, whose lowest bit is clear.
        return entry >= 0 && entry < 32 && (kElementFills >> entry & 1) ? FillControls::FillAndBox : FillControls::None;
    }
    if (group == 2) return entry >= 0 && entry < 32 && (kGlyphFills >> entry & 1) ? FillControls::FillAndBox : FillControls::None;
    return FillControls::None;
}

QString LineColourKey(int group, int entry)
{
    return keyOf("ColorC", group, entry);
}
QString FillColourKey(int group, int entry)
{
    return keyOf("ColorP", group, entry);
}
QString FillFlagKey(int group, int entry)
{
    return keyOf("ColorPoz", group, entry);
}

// Finds the family by prefix, then checks the number behind it and the value. "colorc1_19" with a
// readable colour passes and yields "ColorC1_19", while "ColorC1_20" fails because group 1 ends at
// 19. It does not ask FillControlsOf, so "ColorP0_5" passes although entry 5 shows no fill. On
// false, canonicalKey is left untouched.
bool IsSchemeColourSetting(const QString& key, const QString& value, QString* canonicalKey)
{
    struct Family {
        const char* name;
        int group;
        bool flag;
    };
    // Longest prefix first: "ColorPoz" before "ColorP".
    static const Family kFamilies[] = {
        {"ColorPoz0_", 0, true}, {"ColorPoz2_", 2, true}, {"ColorC0_", 0, false}, {"ColorP0_", 0, false},
        {"ColorC1_", 1, false},  {"ColorC2_", 2, false},  {"ColorP2_", 2, false},
    };
    for (const Family& f : kFamilies) {
        const QLatin1String prefix(f.name);
        if (!key.startsWith(prefix, Qt::CaseInsensitive)) continue;
        const int e = indexOf(QStringView(key).mid(prefix.size()), kColourEntryCount[f.group]);
        // No other prefix can match the same key, so a bad number ends the search instead of
        // moving on to the next family.
        if (e < 0) return false;
        const bool readable = f.flag ? (value == u"0" || value == u"1") : canvas::ParseColor(value).has_value();
        if (!readable) return false;
        // The number is written afresh behind the table's own spelling of the prefix, so letter
        // case in the source key does not reach the caller.
        if (canonicalKey) *canonicalKey = prefix + QString::number(e);
        return true;
    }
    return false;
}

TFrmColor::TFrmColor(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmColor"));
    // Closing destroys the object, and the QPointer FrmColor then becomes null by itself; code
    // that holds a plain pointer must not use it after close().
    setAttribute(Qt::WA_DeleteOnClose);

    RadioTyp = new QGroupBox(this);
    RadioTyp->setObjectName(QStringLiteral("RadioTyp"));
    RadioTypItems = new QButtonGroup(this);
    auto* groups = new QHBoxLayout(RadioTyp);
    for (int g = 0; g < kColourGroupCount; ++g) {
        auto* item = new QRadioButton(RadioTyp);
        item->setObjectName(QStringLiteral("RadioTyp%1").arg(g));
        // The button id is the group number, which lets group() take checkedId() directly as an
        // index.
        RadioTypItems->addButton(item, g);
        groups->addWidget(item);
    }
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));

    const auto label = [this](const char* name) { return named(new QLabel(this), name); };
    const auto button = [this](const char* name) { return named(new QPushButton(this), name); };
    Label1 = label("Label1");
    ColorCary = new ui::ColorCombo(this);
    ColorCary->setObjectName(QStringLiteral("ColorCary"));
    Label2 = label("Label2");
    ColorPozadi = new ui::ColorCombo(this);
    ColorPozadi->setObjectName(QStringLiteral("ColorPozadi"));
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Label3 = label("Label3");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The same limit is applied again with left() when saving and renaming, because an edit made
    // in Grid1 does not pass through this field.
    Edit1->setMaxLength(kSchemeNameLength);
    Button2 = button("Button2");
    Label4 = label("Label4");
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    Button3 = button("Button3");
    Button4 = button("Button4");
    Button1 = button("Button1");

    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    right->addWidget(ColorCary);
    right->addWidget(Label2);
    right->addWidget(ColorPozadi);
    right->addWidget(CheckBox1);
    right->addSpacing(8);
    right->addWidget(Label3);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(Edit1, 1);
    nameRow->addWidget(Button2);
    right->addLayout(nameRow);
    right->addWidget(Label4);
    right->addWidget(Grid1, 1);
    auto* schemeButtons = new QHBoxLayout;
    schemeButtons->addWidget(Button3);
    schemeButtons->addWidget(Button4);
    right->addLayout(schemeButtons);

    auto* middle = new QHBoxLayout;
    middle->addWidget(ListBox1, 1);
    middle->addLayout(right, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(RadioTyp);
    column->addLayout(middle, 1);
    column->addWidget(Button1, 0, Qt::AlignRight);
    setFixedSize(kWindowWidth, kWindowHeight);

    // The model is a child of the window and refers to its TableSeznam. It must exist before
    // FormCreate, which sets its fields and reloads it.
    schemeModel_ = new SchemeListModel(*this, TableSeznam);
    Grid1->setModel(schemeModel_);

    // idClicked reports clicks by the user and not setChecked() calls, so preselecting a group in
    // code does not refill the list.
    connect(RadioTypItems, &QButtonGroup::idClicked, this, [this](int id) { RunHandler([this, id] { RadioTypRadioButtonChange(id); }); });
    // currentRowChanged also fires when code moves the row or empties the list, which is why the
    // code that refills the list blocks its signals.
    connect(ListBox1, &QListWidget::currentRowChanged, this, Guarded([this] { ListBox1Change(); }));
    connect(ColorCary, &ui::ColorCombo::colorChosen, this, Guarded([this] { ColorCaryChange(); }));
    connect(ColorPozadi, &ui::ColorCombo::colorChosen, this, Guarded([this] { ColorPozadiChange(); }));
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Change(); }));
    connect(Edit1, &QLineEdit::textChanged, this, Guarded([this] { Edit1ChangeTracking(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));

    // Set before FormCreate and before the window is shown, since LocaliseColourWindow and
    // FillColourEntryList return at once while FrmColor is null.
    FrmColor = this;
    FormCreate();
}

TFrmColor::~TFrmColor()
{
    // Covers a window destroyed without a close event, for example together with its owner; after
    // a normal close closed_ is already true.
    if (!closed_) FormClose();
}

void TFrmColor::FormCreate()
{
    // The grid shows, sorts and renames by this one column: 0 takes NazevCZ, 1 takes NazevSK and
    // any other language NazevEN. A language switch renews the captions in changeEvent but does
    // not choose the column again.
    SchemeNameColumn = UiLanguage == 0 ? QStringLiteral("NazevCZ") : UiLanguage == 1 ? QStringLiteral("NazevSK") : QStringLiteral("NazevEN");
    schemeModel_->setFields({SchemeNameColumn});
    openSchemes();
}

// color.dbm belongs to the installation: a missing or damaged file is
// reported and leaves the schemes off, never replaced by an empty one.
void TFrmColor::openSchemes()
{
    const QString path = QDir::current().filePath(kColourFile);
    try {
        FDConnectionColor.open(path, db::OpenMode::ReadWrite);
        FDConnectionColor.enableWriteAheadLog();
        // Both tables, and the columns of Color that are used in plain SQL, are checked at
        // opening, so a damaged file is reported now and not halfway through a save or an apply.
        for (const char* table : {"Seznam", "Color"}) {
            const QString name = QLatin1String(table);
            if (!FDConnectionColor.hasTable(name)) throw DbError(QStringLiteral("table %1 is missing").arg(name));
        }
        const QStringList columns = FDConnectionColor.columnNames(QStringLiteral("Color"));
        for (const char* field : {"ID", "Klic", "Barva"})
            if (!columns.contains(QLatin1String(field), Qt::CaseInsensitive))
                throw DbError(QStringLiteral("table Color has no column %1").arg(QLatin1String(field)));
        TableSeznam.openTable(FDConnectionColor, QStringLiteral("Seznam"));
        TableSeznam.requireField(SchemeNameColumn);
        TableSeznam.requireField(QStringLiteral("ID"));
        TableSeznam.setOrder(SchemeNameColumn);
        TableSeznam.first();
        // Set last, after every check has passed, so that true means the dataset is open and
        // positioned on its first row.
        schemesAvailable_ = true;
    } catch (const std::exception& e) {
        // The dataset is closed before the connection it reads from; FormClose keeps the same
        // order.
        TableSeznam.close();
        FDConnectionColor.close();
        schemesAvailable_ = false;
        // Only kept here, because the window is still being constructed; FormShow puts it into the
        // message.
        schemeFault_ = QString::fromUtf8(e.what());
    }
    reloadGrid();
}

void TFrmColor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunHandler([this] { FormShow(); });
}

void TFrmColor::closeEvent(QCloseEvent* event)
{
    RunHandler([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TFrmColor::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The caption and list functions work on FrmColor, so a window that is not the current one
    // must not trigger them.
    if (event->type() != QEvent::LanguageChange || FrmColor != this) return;
    // The entry being edited stays chosen: the colours shown are that
    // entry's, and a choice made next is written to the chosen entry's key.
    const int chosen = entry();
    LocaliseColourWindow();
    FillColourEntryList();
    // The colours on display still belong to this entry, so moving the row back needs no second
    // run of ListBox1Change.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->setCurrentRow(chosen);
}

void TFrmColor::FormShow()
{
    // Puts the window's centre on the owner's: with an owner centred at 800, 500 and a window of
    // 388 by 408, whose centre is 193, 203, the corner goes to 607, 297.
    if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    LocaliseColourWindow();
    {
        const QSignalBlocker block(RadioTypItems);
        RadioTypItems->button(0)->setChecked(true);
    }
    // The group must be checked before this call, which reads it. The list is filled with its
    // signals blocked, so ListBox1Change has to be called by hand afterwards.
    FillColourEntryList();
    ListBox1Change();
    Edit1ChangeTracking();
    enableSchemeControls();
    if (!schemesAvailable_) {
        const QString text = PhraseText(kUnusableFilePhrase).arg(kColourFile, schemeFault_);
        // The message waits for the event loop, so the window finishes showing before the box
        // opens. The text is copied into the lambda, and with the window as context the call is
        // dropped if the window is gone by then.
        QTimer::singleShot(0, this, Guarded([text] { ShowInformation(text); }));
    }
}

void TFrmColor::FormClose()
{
    if (closed_) return;
    // Set before closing anything, so that the destructor, which runs after a close event, does
    // not repeat the work.
    closed_ = true;
    TableSeznam.close();
    FDConnectionColor.close();
}

int TFrmColor::group() const
{
    const int g = RadioTypItems->checkedId();
    // checkedId() is -1 while no button is checked; falling back to 0 keeps the result usable as
    // an index into the group tables.
    return g >= 0 && g < kColourGroupCount ? g : 0;
}

int TFrmColor::entry() const
{
    const int e = ListBox1->currentRow();
    // An empty list has row -1, which becomes entry 0, so the keys built from group() and entry()
    // name an existing entry.
    return e >= 0 && e < kColourEntryCount[group()] ? e : 0;
}

void TFrmColor::RadioTypRadioButtonChange(int)
{
    // The list is refilled first because ListBox1Change reads the new group and the row, which the
    // refill has set to 0.
    FillColourEntryList();
    ListBox1Change();
}

// Shows the entry's colours. Nothing is written: the combos and the box are
// set without their handlers, and a key that was never stored shows the
// drawing's default.
void TFrmColor::ListBox1Change()
{
    const int g = group(), e = entry();
    const FillControls fill = FillControlsOf(g, e);
    ColorPozadi->setVisible(fill != FillControls::None);
    Label2->setVisible(fill != FillControls::None);
    CheckBox1->setVisible(fill == FillControls::FillAndBox);

    ColorCary->setColorText(shownColourText(LineColourKey(g, e), DefaultColorText(kLineKeys[g], e)), Qt::black);
    if (fill == FillControls::None) return;
    ColorPozadi->setColorText(shownColourText(FillColourKey(g, e), DefaultColorText(kFillKeys[g], e)), Qt::white);
    // The background (entry 0 of group 0) is always filled.
    const bool filled = fill == FillControls::FillOnly || ReadSettingFlag(FillFlagKey(g, e), true);
    ColorPozadi->setEnabled(filled);
    const QSignalBlocker block(CheckBox1);
    // The box means "no fill" while the stored flag means "filled", hence the negation here and in
    // CheckBox1Change.
    CheckBox1->setChecked(!filled);
}

void TFrmColor::ColorCaryChange()
{
    WriteSetting(LineColourKey(group(), entry()), ColorCary->colorText());
    redraw();
}

void TFrmColor::ColorPozadiChange()
{
    WriteSetting(FillColourKey(group(), entry()), ColorPozadi->colorText());
    redraw();
}

void TFrmColor::CheckBox1Change()
{
    const int g = group(), e = entry();
    const bool filled = !CheckBox1->isChecked();
    WriteSettingFlag(FillFlagKey(g, e), filled);
    // Switching the fill on also stores the colour on display, which until then may have been just
    // the drawing's default. Switching it off leaves the stored colour alone, so it returns when
    // the box is cleared.
    if (filled) WriteSetting(FillColourKey(g, e), ColorPozadi->colorText());
    ColorPozadi->setEnabled(filled);
    redraw();
}

void TFrmColor::Edit1ChangeTracking()
{
    Button2->setEnabled(schemesAvailable_ && !Edit1->text().trimmed().isEmpty());
}

void TFrmColor::Button1Click()
{
    close();
}

// Callers read the ID and name from TableSeznam's current record, so this must succeed before they
// do. It takes the row of the grid's cursor, or the dataset's own position when the grid has none,
// and refuses a row outside 0 to recordCount() - 1.
bool TFrmColor::chooseGridRow()
{
    if (!schemesAvailable_ || TableSeznam.isEmpty()) return false;
    const int row = Grid1->currentIndex().isValid() ? Grid1->currentIndex().row() : TableSeznam.recNo();
    if (row < 0 || row >= TableSeznam.recordCount()) return false;
    TableSeznam.moveTo(row);
    return true;
}

// Saves every colour setting under the name typed: into the scheme of that
// name (letter case ignored), else a new one. Settings that are no colour
// setting a scheme can carry stay out of it.
void TFrmColor::Button2Click()
{
    // The blanks go before the cut, so leading ones do not use up any of the 100 characters.
    const QString name = Edit1->text().trimmed().left(kSchemeNameLength);
    if (!schemesAvailable_ || name.isEmpty()) return;

    db::Dataset& sets = *CoreTables.TableNastav;
    QList<std::pair<QString, QString>> colours;
    const int klic = sets.requireField(QStringLiteral("Klic")), value = sets.requireField(QStringLiteral("Value"));
    for (int r = 0; r < sets.recordCount(); ++r) {
        const QString key = sets.valueAt(r, klic).toString();
        if (!key.startsWith(u"Color", Qt::CaseInsensitive)) continue;
        const QString v = sets.valueAt(r, value).toString();
        QString canonical;
        // Stores the canonical key instead of the one found, so that a scheme holds the spelling
        // the drawing uses.
        if (IsSchemeColourSetting(key, v, &canonical)) colours.push_back({canonical, v});
    }

    const QString languages[3] = {QStringLiteral("NazevCZ"), QStringLiteral("NazevSK"), QStringLiteral("NazevEN")};
    inTransaction(
        FDConnectionColor,
        [&] {
            // A match makes the existing row current and leaves its names as they are, letter case
            // included; only its colours are replaced below.
            if (!TableSeznam.locate(SchemeNameColumn, name, {.caseInsensitive = true})) {
                TableSeznam.insert();
                // A new scheme gets the typed name in all three language columns, so it has a
                // caption whatever the interface language. A later rename in the grid changes only
                // the column shown.
                for (const QString& column : languages) TableSeznam.setValue(column, name);
                TableSeznam.post();
            }
            // Read after the post, so that one line serves both a found row and a newly inserted
            // one.
            const qint64 id = TableSeznam.value(QStringLiteral("ID")).toLongLong();
            // Clearing the old rows first makes the scheme an exact copy of the present settings;
            // a colour that is no longer stored does not linger from an earlier save.
            FDConnectionColor.exec(QStringLiteral("delete from Color where ID = ?"), {id});
            for (const auto& [key, v] : colours)
                FDConnectionColor.exec(QStringLiteral("insert into Color (ID, Klic, Barva) values (?, ?, ?)"), {id, key, v});
        },
        [this] { TableSeznam.refresh(); });
    reloadGrid();
}

// Writes the chosen scheme's colours; settings it does not hold keep their
// values. Rows that are no colour setting are skipped and counted.
void TFrmColor::Button3Click()
{
    if (!chooseGridRow()) return;
    const qint64 id = TableSeznam.value(QStringLiteral("ID")).toLongLong();
    const QString name = TableSeznam.text(SchemeNameColumn);
    int skipped = 0;
    QList<std::pair<QString, QString>> colours;
    // All rows are gathered before any setting is written. Reading in rowid order makes the
    // outcome definite when a key occurs twice: the later row is written last and wins.
    FDConnectionColor.forEachRow(QStringLiteral("select Klic, Barva from Color where ID = ? order by rowid"), {id},
                                 [&](std::span<QVariant> row) {
                                     QString key;
                                     const QString v = row[1].toString();
                                     // Both cells must be text; a number or a null counts as
                                     // skipped even where its text form would look valid.
                                     if (row[0].userType() == QMetaType::QString && row[1].userType() == QMetaType::QString &&
                                         IsSchemeColourSetting(row[0].toString(), v, &key))
                                         colours.push_back({key, v});
                                     else
                                         ++skipped;
                                 });

    db::Dataset& sets = *CoreTables.TableNastav;
    inTransaction(
        *sets.connection(),
        [&] {
            for (const auto& [key, v] : colours) WriteSetting(key, v);
        },
        [&sets] { sets.refresh(); });
    // Shows the new colours of the chosen entry. The redraw follows once, after all settings are
    // written.
    ListBox1Change();
    redraw();
    {
        const QSignalBlocker block(Edit1);
        // The applied name goes into the edit field, so the next save goes back into the same
        // scheme. Signals are blocked, hence the explicit call below.
        Edit1->setText(name.left(kSchemeNameLength));
    }
    Edit1ChangeTracking();
    if (skipped > 0) ShowInformation(PhraseText(kSkippedPhrase).arg(skipped));
}

void TFrmColor::Button4Click()
{
    if (!chooseGridRow()) return;
    // The last remaining scheme cannot be deleted; the count is checked before the question is
    // asked.
    if (TableSeznam.recordCount() < 2) {
        ShowInformation(PhraseText(1452));
        return;
    }
    if (AskQuestion(PhraseText(kDeleteQuestionPhrase)) != kAnswerYes) return;
    // The question box ran an event loop, so the row is chosen and checked again before the ID is
    // read.
    if (!chooseGridRow()) return;
    const qint64 id = TableSeznam.value(QStringLiteral("ID")).toLongLong();
    inTransaction(
        FDConnectionColor,
        [&] {
            // The colours and the scheme's own row go in one transaction, so no colours remain
            // under an ID that has no name.
            FDConnectionColor.exec(QStringLiteral("delete from Color where ID = ?"), {id});
            TableSeznam.remove();
        },
        [this] { TableSeznam.refresh(); });
    reloadGrid();
}

void TFrmColor::Grid1EditingDone(int row, const QString& edited)
{
    const QString name = edited.trimmed().left(kSchemeNameLength);
    if (!schemesAvailable_ || name.isEmpty() || row < 0 || row >= TableSeznam.recordCount()) return;
    TableSeznam.moveTo(row);
    // The comparison respects letter case: an unchanged name costs no write, but changing "blue"
    // to "Blue" is saved.
    if (TableSeznam.text(SchemeNameColumn) == name) return;
    TableSeznam.edit();
    TableSeznam.setValue(SchemeNameColumn, name);
    try {
        TableSeznam.post();
    } catch (...) {
        // Drops the unfinished edit and shows the stored name again before the error is passed on.
        TableSeznam.refresh();
        reloadGrid();
        throw;
    }
    // The rows are ordered by name, so a renamed scheme may move to another place.
    reloadGrid();
}

void TFrmColor::reloadGrid()
{
    schemeModel_->reload();
    if (schemesAvailable_ && !TableSeznam.isEmpty()) schemeModel_->selectCurrent(Grid1);
}

void TFrmColor::enableSchemeControls()
{
    // Button2 is left out because it also depends on the text in Edit1; Edit1ChangeTracking
    // decides about it.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Grid1, Button3, Button4}) w->setEnabled(schemesAvailable_);
    Edit1ChangeTracking();
}

void TFrmColor::redraw()
{
    RedrawChart();
}

void LocaliseColourWindow()
{
    if (!FrmColor) return;
    TFrmColor& f = *FrmColor;
    const auto colon = [](int phrase) { return PhraseText(phrase) + u':'; };
    f.setWindowTitle(PhraseText(1437));
    f.RadioTyp->setTitle(colon(1441));
    const int items[kColourGroupCount] = {kChartPhrase, 318, 1170};
    for (int g = 0; g < kColourGroupCount; ++g) f.RadioTypItems->button(g)->setText(PhraseText(items[g]));
    f.Button1->setText(PhraseText(1029));
    f.Label1->setText(colon(1438));
    f.Label2->setText(colon(1439));
    f.Label3->setText(colon(1449));
    f.Label4->setText(colon(1450));
    f.CheckBox1->setText(PhraseText(1440));
    f.Button2->setText(PhraseText(299));
    f.Button3->setText(PhraseText(1451));
    f.Button4->setText(PhraseText(kDeletePhrase));
}

void FillColourEntryList()
{
    if (!FrmColor) return;
    TFrmColor& f = *FrmColor;
    const int g = f.group();
    QStringList texts;
    if (g == 0) {
        for (const EntryText& t : kElementTexts) texts << textOf(t);
    } else if (g == 1) {
        // AspectList counts from 1 and entries from 0, so entry 0 with key ColorC1_0 is
        // AspectList[1]. The angle loses its fraction: 51.4 is shown as 51.
        for (int k = 1; k <= 20; ++k) texts << QStringLiteral("%1 (%2°)").arg(AspectList[k].Nazev).arg(int(AspectList[k].Uhel));
    } else {
        for (int n = 1; n <= 20; ++n) texts << ObjectNames[n];
        for (const char* name : kAsteroidNames) texts << QLatin1String(name);
        for (const EntryText& t : kGlyphTexts) texts << textOf(t);
    }
    // clear(), addItems() and setCurrentRow() would each be able to start ListBox1Change with a
    // half-filled list; the caller runs it when the list is complete.
    const QSignalBlocker block(f.ListBox1);
    f.ListBox1->clear();
    f.ListBox1->addItems(texts);
    f.ListBox1->setCurrentRow(0);
    // The list as wide as its longest entry, and the window with it.
    const int list = f.ListBox1->sizeHintForColumn(0) + 2 * f.ListBox1->frameWidth() +
                     f.ListBox1->verticalScrollBar()->sizeHint().width() + kListPadding;
    f.ListBox1->setMinimumWidth(list);
    // The width follows the list both ways but never falls below 388: a layout minimum of 430
    // gives 430, and one of 300 gives 388.
    f.setFixedSize(std::max(kWindowWidth, f.layout()->minimumSize().width()), kWindowHeight);
}

}  // namespace caelivo
